// LineOfSight and its two sector-edge walks. Each walk follows the segment
// along one axis, looking at the sector on both sides of every edge it
// crosses; together they see every sector the segment enters. The far point
// is then checked against the floor and ceiling of its own sector.
#include "world/los.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "world/floor.h"

namespace skel {

namespace {

using Axis = int32_t RoomPoint::*;

// Positions along a walk are held wider than the world's 32 bits so that a
// steep segment between far-apart points cannot overflow; a point pushed
// past the range is kept at its end (the room lookup clamps it anyway).
int32_t Narrow(int64_t value) {
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < kLow ? kLow : (value > kHigh ? kHigh : value));
}

bool ValidRoom(int16_t room) { return rooms != nullptr && room >= 0 && room < roomCount; }

// Heights count as the 16-bit values the floor data holds.
bool OutsideOpenSpace(const FloorCell* cell, int32_t x, int32_t y, int32_t z) {
  const int32_t floor = static_cast<int16_t>(GetHeight(cell, x, y, z));
  const int32_t ceiling = static_cast<int16_t>(GetCeiling(cell, x, y, z));
  return y > floor || y < ceiling;
}

// The walk along `major`; `minor` is the other horizontal axis.
int StepLine(const RoomPoint& start, RoomPoint& target, Axis major, Axis minor) {
  const int64_t d = int64_t{target.*major} - start.*major;
  if (d == 0) return 1;
  if (!ValidRoom(start.room)) return 0;
  // Change of the minor axis and of y per 1024 units along the major axis.
  const int64_t minorStep = (int64_t{target.*minor} - start.*minor) * kSectorSize / d;
  const int64_t yStep = (int64_t{target.y} - start.y) * kSectorSize / d;
  int16_t room = start.room;

  const int64_t advance = d < 0 ? -kSectorSize : kSectorSize;
  int64_t edge = d < 0 ? (start.*major & ~int64_t{1023}) : (start.*major | int64_t{1023});
  int64_t beyond = edge + (d < 0 ? -1 : 1);
  auto crosses = [&] { return d < 0 ? target.*major < edge : target.*major > edge; };

  if (crosses()) {
    const int64_t run = edge - start.*major;
    int64_t m = start.*minor + ((minorStep * run) >> 10);
    int64_t y = start.y + ((yStep * run) >> 10);
    do {
      RoomPoint near;
      near.*major = Narrow(edge);
      near.*minor = Narrow(m);
      near.y = Narrow(y);
      const FloorCell* cell = FindFloorCell(near.x, near.y, near.z, &room);
      if (OutsideOpenSpace(cell, near.x, near.y, near.z)) {
        near.room = room;
        target = near;
        return -1;
      }
      const int16_t roomBefore = room;
      RoomPoint far = near;
      far.*major = Narrow(beyond);
      cell = FindFloorCell(far.x, far.y, far.z, &room);
      if (OutsideOpenSpace(cell, far.x, far.y, far.z)) {
        near.room = roomBefore;
        target = near;
        return 0;
      }
      // The steps are per 1024 of increasing major axis.
      edge += advance;
      beyond += advance;
      m += d < 0 ? -minorStep : minorStep;
      y += d < 0 ? -yStep : yStep;
    } while (crosses());
  }
  target.room = room;
  return 1;
}

// Moves the target to where the segment meets the plane at height h.
void CutAtHeight(const RoomPoint& start, RoomPoint& target, int32_t h) {
  const int64_t t = int64_t{h} - start.y;
  const int64_t dy = int64_t{target.y} - start.y;
  target.x = Narrow(start.x + (int64_t{target.x} - start.x) * t / dy);
  target.z = Narrow(start.z + (int64_t{target.z} - start.z) * t / dy);
  target.y = h;
}

}  // namespace

int StepLineAlongZ(const RoomPoint* start, RoomPoint* target) {
  return StepLine(*start, *target, &RoomPoint::z, &RoomPoint::x);
}

int StepLineAlongX(const RoomPoint* start, RoomPoint* target) {
  return StepLine(*start, *target, &RoomPoint::x, &RoomPoint::z);
}

int ClipLineToFloorAndCeiling(const RoomPoint* start, RoomPoint* target, const FloorCell* cell) {
  const int32_t floor = static_cast<int16_t>(GetHeight(cell, target->x, target->y, target->z));
  if (floor < target->y && floor > start->y) {
    CutAtHeight(*start, *target, floor);
    return 0;
  }
  const int32_t ceiling = static_cast<int16_t>(GetCeiling(cell, target->x, target->y, target->z));
  if (ceiling > target->y && ceiling < start->y) {
    CutAtHeight(*start, *target, ceiling);
    return 0;
  }
  return 1;
}

int LineOfSight(const RoomPoint* start, RoomPoint* target) {
  if (!ValidRoom(start->room)) return 0;
  // Points that share x and z are in the start's room as far as the walks know.
  target->room = start->room;
  const int64_t dx = int64_t{target->x} - start->x;
  const int64_t dz = int64_t{target->z} - start->z;
  int first = 0;
  int second = 0;
  if (std::abs(dz) > std::abs(dx)) {
    first = StepLineAlongX(start, target);
    second = StepLineAlongZ(start, target);
  } else {
    first = StepLineAlongZ(start, target);
    second = StepLineAlongX(start, target);
  }
  if (second == 0) return 0;
  const FloorCell* cell = FindFloorCell(target->x, target->y, target->z, &target->room);
  const int clear = ClipLineToFloorAndCeiling(start, target, cell);
  return clear == 1 && first == 1 && second == 1 ? 1 : 0;
}

}  // namespace skel
