// The steering point: from the creature's own box, follow the exit boxes
// toward the target box while a straight line still fits through them. The
// corridor is the overlap of the boxes passed so far across the direction of
// travel; the first box that leaves it ends the walk at the corridor's edge.
#include <algorithm>
#include <cstdint>

#include "creatures/boxes.h"
#include "level/level_data.h"

namespace skel {

namespace {

constexpr int32_t kFlyerClearance = 1024;  // flyers keep this far above a floor on the way

// Axes of the corridor: the point, corridor and box bounds are held per axis.
enum Axis : int { kAxisZ = 0, kAxisX = 1 };

// Directions in which the next box may still lie: per axis, toward + and -.
constexpr unsigned kPlus[2] = {1, 4};
constexpr unsigned kMinus[2] = {2, 8};
constexpr unsigned kAllDirections = 15;

struct Corridor {
  int32_t lo[2];
  int32_t hi[2];
  unsigned open = kAllDirections;
  bool clamped = false;
};

struct Extent {
  int32_t min[2];
  int32_t max[2];
};

Extent ExtentOf(const PathBox& box) { return {{box.zMin, box.xMin}, {box.zMax, box.xMax}}; }

bool Inside(const int32_t at[2], const Extent& e, int axis) { return at[axis] >= e.min[axis] && at[axis] <= e.max[axis]; }

// One axis of the walk for a box that lies beside the item along it. False
// when the walk stops at a waypoint.
bool StepAxis(Corridor& c, int axis, const int32_t item[2], const Extent& box, int32_t point[2]) {
  const int across = 1 - axis;
  const bool towardPlus = item[axis] < box.min[axis];
  const unsigned dir = towardPlus ? kPlus[axis] : kMinus[axis];
  if ((c.open & dir) && Inside(item, box, across)) {
    point[axis] = towardPlus ? std::max(point[axis], box.min[axis] + kBoxEdgeMargin)
                             : std::min(point[axis], box.max[axis] - kBoxEdgeMargin);
    if (c.clamped) return false;
    c.lo[across] = std::max(c.lo[across], box.min[across]);
    c.hi[across] = std::min(c.hi[across], box.max[across]);
    c.open = dir;
    return true;
  }
  if (c.open == dir) return true;
  point[axis] = towardPlus ? c.hi[axis] - kBoxEdgeMargin : c.lo[axis] + kBoxEdgeMargin;
  if (c.open != kAllDirections || c.clamped) return false;
  c.clamped = true;
  return true;
}

bool AxisOpen(const Corridor& c, int axis) { return (c.open & (kPlus[axis] | kMinus[axis])) != 0; }

// Keeps v 512 inside the box's extent along one axis.
int32_t ClampInside(int32_t v, const Extent& e, int axis) {
  if (v < e.min[axis] + kBoxEdgeMargin) return e.min[axis] + kBoxEdgeMargin;
  if (v > e.max[axis] - kBoxEdgeMargin) return e.max[axis] - kBoxEdgeMargin;
  return v;
}

}  // namespace

int ComputeSteeringTarget(Vec3* out, const GameItem* item, RouteData& route) {
  UpdateRoute(route, kSearchStepsPerFrame);
  *out = item->pose.pos;
  int32_t b = item->box;
  if (!IsBox(b) || route.nodes == nullptr) return kNoPath;
  const bool flying = route.flySpeed != 0;
  const int32_t at[2] = {item->pose.pos.z, item->pose.pos.x};
  int32_t point[2] = {at[kAxisZ], at[kAxisX]};
  int32_t y = item->pose.pos.y;
  const auto finish = [&](int result) {
    *out = {point[kAxisX], y, point[kAxisZ]};
    return result;
  };
  Extent box = ExtentOf(boxes[b]);
  Corridor c{{box.min[kAxisZ], box.min[kAxisX]}, {box.max[kAxisZ], box.max[kAxisX]}};
  // Stale exits of older searches can form a loop; no chain is longer than
  // the level has boxes.
  for (int32_t walked = 0; walked <= boxCount; ++walked) {
    box = ExtentOf(boxes[b]);
    const int32_t floor = boxes[b].floorY;
    y = std::min(y, flying ? floor - kFlyerClearance : floor);
    if (Inside(at, box, kAxisZ) && Inside(at, box, kAxisX)) {
      c.lo[kAxisZ] = box.min[kAxisZ];
      c.hi[kAxisZ] = box.max[kAxisZ];
      c.lo[kAxisX] = box.min[kAxisX];
      c.hi[kAxisX] = box.max[kAxisX];
    } else {
      for (int axis : {kAxisZ, kAxisX}) {
        if (!Inside(at, box, axis) && !StepAxis(c, axis, at, box, point)) return finish(kWaypoint);
      }
    }
    if (b == route.targetBox) {
      for (int axis : {kAxisZ, kAxisX}) {
        const int32_t wanted = axis == kAxisZ ? route.target.z : route.target.x;
        if (AxisOpen(c, axis)) point[axis] = wanted;
        else if (!c.clamped) point[axis] = ClampInside(point[axis], box, axis);
      }
      y = route.target.y;
      return finish(kReachesTarget);
    }
    const int32_t next = route.nodes[b].exitBox;
    if (next == kNone || !IsBox(next) || (boxes[next].overlapWord & route.blockMask)) break;
    b = next;
  }
  // The chain ends short of the target: somewhere in its last box.
  box = ExtentOf(boxes[b]);
  for (int axis : {kAxisZ, kAxisX}) {
    if (AxisOpen(c, axis)) point[axis] = RandomInsideBox(box.min[axis], box.max[axis]);
    else if (!c.clamped) point[axis] = ClampInside(point[axis], box, axis);
  }
  y = flying ? boxes[b].floorY - kFlyerTargetLift : boxes[b].floorY;
  return finish(kNoPath);
}

}  // namespace skel
