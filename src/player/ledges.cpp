// Vaulting onto steps, grabbing ledges while falling or jumping up, the
// check for room under a ledge, and the damage of a landing.
#include <cstdlib>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "math/math.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"
#include "shell/input.h"
#include "world/floor.h"

namespace skel {

namespace {

// Moves the player onto or under a ledge in response to a front collision. TestVault chooses a
// climb or a jump up by the height of the floor ahead. TestLedgeGrab and TestJumpUpGrab use
// CanReachLedge and HangAt to catch an edge that the hands cross this tick. TestLandingDamage
// fires the floor triggers under the landing point and takes hit points by fall speed. The vault
// and grabs need Action held and free hands, and they snap her yaw to a quarter turn before moving
// her.
constexpr int32_t kSideFloorTolerance = 60;

bool HandsFree() { return playerInfo.gunStatus == kGunStatusFree; }

bool RoomAboveStep(const CollisionProbe& p) {
  // This only checks that the floor is not above the ceiling at the front, left and right points.
  return p.frontFloor - p.frontCeiling >= 0 && p.leftFloor - p.leftCeiling >= 0 &&
         p.rightFloor - p.rightCeiling >= 0;
}

// The edge tests common to a grab from a fall and from a jump up.
bool CanReachLedge(const GameItem* item, const CollisionProbe& p, int32_t* edge, Angle* snapped) {
  if (p.collisionType != kCollideFront || !(inputBits & InputAction) || !HandsFree()) return false;
  if (std::abs(p.leftFloor - p.rightFloor) >= kSideFloorTolerance) return false;
  if (p.frontCeiling > 0 || p.midCeiling > -384) return false;
  // e is how far the ledge lies from the top of her bounds. For example, e = -30 with vertical
  // speed 40 gives 10, a crossing, but with speed 20 it gives -10 and fails.
  const int32_t e = p.frontFloor - PlayerBoundsTop(item);
  // The hands must pass the ledge's height during this tick.
  if ((e < 0 && e + item->verticalSpeed < 0) || (e > 0 && e + item->verticalSpeed > 0)) return false;
  if (!SnapToGrabWindow(item->pose.yRot, snapped)) return false;
  *edge = e;
  return true;
}

// The edge offset and the probe's shift put her hands on the edge.
void HangAt(GameItem* item, CollisionProbe* probe, int16_t anim, int16_t frame, int32_t edge, Angle snapped) {
  SetPlayerAnim(item, anim, frame, Hang);
  item->targetState = Hang;
  item->pose.pos.y += edge;
  item->pose.pos.x += probe->shift.x;
  item->pose.pos.z += probe->shift.z;
  item->pose.yRot = snapped;
  item->speed = 0;
  item->verticalSpeed = 0;
  item->status &= static_cast<uint16_t>(~kItemFalling);
  playerInfo.gunStatus = kGunStatusBusy;
}

}  // namespace

int32_t PlayerBoundsTop(const GameItem* item) {
  // Any missing or out-of-range animation data returns 0 instead of reading the bounds.
  if (anims == nullptr || frameData == nullptr || item->anim < 0 || item->anim >= animCount) return 0;
  // The frames forced by number must lie in the level's animation, and the
  // two key frames around them in its frame data.
  const AnimData& a = anims[item->anim];
  if (a.frames == nullptr || item->frame < a.firstFrame || item->frame > a.lastFrame) return 0;
  const int64_t start = a.frames - frameData;
  const int32_t rate = a.frameRate > 0 ? a.frameRate : 1;
  // Each key frame holds a header plus two words per mesh.
  const int64_t size = kKeyFrameHeader + 2 * int64_t{objects[item->objectType].meshCount};
  const int32_t offset = item->frame - a.firstFrame;
  // Frames between key frames need the next key frame for interpolation. For example, with rate 2,
  // offset 5 needs 4 key frames and offset 4 needs 3.
  const int64_t keys = offset / rate + (offset % rate != 0 ? 2 : 1);
  if (start < 0 || size <= 0 || start + keys * size > frameDataCount) return 0;
  return GetInterpolatedBounds(item)[kBoxMinY];
}

int TestVault(GameItem* item, CollisionProbe* probe) {
  const CollisionProbe& p = *probe;
  if (p.collisionType != kCollideFront || !(inputBits & InputAction) || !HandsFree()) return 0;
  if (std::abs(p.leftFloor - p.rightFloor) >= kSideFloorTolerance) return 0;
  Angle snapped = 0;
  if (!SnapToVaultWindow(item->pose.yRot, &snapped)) return 0;
  const int32_t f = p.frontFloor;
  // She is moved so that the floor ahead ends up exactly 512 above her, and in the next band
  // exactly 768.
  if (f >= -640 && f <= -384) {
    if (!RoomAboveStep(p)) return 0;
    SetPlayerAnim(item, 50, 759, ClimbUp);
    item->targetState = Stand;
    item->pose.pos.y += f + 512;
    playerInfo.gunStatus = kGunStatusBusy;
  } else if (f >= -896 && f < -640) {
    if (!RoomAboveStep(p)) return 0;
    SetPlayerAnim(item, 42, 614, ClimbUp);
    item->targetState = Stand;
    item->pose.pos.y += f + 768;
    playerInfo.gunStatus = kGunStatusBusy;
  } else if (f >= -1920 && f < -896) {
    SetPlayerAnim(item, 11, 185, Stand);
    item->targetState = JumpUp;
    // For example, f = -1200 gives IntSqrt(4800) = 69 and a pending speed of -72. The band keeps f
    // + 800 negative.
    const int32_t rise = static_cast<int32_t>(IntSqrt(static_cast<uint32_t>(-12 * (f + 800))));
    playerInfo.pendingFallSpeed = static_cast<int16_t>(-(rise + 3));
    AnimatePlayer(item);
  } else {
    return 0;
  }
  // All three bands snap her yaw and apply the probe's shift.
  item->pose.yRot = snapped;
  ApplyShift(item, probe);
  return 1;
}

bool LedgeHasOpenFace(const GameItem* item, Angle snapped) {
  // The point checked is 256 units ahead. It needs a floor below her y and a ceiling more than 400
  // above it.
  const int32_t x = item->pose.pos.x + ((256 * FixedSin(snapped)) >> kW2VShift);
  const int32_t y = item->pose.pos.y;
  const int32_t z = item->pose.pos.z + ((256 * FixedCos(snapped)) >> kW2VShift);
  int16_t room = item->room;
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  const int32_t floor = GetHeight(cell, x, y, z);
  const int32_t ceiling = GetCeiling(cell, x, y, z);
  return floor != kNoFloor && floor > y && ceiling != kNoFloor && ceiling < y - 400;
}

int TestLedgeGrab(GameItem* item, CollisionProbe* probe) {
  // She grabs only when the floor under her middle is at least 200 below her.
  if (probe->midFloor < 200) return 0;
  int32_t edge = 0;
  Angle snapped = 0;
  if (!CanReachLedge(item, *probe, &edge, &snapped)) return 0;
  if (LedgeHasOpenFace(item, snapped)) {
    HangAt(item, probe, 150, 3974, edge, snapped);
  } else {
    HangAt(item, probe, 96, 1493, edge, snapped);
  }
  return 1;
}

int TestJumpUpGrab(GameItem* item, CollisionProbe* probe) {
  int32_t edge = 0;
  Angle snapped = 0;
  if (!CanReachLedge(item, *probe, &edge, &snapped)) return 0;
  HangAt(item, probe, 96, 1505, edge, snapped);
  return 1;
}

int TestLandingDamage(GameItem* item, CollisionProbe*) {
  // The floor triggers under the landing point fire as if she stood there.
  int16_t room = item->room;
  const Vec3 pos = item->pose.pos;
  // Her y is set to the floor while the triggers are tested and is then restored.
  const FloorCell* cell = FindFloorCell(pos.x, pos.y - kPlayerHeight, pos.z, &room);
  const int32_t floor = GetHeight(cell, pos.x, pos.y - kPlayerHeight, pos.z);
  item->floorY = floor;
  item->pose.pos.y = floor;
  if (playerHooks.testTriggers != nullptr) playerHooks.testTriggers(lastTriggerData, 0);
  item->pose.pos.y = pos.y;

  // For example, speed 147 gives d = 7 and 49·1000/196 = 250 damage. Any speed above 154 kills
  // her.
  const int32_t d = item->verticalSpeed - 140;
  if (d > 0) {
    if (d > 14) {
      item->hitPoints = -1;
    } else {
      item->hitPoints = static_cast<int16_t>(item->hitPoints - d * d * 1000 / 196);
    }
  }
  return item->hitPoints <= 0;
}

}  // namespace skel
