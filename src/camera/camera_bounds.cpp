// Keeping the camera inside the level: the open-space test, the push in from
// a navigation box's closed sides, and the two ways of clipping the ideal
// point at a box wall (holding the wanted distance on a circle round the
// target, or pulling straight in along the line of sight).
#include <algorithm>

#include "camera/camera.h"
#include "level/level_data.h"
#include "math/math.h"
#include "world/floor.h"

namespace skel {

namespace {

// The navigation box of a sector, or null where the sector names none the
// level has.
const PathBox* BoxOf(const FloorCell* cell) {
  if (boxes == nullptr || cell->box < 0 || cell->box >= boxCount) return nullptr;
  return &boxes[cell->box];
}

// FindFloorCell may move this copy of the room to the room the point is really in, so the caller's
// room is left as it was.
const PathBox* BoxAt(int32_t x, int32_t y, int32_t z, int16_t room) { return BoxOf(FindFloorCell(x, y, z, &room)); }

int64_t Square(int64_t v) { return v * v; }

int32_t Root(int64_t v) {
  // Negative values become 0 and values above UINT32_MAX are capped, so IntSqrt always gets an
  // unsigned 32-bit input; Root(-5) is 0.
  return static_cast<int32_t>(IntSqrt(static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX))));
}

}  // namespace

// y grows downwards, so the point is open only strictly between the ceiling and the floor. With
// the floor at 1024 and the ceiling at 0, y = 512 gives 0, while y = 1024 (on the floor) gives 1.
int CameraPointBlocked(int32_t x, int32_t y, int32_t z, int16_t room) {
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  return !(y < GetHeight(cell, x, y, z) && y > GetCeiling(cell, x, y, z));
}

// Moves x and z in by margin from each box side whose sample point, margin beyond, is blocked. The
// vertical correction is returned rather than applied. With the floor at 1024, the ceiling at 0
// and margin 306, the limits are 718 and 306, so y = 900 returns -182.
int32_t ClampCameraToBox(RoomPoint* point, int32_t margin) {
  const int32_t x = point->x, y = point->y, z = point->z;
  int16_t room = point->room;
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  if (const PathBox* box = BoxOf(cell)) {
    // The side tests use the saved x, y and z, so a z push never changes the x test. An open side
    // is left alone, so the camera may pass into the neighbouring sector.
    if (z < box->zMin + margin && CameraPointBlocked(x, y, z - margin, point->room)) {
      point->z = box->zMin + margin;
    } else if (z > box->zMax - margin && CameraPointBlocked(x, y, z + margin, point->room)) {
      point->z = box->zMax - margin;
    }
    if (x < box->xMin + margin && CameraPointBlocked(x - margin, y, z, point->room)) {
      point->x = box->xMin + margin;
    } else if (x > box->xMax - margin && CameraPointBlocked(x + margin, y, z, point->room)) {
      point->x = box->xMax - margin;
    }
  }
  // Heights come from the cell found before any horizontal push.
  int32_t floor = GetHeight(cell, x, y, z) - margin;
  int32_t ceiling = GetCeiling(cell, x, y, z) + margin;
  // A gap narrower than two margins collapses to its midpoint, so the returned shift lands there.
  if (ceiling > floor) floor = ceiling = (floor + ceiling) / 2;
  if (floor < y) return floor - y;
  if (ceiling > y) return ceiling - y;
  return 0;
}

// Axis a crosses the wall and b runs along it. The target is t, the near corner is the wall end on
// the ideal point's side, and radius2 is the squared wanted horizontal distance. Example: t = (0,
// 0), wall 1000, near corner -2000, far corner 3000 and radius 1500. Then toWall2 is 1000000 and
// nearDistance2 is 5000000, which is more than radius2 (2250000). The result is a = 1000 and s =
// Root(1250000) = 1118, so b = -1118.
void ClipCameraToCircle(int32_t* a, int32_t* b, int32_t ta, int32_t tb, int32_t wall, int32_t nearCorner,
                        int32_t farWall, int32_t farCorner) {
  const int64_t radius2 = camera.targetSquare;
  const int64_t toWall2 = Square(ta - wall);
  const int64_t nearDistance2 = toWall2 + Square(tb - nearCorner);
  const int64_t farDistance2 = toWall2 + Square(tb - farCorner);
  // A corner is snapped to only when it lies more than 256 units from the target.
  constexpr int64_t kCornerRoom = 256 * 256;
  if (radius2 < nearDistance2) {
    *a = wall;
    // If the circle does not reach the wall, a still goes to the wall but b keeps its value.
    if (radius2 - toWall2 >= 0) {
      const int32_t s = Root(radius2 - toWall2);
      *b = nearCorner < farCorner ? tb - s : tb + s;
    }
  } else if (nearDistance2 > kCornerRoom) {
    *a = wall;
    *b = nearCorner;
  } else if (radius2 < farDistance2) {
    *a = wall;
    const int32_t s = Root(radius2 - toWall2);
    *b = nearCorner < farCorner ? tb + s : tb - s;
  } else if (farDistance2 > kCornerRoom) {
    *a = wall;
    *b = farCorner;
  } else if (radius2 < Square(ta - farWall) + Square(tb - nearCorner)) {
    *b = nearCorner;
    const int32_t s = Root(radius2 - Square(tb - nearCorner));
    *a = ta < farWall ? ta + s : ta - s;
  } else {
    *a = farWall;
    *b = nearCorner;
  }
}

