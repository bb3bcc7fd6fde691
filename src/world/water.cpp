// WaterSurfaceHeight: where the water surface lies in the column of sectors
// at a point, found through the rooms above and below.
#include "world/floor.h"

namespace skel {

namespace {

bool IsWater(int16_t room) { return (rooms[room].flags & kRoomWater) != 0; }

}  // namespace

int32_t WaterSurfaceHeight(int32_t x, int32_t /*y*/, int32_t z, int16_t room) {
  const FloorCell* cell = CellAt(room, x, z);
  if (IsWater(room)) {
    // Up to the topmost water room of the column: its ceiling is the surface.
    for (int step = 0; step < roomCount && cell->roomAbove != kNoRoom; ++step) {
      if (!IsWater(cell->roomAbove)) break;
      cell = CellAt(cell->roomAbove, x, z);
    }
    return cell->ceiling * kClickSize;
  }
  // Down to the first water room: the floor of the dry cell above it.
  for (int step = 0; step < roomCount && cell->roomBelow != kNoRoom; ++step) {
    if (IsWater(cell->roomBelow)) return cell->floor * kClickSize;
    cell = CellAt(cell->roomBelow, x, z);
  }
  return kNoHeight;
}

}  // namespace skel
