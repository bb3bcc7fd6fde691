// The route search over small levels built from room grids: it finds chains
// of boxes, respects each creature kind's rise and fall, is cut by blocked
// boxes until they clear, never crosses zones, and gives the same result
// spread over many calls as in one.
#include <gtest/gtest.h>

#include "creatures/boxes.h"
#include "creatures/nav_fixture.h"
#include "level/level_data.h"

namespace skel::test {
namespace {

using levelkit::RoomPlan;

// A corridor along x (interior i = 1..8, j = 1) in four two-sector steps of
// floor 0, -1, -2, -1 clicks: four boxes in a row.
LevelDesc Staircase() {
  RoomPlan room = PlanRoom(10, 3, 0);
  const int8_t floors[] = {0, -1, -2, -1};
  for (int i = 1; i <= 8; ++i) room.At(i, 1).floor = floors[(i - 1) / 2];
  return BuildNavLevel({room});
}

// Box numbers of the staircase, first to last.
std::vector<int16_t> StairBoxes(const NavWorld& world) {
  return {world.BoxAt(1, 1), world.BoxAt(3, 1), world.BoxAt(5, 1), world.BoxAt(7, 1)};
}

TEST(RouteSearchTest, FindsTheChainOfBoxes) {
  NavWorld world(Staircase());
  const auto stair = StairBoxes(world);
  ASSERT_EQ(boxCount, 4);
  TestRoute t;
  t.route.wantedBox = stair[3];
  SearchToEnd(t.route, kSearchStepsPerFrame);
  EXPECT_EQ(t.route.targetBox, stair[3]);
  EXPECT_EQ(ExitChain(t.route, stair[0]), stair);
  for (int16_t b : stair) EXPECT_EQ(t.nodes[b].visit, t.route.searchNumber) << "box " << b;
  EXPECT_EQ(t.nodes[stair[3]].exitBox, kNone);
  EXPECT_EQ(t.route.queueHead, kNone);
}

// Two clicks up from the first box to the second.
LevelDesc HighStep() {
  RoomPlan room = PlanRoom(6, 3, 0);
  room.At(3, 1).floor = room.At(4, 1).floor = -2;
  return BuildNavLevel({room});
}

struct StepCase {
  const char* name;
  int16_t maxRise, maxFall, flySpeed;
  bool reached;
};

TEST(RouteSearchTest, StepTooHighForAWalkerButNotForAClimberOrFlyer) {
  NavWorld world(HighStep());
  const int16_t low = world.BoxAt(1, 1), high = world.BoxAt(3, 1);
  const StepCase cases[] = {
      {"walker", 256, -256, 0, false},
      {"wolf", 256, -1024, 0, false},
      {"climber", 512, -1024, 0, true},
      {"flyer", 20480, -20480, 16, true},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestRoute t(c.maxRise, c.maxFall, c.flySpeed);
    t.route.wantedBox = high;
    SearchToEnd(t.route, kSearchStepsPerFrame);
    EXPECT_EQ(t.nodes[low].exitBox, c.reached ? high : kNone);
    EXPECT_EQ(t.nodes[low].visit, c.reached ? t.route.searchNumber : 0);
  }
}

// A high ledge (-4 clicks) joined to the low floor by a cliff along j = 1 and
// by stairs of one click along j = 3; a wall between them.
LevelDesc CliffAndStairs() {
  RoomPlan room = PlanRoom(8, 5, 0);
  const int8_t cliffRow[] = {-4, -4, -4, 0, 0, 0};
  const int8_t stairRow[] = {-4, -3, -2, -1, 0, 0};
  for (int i = 1; i <= 6; ++i) {
    room.At(i, 1).floor = cliffRow[i - 1];
    room.At(i, 3).floor = stairRow[i - 1];
  }
  room.At(1, 2).floor = -4;
  for (int i = 2; i <= 5; ++i) room.At(i, 2).wall = true;
  return BuildNavLevel({room});
}

// Largest drop (positive y change) between consecutive boxes of a chain.
int32_t LargestDrop(const std::vector<int16_t>& chain) {
  int32_t drop = 0;
  for (size_t k = 1; k < chain.size(); ++k) drop = std::max(drop, boxes[chain[k]].floorY - boxes[chain[k - 1]].floorY);
  return drop;
}

TEST(RouteSearchTest, AWolfDropsOffTheLedgeWhereABearTakesTheStairs) {
  NavWorld world(CliffAndStairs());
  const int16_t ledge = world.BoxAt(1, 1), floor = world.BoxAt(6, 1);
  ASSERT_EQ(groundZone[0][ledge], groundZone[0][floor]) << "the stairs join ledge and floor";
  TestRoute bear(256, -256), wolf(256, -1024);
  for (TestRoute* t : {&bear, &wolf}) {
    t->route.wantedBox = floor;
    SearchToEnd(t->route, kSearchStepsPerFrame);
  }
  const auto bearChain = ExitChain(bear.route, ledge), wolfChain = ExitChain(wolf.route, ledge);
  ASSERT_EQ(bearChain.back(), floor);
  ASSERT_EQ(wolfChain.back(), floor);
  EXPECT_EQ(LargestDrop(bearChain), 256);
  EXPECT_EQ(LargestDrop(wolfChain), 1024);
  EXPECT_LT(wolfChain.size(), bearChain.size());
}

struct BlockCase {
  const char* name;
  uint16_t blockMask;
  uint16_t doorBits;
  bool passes;
};

TEST(RouteSearchTest, BlockedBoxStopsTheCreaturesItBlocks) {
  const BlockCase cases[] = {
      {"ordinary, door open", kBoxBlocked, kBoxBlockable, true},
      {"ordinary, door shut", kBoxBlocked, kBoxBlockable | kBoxBlocked, false},
      {"large, door open", kBoxBlockable, kBoxBlockable, false},
      {"large, plain box", kBoxBlockable, 0, true},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    NavWorld world(Staircase());
    const auto stair = StairBoxes(world);
    boxes[stair[1]].overlapWord |= c.doorBits;
    TestRoute t(256, -256, 0, c.blockMask);
    t.route.wantedBox = stair[3];
    SearchToEnd(t.route, kSearchStepsPerFrame);
    EXPECT_EQ(t.nodes[stair[0]].exitBox, c.passes ? stair[1] : kNone);
    // Beyond the door the boxes are still found, marked as behind a block.
    EXPECT_EQ(t.nodes[stair[0]].visit, t.route.searchNumber | (c.passes ? 0 : kVisitBlocked));
  }
}

TEST(RouteSearchTest, ShutDoorCutsTheRouteUntilItOpens) {
  NavWorld world(Staircase());
  const auto stair = StairBoxes(world);
  boxes[stair[1]].overlapWord |= kBoxBlockable | kBoxBlocked;
  TestRoute t;
  GameItem& creature = items[1];
  creature.pose.pos = world.Centre(1, 1);
  creature.box = stair[0];
  PickPointInBox(t.route, stair[3]);
  SearchToEnd(t.route, kSearchStepsPerFrame);
  Vec3 point;
  EXPECT_EQ(ComputeSteeringTarget(&point, &creature, t.route), kNoPath);
  EXPECT_GE(point.x, boxes[stair[0]].xMin);
  EXPECT_LE(point.x, boxes[stair[0]].xMax) << "no path: the point stays in the creature's box";

  boxes[stair[1]].overlapWord &= ~kBoxBlocked;
  PickPointInBox(t.route, stair[2]);
  SearchToEnd(t.route, kSearchStepsPerFrame);
  PickPointInBox(t.route, stair[3]);
  SearchToEnd(t.route, kSearchStepsPerFrame);
  EXPECT_EQ(ExitChain(t.route, stair[0]), stair);
  EXPECT_EQ(ComputeSteeringTarget(&point, &creature, t.route), kReachesTarget);
  EXPECT_EQ(point, t.route.target);
}

// Interior i = 1..5, j = 1; a wall at i = 3 parts two boxes.
LevelDesc TwoParts() {
  RoomPlan room = PlanRoom(7, 3, 0);
  room.At(3, 1).wall = true;
  return BuildNavLevel({room});
}

TEST(RouteSearchTest, SearchNeverCrossesIntoAnotherZone) {
  NavWorld world(TwoParts());
  const int16_t left = world.BoxAt(1, 1), right = world.BoxAt(4, 1);
  ASSERT_NE(flyZone[0][left], flyZone[0][right]);
  // Damaged data: overlaps that join the two parts do not join their zones.
  world.SetOverlaps({static_cast<uint16_t>(right | kOverlapEnd), static_cast<uint16_t>(left | kOverlapEnd)}, 2);
  boxes[left].overlapWord = 0;
  boxes[right].overlapWord = 1;
  TestRoute t(20480, -20480, 16);
  t.route.wantedBox = right;
  SearchToEnd(t.route, kSearchStepsPerFrame);
  EXPECT_EQ(t.nodes[left].exitBox, kNone);
  EXPECT_EQ(t.nodes[left].visit, 0);
}

TEST(RouteSearchTest, NewTargetGoesInFrontOfTheOldQueue) {
  NavWorld world(Staircase());
  const auto stair = StairBoxes(world);
  TestRoute t;
  t.route.wantedBox = stair[0];
  UpdateRoute(t.route, 1);  // stair[0] expanded, stair[1] queued
  ASSERT_EQ(t.route.queueHead, stair[1]);
  t.route.wantedBox = stair[3];
  UpdateRoute(t.route, 0);
  EXPECT_EQ(t.route.queueHead, stair[3]);
  EXPECT_EQ(t.nodes[stair[3]].nextInQueue, stair[1]);
  EXPECT_EQ(t.route.searchNumber, 2);
  SearchToEnd(t.route, kSearchStepsPerFrame);
  EXPECT_EQ(ExitChain(t.route, stair[0]), stair);
}

TEST(RouteSearchTest, TargetThatEndedTheLastSearchStartsANewOne) {
  NavWorld world(Staircase());
  const auto stair = StairBoxes(world);
  TestRoute t;
  t.route.wantedBox = stair[0];
  SearchToEnd(t.route, kSearchStepsPerFrame);
  ASSERT_EQ(t.route.queueHead, kNone);
  const int16_t lastQueued = t.route.queueTail;
  ASSERT_NE(lastQueued, stair[0]);
  t.route.wantedBox = lastQueued;
  SearchToEnd(t.route, kSearchStepsPerFrame);
  for (int16_t b : stair) EXPECT_EQ(t.nodes[b].visit, t.route.searchNumber) << "box " << b;
  EXPECT_EQ(ExitChain(t.route, stair[0]).back(), lastQueued);
}

TEST(RouteSearchTest, SearchNumbersStartAgainWhenTheyRunOut) {
  NavWorld world(Staircase());
  const auto stair = StairBoxes(world);
  TestRoute t;
  t.route.searchNumber = kVisitSearchMask;
  for (BoxNode& node : t.nodes) node.visit = kVisitSearchMask;
  t.route.wantedBox = stair[3];
  SearchToEnd(t.route, kSearchStepsPerFrame);
  EXPECT_EQ(t.route.searchNumber, 1);
  EXPECT_EQ(ExitChain(t.route, stair[0]), stair);
}

TEST(RouteSearchTest, WantedBoxOutsideTheLevelIsDropped) {
  NavWorld world(Staircase());
  TestRoute t;
  for (int16_t wanted : {int16_t{4}, int16_t{0x7fff}, int16_t{-5}}) {
    t.route.wantedBox = wanted;
    EXPECT_EQ(UpdateRoute(t.route, kSearchStepsPerFrame), 0);
    EXPECT_EQ(t.route.wantedBox, kNone);
    EXPECT_EQ(t.route.targetBox, kNone);
  }
}

}  // namespace
}  // namespace skel::test
