// The reactions the per-state collision routines share: stop under a low
// ceiling, deflect off walls on the ground, in the air and while reaching
// for a ledge, the facing snap of the vault and grab tests, and the slope
// slide.
#include <cstdlib>

#include "items/anim.h"
#include "items/items.h"
#include "math/math.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_states.h"

namespace skel {

// The downhill angle of the most recent slide set by TestSlide.
Angle lastSlideAngle = 1;

namespace {

// Yaw change applied when a side wall is hit: +910 for left, -910 for right.
constexpr Angle kDeflectTurn = 910;
// A tilt of this size or less on both axes counts as flat.
constexpr int kFlatTilt = 2;

// Quarter-turn windows: [low, high] inclusive around 0, +16384 and -16384;
// the half turn takes everything from `halfTurn` outwards on both sides.
struct SnapWindows {
  int32_t zero;
  int32_t quarterLow;
  int32_t quarterHigh;
  int32_t halfTurn;
};
constexpr SnapWindows kVaultWindows{5460, 10924, 21844, 27307};
constexpr SnapWindows kGrabWindows{6370, 10014, 22754, 26397};

// The windows are tried in this order: zero, +quarter, half turn, -quarter. With the vault
// windows, 12000 snaps to 16384 and 27307 snaps to -32768. A value such as 8000 falls in no
// window, so the call returns false and leaves *snapped untouched.
bool Snap(Angle yRot, const SnapWindows& w, Angle* snapped) {
  const int32_t a = yRot;
  if (a >= -w.zero && a <= w.zero) {
    *snapped = 0;
  } else if (a >= w.quarterLow && a <= w.quarterHigh) {
    *snapped = 16384;
  } else if (a >= w.halfTurn || a <= -w.halfTurn) {
    *snapped = static_cast<Angle>(-32768);
  } else if (a >= -w.quarterHigh && a <= -w.quarterLow) {
    *snapped = -16384;
  } else {
    return false;
  }
  return true;
}

// Moves her 100 units back against the probe's facing and stops horizontal movement. midFloor is
// set to 0, and a rising or zero vertical speed becomes 16 downward.
void StopInAirAgainstClamp(GameItem* item, CollisionProbe* probe) {
  item->pose.pos.x -= (FixedSin(probe->facing) * 100) >> kW2VShift;
  item->pose.pos.z -= (FixedCos(probe->facing) * 100) >> kW2VShift;
  item->speed = 0;
  probe->midFloor = 0;
  if (item->verticalSpeed <= 0) item->verticalSpeed = 16;
}

void TurnAway(GameItem* item, const CollisionProbe* probe) {
  if (probe->collisionType == kCollideLeft) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot + kDeflectTurn);
  } else if (probe->collisionType == kCollideRight) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot - kDeflectTurn);
  }
}

}  // namespace

bool SnapToVaultWindow(Angle yRot, Angle* snapped) { return Snap(yRot, kVaultWindows, snapped); }
bool SnapToGrabWindow(Angle yRot, Angle* snapped) { return Snap(yRot, kGrabWindows, snapped); }

// Returns 1 after putting her back at oldPos and standing still when the probe hit the ceiling or
// had no room. Otherwise it returns 0 and changes nothing.
int StopAtCeiling(GameItem* item, CollisionProbe* probe) {
  if (probe->collisionType != kCollideTop && probe->collisionType != kCollideClamp) return 0;
  item->pose.pos = probe->oldPos;
  SetPlayerAnim(item, 11, 185, Stand);
  item->targetState = Stand;
  item->speed = 0;
  item->verticalSpeed = 0;
  item->status &= static_cast<uint16_t>(~kItemFalling);
  return 1;
}

