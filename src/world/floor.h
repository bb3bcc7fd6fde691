// Questions about the solid world: which room and sector hold a point, the
// floor and ceiling height there (slopes, and items acting as floors or
// ceilings through their object type's routines), and the water surface.
#pragma once

#include <cstdint>

#include "world/rooms.h"

namespace skel {

// Returned by WaterSurfaceHeight when the column holds no water.
constexpr int32_t kNoHeight = -32512;

// Floor data function words: function in bits 0-7, trigger type in 8-13,
// bit 15 on the last entry of a list.
enum FloorFunction : uint16_t {
  kFloorPortal = 1,
  kFloorSlope = 2,
  kCeilingSlope = 3,
  kFloorTrigger = 4,
  kFloorDeadly = 5,
};
constexpr uint16_t kFloorEnd = 0x8000;
constexpr uint16_t kFloorFunctionMask = 0xff;

// World-query state. lastFloorShape: 0 flat, 1 gentle slope, 2 steep slope.
// lastTriggerData: the trigger or deadly-floor entry met by the last
// GetHeight, or null. ignoreSteepSlopes: the camera's switch to read slopes
// steeper than 2 as flat.
extern int16_t lastFloorShape;
extern const uint16_t* lastTriggerData;
extern bool ignoreSteepSlopes;

// The cell at (x, z) of room: no clamping; the caller knows the point is
// inside the room's grid.
FloorCell* CellAt(int16_t room, int32_t x, int32_t z);

// Finds the cell that holds the point, following portals and the rooms above
// and below, and updates room to the room it is in.
FloorCell* FindFloorCell(int32_t x, int32_t y, int32_t z, int16_t* room);
// The room the cell's floor data opens into sideways, or kNoRoom.
int16_t PortalRoom(const FloorCell* cell);
int32_t GetHeight(const FloorCell* cell, int32_t x, int32_t y, int32_t z);
int32_t GetCeiling(const FloorCell* cell, int32_t x, int32_t y, int32_t z);
int32_t WaterSurfaceHeight(int32_t x, int32_t y, int32_t z, int16_t room);

}  // namespace skel
