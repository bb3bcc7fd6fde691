// The state routines of the underwater and surface states: steering, swim
// and paddle speeds (held in the fall speed), look mode on the surface and
// the dive from the surface.
#include "camera/camera.h"
#include "items/items.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"
#include "shell/input.h"

namespace skel {

namespace {

// Forward and back pitch by 364 a tick, and forward wins when both are held. Left and right yaw by
// 1092 and roll by 546 in the same direction, and left wins. Nothing here limits or undoes the
// roll.
void Steer(GameItem* item) {
  Pose& pose = item->pose;
  if (Held(InputForward)) {
    pose.xRot = static_cast<Angle>(pose.xRot - 364);
  } else if (Held(InputBack)) {
    pose.xRot = static_cast<Angle>(pose.xRot + 364);
  }
  if (Held(InputLeft)) {
    pose.yRot = static_cast<Angle>(pose.yRot - 1092);
    pose.zRot = static_cast<Angle>(pose.zRot - 546);
  } else if (Held(InputRight)) {
    pose.yRot = static_cast<Angle>(pose.yRot + 1092);
    pose.zRot = static_cast<Angle>(pose.zRot + 546);
  }
}

// verticalSpeed holds the swim or paddle speed here. The sum is clamped to 0..cap, so 195 + 8 with
// cap 200 gives 200, and 4 - 6 gives 0. A cap of 0x7fff only matters for negative deltas, where it
// acts as a decay to zero.
void AddSpeed(GameItem* item, int32_t delta, int32_t cap) {
  int32_t s = item->verticalSpeed + delta;
  if (s < 0) s = 0;
  if (s > cap) s = cap;
  item->verticalSpeed = static_cast<int16_t>(s);
}

// Yaw only, with no roll as Steer has. The step is 728 when idle or swimming forward and 364 when
// paddling.
void SurfaceTurn(GameItem* item, int32_t step) {
  if (Held(InputLeft)) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot - step);
  } else if (Held(InputRight)) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot + step);
  }
}

// The limit is checked before the step, so yaw can pass it by one step: -9000 becomes -9546. The
// torso yaw follows at half the head yaw (head -5460 gives torso -2730), and the torso pitch is
// held at 0. StateSurfaceIdle restores the chase camera once look is released.
void SurfaceLook() {
  camera.mode = kCameraLook;
  Angle* head = playerInfo.headRot;
  if (Held(InputLeft) && head[0] > -9100) {
    head[0] = static_cast<Angle>(head[0] - 546);
  } else if (Held(InputRight) && head[0] < 9100) {
    head[0] = static_cast<Angle>(head[0] + 546);
  }
  playerInfo.torsoRot[0] = static_cast<Angle>(head[0] / 2);
  if (Held(InputForward) && head[1] > -7280) {
    head[1] = static_cast<Angle>(head[1] - 546);
  } else if (Held(InputBack) && head[1] < 7280) {
    head[1] = static_cast<Angle>(head[1] + 546);
  }
  playerInfo.torsoRot[1] = 0;
}

// The paddling states: each has its key; turning at half the idle rate.
void Paddle(GameItem* item, int32_t key) {
  if (Dead(item, WaterDeath)) return;
  // The dive count only builds up in StateSurfaceIdle. Paddling clears it.
  playerInfo.diveTimer = 0;
  SurfaceTurn(item, 364);
  // Speed still rises this tick after the key is released, toward 60.
  if (!Held(key)) item->targetState = SurfaceIdle;
  AddSpeed(item, 8, 60);
}

}  // namespace

// Setting the status to under makes the following ticks run the underwater states. The Dive
// animation leads into Swim.
void DiveFromSurface(GameItem* item) {
  item->targetState = Swim;
  SetPlayerAnim(item, 119, 2041, Dive);
  item->pose.xRot = -8190;
  item->verticalSpeed = 80;
  playerInfo.waterStatus = kWaterStatusUnder;
}

