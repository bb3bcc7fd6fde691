// ProbeCollision: floor and ceiling at the centre of the player's cylinder
// and at a front, left and right point on its rim, classified into one
// collision type with a shift that puts the player back out of a wall.
// Also the floor tilt under the centre and the small position helpers.
#include "items/items.h"
#include "math/math.h"
#include "player/collision.h"
#include "player/player.h"
#include "world/floor.h"
#include "world/floor_reader.h"

namespace skel {

namespace {

// py is used as the y of every cell, floor and ceiling look-up. The heights are still measured
// from y for floors and from top for ceilings.
constexpr int32_t kSampleAbove = 160;  // sample height above the top of the cylinder
// The lastFloorShape value that RimFloor treats as a steep slope.
constexpr int kSteepShape = 2;

// floor is the depth below the feet, so a positive value means lower ground. ceiling is measured
// from the cylinder top, so a positive value means the ceiling cuts into her. Either one stays
// kNoFloor when the look-up finds none.
struct PointHeights {
  int32_t floor;
  int32_t ceiling;
  int32_t type;
};

// Floor, ceiling and shape at one point; `room` carries over to the next look-up.
PointHeights Sample(int32_t x, int32_t py, int32_t z, int32_t y, int32_t top, int16_t* room,
                    const FloorCell** cellOut) {
  // The room is updated in place, so the look-ups chain: front starts from the room the centre
  // found, left from front's room, and right from left's.
  const FloorCell* cell = FindFloorCell(x, py, z, room);
  int32_t floor = GetHeight(cell, x, py, z);
  PointHeights h{kNoFloor, kNoFloor, 0};
  if (floor != kNoFloor) h.floor = floor - y;
  h.type = lastFloorShape;
  int32_t ceiling = GetCeiling(cell, x, py, z);
  if (ceiling != kNoFloor) h.ceiling = ceiling - top;
  if (cellOut != nullptr) *cellOut = cell;
  return h;
}

bool IsLava(const uint16_t* entry) {
  return entry != nullptr && FloorFunctionOf(*entry) == kFloorDeadly;
}

// Slopes as walls or pits, lava as a pit, at a rim point.
int32_t RimFloor(const CollisionProbe& probe, const PointHeights& h) {
  // A steep slope rising above the feet becomes impassable. A steep slope falling away becomes a
  // 512-deep pit, and so does lower ground whose trigger data is deadly. lastTriggerData here is
  // whatever the latest Sample left.
  if ((probe.flags & kSlopesAreWalls) && h.type == kSteepShape && h.floor < 0) return kImpassable;
  if ((probe.flags & kSlopesArePits) && h.type == kSteepShape && h.floor > 0) return 512;
  if ((probe.flags & kLavaIsPit) && h.floor > 0 && IsLava(lastTriggerData)) return 512;
  return h.floor;
}

struct Offset {
  int32_t dx;
  int32_t dz;
};

}  // namespace

// Sectors are 1024 units wide, and the shift moves `a` one unit into b's sector. For example,
// a=2000 and b=2100 give 1025-976=49, and a+49 is 2049. For a=2100 and b=2000 the result is
// -(52+1)=-53, and a-53 is 2047.
int32_t SectorEdgeShift(int32_t a, int32_t b) {
  const int32_t sa = a >> 10;
  const int32_t sb = b >> 10;
  if (sa == sb) return 0;
  if (sb > sa) return 1025 - (a & 1023);
  return -((a & 1023) + 1);
}

// The shift is zeroed after use, so applying it a second time moves nothing.
void ApplyShift(GameItem* item, CollisionProbe* probe) {
  item->pose.pos.x += probe->shift.x;
  item->pose.pos.y += probe->shift.y;
  item->pose.pos.z += probe->shift.z;
  probe->shift = {};
}

// Follows roomBelow at most roomCount times to bound the walk. It returns 0 when y is more than
// 512 above that floor, or when the first floor entry is not a slope. Otherwise the X tilt is in
// the low byte and the Z tilt in the high byte.
uint16_t GetFloorTilt(const FloorCell* cell, int32_t x, int32_t y, int32_t z) {
  const FloorCell* c = cell;
  for (int step = 0; step < roomCount && c->roomBelow != kNoRoom; ++step) c = CellAt(c->roomBelow, x, z);
  if (y + 512 < c->floor * kClickSize) return 0;
  FloorReader list(c->floorIndex);
  uint16_t word = 0;
  uint16_t slope = 0;
  if (!list.Read(&word) || FloorFunctionOf(word) != kFloorSlope || !list.Read(&slope)) return 0;
  return slope;
}

// Samples at head height, distance units along `angle`, and returns that floor relative to her
// feet. kNoFloor passes through unchanged.
int32_t FloorAhead(const GameItem* item, Angle angle, int32_t distance) {
  const int32_t x = item->pose.pos.x + ((distance * FixedSin(angle)) >> kW2VShift);
  const int32_t y = item->pose.pos.y - kPlayerHeight;
  const int32_t z = item->pose.pos.z + ((distance * FixedCos(angle)) >> kW2VShift);
  int16_t room = item->room;
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  const int32_t floor = GetHeight(cell, x, y, z);
  return floor == kNoFloor ? kNoFloor : floor - item->pose.pos.y;
}

// The quadrant is (facing+8192)>>14 taken in 16 bits. For example, facing 8191 gives 0 and facing
// 8192 gives 1. Facing -8192 wraps to 65536, which becomes 0.
void ProbeCollision(CollisionProbe* probe, int32_t x, int32_t y, int32_t z, int16_t room, int32_t height) {
  CollisionProbe& p = *probe;
  p.collisionType = kCollideNone;
  p.shift = {};
  p.quadrant = static_cast<uint16_t>(static_cast<uint16_t>(p.facing + 8192) >> 14);

  const int32_t top = y - height;
  const int32_t py = top - kSampleAbove;

  const FloorCell* midCell = nullptr;
  PointHeights mid = Sample(x, py, z, y, top, &room, &midCell);
  p.midFloor = mid.floor;
  p.midCeiling = mid.ceiling;
  p.midType = mid.type;
  // The ceiling look-up leaves lastTriggerData alone: it is the centre floor's.
  p.trigger = lastTriggerData;
  // The tilt is measured at the player item's height when there is one, and at the probe's y
  // otherwise.
  const int32_t tiltY = PlayerItem != nullptr ? PlayerItem->pose.pos.y : y;
  const uint16_t tilt = GetFloorTilt(midCell, x, tiltY, z);
  p.tiltX = static_cast<int8_t>(tilt & 0xff);
  p.tiltZ = static_cast<int8_t>(tilt >> 8);

  const int32_t r = p.radius;
  const int32_t s = FixedSin(p.facing);
  const int32_t c = FixedCos(p.facing);
  Offset front{};
  Offset left{};
  Offset right{};
  // The front point is a full radius along the quadrant's axis, and its other component follows
  // the facing. Left and right are the two front corners of the square around her. For example,
  // quadrant 0 uses (-r,r) and (r,r).
  switch (p.quadrant & 3) {
    case 0: front = {(s * r) >> kW2VShift, r}; left = {-r, r}; right = {r, r}; break;
    case 1: front = {r, (c * r) >> kW2VShift}; left = {r, r}; right = {r, -r}; break;
    case 2: front = {(s * r) >> kW2VShift, -r}; left = {r, -r}; right = {-r, -r}; break;
    default: front = {-r, (c * r) >> kW2VShift}; left = {-r, -r}; right = {-r, r}; break;
  }

  PointHeights h = Sample(x + front.dx, py, z + front.dz, y, top, &room, nullptr);
  p.frontFloor = RimFloor(p, h);
  p.frontCeiling = h.ceiling;
  p.frontType = h.type;
  h = Sample(x + left.dx, py, z + left.dz, y, top, &room, nullptr);
  p.leftFloor = RimFloor(p, h);
  p.leftCeiling = h.ceiling;
  p.leftType = h.type;
  h = Sample(x + right.dx, py, z + right.dz, y, top, &room, nullptr);
  p.rightFloor = RimFloor(p, h);
  p.rightCeiling = h.ceiling;
  p.rightType = h.type;

  CollideStaticMeshes(probe, x, y, z, room, height);

  // A shift by back returns her to oldPos.
  const Vec3 back{p.oldPos.x - x, p.oldPos.y - y, p.oldPos.z - z};
  if (p.midFloor == kNoFloor) {
    p.shift = back;
    p.collisionType = kCollideFront;
    return;
  }
  // When the floor is level with or above the ceiling, there is no room at all.
  if (p.midFloor - p.midCeiling <= 0) {
    p.shift = back;
    p.collisionType = kCollideClamp;
    return;
  }
  // The ceiling cuts in, so she is pushed down by its overlap. The checks below can still change
  // the type; the front case keeps shift.y, but TopFront replaces the whole shift.
  if (p.midCeiling >= 0) {
    p.shift.y = p.midCeiling;
    p.collisionType = kCollideTop;
  }
  const bool alongZ = (p.quadrant & 1) == 0;
  if (p.frontFloor > p.badPos || p.frontFloor < p.badNeg || p.frontCeiling > p.badCeiling) {
    p.collisionType = kCollideFront;
    // Along Z, x returns to its old value and z is moved back across the sector edge the front
    // point crossed. The X case mirrors this.
    if (alongZ) {
      p.shift.x = back.x;
      p.shift.z = SectorEdgeShift(z + front.dz, z);
    } else {
      p.shift.x = SectorEdgeShift(x + front.dx, x);
      p.shift.z = back.z;
    }
    return;
  }
  if (p.frontCeiling >= p.badCeiling) {
    p.shift = back;
    p.collisionType = kCollideTopFront;
    return;
  }
  // Left is tested before right, and the first side out of limits decides the type. The shift
  // moves the side point's coordinate across the facing into the front point's sector.
  const Offset* sides[2] = {&left, &right};
  const int32_t sideFloors[2] = {p.leftFloor, p.rightFloor};
  const uint16_t sideTypes[2] = {kCollideLeft, kCollideRight};
  for (int i = 0; i < 2; ++i) {
    if (sideFloors[i] > p.badPos || sideFloors[i] < p.badNeg) {
      p.collisionType = sideTypes[i];
      if (alongZ) {
        p.shift.x = SectorEdgeShift(x + sides[i]->dx, x + front.dx);
      } else {
        p.shift.z = SectorEdgeShift(z + sides[i]->dz, z + front.dz);
      }
      return;
    }
  }
}

}  // namespace skel
