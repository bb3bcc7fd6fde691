// The steering point: straight to the target while the line fits through the
// chain of boxes, the corridor's corner on a route that turns, the last box
// of a chain that ends early, and the creature's own place off the boxes.
#include <gtest/gtest.h>

#include "creatures/boxes.h"
#include "creatures/nav_fixture.h"
#include "level/level_data.h"
#include "shell/random.h"

namespace skel::test {
namespace {

using levelkit::RoomPlan;

// An L-shaped corridor: A along +z (i = 1, j = 1..3, floor 0), the corner C
// one click up (i = 1, j = 4), then B along +x (i = 2..4, j = 4, floor 0).
LevelDesc Corner() {
  RoomPlan room = PlanRoom(6, 6, 0);
  for (int i = 2; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) room.At(i, j).wall = true;
  room.At(1, 4).floor = -1;
  return BuildNavLevel({room});
}

class SteeringTest : public ::testing::Test {
 protected:
  SteeringTest() : world(Corner()) {
    a = world.BoxAt(1, 1);
    c = world.BoxAt(1, 4);
    b = world.BoxAt(3, 4);
    creature.pose.pos = world.Centre(1, 1);
    creature.box = a;
    SeedControlRandom(1);
  }

  void Target(int16_t box) {
    PickPointInBox(t.route, box);
    SearchToEnd(t.route, kSearchStepsPerFrame);
  }

  NavWorld world;
  TestRoute t;
  GameItem creature;
  int16_t a = 0, b = 0, c = 0;
};

TEST_F(SteeringTest, CornerRouteStopsAtTheCorridorsEdge) {
  ASSERT_EQ(boxCount, 3);
  Target(b);
  ASSERT_EQ(ExitChain(t.route, a), (std::vector<int16_t>{a, c, b}));
  Vec3 point;
  EXPECT_EQ(ComputeSteeringTarget(&point, &creature, t.route), kWaypoint);
  // Up the corridor as far as the corner box, keeping 512 from its far side
  // wall, and at the corner's floor, the highest on the way.
  EXPECT_EQ(point.x, boxes[a].xMax - 512);
  EXPECT_EQ(point.z, boxes[c].zMin + 512);
  EXPECT_EQ(point.y, boxes[c].floorY);
}

TEST_F(SteeringTest, StraightLineReachesTheTargetPoint) {
  Target(c);
  creature.pose.pos.x = boxes[a].xMin + 100;  // near the side wall
  Vec3 point;
  EXPECT_EQ(ComputeSteeringTarget(&point, &creature, t.route), kReachesTarget);
  EXPECT_EQ(point.z, t.route.target.z);
  // Across the direction of travel the point keeps 512 from the walls.
  EXPECT_EQ(point.x, boxes[c].xMin + 512);
  EXPECT_EQ(point.y, t.route.target.y);
}

TEST_F(SteeringTest, InsideTheTargetBoxHeadsForTheTargetPoint) {
  Target(a);
  Vec3 point;
  EXPECT_EQ(ComputeSteeringTarget(&point, &creature, t.route), kReachesTarget);
  EXPECT_EQ(point, t.route.target);
}

TEST_F(SteeringTest, CreatureOffTheBoxesStaysWhereItIs) {
  Target(b);
  creature.box = kNone;
  Vec3 point{1, 2, 3};
  EXPECT_EQ(ComputeSteeringTarget(&point, &creature, t.route), kNoPath);
  EXPECT_EQ(point, creature.pose.pos);
}

TEST_F(SteeringTest, ChainEndingEarlyGivesAPointInItsLastBox) {
  Target(b);
  boxes[b].overlapWord |= kBoxBlockable | kBoxBlocked;  // a door shuts after the search
  Vec3 point;
  EXPECT_EQ(ComputeSteeringTarget(&point, &creature, t.route), kNoPath);
  // Across the corridor the point is clamped into the box; a box one sector
  // wide leaves 511 on its far side.
  EXPECT_EQ(point.x, boxes[c].xMax - 512);
  EXPECT_GE(point.z, boxes[c].zMin + 511);
  EXPECT_LE(point.z, boxes[c].zMax - 511);
  EXPECT_EQ(point.y, boxes[c].floorY);
}

TEST_F(SteeringTest, LoopOfStaleExitsEnds) {
  Target(b);
  // Exits left by older searches may point round in a circle that misses
  // the target box; the walk still ends.
  t.nodes[a].exitBox = c;
  t.nodes[c].exitBox = a;
  t.route.targetBox = b;
  Vec3 point;
  EXPECT_EQ(ComputeSteeringTarget(&point, &creature, t.route), kNoPath);
}

}  // namespace
}  // namespace skel::test
