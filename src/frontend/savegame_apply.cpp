// Restoring a saved game into the level just loaded. The snapshot is first
// read whole into fixed tables and checked against this level (rooms,
// animations, item and mesh numbers, trailing bytes); only a snapshot that
// fits is applied, so a damaged or foreign one leaves the level as loaded.
#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "creatures/creature_slots.h"
#include "frontend/inventory.h"
#include "frontend/savegame.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "items/routines.h"
#include "level/level_data.h"
#include "player/player.h"
#include "world/floor.h"
#include "world/rooms.h"
#include "world/triggers.h"

namespace skel {

namespace {

// One count byte per quest object from here; eleven bytes end at 354, before the snapshot at 356.
constexpr int kQuestOffset = 344;
constexpr int32_t kBlockShift = 1024;
constexpr int32_t kRollingBlockShift = 2048;
constexpr int16_t kRollingBlockResting = 2;
constexpr int16_t kPodOpenTimer = 511;
constexpr int16_t kFilledHoleStep = 4;
// Packed bits: bit 0 active, bits 1–2 item status, bit 3 gravity, bit 4 collidable. RestoreFlags
// keeps only the bits above kPackedLowBits as item flags.
constexpr uint16_t kPackedActive = 1;
constexpr uint16_t kPackedGravity = 8;
constexpr uint16_t kPackedCollidable = 16;
constexpr uint16_t kPackedLowBits = 0x1f;
// Camera flags are words, so the snapshot can hold at most half its byte size of them.
constexpr int32_t kMaxCameraWords = kSnapshotSize / 2;

// One item's saved groups; groups its type does not save stay zero.
struct SavedItem {
  Pose pose;
  int16_t room, speed, verticalSpeed;
  int16_t currentState, targetState, viaState, anim, frame;
  int16_t hitPoints;
  uint16_t packed;
  int16_t timer;
  int16_t headTurn, neckTurn, maxTurn;
  uint16_t creatureFlags;
  uint8_t mood;
};

struct SavedLevel {
  int32_t flipStatus;
  uint8_t flipSlots[kFlipSlots];
  uint16_t cameraFlags[kMaxCameraWords];
  SavedItem items[kMaxItems];
  PlayerInfo player;
  int32_t flipEffect, flipEffectTimer;
};

// ReadSnapshot fills this, and ApplySaveBuffer reads it only after every check has passed.
SavedLevel saved;

bool Read16(int16_t* v) {
  uint8_t b[2];
  if (!ReadSnapshotBytes(b, 2)) return false;
  *v = static_cast<int16_t>(Get16(b));
  return true;
}
// Reads the same two bytes, taken as unsigned.
bool Read16(uint16_t* v) { return Read16(reinterpret_cast<int16_t*>(v)); }
bool Read32(int32_t* v) {
  int16_t lo, hi;
  if (!Read16(&lo) || !Read16(&hi)) return false;
  *v = static_cast<int32_t>(static_cast<uint16_t>(lo) | (static_cast<uint32_t>(static_cast<uint16_t>(hi)) << 16));
  return true;
}

bool AnimationFits(int16_t type, int16_t anim, int16_t frame) {
  // The animation must lie between the type's first animation and the level's animation count, and
  // the frame within that animation's frames, ends included.
  if (anims == nullptr || anim < objects[type].firstAnim || anim >= animCount) return false;
  return frame >= anims[anim].firstFrame && frame <= anims[anim].lastFrame;
}

// One item's groups; null when they fit the item's type and the level.
const char* ReadItem(int16_t n, SavedItem& s) {
  const GameItem& item = items[n];
  const uint16_t flags = objects[item.objectType].flags;
  // The groups are read in the order position, animation, hit points, flags, each only when the
  // type's flags ask for it.
  if (flags & kObjectSavePosition) {
    // The fourth word after the pose is read and dropped.
    int16_t unused;
    if (!Read32(&s.pose.pos.x) || !Read32(&s.pose.pos.y) || !Read32(&s.pose.pos.z) || !Read16(&s.pose.xRot) ||
        !Read16(&s.pose.yRot) || !Read16(&s.pose.zRot) || !Read16(&s.room) || !Read16(&s.speed) ||
        !Read16(&s.verticalSpeed) || !Read16(&unused)) {
      return "the item records run past the end";
    }
    // The room is checked here because RestoreItem moves the item into it.
    if (s.room < 0 || s.room >= roomCount) return "an item is in a room this level does not have";
  }
  if (flags & kObjectSaveAnimation) {
    if (!Read16(&s.currentState) || !Read16(&s.targetState) || !Read16(&s.viaState) || !Read16(&s.anim) ||
        !Read16(&s.frame)) {
      return "the item records run past the end";
    }
    if (!AnimationFits(item.objectType, s.anim, s.frame)) return "an item plays an animation its type does not have";
  }
  if ((flags & kObjectSaveHitPoints) && !Read16(&s.hitPoints)) return "the item records run past the end";
  if (flags & kObjectSaveFlags) {
    if (!Read16(&s.packed) || !Read16(&s.timer)) return "the item records run past the end";
    if ((flags & kObjectCreature) && (!Read16(&s.headTurn) || !Read16(&s.neckTurn) || !Read16(&s.maxTurn) ||
                                      !Read16(&s.creatureFlags) || !ReadSnapshotBytes(&s.mood, 1))) {
      return "the item records run past the end";
    }
    // Keeping mood at most kMoodStalk keeps the cast to Mood in RestoreFlags in range.
    if ((flags & kObjectCreature) && s.mood > kMoodStalk) return "a creature has an unknown mood";
  }
  return nullptr;
}

// The whole snapshot into `saved`; null when it fits this level.
const char* ReadSnapshot() {
  ResetSnapshotCursor();
  if (!Read32(&saved.flipStatus) || !ReadSnapshotBytes(saved.flipSlots, kFlipSlots)) return "the snapshot is cut short";
  if (saved.flipStatus != 0 && saved.flipStatus != 1) return "the flip state is damaged";
  // Bounds the level's camera count so the reads below stay inside cameraFlags.
  if (fixedCameraCount < 0 || fixedCameraCount > kMaxCameraWords) return "the level has too many cameras";
  for (int32_t i = 0; i < fixedCameraCount; ++i) {
    if (!Read16(&saved.cameraFlags[i])) return "the camera flags run past the end";
  }
  for (int16_t n = 0; items != nullptr && n < levelItemCount; ++n) {
    // Cleared first, so skipped groups read as zero; RestoreFlags tests the creature fields
    // against zero.
    saved.items[n] = SavedItem{};
    if (const char* problem = ReadItem(n, saved.items[n])) return problem;
  }
  uint8_t record[kPlayerRecordSize];
  if (!ReadSnapshotBytes(record, kPlayerRecordSize)) return "the player record runs past the end";
  if (!UnpackPlayerRecord(record, &saved.player)) return "the player record does not fit this level";
  if (!Read32(&saved.flipEffect) || !Read32(&saved.flipEffectTimer)) return "the snapshot is cut short";
  if (saved.flipEffect < -1 || saved.flipEffect >= kFlipEffectCount) return "the flip effect is unknown";
  // Zero bytes after the last field are allowed; any nonzero byte refuses the whole snapshot.
  uint8_t rest = 0;
  while (ReadSnapshotBytes(&rest, 1)) {
    if (rest != 0) return "the snapshot holds more than this level saves";
  }
  return nullptr;
}

// An object's kind is told by comparing its routine pointer with the registered one; a null
// routine never matches.
bool Runs(ItemRoutine tick, Routine id) {
  return tick != nullptr && tick == RegisteredItemRoutine(id);
}
bool Touches(TouchRoutine touch, Routine id) {
  return touch != nullptr && touch == RegisteredTouchRoutine(id);
}

// Sets the one-shot bit for the track so it is treated as already played.
void MarkTrackPlayed(int32_t track) { musicTriggers[track] |= kSetupOneShot; }

void SpawnUnlessHeld(const GameItem* at, int16_t type) {
  if (InventoryCount(type) == 0) SpawnItemAt(at, type);
}

// What a dead boss or gunman left behind, dropped again.
void RedoDeath(GameItem& item) {
  switch (item.objectType) {
    case Gunman1:
      MarkTrackPlayed(53);
      break;
    case Gunman2:
      if (!(item.flags & kItemOneShot)) break;
      if (InventoryCount(Artefact1) == 1) {
        for (int16_t type : {MagnumsPickup, Artefact2, Key1}) SpawnItemAt(&item, type);
      }
      MarkTrackPlayed(55);
      break;
    case Skateboarder:
      SpawnUnlessHeld(&item, UzisPickup);
      break;
    case Gunman3:
      SpawnUnlessHeld(&item, MagnumsPickup);
      MarkTrackPlayed(52);
      break;
    case Gunman4:
      SpawnUnlessHeld(&item, ShotgunPickup);
      MarkTrackPlayed(51);
      break;
    default:
      break;
  }
}

void RestoreFlags(int16_t n, const SavedItem& s, bool creature) {
  GameItem& item = items[n];
  item.flags = static_cast<uint16_t>(s.packed & ~kPackedLowBits);
  item.timer = s.timer;
  // A killed item leaves the active list and its room, and is marked deactivated; nothing else of
  // its flags group is restored.
  if (item.flags & kItemKilled) {
    if (item.status & kItemActive) DeactivateItem(n);
    UnlinkItemFromRoom(n);
    SetItemStatus(item, kStatusDeactivated);
    return;
  }
  // An item is activated only when it was active in the save and is not active now.
  if ((s.packed & kPackedActive) && !(item.status & kItemActive)) {
    ActivateItem(n);
    if (creature) unpauseBaddieHook(&item, 1);
  }
  // Packed 0x0B restores active, item status 1 and gravity, and clears collidable.
  SetItemStatus(item, static_cast<uint16_t>((s.packed >> 1) & 3));
  item.status = static_cast<uint16_t>((s.packed & kPackedGravity) ? item.status | kItemFalling
                                                                  : item.status & ~kItemFalling);
  item.status = static_cast<uint16_t>((s.packed & kPackedCollidable) ? item.status | kItemCollidable
                                                                     : item.status & ~kItemCollidable);
  // An all-zero record is a creature that held no AI slot when saved.
  const bool slotSaved = s.headTurn != 0 || s.neckTurn != 0 || s.maxTurn != 0 || s.creatureFlags != 0 || s.mood != 0;
  if (creature && slotSaved) {
    if (CreatureData* data = CreatureOf(&item)) {
      data->headTurn = s.headTurn;
      data->neckTurn = s.neckTurn;
      data->maxTurn = s.maxTurn;
      data->flags = s.creatureFlags;
      data->mood = static_cast<Mood>(s.mood);
    }
  }
}

void RestoreItem(int16_t n, const SavedItem& s) {
  GameItem& item = items[n];
  const ObjectClass& object = objects[item.objectType];
  const bool block = Runs(object.tick, Routine::PushableBlockTick);
  const bool rollingBlock = Runs(object.tick, Routine::RollingBlockTick);
  // Blocks shift the floor at their loaded position before moving. The reverse-signed shift at the
  // end is applied at the restored position, only for an inactive block or a rolling block that is
  // not resting.
  if (block) shiftFloorUnderItemHook(n, kBlockShift);
  if (rollingBlock) shiftFloorUnderItemHook(n, kRollingBlockShift);

  if (object.flags & kObjectSavePosition) {
    item.pose = s.pose;
    item.speed = s.speed;
    item.verticalSpeed = s.verticalSpeed;
    if (s.room != item.room) MoveItemToRoom(n, s.room);
    // Objects with a shadow get floorY measured again at the restored position.
    if (object.shadow != 0) {
      int16_t room = item.room;
      const FloorCell* cell = FindFloorCell(item.pose.pos.x, item.pose.pos.y, item.pose.pos.z, &room);
      item.floorY = GetHeight(cell, item.pose.pos.x, item.pose.pos.y, item.pose.pos.z);
    }
  }
  if (object.flags & kObjectSaveAnimation) {
    item.currentState = s.currentState;
    item.targetState = s.targetState;
    item.viaState = s.viaState;
    item.anim = s.anim;
    item.frame = s.frame;
  }
  if (object.flags & kObjectSaveHitPoints) item.hitPoints = s.hitPoints;
  if (object.flags & kObjectSaveFlags) RestoreFlags(n, s, (object.flags & kObjectCreature) != 0);

  // The status is read after RestoreFlags, so it is the saved one.
  const uint16_t status = GetItemStatus(item);
  if (Touches(object.touch, Routine::PuzzleHoleTouch) && (status == kStatusActive || status == kStatusDeactivated)) {
    // A filled puzzle hole becomes the type four numbers further on.
    item.objectType = static_cast<int16_t>(item.objectType + kFilledHoleStep);
  }
  if (Runs(object.tick, Routine::PodTick) && status == kStatusDeactivated) {
    // A deactivated pod is kept open and stops colliding.
    item.timer = kPodOpenTimer;
    item.status &= static_cast<uint16_t>(~kItemCollidable);
  }
  if (Touches(object.touch, Routine::PickUpTouch) && status == kStatusDeactivated) {
    // A picked-up item is removed, and the steps below no longer apply to it.
    RemoveItem(n);
    return;
  }
  if (block && status == kStatusInactive) shiftFloorUnderItemHook(n, -kBlockShift);
  if (rollingBlock && item.currentState != kRollingBlockResting) shiftFloorUnderItemHook(n, -kRollingBlockShift);
  if ((object.flags & kObjectCreature) && item.hitPoints <= 0) RedoDeath(item);
}

void RestoreEquipment() {
  // The inventory is rebuilt from the saved level's start, then each quest object is given as many
  // times as its count byte says.
  PreparePlayerInventory(PlayerStartOf(savedGame.start[kSavedLevel]));
  for (int i = 0; i < kQuestObjectCount; ++i) {
    for (int k = 0; k < saveBuffer[kQuestOffset + i]; ++k) GiveInventoryItem(kQuestObjects[i]);
  }
}

}  // namespace

int ApplySaveBuffer() {
  // On any failed check nothing is applied; the reason goes to stderr and the level stays as
  // loaded.
  if (const char* problem = ReadSnapshot()) {
    std::fprintf(stderr, "The saved game does not fit this level (%s); the level starts afresh\n", problem);
    return 0;
  }
  RestoreEquipment();
  // The rooms are flipped only when the saved flip state differs from the current one.
  if (saved.flipStatus != flipStatus) ToggleAlternateRooms();
  // Each saved slot byte goes into the high byte: 0x1F becomes 0x1F00.
  for (int i = 0; i < kFlipSlots; ++i) flipSlots[i] = saved.flipSlots[i] << 8;
  for (int32_t i = 0; i < fixedCameraCount; ++i) fixedCameras[i].flags = saved.cameraFlags[i];
  for (int16_t n = 0; items != nullptr && n < levelItemCount; ++n) RestoreItem(n, saved.items[n]);
  playerInfo = saved.player;
  // The player pointer is rebuilt from the restored item number; kNone leaves it null.
  PlayerItem = playerInfo.itemNumber != kNone ? &items[playerInfo.itemNumber] : nullptr;
  continuingFlipEffect = saved.flipEffect;
  flipEffectTimer = saved.flipEffectTimer;
  return 1;
}

}  // namespace skel