void StateWaterIdle(GameItem* item, CollisionProbe*) {
  if (Dead(item, WaterDeath)) return;
  Steer(item);
  if (Held(InputJump)) item->targetState = Swim;
  AddSpeed(item, -6, 0x7fff);
}

// Speed rises by 8 a tick up to 200.
void StateSwim(GameItem* item, CollisionProbe*) {
  if (Dead(item, WaterDeath)) return;
  Steer(item);
  AddSpeed(item, 8, 200);
  if (!Held(InputJump)) item->targetState = SwimDrift;
}

void StateSwimDrift(GameItem* item, CollisionProbe*) {
  if (Dead(item, WaterDeath)) return;
  Steer(item);
  // The speed check comes after the jump check and overrides it. At speed 139 with jump held,
  // speed drops to 133 and the target becomes WaterIdle.
  if (Held(InputJump)) item->targetState = Swim;
  AddSpeed(item, -6, 0x7fff);
  if (item->verticalSpeed <= 133) item->targetState = WaterIdle;
}

// There is no death check in this state, only extra pitch of 182 a tick while forward is held.
void StateDive(GameItem* item, CollisionProbe*) {
  if (Held(InputForward)) item->pose.xRot = static_cast<Angle>(item->pose.xRot - 182);
}

void StateWaterDeath(GameItem* item, CollisionProbe*) {
  // Pitch eases toward level by 364 a tick and snaps to 0 inside that band: 1000 → 636 → 272 → 0.
  AddSpeed(item, -8, 0x7fff);
  const Angle x = item->pose.xRot;
  if (x >= -364 && x <= 364) {
    item->pose.xRot = 0;
  } else {
    item->pose.xRot = static_cast<Angle>(x < 0 ? x + 364 : x - 364);
  }
}

void StateSurfaceIdle(GameItem* item, CollisionProbe*) {
  // The slow-down runs before the death check, so speed decays even on the tick the death state is
  // chosen.
  AddSpeed(item, -4, 0x7fff);
  if (Dead(item, WaterDeath)) return;
  if (Held(InputLook)) {
    SurfaceLook();
    return;
  }
  if (camera.mode == kCameraLook) camera.mode = kCameraChase;
  SurfaceTurn(item, 728);
  if (Held(InputForward)) {
    item->targetState = SurfaceSwim;
  } else if (Held(InputBack)) {
    item->targetState = SurfaceBack;
  }
  // The strafe keys are checked after forward and back, so a strafe overrides them.
  if (Held(InputStepLeft)) {
    item->targetState = SurfaceLeft;
  } else if (Held(InputStepRight)) {
    item->targetState = SurfaceRight;
  }
  if (Held(InputJump)) {
    ++playerInfo.diveTimer;
    // The check is for equality, so holding jump dives only once, on the tenth straight tick.
    // Releasing jump resets the count.
    if (playerInfo.diveTimer == 10) DiveFromSurface(item);
  } else {
    playerInfo.diveTimer = 0;
  }
}

void StateSurfaceSwim(GameItem* item, CollisionProbe*) {
  if (Dead(item, WaterDeath)) return;
  playerInfo.diveTimer = 0;
  SurfaceTurn(item, 728);
  // Jump stops forward swimming, so a held jump moves to SurfaceIdle, where it counts toward the
  // dive.
  if (!Held(InputForward) || Held(InputJump)) item->targetState = SurfaceIdle;
  AddSpeed(item, 8, 60);
}

// Back and both strafes share Paddle and differ only in the key that keeps them going.
void StateSurfaceBack(GameItem* item, CollisionProbe*) { Paddle(item, InputBack); }
void StateSurfaceLeft(GameItem* item, CollisionProbe*) { Paddle(item, InputStepLeft); }
void StateSurfaceRight(GameItem* item, CollisionProbe*) { Paddle(item, InputStepRight); }

}  // namespace skel
