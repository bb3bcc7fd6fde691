// The player's animation step: like the generic one, but the required state
// survives a state change, a jump command takes the pending fall speed, the
// hands-free command frees the hands, airborne speed keeps its value, and
// she moves along moveAngle rather than her facing. Also the room update
// and the forced-animation helper the state and collision routines use.
#include "items/anim.h"
#include "items/items.h"
#include "math/math.h"
#include "player/player.h"
#include "player/player_states.h"
#include "world/floor.h"

namespace skel {

namespace {

constexpr int16_t kFallFastSpeed = 128;

const AnimData* AnimOf(const GameItem* item) {
  if (anims == nullptr || item->anim < 0 || item->anim >= animCount) return nullptr;
  return &anims[item->anim];
}

// Reads an animation's command words without running off the array.
class Commands {
 public:
  explicit Commands(int16_t first) : pos_(first) {}
  bool Read(int16_t* word) {
    if (animCommands == nullptr || pos_ < 0 || pos_ >= animCommandCount) return false;
    *word = animCommands[pos_++];
    return true;
  }
  bool Skip(int words) {
    int16_t unused = 0;
    for (int i = 0; i < words; ++i) {
      if (!Read(&unused)) return false;
    }
    return true;
  }

 private:
  int32_t pos_;
};

void RunEndCommands(GameItem* item, const AnimData* anim) {
  Commands list(anim->firstCommand);
  int16_t op[3] = {0, 0, 0};
  for (int c = 0; c < anim->commandCount; ++c) {
    int16_t opcode = 0;
    if (!list.Read(&opcode)) return;
    switch (opcode) {
      case kCommandMove:
        if (!(list.Read(&op[0]) && list.Read(&op[1]) && list.Read(&op[2]))) return;
        MoveItemLocal(item, op[0], op[1], op[2]);
        break;
      case kCommandJump:
        if (!(list.Read(&op[0]) && list.Read(&op[1]))) return;
        item->verticalSpeed = op[0];
        item->speed = op[1];
        item->status |= kItemFalling;
        if (playerInfo.pendingFallSpeed != 0) {
          item->verticalSpeed = playerInfo.pendingFallSpeed;
          playerInfo.pendingFallSpeed = 0;
        }
        break;
      case kCommandHandsFree:
        playerInfo.gunStatus = kGunStatusFree;
        break;
      case kCommandSound:
      case kCommandFlipEffect:
        if (!list.Skip(2)) return;
        break;
      default:
        break;
    }
  }
}

void RunFrameCommands(GameItem* item, const AnimData* anim) {
  Commands list(anim->firstCommand);
  int16_t frame = 0;
  int16_t number = 0;
  for (int c = 0; c < anim->commandCount; ++c) {
    int16_t opcode = 0;
    if (!list.Read(&opcode)) return;
    switch (opcode) {
      case kCommandMove:
        if (!list.Skip(3)) return;
        break;
      case kCommandJump:
        if (!list.Skip(2)) return;
        break;
      case kCommandSound:
        if (!(list.Read(&frame) && list.Read(&number))) return;
        if (item->frame == frame && playEffectSound != nullptr) {
          const uint16_t roomFlags = (item->room >= 0 && item->room < roomCount) ? rooms[item->room].flags : 0;
          playEffectSound(number, &item->pose.pos, roomFlags);
        }
        break;
      case kCommandFlipEffect:
        if (!(list.Read(&frame) && list.Read(&number))) return;
        if (item->frame == frame && number >= 0 && number < kFlipEffectCount && flipEffects[number] != nullptr) {
          flipEffects[number](item);
        }
        break;
      default:
        break;
    }
  }
}

// (v + a * n) >> 16 without overflow for long animations.
int32_t CurveSpeed(const AnimData* anim, int32_t n) {
  return static_cast<int32_t>((int64_t{anim->speed} + int64_t{anim->speedChange} * n) >> 16);
}

}  // namespace

void SetPlayerAnim(GameItem* item, int16_t anim, int16_t frame, int16_t state) {
  item->anim = anim;
  item->frame = frame;
  item->currentState = state;
}

void AnimatePlayer(GameItem* item) {
  const AnimData* anim = AnimOf(item);
  if (anim == nullptr) return;
  ++item->frame;

  if (anim->changeCount > 0 && FindStateChange(item, anim)) {
    anim = AnimOf(item);
    if (anim == nullptr) return;
    item->currentState = anim->state;
  }

  if (item->frame > anim->lastFrame) {
    RunEndCommands(item, anim);
    item->anim = anim->nextAnim;
    item->frame = anim->nextFrame;
    anim = AnimOf(item);
    if (anim == nullptr) return;
    item->currentState = anim->state;
  }

  RunFrameCommands(item, anim);

  const int32_t n = item->frame - anim->firstFrame;
  if (item->status & kItemFalling) {
    // In the air the speed keeps its value and takes only the curve's change.
    const int32_t before = CurveSpeed(anim, n - 1);
    const int32_t after = CurveSpeed(anim, n);
    item->speed = static_cast<int16_t>(item->speed - before + after);
    item->verticalSpeed = static_cast<int16_t>(item->verticalSpeed + (item->verticalSpeed < kFallFastSpeed ? 6 : 1));
    item->pose.pos.y += item->verticalSpeed;
  } else {
    item->speed = static_cast<int16_t>(CurveSpeed(anim, n));
  }

  item->pose.pos.x += (FixedSin(playerInfo.moveAngle) * item->speed) >> kW2VShift;
  item->pose.pos.z += (FixedCos(playerInfo.moveAngle) * item->speed) >> kW2VShift;
}

void UpdatePlayerRoom(GameItem* item, int32_t heightOffset) {
  const int32_t x = item->pose.pos.x;
  const int32_t y = item->pose.pos.y + heightOffset;
  const int32_t z = item->pose.pos.z;
  int16_t room = item->room;
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  item->floorY = GetHeight(cell, x, y, z);
  if (room != item->room) MoveItemToRoom(playerInfo.itemNumber, room);
}

}  // namespace skel
