// Aiming: the point of an item a gun aims at, the direction angles from the
// player's eye, choosing the nearest visible target inside the lock window
// and turning each arm toward the locked target.
#include <cstdlib>

#include "items/anim.h"
#include "math/math.h"
#include "player/weapons.h"
#include "world/los.h"

namespace skel {

namespace {

// The eye is this much lower in y than her feet. Because DirectionAngles treats negative dy as up,
// a lower y is higher.
constexpr int32_t kEyeHeight = 650;

RoomPoint EyePoint(const GameItem* player) {
  return {player->pose.pos.x, player->pose.pos.y - kEyeHeight, player->pose.pos.z, player->room};
}

// y then x angle of the direction from `from` to `to`; positive x looks up.
void DirectionAngles(const RoomPoint& from, const RoomPoint& to, Angle angles[2]) {
  // The yaw comes from ArcTan(dz, dx). The pitch comes from ArcTan of the horizontal distance and
  // -dy.
  const int32_t dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  angles[0] = static_cast<Angle>(ArcTan(dz, dx));
  const int64_t flat = int64_t{dx} * dx + int64_t{dz} * dz;
  // The squared horizontal distance is clamped to 0xffffffff so it fits IntSqrt's unsigned 32-bit
  // argument.
  const uint32_t horizontal = IntSqrt(static_cast<uint32_t>(flat > 0xffffffffLL ? 0xffffffffLL : flat));
  angles[1] = static_cast<Angle>(ArcTan(static_cast<int32_t>(horizontal), -dy));
}

// window holds yaw min, yaw max, pitch min and pitch max; every bound is inclusive.
bool Inside(const Angle window[4], const Angle angles[2]) {
  return angles[0] >= window[0] && angles[0] <= window[1] && angles[1] >= window[2] && angles[1] <= window[3];
}

// Moves at most speed toward wanted and snaps onto it when closer. Example: current 100, wanted
// 1000, speed 300 gives 400; current 900 gives 1000.
Angle StepToward(Angle current, Angle wanted, Angle speed) {
  const int32_t delta = wanted - current;
  if (delta >= -speed && delta <= speed) return wanted;
  return static_cast<Angle>(current + (delta > 0 ? speed : -speed));
}

}  // namespace

void GetTargetPoint(const GameItem* item, RoomPoint* point) {
  point->x = item->pose.pos.x;
  point->y = item->pose.pos.y;
  point->z = item->pose.pos.z;
  point->room = item->room;
  // Without a keyframe box the point stays at the item's origin.
  const int16_t* box = GetNearestKeyFrame(item);
  if (box == nullptr) return;
  const int32_t midX = (box[kBoxMinX] + box[kBoxMaxX]) / 2, midZ = (box[kBoxMinZ] + box[kBoxMaxZ]) / 2;
  const int32_t s = FixedSin(item->pose.yRot), c = FixedCos(item->pose.yRot);
  // The box's horizontal centre is rotated by the item's yaw and scaled down by kW2VShift.
  point->x += (c * midX + s * midZ) >> kW2VShift;
  point->z += (c * midZ - s * midX) >> kW2VShift;
  // Aims a third of the way down from the box top. Example: minY -900, maxY 0 gives y += -900 +
  // 300, that is -600.
  point->y += box[kBoxMinY] + (box[kBoxMaxY] - box[kBoxMinY]) / 3;
}

void UpdateAimAngles(const WeaponInfo& w) {
  PlayerInfo& info = playerInfo;
  const GameItem* player = PlayerItem;
  if (info.target == nullptr || player == nullptr) {
    info.leftArm.lock = info.rightArm.lock = 0;
    info.targetAngles[0] = info.targetAngles[1] = 0;
    return;
  }
  const RoomPoint eye = EyePoint(player);
  RoomPoint aim;
  GetTargetPoint(info.target, &aim);
  Angle angles[2];
  DirectionAngles(eye, aim, angles);
  // Angles are made relative to her facing and pitch, which is the frame the weapon windows use.
  angles[0] = static_cast<Angle>(angles[0] - player->pose.yRot);
  angles[1] = static_cast<Angle>(angles[1] - player->pose.xRot);
  if (LineOfSight(&eye, &aim)) {
    // Entering the lock window locks both arms. Outside it, a locked arm stays locked while the
    // target is within that arm's own window.
    if (Inside(w.lockAngles, angles)) {
      info.leftArm.lock = info.rightArm.lock = 1;
    } else {
      if (info.leftArm.lock && !Inside(w.leftAngles, angles)) info.leftArm.lock = 0;
      if (info.rightArm.lock && !Inside(w.rightAngles, angles)) info.rightArm.lock = 0;
    }
  } else {
    info.leftArm.lock = info.rightArm.lock = 0;
  }
  info.targetAngles[0] = angles[0];
  info.targetAngles[1] = angles[1];
}

void SelectTarget(const WeaponInfo& w) {
  PlayerInfo& info = playerInfo;
  const GameItem* player = PlayerItem;
  if (player == nullptr || items == nullptr) return;
  const RoomPoint eye = EyePoint(player);
  GameItem* best = nullptr;
  int32_t bestY = 0;
  // range is int64 so range * range below cannot overflow.
  const int64_t range = w.targetDistance;
  // Walks the active list. guard stops the walk after kMaxItems steps even if activeLink forms a
  // loop.
  for (int16_t n = firstActiveItem, guard = 0; n >= 0 && n < kMaxItems && guard < kMaxItems;
       n = items[n].activeLink, ++guard) {
    GameItem* item = &items[n];
    if (item == player || item->hitPoints <= 0) continue;
    const int64_t dx = item->pose.pos.x - eye.x, dy = item->pose.pos.y - eye.y, dz = item->pose.pos.z - eye.z;
    // The cheap per-axis box test rejects far items before the squared-distance test.
    if (std::llabs(dx) > range || std::llabs(dy) > range || std::llabs(dz) > range) continue;
    if (dx * dx + dy * dy + dz * dz >= range * range) continue;
    RoomPoint aim;
    GetTargetPoint(item, &aim);
    if (!LineOfSight(&eye, &aim)) continue;
    Angle angles[2];
    DirectionAngles(eye, aim, angles);
    // Unlike UpdateAimAngles, this also subtracts the torso's rotation.
    angles[0] = static_cast<Angle>(angles[0] - player->pose.yRot - info.torsoRot[0]);
    angles[1] = static_cast<Angle>(angles[1] - player->pose.xRot - info.torsoRot[1]);
    if (!Inside(w.lockAngles, angles)) continue;
    // Among valid candidates it keeps the one with the smallest absolute yaw offset, not the
    // shortest distance.
    const int32_t y = std::abs(int32_t{angles[0]});
    if (best == nullptr || y < bestY) {
      best = item;
      bestY = y;
    }
  }
  info.target = best;
  // Recomputes locks and angles for the chosen target, or clears them all when none was found.
  UpdateAimAngles(w);
}

void AimArm(const WeaponInfo& w, PlayerArm* arm) {
  // An unlocked arm turns back toward 0 at the same aimSpeed.
  const Angle wantY = arm->lock ? playerInfo.targetAngles[0] : Angle{0};
  const Angle wantX = arm->lock ? playerInfo.targetAngles[1] : Angle{0};
  arm->yRot = StepToward(arm->yRot, wantY, w.aimSpeed);
  arm->xRot = StepToward(arm->xRot, wantX, w.aimSpeed);
  arm->zRot = 0;
}

}  // namespace skel
