// Choosing where a creature goes: a random point inside a box, and the tests
// that tell whether a box is worth heading for (reachable, out of the
// player's view, away from the player).
#include <cstdint>
#include <cstdlib>

#include "creatures/boxes.h"
#include "creatures/creature_slots.h"
#include "creatures/game_links.h"
#include "level/level_data.h"
#include "shell/random.h"

namespace skel {

namespace {

constexpr int32_t kStalkRange = 3072;    // a stalk box lies this close to the player
constexpr int32_t kEscapeRange = 5120;   // an escape box lies at least this far

// Quadrant of (dx, dz) around the player: 0..3 going round.
int Quadrant(int32_t dx, int32_t dz) {
  if (dz > 0) return dx > 0 ? 2 : 1;
  return dx > 0 ? 3 : 0;
}

}  // namespace

int32_t RandomInsideBox(int32_t min, int32_t max) {
  const int64_t span = int64_t{max} - min - 2 * kBoxEdgeMargin;
  return min + kBoxEdgeMargin + static_cast<int32_t>((span * ControlRandom()) >> 15);
}

void PickPointInBox(RouteData& route, int32_t box) {
  const int32_t b = box & kOverlapBoxMask;
  if (!IsBox(b)) return;
  const PathBox& p = boxes[b];
  route.wantedBox = static_cast<int16_t>(b);
  route.target.z = RandomInsideBox(p.zMin, p.zMax);
  route.target.x = RandomInsideBox(p.xMin, p.xMax);
  route.target.y = route.flySpeed != 0 ? p.floorY - kFlyerTargetLift : p.floorY;
}

int BoxIsReachable(const GameItem* item, int32_t zone, int32_t box) {
  const CreatureData* creature = CreatureOf(item);
  if (creature == nullptr || !IsBox(box)) return 0;
  if (ZoneOf(creature->route, box) != zone) return 0;
  const PathBox& p = boxes[box];
  if (p.overlapWord & creature->route.blockMask) return 0;
  const Vec3& at = item->pose.pos;
  if (at.x > p.xMin && at.x < p.xMax && at.z > p.zMin && at.z < p.zMax) return 0;
  return 1;
}

int BoxNearTarget(const GameItem* item, int32_t box) {
  const GameItem* player = TargetPlayer();
  if (player == nullptr || !IsBox(box)) return 0;
  const PathBox& p = boxes[box];
  const int32_t bx = ((p.xMin + p.xMax) >> 1) - player->pose.pos.x;
  const int32_t bz = ((p.zMin + p.zMax) >> 1) - player->pose.pos.z;
  if (std::abs(bx) > kStalkRange || std::abs(bz) > kStalkRange) return 0;
  const int facing = (player->pose.yRot >> 14) + 2;
  const int boxQuadrant = Quadrant(bx, bz);
  const int creatureQuadrant =
      Quadrant(item->pose.pos.x > player->pose.pos.x ? 1 : 0, item->pose.pos.z > player->pose.pos.z ? 1 : 0);
  if (boxQuadrant == facing) return 0;
  if (creatureQuadrant != facing) return 1;
  // In front of the player: a box behind the player means crossing its view.
  return std::abs(facing - boxQuadrant) == 2 ? 0 : 1;
}

int BoxLeadsAway(const GameItem* item, int32_t box) {
  const GameItem* player = TargetPlayer();
  if (player == nullptr || !IsBox(box)) return 0;
  const PathBox& p = boxes[box];
  const int32_t bx = ((p.xMin + p.xMax) >> 1) - player->pose.pos.x;
  const int32_t bz = ((p.zMin + p.zMax) >> 1) - player->pose.pos.z;
  if (bx > -kEscapeRange && bx < kEscapeRange && bz > -kEscapeRange && bz < kEscapeRange) return 0;
  const bool otherSideZ = (item->pose.pos.z > player->pose.pos.z) != (bz > 0);
  const bool otherSideX = (item->pose.pos.x > player->pose.pos.x) != (bx > 0);
  return otherSideZ && otherSideX ? 0 : 1;
}

}  // namespace skel