void ClipCameraToLine(int32_t* a, int32_t* b, int32_t ta, int32_t tb, int32_t wall, int32_t nearCorner,
                      int32_t farWall, int32_t farCorner) {
  // The sight line is cut at the wall only while the target is on the inner side. By similar
  // triangles, t = (0, 0), point (-2000, 1000) and wall -1000 give b = 500. The *a != ta test
  // keeps the divisor nonzero.
  if ((farWall > wall) != (ta < wall) && *a != ta) {
    *b = static_cast<int32_t>(tb + int64_t{wall - ta} * (*b - tb) / (*a - ta));
    *a = wall;
  }
  // Here nearCorner lies strictly between tb and *b, so *b - tb below cannot be zero.
  const bool beyondNearCorner = (nearCorner < farCorner && tb > nearCorner && nearCorner > *b) ||
                                (nearCorner > farCorner && tb < nearCorner && nearCorner < *b);
  if (beyondNearCorner) {
    *a = static_cast<int32_t>(ta + int64_t{nearCorner - tb} * (*a - ta) / (*b - tb));
    *b = nearCorner;
  }
}

void KeepCameraInBoxes(RoomPoint* ideal, CameraClip clip) {
  // The line-of-sight pass runs first, so the box tests below see the point it leaves.
  LineOfSight(&camera.target, ideal);

  const PathBox* box = BoxAt(camera.target.x, camera.target.y, camera.target.z, camera.target.room);
  const bool outside = box == nullptr || ideal->z < box->zMin || ideal->z > box->zMax || ideal->x < box->xMin ||
                       ideal->x > box->xMax;
  // When the ideal point lies outside the target's box, the ideal point's own box is used if it
  // has one. If neither has a box, nothing is clipped.
  if (outside) {
    if (const PathBox* own = BoxAt(ideal->x, ideal->y, ideal->z, ideal->room)) box = own;
  }
  if (box == nullptr) return;
  int32_t zMin = box->zMin, zMax = box->zMax, xMin = box->xMin, xMax = box->xMax;

  // Widen by the open neighbours: one sector beyond the ideal point on each
  // side, at that sector's nearest unit.
  const int32_t zBelow = (ideal->z - kSectorSize) | (kSectorSize - 1);
  // For z = 5000, zBelow is 4095 (the last unit of the sector below) and zAbove is 5120 (the first
  // unit of the sector above).
  const int32_t zAbove = (ideal->z + kSectorSize) & ~(kSectorSize - 1);
  const int32_t xBelow = (ideal->x - kSectorSize) | (kSectorSize - 1);
  const int32_t xAbove = (ideal->x + kSectorSize) & ~(kSectorSize - 1);
  // A sample counts as open when its point is not blocked. If it has a box, that box's matching
  // limit replaces the current one, which widens the area. A blocked sample leaves the limit as it
  // was.
  auto open = [&](int32_t x, int32_t z, int32_t PathBox::*limit, int32_t& value) {
    if (CameraPointBlocked(x, ideal->y, z, ideal->room)) return false;
    if (const PathBox* next = BoxAt(x, ideal->y, z, ideal->room)) value = next->*limit;
    return true;
  };
  const bool openZMin = open(ideal->x, zBelow, &PathBox::zMin, zMin);
  const bool openZMax = open(ideal->x, zAbove, &PathBox::zMax, zMax);
  const bool openXMin = open(xBelow, ideal->z, &PathBox::xMin, xMin);
  const bool openXMax = open(xAbove, ideal->z, &PathBox::xMax, xMax);

  // The shrink comes after the widening, so a clipped point stays one click (256) inside the wall.
  zMin += kClickSize;
  xMin += kClickSize;
  zMax -= kClickSize;
  xMax -= kClickSize;

  const RoomPoint& t = camera.target;
  // These flags choose which end of the wall counts as near: the end on the ideal point's side of
  // the target.
  const bool lowX = ideal->x < t.x, lowZ = ideal->z < t.z;
  // Only the first side found beyond its limit is clipped, so each call handles one wall at most.
  if (ideal->z < zMin && !openZMin) {
    clip(&ideal->z, &ideal->x, t.z, t.x, zMin, lowX ? xMin : xMax, zMax, lowX ? xMax : xMin);
  } else if (ideal->z > zMax && !openZMax) {
    clip(&ideal->z, &ideal->x, t.z, t.x, zMax, lowX ? xMin : xMax, zMin, lowX ? xMax : xMin);
  } else if (ideal->x < xMin && !openXMin) {
    clip(&ideal->x, &ideal->z, t.x, t.z, xMin, lowZ ? zMin : zMax, xMax, lowZ ? zMax : zMin);
  } else if (ideal->x > xMax && !openXMax) {
    clip(&ideal->x, &ideal->z, t.x, t.z, xMax, lowZ ? zMin : zMax, xMin, lowZ ? zMax : zMin);
  } else {
    return;
  }
  // The room is refreshed only after a clip; the unclipped path has already returned.
  FindFloorCell(ideal->x, ideal->y, ideal->z, &ideal->room);
}

}  // namespace skel
