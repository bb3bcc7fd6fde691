// Creature navigation over the level's boxes: the per-creature route state
// (RouteData with one BoxNode per box), the breadth-first route search that
// grows from the target box a few boxes per call, the zone box list, the
// tests that choose target boxes, and the steering point walked out of the
// chain of exit boxes. The box, overlap and zone tables themselves are the
// loader's (level/level_data.h).
#pragma once

#include <cstdint>

#include "core/route.h"
#include "core/types.h"
#include "items/items.h"

namespace skel {

// BoxNode visit: bits 0-14 the search that reached the box, bit 15 reached
// only through a blocked box.
constexpr uint16_t kVisitBlocked = 0x8000;
constexpr uint16_t kVisitSearchMask = 0x7fff;

// Boxes a creature expands per frame when it asks for its steering point.
constexpr int kSearchStepsPerFrame = 5;
// Target points keep this far from a box's edges; flyers aim this far above
// its floor.
constexpr int32_t kBoxEdgeMargin = 512;
constexpr int32_t kFlyerTargetLift = 384;

// ComputeSteeringTarget results.
enum SteeringResult : int {
  kNoPath = 0,       // the point lies in the last box of the chain
  kReachesTarget = 1,
  kWaypoint = 2,     // the straight line ends before the target box
};

// True for a box number of the loaded level.
bool IsBox(int32_t box);

// The zone array of the route's kind (fly, walk, climb) for the current flip
// status; null when the level has no zones.
const int16_t* RouteZones(const RouteData& route);
// Zone number of box in the route's zone array; -1 for no box.
int16_t ZoneOf(const RouteData& route, int32_t box);

void ResetRoute(RouteData& route);
// Sets the item's box from the floor under it and, for a creature holding
// an AI slot, fills the zone box list with every box sharing its zone in the
// normal or the flipped map.
void BuildZoneList(GameItem* item);
// A box drawn at random from the zone box list; -1 when the list is empty.
int16_t RandomZoneBox(const RouteData& route);

// Expands up to steps boxes from the queue; 0 when the queue is empty.
int ExpandRouteSearch(RouteData& route, int steps);
// Starts a new search when wantedBox changed, then expands.
int UpdateRoute(RouteData& route, int steps);

// A random coordinate from min + 512 up to max - 512 (control random).
int32_t RandomInsideBox(int32_t min, int32_t max);
// Makes box (bit 15 ignored) the wanted box with a random point inside it.
void PickPointInBox(RouteData& route, int32_t box);

// Target-box tests for creatures holding an AI slot (item->data set).
int BoxIsReachable(const GameItem* item, int32_t zone, int32_t box);
int BoxNearTarget(const GameItem* item, int32_t box);
int BoxLeadsAway(const GameItem* item, int32_t box);

// Walks the exit chain from the item's box into one steering point.
int ComputeSteeringTarget(Vec3* out, const GameItem* item, RouteData& route);

}  // namespace skel
