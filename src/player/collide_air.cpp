// The collision routines of the airborne and hanging states: jumps and
// falls deflect off walls and land (with damage from a height), a jump
// grab or jump up may catch a ledge, and a hanging player holds on, moves
// along the ledge, climbs up or lets go.
#include "items/items.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"
#include "shell/input.h"

namespace skel {

namespace {

// Sound stopped through playerHooks when a fast fall lands.
constexpr int16_t kScreamSound = 30;
// Probe height used only by CollideJumpUp.
constexpr int32_t kJumpUpHeight = 870;

// Allows any drop below, blocks steps more than 384 up and ceilings closer than 192.
void AirLimits(CollisionProbe* probe) {
  probe->badPos = kProbeBadPosAny;
  probe->badNeg = -384;
  probe->badCeiling = 192;
}

void ProbeFacing(GameItem* item, CollisionProbe* probe, Angle facing, int32_t height) {
  probe->facing = facing;
  ProbeCollision(probe, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, item->room, height);
}

// Only a downward-moving player lands, and only when the floor is level with or above her feet
// (midFloor ≤ 0).
bool Landing(const GameItem* item, const CollisionProbe* probe) {
  return item->verticalSpeed > 0 && probe->midFloor <= 0;
}

// Snaps her onto the floor by midFloor and ends the fall.
void Touchdown(GameItem* item, CollisionProbe* probe) {
  item->verticalSpeed = 0;
  item->pose.pos.y += probe->midFloor;
  item->status &= static_cast<uint16_t>(~kItemFalling);
}

// Backward, right, left and fall-back jumps: one routine, their own direction.
void DirectionalJump(GameItem* item, CollisionProbe* probe, int32_t turn) {
  AirLimits(probe);
  // moveAngle is set before the probe so the deflection works along the jump's direction. turn
  // 32768 is backward and ±16384 is right or left.
  playerInfo.moveAngle = static_cast<Angle>(item->pose.yRot + turn);
  ProbeFacing(item, probe, playerInfo.moveAngle, kPlayerHeight);
  DeflectInAir(item, probe);
  if (!Landing(item, probe)) return;
  item->targetState = TestLandingDamage(item, probe) ? Death : Stand;
  Touchdown(item, probe);
}

// The probe-and-hold of the hang and shimmy states.
void HangTest(GameItem* item, CollisionProbe* probe) {
  probe->badPos = kProbeBadPosAny;
  probe->badNeg = -kProbeBadPosAny;
  probe->badCeiling = 0;
  ProbeFacing(item, probe, playerInfo.moveAngle, kPlayerHeight);
  // This first probe, along moveAngle, only decides whether the floor ahead drops 200 or more. The
  // hold test below uses that result.
  const bool dropAhead = probe->frontFloor >= 200;

  item->verticalSpeed = 0;
  item->status &= static_cast<uint16_t>(~kItemFalling);
  playerInfo.moveAngle = item->pose.yRot;
  // Adding 8192 and shifting by 14 rounds yaw to the nearest quarter turn. Example: yRot 16384
  // gives 24576 >> 14 = 1, so x grows by 2 and she is pressed toward the wall.
  switch (static_cast<uint16_t>(item->pose.yRot + 8192) >> 14) {
    case 0: item->pose.pos.z += 2; break;
    case 1: item->pose.pos.x += 2; break;
    case 2: item->pose.pos.z -= 2; break;
    default: item->pose.pos.x -= 2; break;
  }

  probe->badNeg = -384;
  ProbeFacing(item, probe, item->pose.yRot, kPlayerHeight);

  // Releasing action or dying drops her. The 2 in the height places her just below the ledge's
  // front floor, and setting kItemFalling lets gravity take over.
  if (!(inputBits & InputAction) || item->hitPoints <= 0) {
    SetPlayerAnim(item, 28, 448, JumpUp);
    item->targetState = JumpUp;
    item->pose.pos.y += probe->frontFloor - PlayerBoundsTop(item) + 2;
    item->pose.pos.x += probe->shift.x;
    item->pose.pos.z += probe->shift.z;
    item->speed = 2;
    item->verticalSpeed = 1;
    item->status |= kItemFalling;
    playerInfo.gunStatus = kGunStatusFree;
    return;
  }
  const int32_t sides = probe->leftFloor - probe->rightFloor;
  // She holds on when the two sides differ by less than 60, the ceiling is above her, the front
  // collision is a wall and the drop is ahead.
  if (sides > -60 && sides < 60 && probe->midCeiling < 0 && probe->collisionType == kCollideFront && dropAhead) {
    // Held against the wall: only the push out along its normal.
    if ((probe->quadrant & 1) == 0) {
      item->pose.pos.z += probe->shift.z;
    } else {
      item->pose.pos.x += probe->shift.x;
    }
    const int32_t h = probe->frontFloor - PlayerBoundsTop(item);
    // The height follows the ledge only for changes of up to 256 either way.
    if (h >= -256 && h <= 256) item->pose.pos.y += h;
    return;
  }
  // If the hold test fails she is put back where she was. A shimmy is stopped into the hang
  // animation.
  item->pose.pos = probe->oldPos;
  if (item->currentState == ShimmyLeft || item->currentState == ShimmyRight) {
    SetPlayerAnim(item, 96, 1514, Hang);
    item->targetState = Hang;
  }
}

void Shimmy(GameItem* item, CollisionProbe* probe, int32_t turn) {
  playerInfo.moveAngle = static_cast<Angle>(item->pose.yRot + turn);
  HangTest(item, probe);
  // HangTest leaves moveAngle set to her facing, so the sideways angle is set again for the
  // animation step.
  playerInfo.moveAngle = static_cast<Angle>(item->pose.yRot + turn);
}

}  // namespace

void CollideJumpForward(GameItem* item, CollisionProbe* probe) {
  AirLimits(probe);
  playerInfo.moveAngle = item->pose.yRot;
  ProbeFacing(item, probe, item->pose.yRot, kPlayerHeight);
  DeflectInAir(item, probe);
  if (!Landing(item, probe)) return;
  if (TestLandingDamage(item, probe)) {
    item->targetState = Death;
  } else if ((inputBits & InputForward) && !(inputBits & InputWalk)) {
    item->targetState = Run;
  } else {
    item->targetState = Stand;
  }
  item->speed = 0;
  Touchdown(item, probe);
  // Runs one extra animation step right after landing.
  AnimatePlayer(item);
}

void CollideFallFast(GameItem* item, CollisionProbe* probe) {
  item->status |= kItemFalling;
  AirLimits(probe);
  ProbeFacing(item, probe, playerInfo.moveAngle, kPlayerHeight);
  DeflectOnGrab(item, probe);
  // Lands whenever the floor is at or above her feet, even without downward speed.
  if (probe->midFloor > 0) return;
  if (TestLandingDamage(item, probe)) {
    item->targetState = Death;
  } else {
    SetPlayerAnim(item, 24, 358, Stand);
    item->targetState = Stand;
  }
  if (playerHooks.stopEffectSound != nullptr) playerHooks.stopEffectSound(kScreamSound);
  Touchdown(item, probe);
}

void CollideJumpGrab(GameItem* item, CollisionProbe* probe) {
  item->status |= kItemFalling;
  probe->badPos = kProbeBadPosAny;
  // badNeg 0 blocks any step up, so TestLedgeGrab gets the first chance at a ledge.
  probe->badNeg = 0;
  probe->badCeiling = 192;
  playerInfo.moveAngle = item->pose.yRot;
  ProbeFacing(item, probe, item->pose.yRot, kPlayerHeight);
  if (TestLedgeGrab(item, probe)) return;
  DeflectOnGrab(item, probe);
  if (!Landing(item, probe)) return;
  item->targetState = TestLandingDamage(item, probe) ? Death : Stand;
  Touchdown(item, probe);
}

void CollideJumpBack(GameItem* item, CollisionProbe* probe) { DirectionalJump(item, probe, 32768); }
void CollideJumpRight(GameItem* item, CollisionProbe* probe) { DirectionalJump(item, probe, 16384); }
void CollideJumpLeft(GameItem* item, CollisionProbe* probe) { DirectionalJump(item, probe, -16384); }
void CollideFallBack(GameItem* item, CollisionProbe* probe) { DirectionalJump(item, probe, 32768); }

void CollideJumpUp(GameItem* item, CollisionProbe* probe) {
  AirLimits(probe);
  playerInfo.moveAngle = item->pose.yRot;
  ProbeFacing(item, probe, item->pose.yRot, kJumpUpHeight);
  // A successful grab ends the routine before any deflection or landing.
  if (TestJumpUpGrab(item, probe)) return;
  DeflectOnGrab(item, probe);
  if (!Landing(item, probe)) return;
  item->targetState = TestLandingDamage(item, probe) ? Death : Stand;
  Touchdown(item, probe);
}

void CollideJumpDive(GameItem* item, CollisionProbe* probe) {
  AirLimits(probe);
  playerInfo.moveAngle = item->pose.yRot;
  ProbeFacing(item, probe, item->pose.yRot, kPlayerHeight);
  DeflectInAir(item, probe);
  if (!Landing(item, probe)) return;
  // A dive always lands standing, whatever the fall speed.
  item->targetState = Stand;
  Touchdown(item, probe);
}

void CollideJumpDiveFall(GameItem* item, CollisionProbe* probe) {
  AirLimits(probe);
  playerInfo.moveAngle = item->pose.yRot;
  ProbeFacing(item, probe, item->pose.yRot, kPlayerHeight);
  DeflectInAir(item, probe);
  if (!Landing(item, probe)) return;
  // Landing at a vertical speed of 134 or more kills her.
  item->targetState = item->verticalSpeed >= 134 ? Death : Stand;
  Touchdown(item, probe);
}

void CollideHang(GameItem* item, CollisionProbe* probe) {
  playerInfo.moveAngle = item->pose.yRot;
  HangTest(item, probe);
  // Climbing is considered only while the hold kept Hang as the target and forward is held.
  if (item->targetState != Hang || !(inputBits & InputForward)) return;
  const CollisionProbe& p = *probe;
  // Floor minus ceiling must not be negative ahead, left and right.
  const bool room = p.frontFloor - p.frontCeiling >= 0 && p.leftFloor - p.leftCeiling >= 0 &&
                    p.rightFloor - p.rightCeiling >= 0;
  // Climbs when the ledge top is more than 650 but less than 850 above and no static is hit; walk
  // chooses the handstand climb.
  if (p.frontFloor > -850 && p.frontFloor < -650 && room && !p.hitStatic) {
    item->targetState = (inputBits & InputWalk) ? ClimbUpHandstand : ClimbUp;
  }
}

void CollideShimmyLeft(GameItem* item, CollisionProbe* probe) { Shimmy(item, probe, -16384); }
void CollideShimmyRight(GameItem* item, CollisionProbe* probe) { Shimmy(item, probe, 16384); }

}  // namespace skel
