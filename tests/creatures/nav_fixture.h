// Fixtures of the creature tests: levels planned as room grids and built with
// levelkit, installed into the world globals (rooms, floor data, items) and
// the navigation tables (boxes, overlaps, zones) the loader would fill; a
// route with its own node array; and lookups of boxes by world position.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "creatures/boxes.h"
#include "level/level_data.h"
#include "levelkit/level_desc.h"
#include "levelkit/room_plan.h"
#include "world/fixture.h"

namespace skel::test {

// A room plan of xSize x zSize sectors at the origin: walls all round and a
// floor of the given height (clicks) inside.
levelkit::RoomPlan PlanRoom(int xSize, int zSize, int8_t floor);

// Builds rooms and navigation from the plans; fails the calling test on error.
LevelDesc BuildNavLevel(const std::vector<levelkit::RoomPlan>& plans);

// The level's rooms and navigation tables in the globals while it lives.
class NavWorld {
 public:
  explicit NavWorld(const LevelDesc& desc);
  ~NavWorld();
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  // Replaces the overlap table: the first count entries are the level's,
  // any after them lie beyond its end.
  void SetOverlaps(std::vector<uint16_t> entries, int32_t count);

  // The box of sector (i, j) of room 0.
  int16_t BoxAt(int i, int j) const;
  // World centre of sector (i, j) of room 0.
  Vec3 Centre(int i, int j) const;

  std::vector<PathBox> boxStore;
  std::vector<uint16_t> overlapStore;
  std::array<std::vector<int16_t>, 6> zoneStore;  // levelkit's ZoneArray order

 private:
  LevelDesc desc_;
  std::unique_ptr<InstalledLevel> world_;
};

// A route of the given kind owning one node per box of the installed level.
struct TestRoute {
  explicit TestRoute(int16_t maxRise = 256, int16_t maxFall = -256, int16_t flySpeed = 0,
                     uint16_t blockMask = kBoxBlocked);
  std::vector<BoxNode> nodes;
  RouteData route;
};

// Runs the route's search until its queue is empty; returns the calls made.
int SearchToEnd(RouteData& route, int steps);

// The boxes from `from` along the exit boxes (at most boxCount of them).
std::vector<int16_t> ExitChain(const RouteData& route, int16_t from);

}  // namespace skel::test
