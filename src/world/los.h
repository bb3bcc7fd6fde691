// Line of sight through the rooms: whether a straight segment stays in open
// space, walked sector edge by sector edge along z and along x with room
// changes through portals, and where the view is cut when it does not.
// Creatures look for the player with it, the camera keeps its target in view
// and the weapons find where a shot strikes.
#pragma once

#include <cstdint>

#include "world/rooms.h"

namespace skel {

// A point that knows its room.
struct RoomPoint {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int16_t room = 0;
};

// 1 if the segment is clear, else 0. The target ends as the last point seen
// from the start (unchanged when clear) with the room it lies in. A start in
// a room the level does not have sees nothing and leaves the target alone.
int LineOfSight(const RoomPoint* start, RoomPoint* target);

// The two halves of LineOfSight, walking the sector edges crossed along z
// (resp. x): 1 clear, 0 blocked at a crossing, -1 blocked before the first
// crossing. A blocked walk leaves the target on the edge where sight ends.
int StepLineAlongZ(const RoomPoint* start, RoomPoint* target);
int StepLineAlongX(const RoomPoint* start, RoomPoint* target);

// 1 if the target lies between the floor and ceiling of its cell; else 0
// after moving the target onto the plane the segment went through.
int ClipLineToFloorAndCeiling(const RoomPoint* start, RoomPoint* target, const FloorCell* cell);

}  // namespace skel
