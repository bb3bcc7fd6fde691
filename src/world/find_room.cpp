// The room array and the lookups that find the sector holding a point:
// CellAt, PortalRoom and FindFloorCell with its horizontal walk through
// portals and vertical walk through the rooms above and below.
#include "world/floor.h"
#include "world/floor_reader.h"

namespace skel {

RoomData* rooms = nullptr;
int16_t roomCount = 0;
uint16_t* floorData = nullptr;
int32_t floorDataCount = 0;

int16_t lastFloorShape = 0;
const uint16_t* lastTriggerData = nullptr;
bool ignoreSteepSlopes = false;

namespace {

// Handed out for a room without sectors (the loader refuses such rooms).
FloorCell emptyCell;

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  return value < low ? low : (value > high ? high : value);
}

FloorCell* Cell(RoomData& r, int32_t i, int32_t j) {
  if (r.cells == nullptr || r.xSectors <= 0 || r.zSectors <= 0) return &emptyCell;
  // A point outside the grid is kept on it: the level promises it never is.
  i = Clamp(i, 0, r.xSectors - 1);
  j = Clamp(j, 0, r.zSectors - 1);
  return &r.cells[i * r.zSectors + j];
}

}  // namespace

FloorCell* CellAt(int16_t room, int32_t x, int32_t z) {
  RoomData& r = rooms[room];
  return Cell(r, (x - r.x) >> 10, (z - r.z) >> 10);
}

int16_t PortalRoom(const FloorCell* cell) {
  FloorReader list(cell->floorIndex);
  uint16_t word = 0;
  if (!list.Read(&word)) return kNoRoom;
  // Entries come floor slope, ceiling slope, portal; "exactly" means the
  // slope entry was not the list's last.
  uint16_t data = 0;
  if (word == kFloorSlope && !(list.Read(&data) && list.Read(&word))) return kNoRoom;
  if (word == kCeilingSlope && !(list.Read(&data) && list.Read(&word))) return kNoRoom;
  if (FloorFunctionOf(word) != kFloorPortal || !list.Read(&data)) return kNoRoom;
  return static_cast<int16_t>(data);
}

FloorCell* FindFloorCell(int32_t x, int32_t y, int32_t z, int16_t* room) {
  // Each walk is bounded by the number of rooms so that a level whose
  // portals or room links form a cycle cannot hang the game.
  FloorCell* cell = nullptr;
  for (int step = 0; step <= roomCount; ++step) {
    RoomData& r = rooms[*room];
    int32_t i = (x - r.x) >> 10;
    int32_t j = (z - r.z) >> 10;
    // On the two border rows along z the corner cells are avoided.
    if (j <= 0) {
      j = 0;
      i = Clamp(i, 1, r.xSectors - 2);
    } else if (j >= r.zSectors - 1) {
      j = r.zSectors - 1;
      i = Clamp(i, 1, r.xSectors - 2);
    }
    cell = Cell(r, i, j);
    int16_t next = PortalRoom(cell);
    if (next == kNoRoom) break;
    *room = next;
  }

  if (y >= cell->floor * kClickSize) {
    for (int step = 0; step < roomCount && cell->roomBelow != kNoRoom; ++step) {
      *room = cell->roomBelow;
      cell = CellAt(*room, x, z);
      if (cell->floor * kClickSize > y) break;
    }
  } else if (cell->ceiling * kClickSize > y) {
    for (int step = 0; step < roomCount && cell->roomAbove != kNoRoom; ++step) {
      *room = cell->roomAbove;
      cell = CellAt(*room, x, z);
      if (cell->ceiling * kClickSize <= y) break;
    }
  }
  return cell;
}

}  // namespace skel
