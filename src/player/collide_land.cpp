// The collision routines of the states on the ground: walking, running,
// standing and turning, stepping back and sideways, sliding, rolling,
// the fixed poses and death. Each sets the probe's limits, probes at her
// feet and reacts: steps up and down, stops at walls, falls off edges.
#include "items/items.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_states_internal.h"
#include "shell/input.h"

namespace skel {

namespace {

// badPos limits how far the floor may drop, badNeg how high a step may rise, and badCeiling how
// close a ceiling may come.
void Limits(CollisionProbe* probe, int32_t badPos, int32_t badNeg, int32_t badCeiling) {
  probe->badPos = badPos;
  probe->badNeg = badNeg;
  probe->badCeiling = badCeiling;
}

// Standing on the ground: no fall speed, no gravity, the given step limits.
void Ground(GameItem* item, CollisionProbe* probe, int32_t up, int32_t down) {
  item->verticalSpeed = 0;
  item->status &= static_cast<uint16_t>(~kItemFalling);
  Limits(probe, up, -down, 0);
}

// Faces and moves `turn` away from her facing, then probes at her feet.
void ProbeAt(GameItem* item, CollisionProbe* probe, int32_t turn) {
  const Angle angle = static_cast<Angle>(item->pose.yRot + turn);
  probe->facing = angle;
  playerInfo.moveAngle = angle;
  ProbeCollision(probe, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, item->room, kPlayerHeight);
}

// Starts a fall in the given animation, with vertical speed reset so gravity builds from zero.
void Fall(GameItem* item, int16_t anim, int16_t frame, int16_t state) {
  SetPlayerAnim(item, anim, frame, state);
  item->targetState = state;
  item->verticalSpeed = 0;
  item->status |= kItemFalling;
}

void FallForward(GameItem* item) { Fall(item, 34, 492, JumpForward); }
void FallBackward(GameItem* item) { Fall(item, 93, 1473, FallBack); }
void FallOff(GameItem* item, bool backward) { backward ? FallBackward(item) : FallForward(item); }

// Both bounds are inclusive absolute frame numbers.
bool InFrames(const GameItem* item, int16_t low, int16_t high) {
  return item->frame >= low && item->frame <= high;
}

void SetAnim(GameItem* item, int16_t anim, int16_t frame) {
  item->anim = anim;
  item->frame = frame;
}

// Side steps allow only 128 up or down and treat slopes as walls and pits.
void Step(GameItem* item, CollisionProbe* probe, int32_t turn) {
  Ground(item, probe, 128, 128);
  probe->flags |= kSlopesAreWalls | kSlopesArePits;
  ProbeAt(item, probe, turn);
  if (StopAtCeiling(item, probe)) return;
  if (DeflectOnGround(item, probe)) {
    SetPlayerAnim(item, 11, 185, Stand);
    item->targetState = Stand;
  }
  // When TestSlide starts a slide it owns the height, so the floor snap is skipped.
  if (!TestSlide(item, probe)) item->pose.pos.y += probe->midFloor;
}

void SlideCollision(GameItem* item, CollisionProbe* probe, int32_t turn, bool backward) {
  Limits(probe, kProbeBadPosAny, -512, 0);
  ProbeAt(item, probe, turn);
  if (StopAtCeiling(item, probe)) return;
  DeflectOnGround(item, probe);
  // A floor more than 200 below ends the slide in a fall in the slide's direction.
  if (probe->midFloor > 200) {
    FallOff(item, backward);
    return;
  }
  TestSlide(item, probe);
  item->pose.pos.y += probe->midFloor;
  const int tx = probe->tiltX;
  const int tz = probe->tiltZ;
  // When both tilts are within ±2 the floor counts as flat and the slide ends in Stand.
  if (tx >= -2 && tx <= 2 && tz >= -2 && tz <= 2) item->targetState = Stand;
}

void RollCollision(GameItem* item, CollisionProbe* probe, int32_t turn, bool backward) {
  // A roll may drop up to 384 and climb any height; slopes count as walls but not as pits.
  Ground(item, probe, kProbeBadPosAny, 384);
  probe->flags |= kSlopesAreWalls;
  ProbeAt(item, probe, turn);
  // A slide started by TestSlide ends the routine here.
  if (StopAtCeiling(item, probe) || TestSlide(item, probe)) return;
  if (probe->midFloor > 200) {
    FallOff(item, backward);
    return;
  }
  ApplyShift(item, probe);
  item->pose.pos.y += probe->midFloor;
}

}  // namespace

void CollideWalk(GameItem* item, CollisionProbe* probe) {
  Ground(item, probe, 384, 384);
  // Walking also treats lava as a pit, so she does not walk into it.
  probe->flags |= kSlopesAreWalls | kSlopesArePits | kLavaIsPit;
  ProbeAt(item, probe, 0);
  if (StopAtCeiling(item, probe) || TestVault(item, probe)) return;
  if (DeflectOnGround(item, probe)) {
    // A wall hit picks the stop animation by where she is in the stride.
    if (InFrames(item, 29, 47)) {
      SetAnim(item, 3, 74);
    } else if (InFrames(item, 22, 28) || InFrames(item, 48, 57)) {
      SetAnim(item, 2, 58);
    } else {
      SetAnim(item, 11, 185);
    }
  }
  const int32_t floor = probe->midFloor;
  // A drop of more than 384 makes her fall forward.
  if (floor > 384) {
    FallForward(item);
    return;
  }
  // Example: at midFloor 256 and frame 30 she steps down into animation 59 at frame 874. A rise
  // between 128 and 384 picks a step-up animation instead.
  if (floor > 128) {
    if (InFrames(item, 28, 45)) {
      SetAnim(item, 59, 874);
    } else {
      SetAnim(item, 60, 887);
    }
  } else if (floor >= -384 && floor < -128) {
    if (InFrames(item, 27, 44)) {
      SetAnim(item, 58, 858);
    } else {
      SetAnim(item, 57, 844);
    }
  }
  if (!TestSlide(item, probe)) item->pose.pos.y += floor;
}

void CollideRun(GameItem* item, CollisionProbe* probe) {
  // Running allows any drop and a 384 rise; slopes count as walls but not as pits.
  Limits(probe, kProbeBadPosAny, -384, 0);
  probe->flags |= kSlopesAreWalls;
  ProbeAt(item, probe, 0);
  if (StopAtCeiling(item, probe) || TestVault(item, probe)) return;
  if (DeflectOnGround(item, probe)) {
    item->pose.zRot = 0;
    // A high flat wall: she runs into it.
    const bool smash = probe->frontType == 0 && probe->frontFloor < -640;
    if (smash && InFrames(item, 0, 9)) {
      SetPlayerAnim(item, 53, 800, WallSmash);
      return;
    }
    if (smash && InFrames(item, 10, 21)) {
      SetPlayerAnim(item, 54, 815, WallSmash);
      return;
    }
    SetAnim(item, 11, 185);
  }
  const int32_t floor = probe->midFloor;
  if (floor > 384) {
    FallForward(item);
    return;
  }
  if (floor >= -384 && floor < -128) {
    if (InFrames(item, 3, 14)) {
      SetAnim(item, 56, 837);
    } else {
      SetAnim(item, 55, 830);
    }
  }
  // Downward snaps are capped at 50 a tick. Example: midFloor 120 moves her down 50, and the rest
  // follows on later ticks.
  if (!TestSlide(item, probe)) item->pose.pos.y += floor > 50 ? 50 : floor;
}

void CollideStand(GameItem* item, CollisionProbe* probe) {
  Ground(item, probe, 384, 384);
  probe->flags |= kSlopesAreWalls | kSlopesArePits;
  ProbeAt(item, probe, 0);
  if (StopAtCeiling(item, probe)) return;
  // Standing falls off once the floor is more than 100 below.
  if (probe->midFloor > 100) {
    FallForward(item);
  } else if (!TestSlide(item, probe)) {
    ApplyShift(item, probe);
    item->pose.pos.y += probe->midFloor;
  }
}

void CollideTurn(GameItem* item, CollisionProbe* probe) {
  Ground(item, probe, 384, 384);
  probe->flags |= kSlopesAreWalls | kSlopesArePits;
  ProbeAt(item, probe, 0);
  // Unlike CollideStand there is no ceiling check and no shift out of walls.
  if (probe->midFloor > 100) {
    FallForward(item);
  } else if (!TestSlide(item, probe)) {
    item->pose.pos.y += probe->midFloor;
  }
}

void CollideHopBack(GameItem* item, CollisionProbe* probe) {
  Ground(item, probe, kProbeBadPosAny, 384);
  probe->flags |= kSlopesAreWalls | kSlopesArePits;
  // Probes behind her, since a hop back moves at facing plus 32768.
  ProbeAt(item, probe, 32768);
  if (StopAtCeiling(item, probe)) return;
  if (probe->midFloor > 200) {
    FallBackward(item);
    return;
  }
  if (DeflectOnGround(item, probe)) SetAnim(item, 11, 185);
  item->pose.pos.y += probe->midFloor;
}

void CollideWalkBack(GameItem* item, CollisionProbe* probe) {
  Ground(item, probe, 384, 384);
  probe->flags |= kSlopesAreWalls | kSlopesArePits;
  ProbeAt(item, probe, 32768);
  if (StopAtCeiling(item, probe)) return;
  if (DeflectOnGround(item, probe)) SetAnim(item, 11, 185);
  // Steps down only for a drop above 128 and below 384. Other floor heights are snapped by the
  // usual height change.
  if (probe->midFloor > 128 && probe->midFloor < 384) {
    if (InFrames(item, 964, 993)) {
      SetAnim(item, 62, 930);
    } else {
      SetAnim(item, 61, 899);
    }
  }
  if (!TestSlide(item, probe)) item->pose.pos.y += probe->midFloor;
}

void CollideStepRight(GameItem* item, CollisionProbe* probe) { Step(item, probe, 16384); }
void CollideStepLeft(GameItem* item, CollisionProbe* probe) { Step(item, probe, -16384); }

void CollideDeath(GameItem* item, CollisionProbe* probe) {
  Limits(probe, 384, -384, 0);
  // A wider radius of 400 is used for her body on the ground.
  probe->radius = 400;
  ProbeAt(item, probe, 0);
  ApplyShift(item, probe);
  // Keeps her dead and out of air on every tick this routine runs.
  item->hitPoints = -1;
  playerInfo.air = -1;
  item->pose.pos.y += probe->midFloor;
}

void CollideWallSmash(GameItem* item, CollisionProbe* probe) {
  Limits(probe, 384, -384, 0);
  probe->flags |= kSlopesAreWalls | kSlopesArePits;
  ProbeAt(item, probe, 0);
  ApplyShift(item, probe);
}

// The probe runs along moveAngle, the direction of the coming jump.
void CollideJumpPrepare(GameItem* item, CollisionProbe* probe) {
  item->verticalSpeed = 0;
  item->status &= static_cast<uint16_t>(~kItemFalling);
  Limits(probe, kProbeBadPosAny, -kProbeBadPosAny, 0);
  probe->facing = playerInfo.moveAngle;
  ProbeCollision(probe, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, item->room, kPlayerHeight);
  // A ceiling less than 100 above cancels the jump. She goes back to standing where she was before
  // this tick.
  if (probe->midCeiling > -100) {
    SetPlayerAnim(item, 11, 185, Stand);
    item->targetState = Stand;
    item->speed = 0;
    item->verticalSpeed = 0;
    item->pose.pos = probe->oldPos;
  }
}

// Only probes; it does not move her, shift her out of walls or snap her height.
void CollideFixedPose(GameItem* item, CollisionProbe* probe) {
  Limits(probe, 384, -384, 0);
  probe->flags |= kSlopesAreWalls | kSlopesArePits;
  ProbeAt(item, probe, 0);
}

void CollideSlide(GameItem* item, CollisionProbe* probe) { SlideCollision(item, probe, 0, false); }
// Backward slides probe behind her and fall backward off edges.
void CollideSlideBack(GameItem* item, CollisionProbe* probe) { SlideCollision(item, probe, 32768, true); }
void CollideRoll(GameItem* item, CollisionProbe* probe) { RollCollision(item, probe, 0, false); }
void CollideRollBackward(GameItem* item, CollisionProbe* probe) { RollCollision(item, probe, 32768, true); }

}  // namespace skel