// A front hit stops her standing and returns 1. A side hit shifts her and turns her away, but
// returns 0 so that the caller carries on.
int DeflectOnGround(GameItem* item, CollisionProbe* probe) {
  switch (probe->collisionType) {
    case kCollideFront:
    case kCollideTopFront:
      ApplyShift(item, probe);
      item->targetState = item->currentState = Stand;
      item->speed = 0;
      item->status &= static_cast<uint16_t>(~kItemFalling);
      return 1;
    case kCollideLeft:
    case kCollideRight:
      ApplyShift(item, probe);
      TurnAway(item, probe);
      return 0;
    default:
      return 0;
  }
}

// The shift is applied for every collision type before the case is chosen. A front hit quarters
// her speed, reverses moveAngle by a half turn, switches to FallFast and makes sure she moves
// down.
void DeflectInAir(GameItem* item, CollisionProbe* probe) {
  ApplyShift(item, probe);
  switch (probe->collisionType) {
    case kCollideFront:
    case kCollideTopFront:
      SetPlayerAnim(item, 32, 481, FallFast);
      item->targetState = FallFast;
      item->speed = static_cast<int16_t>(item->speed / 4);
      playerInfo.moveAngle = static_cast<Angle>(playerInfo.moveAngle - 32768);
      if (item->verticalSpeed <= 0) item->verticalSpeed = 1;
      break;
    case kCollideLeft:
    case kCollideRight:
      TurnAway(item, probe);
      break;
    case kCollideTop:
      if (item->verticalSpeed <= 0) item->verticalSpeed = 1;
      break;
    case kCollideClamp:
      StopInAirAgainstClamp(item, probe);
      break;
    default:
      break;
  }
}

// The shift is applied first for every type. Here TopFront is treated like Top, and a front hit
// gets only the shift.
void DeflectOnGrab(GameItem* item, CollisionProbe* probe) {
  ApplyShift(item, probe);
  switch (probe->collisionType) {
    case kCollideLeft:
    case kCollideRight:
      TurnAway(item, probe);
      break;
    case kCollideTop:
    case kCollideTopFront:
      if (item->verticalSpeed <= 0) item->verticalSpeed = 1;
      break;
    case kCollideClamp:
      StopInAirAgainstClamp(item, probe);
      break;
    default:
      break;
  }
}

// Z wins only when its tilt is strictly larger than |tx|. For example, tx=3 and tz=-6 first give
// 16384 and then 0. With tx=5 and tz=1 the result stays -16384.
int TestSlide(GameItem* item, CollisionProbe* probe) {
  const int32_t tx = probe->tiltX;
  const int32_t tz = probe->tiltZ;
  if (std::abs(tx) <= kFlatTilt && std::abs(tz) <= kFlatTilt) return 0;
  int32_t a = 0;
  if (tx > kFlatTilt) {
    a = -16384;
  } else if (tx < -kFlatTilt) {
    a = 16384;
  }
  if (tz > kFlatTilt && tz > std::abs(tx)) {
    a = -32768;
  } else if (tz < -kFlatTilt && -tz > std::abs(tx)) {
    a = 0;
  }
  const Angle downhill = static_cast<Angle>(a);
  ApplyShift(item, probe);
  // The difference is wrapped to an Angle. Within a quarter turn she slides facing downhill;
  // otherwise she slides back, facing uphill.
  const int32_t off = static_cast<Angle>(downhill - item->pose.yRot);
  if (off >= -16384 && off <= 16384) {
    // When the slide state and angle have not changed, the animation is not restarted.
    if (item->currentState == Slide && downhill == lastSlideAngle) return 1;
    SetPlayerAnim(item, 70, 1133, Slide);
    item->targetState = Slide;
    item->pose.yRot = downhill;
  } else {
    if (item->currentState == SlideBack && downhill == lastSlideAngle) return 1;
    SetPlayerAnim(item, 104, 1677, SlideBack);
    item->targetState = SlideBack;
    item->pose.yRot = static_cast<Angle>(downhill - 32768);
  }
  playerInfo.moveAngle = downhill;
  lastSlideAngle = downhill;
  return 1;
}

}  // namespace skel
