// Navigation data derived from the built rooms: boxes (rectangles of open
// floor at one height, per room, never crossing a wall), the overlap lists
// (boxes whose sectors touch across a sector edge, in the same room or through
// a door or a drop into the room below), and the six zone arrays (boxes that
// can reach each other: walkers over steps of one click, climbers over two,
// flyers anywhere).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "levelkit/level_desc.h"

namespace skel::levelkit {

constexpr int kWalkStep = 256;   // ground zone: largest rise or drop
constexpr int kClimbStep = 512;  // second ground zone

// A sector that a floor cell names: room and sector coordinates.
struct SectorRef {
  int room = 0, i = 0, j = 0;
};

// Fills level.boxes, overlaps and zones from level.rooms and floorData, and
// sets every open cell's box. Sectors over an opening to the room below take
// the box of the floor under them. Returns false with a reason on failure.
bool BuildNavigation(LevelDesc& level, std::string& error);

// The pairs of neighbouring boxes (a < b), in ascending order; used by the
// overlap lists and by tests that check them.
std::vector<std::pair<int, int>> BoxNeighbours(const LevelDesc& level);

// Zone numbers for boxes joined when |floorY difference| <= step (step < 0:
// any difference). Numbers count up from 0 in order of each zone's lowest box.
std::vector<uint16_t> ZonesFor(const LevelDesc& level, int step);

// The cell of room r at world (x, z) sector coordinates, following doors and
// openings to the bottom room; false outside every room or in a solid wall.
bool FloorSectorAt(const LevelDesc& level, int room, int wx, int wz, SectorRef& out);

}  // namespace skel::levelkit
