// Zones: which zone array a route kind reads, and the zone box list a
// creature draws its random target boxes from.
#include <cstdint>

#include "creatures/boxes.h"
#include "creatures/creature_slots.h"
#include "creatures/game_links.h"
#include "level/level_data.h"
#include "shell/random.h"
#include "world/floor.h"

namespace skel {

bool IsBox(int32_t box) { return boxes != nullptr && box >= 0 && box < boxCount; }

namespace {

// Walkers climb one click; anything else on foot uses the climbing zones.
constexpr int16_t kWalkerRise = 256;

const int16_t* ZonesOfKind(const RouteData& route, int flip) {
  if (route.flySpeed != 0) return flyZone[flip];
  if (route.maxRise == kWalkerRise) return groundZone[flip];
  return groundZone2[flip];
}

}  // namespace

const int16_t* RouteZones(const RouteData& route) { return ZonesOfKind(route, MapFlipped() ? 1 : 0); }

int16_t ZoneOf(const RouteData& route, int32_t box) {
  const int16_t* zones = RouteZones(route);
  if (zones == nullptr || !IsBox(box)) return kNone;
  return zones[box];
}

void BuildZoneList(GameItem* item) {
  int16_t room = item->room;
  const FloorCell* cell = FindFloorCell(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, &room);
  item->box = cell != nullptr && IsBox(cell->box) ? cell->box : kNone;
  CreatureData* creature = CreatureOf(item);
  if (creature == nullptr) return;
  RouteData& route = creature->route;
  route.zoneBoxCount = 0;
  const int16_t* normal = ZonesOfKind(route, 0);
  const int16_t* flipped = ZonesOfKind(route, 1);
  // An item off the boxes has no zone and so nowhere to wander to.
  if (item->box == kNone || normal == nullptr || flipped == nullptr || route.nodes == nullptr) return;
  const int16_t a = normal[item->box];
  const int16_t b = flipped[item->box];
  for (int32_t i = 0; i < boxCount; ++i) {
    if (normal[i] == a || flipped[i] == b) route.nodes[route.zoneBoxCount++].zoneBox = static_cast<int16_t>(i);
  }
}

int16_t RandomZoneBox(const RouteData& route) {
  if (route.zoneBoxCount <= 0) return kNone;
  const int32_t i = (route.zoneBoxCount * ControlRandom()) >> 15;
  return route.nodes[i].zoneBox;
}

}  // namespace skel
