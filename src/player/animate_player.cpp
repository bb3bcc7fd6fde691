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

// A jump takes the pending fall speed; hands free frees the hands.
void PlayerEndCommand(GameItem* item, int16_t opcode) {
  if (opcode == kCommandJump && playerInfo.pendingFallSpeed != 0) {
    item->verticalSpeed = playerInfo.pendingFallSpeed;
    playerInfo.pendingFallSpeed = 0;
  } else if (opcode == kCommandHandsFree) {
    playerInfo.gunStatus = kGunStatusFree;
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
    RunEndCommands(item, anim, PlayerEndCommand);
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
