// The compact description of a level's rooms that the room builder turns into
// room records: each room a grid of sectors with floor and ceiling heights in
// clicks (y grows downwards), slopes, materials, doors in its border walls and
// openings to the room below. Rooms that meet share two sector columns: the
// border wall of one lies over the last open column of the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "levelkit/level_desc.h"
#include "levelkit/texture_pages.h"

namespace skel::levelkit {

constexpr int8_t kWallClicks = -127;  // floor and ceiling of a solid sector
constexpr int kMaxRoomSectors = 31;    // a room's size each way, border walls included

struct SectorPlan {
  bool wall = false;
  bool door = false;       // border wall sector that opens into the room beyond
  bool openBelow = false;  // the floor is the ceiling of the room below
  bool ownWalls = false;   // solid: the walls round it take its wallMaterial (a pillar of its own)
  int8_t floor = 0;        // clicks; the highest point of a sloped floor
  int8_t ceiling = -16;    // clicks; the lowest point of a sloped ceiling
  int8_t floorSlopeX = 0, floorSlopeZ = 0;  // slope bytes as the floor data stores them
  int8_t ceilingSlopeX = 0, ceilingSlopeZ = 0;
  Material floorMaterial = Material::kStone;
  Material ceilingMaterial = Material::kRock;
  Material wallMaterial = Material::kBrick;
  // A trigger entry after the slopes: its type (-1 none), then the setup
  // word, the trigger's own item for switch, key and pick-up triggers, and
  // the action words; the builder marks the last word as the end.
  int8_t triggerType = -1;
  std::vector<uint16_t> triggerWords;
};

// A textured quad of its own in the room's mesh (a sign, a painted panel):
// corners room-relative, in the order of the texture's uv corners, seen from
// the side `facing` points to.
struct RoomPlate {
  int32_t corners[4][3] = {};
  int32_t facing[3] = {0, 0, -1};
  ObjectTextureDesc texture;
};

struct RoomPlan {
  int x = 0, z = 0;          // origin, in sectors
  int xSize = 0, zSize = 0;  // sectors, including the border walls
  std::vector<SectorPlan> sectors;  // sector (i, j) at i * zSize + j
  bool water = false;
  int16_t ambient = 4096;
  std::vector<RoomLightDesc> lights;
  std::vector<RoomStaticDesc> statics;
  std::vector<RoomPlate> plates;

  SectorPlan& At(int i, int j) { return sectors[static_cast<size_t>(i) * zSize + j]; }
  const SectorPlan& At(int i, int j) const { return sectors[static_cast<size_t>(i) * zSize + j]; }
  bool Border(int i, int j) const { return i == 0 || j == 0 || i == xSize - 1 || j == zSize - 1; }

  // Applies f to every sector with i0 <= i <= i1 and j0 <= j <= j1.
  template <typename F>
  void Fill(int i0, int j0, int i1, int j1, F&& f) {
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j) f(At(i, j));
  }
};

// A room of xSize x zSize sectors at (x, z) with solid borders and an open
// interior at the given floor and ceiling.
RoomPlan MakeRoom(int x, int z, int xSize, int zSize, int8_t floor, int8_t ceiling,
                  Material floorMaterial, Material wallMaterial, Material ceilingMaterial);

}  // namespace skel::levelkit
