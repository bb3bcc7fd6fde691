// The rooms of the loaded level: RoomData with its sector grid of FloorCells,
// portals, lights and static meshes, the room array and the level's floor
// data words. The level loader fills all of this field by field (these are
// in-memory records, not the file layout); the world code answers floor,
// ceiling, room and water queries from it (floor.h).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

constexpr int kMaxRooms = 1024;
constexpr uint8_t kNoRoom = 255;  // roomBelow / roomAbove / PortalRoom: none

// Room flags bit 0: the room is filled with water.
constexpr uint16_t kRoomWater = 1;

// One sector of a room's grid.
struct FloorCell {
  uint16_t floorIndex = 0;      // into floorData (words); 0 = no floor data
  int16_t box = 0;              // navigation box; the world code never reads it
  uint8_t roomBelow = kNoRoom;  // 255 none
  int8_t floor = 0;             // floor height in clicks of 256
  uint8_t roomAbove = kNoRoom;  // 255 none
  int8_t ceiling = 0;           // ceiling height in clicks of 256
};
static_assert(sizeof(FloorCell) == 8);

struct PortalVertex {
  int16_t x = 0;
  int16_t y = 0;
  int16_t z = 0;
};

// An opening into the adjoining room. The normal points into the room that
// owns the portal; corners are relative to that room's origin.
struct Portal {
  int16_t room = 0;
  PortalVertex normal;
  PortalVertex corners[4];
};
static_assert(sizeof(Portal) == 32);

struct RoomLight {
  int32_t x = 0;  // world position
  int32_t y = 0;
  int32_t z = 0;
  int16_t intensity = 0;
  int32_t falloff = 0;
};

// A static mesh standing in a room.
struct RoomStaticMesh {
  int32_t x = 0;  // world position
  int32_t y = 0;
  int32_t z = 0;
  Angle yRot = 0;
  int16_t shade = 0;
  int16_t staticType = 0;  // 0..49, into the static type table
};

struct RoomData {
  int16_t* mesh = nullptr;     // room geometry words ("Room Mesh"), drawn by render3d
  int32_t meshWords = 0;       // number of words at mesh
  Portal* portals = nullptr;   // none when portalCount is 0
  int16_t portalCount = 0;
  FloorCell* cells = nullptr;  // cell (i, j) at i * zSectors + j; i along x, j along z
  RoomLight* lights = nullptr;
  RoomStaticMesh* statics = nullptr;
  int32_t x = 0;               // world x of the room's minimum corner
  int32_t y = 0;               // always 0
  int32_t z = 0;               // world z of the room's minimum corner
  int32_t yLimits[2] = {0, 0}; // vertical extent as stored in the file; unused by the world code
  int16_t zSectors = 0;
  int16_t xSectors = 0;
  int16_t ambient = 0;
  int16_t lightCount = 0;
  int16_t staticCount = 0;
  // The room drawer's screen rectangle and in-list flag. Between frames: the
  // empty rectangle (left = window xmax, right 0, top = window ymax, bottom 0)
  // and boundActive 0; the loader sets that.
  int16_t left = 0;
  int16_t right = 0;
  int16_t top = 0;
  int16_t bottom = 0;
  int16_t boundActive = 0;
  int16_t firstItem = kNone;    // head of the room's item list
  int16_t firstEffect = kNone;  // head of the room's effect list
  int16_t flipRoom = kNone;     // the room swapped in by the flip map
  uint16_t flags = 0;           // kRoomWater
};

// The level's rooms (pool block "Room Infos") and its floor data words
// ("Floor Data"); the loader sets them, and refuses a level whose floor cells,
// portals or floor data name rooms or words outside these arrays.
extern RoomData* rooms;
extern int16_t roomCount;
extern uint16_t* floorData;
extern int32_t floorDataCount;

}  // namespace skel
