// Interactions with items: whether the player stands where one may start
// (position in the item's frame, rotations relative to the item's), and
// placing her on the interaction spot at once or walking her into it a
// bounded step per frame.
#include <cstdint>
#include <limits>

#include "math/math.h"
#include "math/matrix.h"
#include "world/collide.h"

namespace skel {

namespace {

constexpr int32_t kStepDistance = 16;
constexpr int32_t kStepAngle = 364;  // two degrees

Matrix3x4 ItemRotation(const GameItem* item) {
  Matrix3x4 m = {{kFixedOne, 0, 0, 0, 0, kFixedOne, 0, 0, 0, 0, kFixedOne, 0}};
  RotateMatrixYXZ(m, item->pose.yRot, item->pose.xRot, item->pose.zRot);
  return m;
}

bool Within(int64_t value, int16_t low, int16_t high) { return value >= low && value <= high; }

int32_t Narrow(int64_t value) {
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < kLow ? kLow : (value > kHigh ? kHigh : value));
}

// The interaction spot: the item's rotations, its position plus the offset
// turned into the world.
Pose InteractionPose(const Vec3* offset, const GameItem* item) {
  const Matrix3x4 m = ItemRotation(item);
  const int64_t ox = offset->x;
  const int64_t oy = offset->y;
  const int64_t oz = offset->z;
  Pose pose;
  pose.pos.x = Narrow(((m.m[0] * ox + m.m[1] * oy + m.m[2] * oz) >> kW2VShift) + item->pose.pos.x);
  pose.pos.y = Narrow(((m.m[4] * ox + m.m[5] * oy + m.m[6] * oz) >> kW2VShift) + item->pose.pos.y);
  pose.pos.z = Narrow(((m.m[8] * ox + m.m[9] * oy + m.m[10] * oz) >> kW2VShift) + item->pose.pos.z);
  pose.xRot = item->pose.xRot;
  pose.yRot = item->pose.yRot;
  pose.zRot = item->pose.zRot;
  return pose;
}

// Floor square root of a 64-bit value, from the 32-bit one: exact below
// 2^32, and for farther points the root of the value scaled down by 4^k.
int64_t Root(uint64_t value) {
  int k = 0;
  while (value > std::numeric_limits<uint32_t>::max()) {
    value >>= 2;
    ++k;
  }
  return int64_t{IntSqrt(static_cast<uint32_t>(value))} << k;
}

// Magnitudes capped at 2^31 so that the sum of three squares fits.
uint64_t CappedSquare(int64_t v) {
  constexpr uint64_t kCap = uint64_t{1} << 31;
  uint64_t m = static_cast<uint64_t>(v < 0 ? -v : v);
  if (m > kCap) m = kCap;
  return m * m;
}

Angle Turn(Angle current, Angle target, int32_t step) {
  const int32_t delta = static_cast<int16_t>(target - current);
  if (delta > step) return static_cast<Angle>(current + step);
  if (delta < -step) return static_cast<Angle>(current - step);
  return target;
}

}  // namespace

int PlayerInInteractionBounds(const InteractionBounds* bounds, const GameItem* item, const GameItem* player) {
  const int16_t rx = static_cast<int16_t>(player->pose.xRot - item->pose.xRot);
  const int16_t ry = static_cast<int16_t>(player->pose.yRot - item->pose.yRot);
  const int16_t rz = static_cast<int16_t>(player->pose.zRot - item->pose.zRot);
  if (!Within(rx, bounds->minRotX, bounds->maxRotX)) return 0;
  if (!Within(ry, bounds->minRotY, bounds->maxRotY)) return 0;
  if (!Within(rz, bounds->minRotZ, bounds->maxRotZ)) return 0;

  const int64_t dx = int64_t{player->pose.pos.x} - item->pose.pos.x;
  const int64_t dy = int64_t{player->pose.pos.y} - item->pose.pos.y;
  const int64_t dz = int64_t{player->pose.pos.z} - item->pose.pos.z;
  // Into the item's frame with the transpose of its rotation.
  const Matrix3x4 m = ItemRotation(item);
  const int64_t lx = (m.m[0] * dx + m.m[4] * dy + m.m[8] * dz) >> kW2VShift;
  const int64_t ly = (m.m[1] * dx + m.m[5] * dy + m.m[9] * dz) >> kW2VShift;
  const int64_t lz = (m.m[2] * dx + m.m[6] * dy + m.m[10] * dz) >> kW2VShift;
  return Within(lx, bounds->minX, bounds->maxX) && Within(ly, bounds->minY, bounds->maxY) &&
                 Within(lz, bounds->minZ, bounds->maxZ)
             ? 1
             : 0;
}

void AlignPlayerToItem(const Vec3* offset, const GameItem* item, GameItem* player) {
  player->pose = InteractionPose(offset, item);
}

int StepPlayerToItem(const Vec3* offset, const GameItem* item, GameItem* player) {
  const Pose target = InteractionPose(offset, item);
  return StepPoseToward(&player->pose, &target, kStepDistance, kStepAngle);
}

int StepPoseToward(Pose* pose, const Pose* target, int32_t distanceStep, int32_t angleStep) {
  const int64_t vx = int64_t{target->pos.x} - pose->pos.x;
  const int64_t vy = int64_t{target->pos.y} - pose->pos.y;
  const int64_t vz = int64_t{target->pos.z} - pose->pos.z;
  const int64_t n = Root(CappedSquare(vx) + CappedSquare(vy) + CappedSquare(vz));
  if (n > distanceStep) {
    pose->pos.x = Narrow(pose->pos.x + distanceStep * vx / n);
    pose->pos.y = Narrow(pose->pos.y + distanceStep * vy / n);
    pose->pos.z = Narrow(pose->pos.z + distanceStep * vz / n);
  } else {
    pose->pos = target->pos;
  }
  pose->xRot = Turn(pose->xRot, target->xRot, angleStep);
  pose->yRot = Turn(pose->yRot, target->yRot, angleStep);
  pose->zRot = Turn(pose->zRot, target->zRot, angleStep);
  return *pose == *target ? 1 : 0;
}

}  // namespace skel
