// The creature's move: its animation carries it, then it is pulled back out
// of boxes it may not enter, pushed off sector edges where the floor beside
// is unsafe, kept apart from other moving items, and settled on its floor
// (walkers fall 64 a frame) or flown toward its target height.
#include <algorithm>
#include <cstdint>

#include "creatures/behaviour.h"
#include "items/anim.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "math/math.h"
#include "world/floor.h"
#include "world/rooms.h"

namespace skel {

namespace {

// Moves a creature for one frame after its animation has displaced it. MoveCreature probes the box
// under the new position at the top of its bounds. It pulls the creature back to its old sector if
// that box is missing, in another zone, or too steep a step away. It then shifts it off unsafe
// sector edges, undoes the move if another moving item is too close, and settles its height by
// walking or flying. It returns 0 with no creature data or after retiring the creature, and 1
// otherwise.
constexpr int32_t kFallStep = 64;
constexpr int32_t kPitchStep = 182;
constexpr int32_t kSectorMask = kSectorSize - 1;

struct Probe {
  int16_t room;
  FloorCell* cell;
  int32_t h;     // floor of the cell's box
  int32_t next;  // floor of that box's exit box
  int16_t box;
};

Probe ProbeAt(const GameItem& item, int32_t y, const RouteData& route) {
  Probe p{item.room, nullptr, 0, 0, kNone};
  p.cell = FindFloorCell(item.pose.pos.x, y, item.pose.pos.z, &p.room);
  // With no cell or no box, h and next stay 0 and box stays kNone.
  p.box = p.cell != nullptr ? p.cell->box : kNone;
  if (!IsBox(p.box)) return p;
  p.h = boxes[p.box].floorY;
  const int16_t exit = route.nodes != nullptr ? route.nodes[p.box].exitBox : kNone;
  // With no route nodes or no valid exit box, next equals h.
  p.next = IsBox(exit) ? boxes[exit].floorY : p.h;
  return p;
}

// Back to the old sector along each axis where the new one differs.
int32_t PullBack(int32_t now, int32_t old) {
  // Sectors are compared by a 10-bit shift. Stepping into a lower sector leaves the old sector's
  // low edge, with the mask bits cleared; stepping into a higher one leaves its last unit, with
  // the mask bits set.
  if ((now >> 10) < (old >> 10)) return old & ~kSectorMask;
  if ((now >> 10) > (old >> 10)) return old | kSectorMask;
  return now;
}

struct EdgeCheck {
  int32_t x, y, z;
  const Probe& probe;
  const RouteData& route;
  bool Bad(int32_t ox, int32_t oz) const {
    return IsUnsafeFloor(x + ox, y, z + oz, probe.h, probe.next, probe.room, route) != 0;
  }
};

// Shifts that keep the creature's radius off unsafe floor across the edges
// of its sector; a corner is settled by which way it faces.
void EdgeShifts(const EdgeCheck& e, int32_t r, Angle yRot, int32_t* shiftX, int32_t* shiftZ) {
  // The position within the sector. The to* values are the shifts that would put the radius just
  // inside each edge; for example, r 100 and px 30 give toLowX 70.
  const int32_t px = e.x & kSectorMask;
  const int32_t pz = e.z & kSectorMask;
  const int32_t toLowX = r - px, toHighX = (kSectorSize - r) - px;
  const int32_t toLowZ = r - pz, toHighZ = (kSectorSize - r) - pz;
  const bool facingA = yRot > -24576 && yRot < 8192;
  const bool facingB = yRot > -8192 && yRot < 24576;
  // Near a z edge the z neighbour is probed, and in a corner the x neighbour and then the diagonal
  // are probed too.
  if (pz < r || pz > kSectorSize - r) {
    const int32_t dz = pz < r ? -r : r;
    const int32_t zShift = pz < r ? toLowZ : toHighZ;
    if (e.Bad(0, dz)) *shiftZ = zShift;
    const bool lowZ = pz < r;
    if (px < r) {
      if (e.Bad(-r, 0)) {
        *shiftX = toLowX;
      } else if (*shiftZ == 0 && e.Bad(-r, dz)) {
        // The diagonal is tested only when both sides were safe, and yRot then decides whether z
        // or x gives way.
        const bool zFirst = lowZ ? facingA : !facingB;
        if (zFirst) *shiftZ = zShift; else *shiftX = toLowX;
      }
    } else if (px > kSectorSize - r) {
      if (e.Bad(r, 0)) {
        *shiftX = toHighX;
      } else if (*shiftZ == 0 && e.Bad(r, dz)) {
        const bool zFirst = lowZ ? facingB : !facingA;
        if (zFirst) *shiftZ = zShift; else *shiftX = toHighX;
      }
    }
  } else if (px < r && e.Bad(-r, 0)) {
    *shiftX = toLowX;
  } else if (px > kSectorSize - r && e.Bad(r, 0)) {
    *shiftX = toHighX;
  }
}

void Fly(GameItem* item, const CreatureData& creature, const Probe& probe, const Vec3& old, int32_t top) {
  const int32_t fly = creature.route.flySpeed;
  // Vertical speed moves toward the route target's height, limited to flySpeed either way.
  int32_t dy = std::clamp(creature.route.target.y - item->pose.pos.y, -fly, fly);
  const int32_t floor = GetHeight(probe.cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  // If it would sink below the floor: when it is already under it, the horizontal move is undone
  // and it climbs; otherwise it rests on the floor.
  if (item->pose.pos.y + dy > floor) {
    if (floor < item->pose.pos.y) {
      item->pose.pos.x = old.x;
      item->pose.pos.z = old.z;
      dy = -fly;
    } else {
      item->pose.pos.y = floor;
      dy = 0;
    }
  } else {
    const int32_t ceiling = GetCeiling(probe.cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
    // The water crocodile tests its position, rather than the top of its bounds, against the
    // ceiling.
    const int32_t head = item->objectType == WaterCrocodile ? item->pose.pos.y : top;
    if (head + dy < ceiling) {
      // If it is already past the ceiling, the horizontal move is undone and it descends;
      // otherwise it holds its height.
      if (head < ceiling) {
        item->pose.pos.x = old.x;
        item->pose.pos.z = old.z;
        dy = fly;
      } else {
        dy = 0;
      }
    }
  }
  item->pose.pos.y += dy;
  int16_t room = item->room;
  FloorCell* cell = FindFloorCell(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, &room);
  item->floorY = GetHeight(cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  // Pitch follows the climb or dive angle of speed against dy, turning at most 182 per frame; with
  // no speed it levels out.
  const int32_t pitch = item->speed != 0 ? static_cast<int16_t>(ArcTan(item->speed, -dy)) : 0;
  const int32_t step = std::clamp<int32_t>(pitch - item->pose.xRot, -kPitchStep, kPitchStep);
  item->pose.xRot = static_cast<Angle>(item->pose.xRot + step);
}

// The floor under the new position first, so a step is met the frame it is
// crossed.
void Walk(GameItem* item) {
  int16_t room = item->room;
  FloorCell* cell = FindFloorCell(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, &room);
  item->floorY = GetHeight(cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  // Below the floor it snaps up, and more than 64 above it falls 64; closer than that, it lands.
  // From 300 above the floor it ends this frame 236 above.
  if (item->pose.pos.y > item->floorY) {
    item->pose.pos.y = item->floorY;
  } else if (item->floorY - item->pose.pos.y > kFallStep) {
    item->pose.pos.y += kFallStep;
  } else {
    item->pose.pos.y = item->floorY;
  }
  item->pose.xRot = 0;
}

int32_t BoundsTop(const GameItem* item) {
  const int16_t* bounds = anims != nullptr ? GetInterpolatedBounds(item) : nullptr;
  // Without bounds, the top is its origin height.
  return item->pose.pos.y + (bounds != nullptr ? bounds[kBoxMinY] : 0);
}

}  // namespace

int IsUnsafeFloor(int32_t x, int32_t y, int32_t z, int32_t h, int32_t next, int16_t room, const RouteData& route) {
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  const int16_t b = cell != nullptr ? cell->box : kNone;
  // A missing box, or a box closed to this route's block mask, is unsafe.
  if (!IsBox(b) || (boxes[b].overlapWord & route.blockMask) != 0) return 1;
  const int32_t floor = boxes[b].floorY;
  const int32_t d = h - floor;
  // d is the step from the creature's box floor to this one: h 0 and floor 512 give -512, which is
  // unsafe if below maxFall.
  if (d > route.maxRise || d < route.maxFall) return 1;
  // A step beyond -maxRise is also unsafe when this floor is greater than next.
  if (d < -route.maxRise && floor > next) return 1;
  // For a flyer, being more than flySpeed past the floor height makes the spot unsafe.
  if (route.flySpeed != 0 && y > floor + route.flySpeed) return 1;
  return 0;
}

int IsCrowded(const GameItem* item) {
  // Uses int64 so the squared distances and the squared radius cannot overflow.
  const int64_t r = objects[item->objectType].radius;
  // guard caps the walk along roomLink at kMaxItems steps.
  for (int16_t n = rooms[item->room].firstItem, guard = 0; n != kNone && guard < kMaxItems; n = items[n].roomLink, ++guard) {
    const GameItem& other = items[n];
    // Only other items that are active, moving and not the player can crowd it.
    if (&other == item || other.objectType == Player || GetItemStatus(other) != kStatusActive || other.speed == 0) continue;
    const int64_t dx = other.pose.pos.x - item->pose.pos.x;
    const int64_t dy = other.pose.pos.y - item->pose.pos.y;
    const int64_t dz = other.pose.pos.z - item->pose.pos.z;
    // Measured in 3D against the creature type's own radius.
    if (dx * dx + dy * dy + dz * dz < r * r) return 1;
  }
  return 0;
}

void RetireCreature(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  item->hitPoints = kNoHitPoints;
  // It is made non-collidable and gives back its AI slot before being deactivated.
  item->status &= static_cast<uint16_t>(~kItemCollidable);
  ReleaseAISlot(item);
  DeactivateItem(itemNumber);
}

int MoveCreature(int16_t itemNumber, int16_t angle, int16_t tilt) {
  GameItem* item = &items[itemNumber];
  CreatureData* creature = CreatureOf(item);
  if (creature == nullptr) return 0;
  const RouteData& route = creature->route;
  const Vec3 old = item->pose.pos;
  // Step limits are measured from the current box's floor, or from floorY when it has no box.
  const int32_t h0 = IsBox(item->box) ? boxes[item->box].floorY : item->floorY;

  AdvanceAnimation(item);
  // The animation can leave the creature deactivated; it is then retired and 0 is returned.
  if (GetItemStatus(*item) == kStatusDeactivated) {
    RetireCreature(itemNumber);
    return 0;
  }

  int32_t top = BoundsTop(item);
  Probe probe = ProbeAt(*item, top, route);
  // A missing box, a box in another zone, or a step past maxRise or maxFall counts as forbidden.
  const bool forbidden = !IsBox(probe.box) || ZoneOf(route, probe.box) != ZoneOf(route, item->box) ||
                         h0 - probe.h > route.maxRise || h0 - probe.h < route.maxFall;
  if (forbidden) {
    item->pose.pos.x = PullBack(item->pose.pos.x, old.x);
    item->pose.pos.z = PullBack(item->pose.pos.z, old.z);
    probe = ProbeAt(*item, top, route);
  }
  // With no floor cell at all, the whole move, height included, is undone.
  if (probe.cell == nullptr) {
    item->pose.pos = old;
    return 1;
  }

  int32_t shiftX = 0, shiftZ = 0;
  const EdgeCheck edges{item->pose.pos.x, top, item->pose.pos.z, probe, route};
  // Run after the pull-back, so the edges are tested around where the creature actually ends up.
  EdgeShifts(edges, objects[item->objectType].radius, item->pose.yRot, &shiftX, &shiftZ);
  item->pose.pos.x += shiftX;
  item->pose.pos.z += shiftZ;
  if (shiftX != 0 || shiftZ != 0) {
    probe = ProbeAt(*item, top, route);
    if (probe.cell == nullptr) {
      item->pose.pos = old;
      return 1;
    }
    item->pose.yRot = static_cast<Angle>(item->pose.yRot + angle);
    const int32_t d = std::clamp<int32_t>(8 * tilt - item->pose.zRot, -kCreatureTiltStep, kCreatureTiltStep);
    item->pose.zRot = static_cast<Angle>(item->pose.zRot + d);
  }

  // Crowding cancels the whole frame's move but still returns 1.
  if (IsCrowded(item)) {
    item->pose.pos = old;
    return 1;
  }
  if (route.flySpeed != 0) {
    top = BoundsTop(item);
    Fly(item, *creature, probe, old, top);
  } else {
    Walk(item);
  }
  int16_t room = item->room;
  // The room is found again at the final position so the item can be moved into that room's list.
  FindFloorCell(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, &room);
  if (room != item->room) MoveItemToRoom(itemNumber, room);
  return 1;
}

}  // namespace skel
