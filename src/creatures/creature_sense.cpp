// What a creature senses of the player each frame: the zones of both boxes,
// distance and bearing from its front point, and whether it can see her.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/game_links.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "math/math.h"
#include "world/floor.h"
#include "world/los.h"

namespace skel {

namespace {

// The player counts as in bite range only within 256 above or below the creature's y.
constexpr int32_t kBiteHeight = 256;
// Both ends of the sight line are moved 768 in y from the item's and the player's positions.
constexpr int32_t kEyeHeight = 768;

// FindFloorCell works on a copy of the room, so the item's own room is left as it was; kNone when
// no cell is found.
int16_t BoxUnder(const GameItem& item) {
  int16_t room = item.room;
  const FloorCell* cell = FindFloorCell(item.pose.pos.x, item.pose.pos.y, item.pose.pos.z, &room);
  return cell != nullptr ? cell->box : kNone;
}

}  // namespace

void SenseTarget(GameItem* item, SensedTarget* sensed) {
  *sensed = SensedTarget{};
  CreatureData* creature = CreatureOf(item);
  GameItem* player = TargetPlayer();
  // With no slot or no player, sensed stays zeroed.
  if (creature == nullptr || player == nullptr) return;
  const RouteData& route = creature->route;
  // As a side effect, the boxes of both items are stored on the items.
  item->box = BoxUnder(*item);
  sensed->zone = ZoneOf(route, item->box);
  player->box = BoxUnder(*player);
  sensed->targetZone = ZoneOf(route, player->box);
  // The player's zone gets the blocked bit when her box's overlap word meets the route's
  // blockMask, or when the last search marked her box as reached but blocked.
  if (IsBox(player->box) && route.nodes != nullptr) {
    const bool blocked = (boxes[player->box].overlapWord & route.blockMask) != 0;
    const bool reachedBlocked = route.nodes[player->box].visit == (route.searchNumber | kVisitBlocked);
    if (blocked || reachedBlocked) sensed->targetZone = static_cast<int16_t>(sensed->targetZone | kTargetZoneBlocked);
  }
  const int32_t front = objects[item->objectType].frontOffset;
  // Distance is measured from a point frontOffset ahead along the yaw; the >>14 undoes the sine's
  // 14-bit fixed point, so a sine of 16384 moves the point by exactly frontOffset.
  const int32_t dx = player->pose.pos.x - (item->pose.pos.x + (front * FixedSin(item->pose.yRot) >> 14));
  const int32_t dz = player->pose.pos.z - (item->pose.pos.z + (front * FixedCos(item->pose.yRot) >> 14));
  const int32_t bearing = ArcTan(dz, dx);
  // Squares are summed in 64 bits and capped at INT32_MAX, so far-off players read as distant
  // instead of wrapping negative.
  const int64_t d2 = int64_t{dx} * dx + int64_t{dz} * dz;
  sensed->distanceSquared = d2 > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d2);
  sensed->angle = static_cast<int16_t>(bearing - item->pose.yRot);
  // Angles wrap in int16_t, so 32768 is half a turn; targetFacing is 0 when the player faces
  // straight at the creature.
  sensed->targetFacing = static_cast<int16_t>(bearing - 32768 - player->pose.yRot);
  // Ahead means within a quarter turn either side, both ends excluded.
  sensed->ahead = sensed->angle > -16384 && sensed->angle < 16384;
  sensed->inBiteRange = sensed->ahead && player->pose.pos.y > item->pose.pos.y - kBiteHeight &&
                        player->pose.pos.y < item->pose.pos.y + kBiteHeight;
}

int CanSeePlayer(const GameItem* item, const SensedTarget* sensed) {
  const GameItem* player = TargetPlayer();
  // Only players ahead and within kSightRange2 get a line-of-sight test.
  if (player == nullptr || !sensed->ahead || sensed->distanceSquared >= kSightRange2) return 0;
  const RoomPoint start{item->pose.pos.x, item->pose.pos.y - kEyeHeight, item->pose.pos.z, item->room};
  RoomPoint target{player->pose.pos.x, player->pose.pos.y - kEyeHeight, player->pose.pos.z, player->room};
  return LineOfSight(&start, &target);
}

}  // namespace skel
