// The route search: a breadth-first search that grows from the target box
// over the overlap lists, a few boxes per call, leaving in every reached box
// the neighbour that leads back toward the target. Boxes reached only
// through a box blocked for the creature are marked, not linked, so they are
// found again once the block clears.
#include <cstdint>

#include "creatures/boxes.h"
#include "level/level_data.h"

namespace skel {

namespace {

// In the queue: linked to a successor, or its last entry. An empty queue
// holds nothing, whatever box it ended with.
bool InQueue(const RouteData& route, int16_t box) {
  return route.nodes[box].nextInQueue != kNone || (route.queueHead != kNone && box == route.queueTail);
}

// Search numbers live in 15 bits of each node's visit. When they run out,
// every node forgets its visit and numbering starts again, so an old
// number never outranks a new one.
void NextSearchNumber(RouteData& route) {
  if (route.searchNumber >= kVisitSearchMask) {
    for (int32_t i = 0; i < boxCount; ++i) route.nodes[i].visit = 0;
    route.searchNumber = 0;
  }
  ++route.searchNumber;
}

// One neighbour g of the head box h.
void Reach(RouteData& route, const int16_t* zones, int16_t zone, int16_t h, int16_t g) {
  if (zones[g] != zone) return;
  const int32_t rise = boxes[g].floorY - boxes[h].floorY;
  if (rise > route.maxRise || rise < route.maxFall) return;
  BoxNode& from = route.nodes[h];
  BoxNode& to = route.nodes[g];
  const uint16_t sh = from.visit & kVisitSearchMask;
  const uint16_t sg = to.visit & kVisitSearchMask;
  if (sh < sg) return;  // g belongs to a newer search
  if (from.visit & kVisitBlocked) {
    if (sh == sg) return;
    to.visit = from.visit;
  } else {
    if (sh == sg && !(to.visit & kVisitBlocked)) return;
    if (boxes[g].overlapWord & route.blockMask) {
      to.visit = from.visit | kVisitBlocked;
    } else {
      to.visit = from.visit;
      to.exitBox = h;
    }
  }
  if (!InQueue(route, g)) {
    route.nodes[route.queueTail].nextInQueue = g;
    route.queueTail = g;
  }
}

}  // namespace

void ResetRoute(RouteData& route) {
  route.queueHead = kNone;
  route.queueTail = kNone;
  route.targetBox = kNone;
  route.wantedBox = kNone;
  route.searchNumber = 0;
  if (route.nodes == nullptr) return;
  for (int32_t i = 0; i < boxCount; ++i) {
    BoxNode& node = route.nodes[i];
    node.exitBox = kNone;
    node.visit = 0;
    node.nextInQueue = kNone;
  }
}

int ExpandRouteSearch(RouteData& route, int steps) {
  const int16_t* zones = RouteZones(route);
  if (route.queueHead == kNone || zones == nullptr || route.nodes == nullptr) return 0;
  const int16_t zone = zones[route.queueHead];
  for (int step = 0; step < steps; ++step) {
    const int16_t h = route.queueHead;
    if (h == kNone) return 0;
    // The list is walked inside the overlap table and past boxes that do
    // not exist, whatever the entries say.
    for (int32_t at = boxes[h].overlapWord & kOverlapIndexMask; at < overlapCount; ++at) {
      const uint16_t entry = overlaps[at];
      const int32_t g = entry & kOverlapBoxMask;
      if (g < boxCount) Reach(route, zones, zone, h, static_cast<int16_t>(g));
      if (entry & kOverlapEnd) break;
    }
    route.queueHead = route.nodes[h].nextInQueue;
    route.nodes[h].nextInQueue = kNone;
  }
  return 1;
}

int UpdateRoute(RouteData& route, int steps) {
  if (route.nodes == nullptr) return 0;
  const int16_t wanted = route.wantedBox;
  if (wanted != kNone && wanted != route.targetBox) {
    if (!IsBox(wanted)) {
      route.wantedBox = kNone;
    } else {
      route.targetBox = wanted;
      BoxNode& node = route.nodes[wanted];
      if (!InQueue(route, wanted)) {
        node.nextInQueue = route.queueHead;
        if (route.queueHead == kNone) route.queueTail = wanted;
        route.queueHead = wanted;
      }
      NextSearchNumber(route);
      node.exitBox = kNone;
      node.visit = route.searchNumber;
    }
  }
  return ExpandRouteSearch(route, steps);
}

}  // namespace skel
