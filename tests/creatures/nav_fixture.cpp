// Creature test fixtures (see nav_fixture.h).
#include "creatures/nav_fixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "levelkit/navigation.h"
#include "levelkit/room_builder.h"
#include "levelkit/texture_pages.h"

namespace skel::test {

using namespace levelkit;

// Plans a room of xSize by zSize sectors at the origin with the given floor; the other arguments
// are the same for every test room.
RoomPlan PlanRoom(int xSize, int zSize, int8_t floor) {
  return levelkit::MakeRoom(0, 0, xSize, zSize, floor, -16, Material::kStone, Material::kBrick, Material::kRock);
}

// Build errors are reported through EXPECT, but the level is still returned, so the test goes on
// with whatever was built.
LevelDesc BuildNavLevel(const std::vector<RoomPlan>& plans) {
  LevelDesc level;
  const MaterialTiles tiles = AddMaterialPage(level);
  std::string error;
  EXPECT_TRUE(BuildRooms(plans, tiles, level, error)) << error;
  EXPECT_TRUE(BuildNavigation(level, error)) << error;
  return level;
}

NavWorld::NavWorld(const LevelDesc& desc) : desc_(desc) {
  // The pool is acquired once, on first use, and then reset, so every world starts from an empty
  // pool.
  if (poolBase == nullptr) AcquirePool();
  ResetPool();
  world_ = std::make_unique<InstalledLevel>(desc_);
  // Boxes, overlaps and zones are copied into stores the fixture owns, so tests may edit them
  // through the global pointers without touching desc_.
  for (const BoxDesc& b : desc_.boxes) boxStore.push_back({b.zMin, b.zMax, b.xMin, b.xMax, b.floorY, b.overlapWord});
  overlapStore = desc_.overlaps;
  for (size_t z = 0; z < zoneStore.size(); ++z) zoneStore[z].assign(desc_.zones[z].begin(), desc_.zones[z].end());
  boxes = boxStore.data();
  boxCount = static_cast<int32_t>(boxStore.size());
  overlaps = overlapStore.data();
  overlapCount = static_cast<int32_t>(overlapStore.size());
  // Index 0 of each zone table is the normal zone and index 1 the flipped one.
  groundZone[0] = zoneStore[kGroundZone].data();
  groundZone2[0] = zoneStore[kGround2Zone].data();
  flyZone[0] = zoneStore[kFlyZone].data();
  groundZone[1] = zoneStore[kFlipGroundZone].data();
  groundZone2[1] = zoneStore[kFlipGround2Zone].data();
  flyZone[1] = zoneStore[kFlipFlyZone].data();
}

NavWorld::~NavWorld() {
  // The installed level goes first, then the global level data and the pool are reset, so the next
  // world starts clean.
  world_.reset();
  ResetLevelData();
  ResetPool();
}

// count may be less than entries.size(). The entries past count stay in memory, so tests can see
// whether a search reads beyond overlapCount.
void NavWorld::SetOverlaps(std::vector<uint16_t> entries, int32_t count) {
  overlapStore = std::move(entries);
  overlaps = overlapStore.data();
  overlapCount = count;
}

int16_t NavWorld::BoxAt(int i, int j) const {
  const RoomDesc& room = desc_.rooms[0];
  // Cells are stored by column, i * zSectors + j; in a room 12 sectors deep, sector (5, 5) is cell
  // 65.
  return static_cast<int16_t>(room.cells[static_cast<size_t>(i) * room.zSectors + j].box);
}

Vec3 NavWorld::Centre(int i, int j) const {
  const RoomDesc& room = desc_.rooms[0];
  const int8_t floor = room.cells[static_cast<size_t>(i) * room.zSectors + j].floor;
  // Adds half a sector to reach the centre; the height comes from the cell's floor in clicks.
  return {room.x + i * kSectorSize + 512, floor * kClickSize, room.z + j * kSectorSize + 512};
}

TestRoute::TestRoute(int16_t maxRise, int16_t maxFall, int16_t flySpeed, uint16_t blockMask)
    : nodes(static_cast<size_t>(boxCount)) {
  route.nodes = nodes.data();
  route.maxRise = maxRise;
  route.maxFall = maxFall;
  route.flySpeed = flySpeed;
  route.blockMask = blockMask;
  // The reset runs after nodes is attached, so that it reaches the node array.
  ResetRoute(route);
}

int SearchToEnd(RouteData& route, int steps) {
  int calls = 1;
  // Counts the UpdateRoute call and each ExpandRouteSearch call until one returns 0. The guard
  // caps the count at boxCount + 2, so a search that never ends still returns.
  for (int r = UpdateRoute(route, steps); r != 0 && calls <= boxCount + 1; r = ExpandRouteSearch(route, steps)) ++calls;
  return calls;
}

std::vector<int16_t> ExitChain(const RouteData& route, int16_t from) {
  std::vector<int16_t> chain;
  // Stops at kNone or at boxCount + 1 entries, so exit links that form a loop still give a bounded
  // chain.
  for (int16_t b = from; b != kNone && static_cast<int32_t>(chain.size()) <= boxCount; b = route.nodes[b].exitBox) {
    chain.push_back(b);
  }
  return chain;
}

}  // namespace skel::test
