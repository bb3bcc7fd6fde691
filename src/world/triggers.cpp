// ProcessTriggers: runs a sector's trigger entry. A deadly floor first sets
// a player standing on it on fire; then the trigger's type decides whether
// it fires, and its actions switch items, choose fixed cameras and items to
// look at, set a water current, switch the flip slots and toggle the map,
// start music and flip effects, record secrets or end the level.
#include <cstdint>

#include "camera/camera.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "game/subsystems.h"
#include "items/anim.h"
#include "level/level_data.h"
#include "world/triggers.h"

namespace skel {

namespace {

constexpr int32_t kSecretTrack = 13;  // the secret-found jingle
constexpr int16_t kWeaponReady = 4;
constexpr uint16_t kCameraOnce = 0x100;  // camera extra word: bit 8 once only
constexpr uint32_t kSecretMask = 31;

uint16_t TriggerTypeOf(uint16_t function) { return (function >> 8) & 0x3f; }

bool HasOwnItem(uint16_t type) {
  return type == kTriggerSwitch || type == kTriggerKey || type == kTriggerPickup;
}

bool CameraBusy() { return camera.mode == kCameraLook || camera.mode == kCameraCombat; }

FixedCamera* CameraRecord(uint16_t number) {
  if (fixedCameras == nullptr || number >= fixedCameraCount) return nullptr;
  return &fixedCameras[number];
}

GameItem* ActionItem(uint16_t number) {
  if (items == nullptr || number >= levelItemCount) return nullptr;
  return &items[number];
}

bool PlayerOnFloor() { return PlayerItem != nullptr && PlayerItem->pose.pos.y == PlayerItem->floorY; }

// Before the type test: a camera action naming the camera already in use
// keeps its shot alive while the player stays on the trigger, and look-at
// actions name the camera's target.
void CameraPrescan(FloorReader list, uint16_t type) {
  int result = 2;  // 2: no camera action, 1: the same camera, 0: another one
  uint16_t action = 0;
  if (HasOwnItem(type) && !list.Read(&action)) return;
  do {
    if (!list.Read(&action)) break;
    const uint16_t kind = ActionKind(action);
    const uint16_t parameter = ActionParameter(action);
    if (kind == kActionCamera) {
      if (static_cast<int16_t>(parameter) == camera.last) {
        camera.number = static_cast<int16_t>(parameter);
        if (camera.timer < 0 || CameraBusy()) {
          camera.timer = -1;
          result = 0;
        } else {
          camera.mode = kCameraFixed;
          result = 1;
        }
      } else {
        result = 0;
      }
      if (!list.Read(&action)) break;
    } else if (kind == kActionLookAt && !CameraBusy()) {
      GameItem* item = ActionItem(parameter);
      if (item != nullptr) camera.item = item;
    }
  } while (!IsLastEntry(action));

  GameItem* target = camera.item;
  if (result == 0) {
    camera.item = nullptr;
  } else if (result == 2 && target != nullptr && (target->status & kItemLookedAt) &&
             target != camera.lastItem) {
    camera.item = nullptr;
  }
}

// What the trigger's actions leave for after them.
struct Outcome {
  bool flip = false;
  int32_t effect = -1;
  GameItem* lookAt = nullptr;
};

struct Trigger {
  uint16_t type;
  uint16_t setup;
  int heavy;
  bool switchOn;  // a switch trigger whose switch was in state 1
};

void CameraAction(const Trigger& t, uint16_t number, uint16_t extra) {
  FixedCamera* record = CameraRecord(number);
  if (record == nullptr || (record->flags & kCameraUsed)) return;
  camera.number = static_cast<int16_t>(number);
  if (CameraBusy() || t.type == kTriggerCombat) return;
  if (t.type == kTriggerSwitch && (t.setup & kSetupTimerMask) != 0 && t.switchOn) return;
  if (camera.number == camera.last && t.type != kTriggerSwitch) return;
  camera.timer = TimerFrames(extra & kSetupTimerMask);
  if (extra & kCameraOnce) record->flags |= kCameraUsed;
  camera.speed = static_cast<int16_t>(((extra >> 9) & 31) * 8 + 1);
  camera.mode = t.heavy ? kCameraFixedHeld : kCameraFixed;
}

void CurrentAction(uint16_t number) {
  const FixedCamera* record = CameraRecord(number);
  if (record == nullptr) return;
  // A current record's room word holds its strength.
  setPlayerCurrentHook(Vec3{record->x, record->y, record->z}, static_cast<int16_t>(record->flags), record->room * 6);
}

void FlipMapAction(const Trigger& t, uint16_t slot, Outcome& out) {
  if (slot >= kFlipSlots || (flipSlots[slot] & kSetupOneShot)) return;
  uint32_t word = ApplyCodeBits(static_cast<uint32_t>(flipSlots[slot]), t.setup, t.type, false);
  if (CodeComplete(word)) {
    if (t.setup & kSetupOneShot) word |= kSetupOneShot;
    if (!flipStatus) out.flip = true;
  } else if (flipStatus) {
    out.flip = true;
  }
  flipSlots[slot] = static_cast<int32_t>(word);
}

void FlipWhen(uint16_t slot, bool flipped, Outcome& out) {
  if (slot < kFlipSlots && CodeComplete(static_cast<uint32_t>(flipSlots[slot])) && (flipStatus != 0) == flipped) {
    out.flip = true;
  }
}

void SecretAction(uint16_t number) {
  const uint32_t s = number & kSecretMask;
  // Kept as the original: a number past the 16-bit set is never recorded,
  // so its trigger plays the jingle every time it fires.
  if (s < 16) {
    const auto bit = static_cast<uint16_t>(1u << s);
    if (savedGame.secrets & bit) return;
    savedGame.secrets |= bit;
  }
  PlayMusic(kSecretTrack);
}

// One action word (and the camera's extra word); false when the list ran
// out. *last is the word that carries the end bit.
bool RunAction(FloorReader& list, const Trigger& t, Outcome& out, uint16_t* last) {
  uint16_t action = 0;
  if (!list.Read(&action)) return false;
  *last = action;
  const uint16_t parameter = ActionParameter(action);
  switch (ActionKind(action)) {
    case kActionItem: TriggerItem(static_cast<int16_t>(parameter), t.setup, t.type); break;
    case kActionCamera: {
      uint16_t extra = 0;
      if (!list.Read(&extra)) return false;
      *last = extra;
      CameraAction(t, parameter, extra);
      break;
    }
    case kActionCurrent: CurrentAction(parameter); break;
    case kActionFlipMap: FlipMapAction(t, parameter, out); break;
    case kActionFlipOn: FlipWhen(parameter, false, out); break;
    case kActionFlipOff: FlipWhen(parameter, true, out); break;
    case kActionLookAt: out.lookAt = ActionItem(parameter); break;
    case kActionEndLevel: levelComplete = 1; break;
    case kActionMusic: MusicTrigger(parameter, t.setup, t.type); break;
    case kActionFlipEffect:
      if (parameter < kFlipEffectCount) out.effect = parameter;
      break;
    case kActionSecret: SecretAction(parameter); break;
    default: break;  // unknown kinds do nothing
  }
  return true;
}

// Whether a trigger of this type fires now; switch, key and pick-up
// triggers ask their own item, which also notes a switch's state.
bool Fires(FloorReader& list, Trigger& t) {
  if (t.heavy) return t.type == kTriggerHeavy;
  switch (t.type) {
    case kTriggerPad:
    case kTriggerAntipad: return PlayerOnFloor();
    case kTriggerSwitch: {
      uint16_t word = 0;
      if (!list.Read(&word)) return false;
      const auto own = static_cast<int16_t>(ActionParameter(word));
      if (!SwitchTrigger(own, static_cast<int16_t>(t.setup & kSetupTimerMask))) return false;
      t.switchOn = items[own].currentState == 1;
      return true;
    }
    case kTriggerKey:
    case kTriggerPickup: {
      uint16_t word = 0;
      if (!list.Read(&word)) return false;
      const auto own = static_cast<int16_t>(ActionParameter(word));
      return t.type == kTriggerKey ? KeyTrigger(own) : PickupTrigger(own);
    }
    case kTriggerHeavy: return false;
    case kTriggerCombat: return playerInfo.gunStatus == kWeaponReady;
    case kTriggerDummy: return false;
    default: return true;  // plain, and any type past the known ones
  }
}

}  // namespace

void ProcessTriggers(const uint16_t* data, int heavy) {
  // Only an entry inside the floor data is read (lists start below 65536).
  if (data == nullptr || floorData == nullptr || data < floorData || data >= floorData + floorDataCount) return;
  const auto at = data - floorData;
  if (at > UINT16_MAX) return;
  FloorReader list(static_cast<uint16_t>(at));
  uint16_t function = 0;
  if (!list.Read(&function)) return;
  if (FloorFunctionOf(function) == kFloorDeadly) {
    if (!heavy && PlayerOnFloor()) setPlayerOnFireHook(PlayerItem);
    if (IsLastEntry(function) || !list.Read(&function)) return;
  }
  if (FloorFunctionOf(function) != kFloorTrigger) return;

  Trigger t{TriggerTypeOf(function), 0, heavy, false};
  if (!list.Read(&t.setup)) return;
  if (camera.mode != kCameraFixedHeld) CameraPrescan(list, t.type);
  if (!Fires(list, t)) return;

  Outcome out;
  uint16_t last = 0;
  do {
    if (!RunAction(list, t, out, &last)) break;
  } while (!IsLastEntry(last));

  if (out.lookAt != nullptr && (camera.mode == kCameraFixed || camera.mode == kCameraFixedHeld)) {
    camera.item = out.lookAt;
  }
  if (out.flip) {
    ToggleAlternateRooms();
    if (out.effect != -1) {
      continuingFlipEffect = out.effect;
      flipEffectTimer = 0;
    }
  }
}

}  // namespace skel
