// The shared creature behaviour: the mood chosen from what the creature
// senses, turning at a limited rate, stopping at steps it may not climb,
// and the same moves from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "creatures/behaviour.h"
#include "creatures/creature_fixture.h"
#include "creatures/creatures.h"
#include "items/objects.h"
#include "math/math.h"
#include "shell/random.h"

namespace skel::test {
namespace {

// Offsets 0 to 2 carry states 1, 2 and 3 at speeds 0, 24 and 60. The tests start creatures in
// state 1 to stand or state 2 to walk.
const std::vector<AnimSpec> kWalker = {{0, 1, 0}, {1, 2, 24}, {2, 3, 60}};

// A 12 x 12 room whose columns 7..10 form a plateau `rise` clicks up.
LevelDesc Plateau(int8_t rise) {
  levelkit::RoomPlan room = PlanRoom(12, 12, 0);
  // A negative floor is higher, so a creature at y 0 must climb `rise` clicks to enter these
  // columns.
  room.Fill(7, 1, 10, 10, [rise](levelkit::SectorPlan& s) { s.floor = static_cast<int8_t>(-rise); });
  return BuildNavLevel({room});
}

// Describes one mood case. A playerNear of 0 means the player is placed far away; otherwise she is
// that many sectors along z from the creature.
struct MoodCase {
  const char* name;
  int16_t type;
  bool playerOnPlateau;  // unreachable: another zone
  bool hurt;
  uint8_t oldMood;
  int playerNear;        // sectors from the creature along z
  bool playerDead;
  uint8_t expected;
};

TEST(CreatureMoodTest, MoodFollowsWhatTheCreatureSenses) {
  const MoodCase cases[] = {
      {"near in its zone: attack", Wolf, false, false, kMoodBored, 2, false, kMoodAttack},
      {"far in its zone: stalk", Wolf, false, false, kMoodBored, 0, false, kMoodStalk},
      {"out of its zone: stays bored", Wolf, true, false, kMoodBored, 2, false, kMoodBored},
      {"attacking, player leaves the zone: bored", Wolf, true, false, kMoodAttack, 2, false, kMoodBored},
      {"hurt out of its zone: escape", Wolf, true, true, kMoodBored, 2, false, kMoodEscape},
      {"player dead: bored", Wolf, false, false, kMoodAttack, 2, true, kMoodBored},
      {"violent in its zone: attack even far", Bear, false, false, kMoodBored, 0, false, kMoodAttack},
      {"violent hurt out of its zone: escape", Bear, true, true, kMoodStalk, 2, false, kMoodEscape},
      {"violent escaping back in its zone: attack", Bear, false, false, kMoodEscape, 2, false, kMoodAttack},
  };
  for (const MoodCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Bears use their own tick and are passed to ChooseMood as violent. Wolves are not.
    CreatureWorld w(Plateau(4), c.type, kWalker, c.type == Bear ? BearTick : WolfTick);
    // The creature stands at column 2, row 1, facing +z.
    GameItem& creature = w.PlaceCreature(2, 1, 0, 1);
    if (c.playerOnPlateau) {
      w.PlacePlayer(8, 1 + c.playerNear);
    } else {
      // Far: the opposite corner of the floor, more than 3072 away.
      w.PlacePlayer(c.playerNear != 0 ? 2 : 6, c.playerNear != 0 ? 1 + c.playerNear : 10);
    }
    if (c.playerDead) w.Player().hitPoints = 0;
    if (c.hurt) creature.status |= kItemHit;
    w.Data().mood = c.oldMood;
    SensedTarget s;
    SenseTarget(&creature, &s);
    // Confirms the setup first: the creature and the player share a zone exactly when she is off
    // the plateau.
    EXPECT_EQ(s.zone == s.targetZone, !c.playerOnPlateau);
    ChooseMood(&creature, &s, c.type == Bear);
    EXPECT_EQ(w.Data().mood, c.expected);
  }
}

// When hurt with the player in its zone, a wolf escapes only if the control draw is below 2048;
// otherwise it attacks. The draw is predicted and then replayed, as in the shot test.
TEST(CreatureMoodTest, HurtInItsZoneEscapesOnlyOnALowDraw) {
  CreatureWorld w(Plateau(4), Wolf, kWalker, WolfTick);
  GameItem& creature = w.PlaceCreature(2, 1, 0, 1);
  w.PlacePlayer(2, 3);
  int escapes = 0;
  constexpr int kSeeds = 200;
  for (int32_t seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    w.Data().mood = kMoodBored;
    creature.status |= kItemHit;
    SeedControlRandom(seed);
    const bool escapeExpected = ControlRandom() < 2048;
    SeedControlRandom(seed);
    SensedTarget s;
    SenseTarget(&creature, &s);
    ChooseMood(&creature, &s, 0);
    EXPECT_EQ(w.Data().mood, escapeExpected ? kMoodEscape : kMoodAttack);
    escapes += escapeExpected;
  }
  // Both outcomes were seen: the draw, not the setting, decided.
  EXPECT_GT(escapes, 0);
  // Fewer than a quarter of the seeds escape, in keeping with the low threshold.
  EXPECT_LT(escapes, kSeeds / 4);
}

TEST(CreatureSenseTest, BearingDistanceAndBiteRange) {
  CreatureWorld w(Plateau(4), Wolf, kWalker, WolfTick);
  GameItem& creature = w.PlaceCreature(2, 2, 0, 1);
  w.PlacePlayer(2, 4);  // 2048 ahead along +z
  SensedTarget s;
  SenseTarget(&creature, &s);
  // 2048 * 2048 is 4194304, taken on the ground plane with both at the same height.
  EXPECT_EQ(s.distanceSquared, 2048 * 2048);
  EXPECT_EQ(s.angle, 0);
  EXPECT_EQ(s.ahead, 1);
  EXPECT_EQ(s.inBiteRange, 1);
  EXPECT_EQ(s.targetFacing, static_cast<int16_t>(-32768));  // she faces +z too: her back to it
  // Raising her by 256 (negative y is up) takes her out of bite range while her horizontal
  // distance stays the same.
  w.Player().pose.pos.y -= 256;
  SenseTarget(&creature, &s);
  EXPECT_EQ(s.inBiteRange, 0);
  // Turned to face -z, the creature has her behind it, so she is neither ahead nor visible.
  creature.pose.yRot = static_cast<Angle>(32768);
  SenseTarget(&creature, &s);
  EXPECT_EQ(s.ahead, 0);
  EXPECT_EQ(CanSeePlayer(&creature, &s), 0);
}

// Target offset from the creature, the creature's speed, and the turn limit passed in, with the
// expected yaw change from heading 0.
struct TurnCase {
  int32_t targetDx, targetDz;
  int16_t speed;
  int16_t maxTurn;
  int16_t expected;
};

// The turn is clamped to maxTurn unless the remaining angle is smaller. At speed 100, a target
// behind and inside the turning circle gets half the rate, 910 / 2 = 455. Zero speed or zero rate
// gives no turn.
TEST(CreatureTurnTest, TurnsTowardItsTargetByAtMostItsRate) {
  const TurnCase cases[] = {
      {1000, 10000, 20, 910, 910},        // ahead to the right: full rate
      {-1000, 10000, 20, 910, -910},
      {50, 10000, 20, 910, static_cast<int16_t>(ArcTan(10000, 50))},  // small: all of it
      {0, -10000, 20, 910, -910},         // behind, far: full rate
      {200, -300, 100, 910, 455},         // behind inside the turning circle: halved
      {1000, 10000, 0, 910, 0},           // standing still
      {1000, 10000, 20, 0, 0},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.targetDx << "," << c.targetDz << " speed " << c.speed);
    CreatureWorld w(Plateau(4), Wolf, kWalker, WolfTick);
    GameItem& creature = w.PlaceCreature(2, 2, 0, 1);
    creature.speed = c.speed;
    w.Data().target = {creature.pose.pos.x + c.targetDx, 0, creature.pose.pos.z + c.targetDz};
    // The returned turn is also applied to yRot, which starts at 0.
    const int16_t turned = TurnCreature(&creature, c.maxTurn);
    EXPECT_EQ(turned, c.expected);
    EXPECT_EQ(creature.pose.yRot, c.expected);
  }
}

// A large tilt request moves zRot by at most kCreatureTiltStep, and a second, smaller request
// brings it to 400. The head turns by kCreatureHeadStep per call and stops at kCreatureHeadLimit
// after repeated calls.
TEST(CreatureTurnTest, TiltAndHeadFollowAtTheirSteps) {
  CreatureWorld w(Plateau(4), Wolf, kWalker, WolfTick);
  GameItem& creature = w.PlaceCreature(2, 2, 0, 1);
  TiltCreature(&creature, 1000);
  EXPECT_EQ(creature.pose.zRot, kCreatureTiltStep);
  TiltCreature(&creature, 100);
  EXPECT_EQ(creature.pose.zRot, 400);
  TurnCreatureHead(&creature, 30000);
  EXPECT_EQ(w.Data().headTurn, kCreatureHeadStep);
  for (int i = 0; i < 40; ++i) TurnCreatureHead(&creature, 30000);
  EXPECT_EQ(w.Data().headTurn, kCreatureHeadLimit);
}

// Walks the creature toward +x into a plateau for a while.
GameItem& WalkIntoPlateau(CreatureWorld& w) {
  // Heading 16384 faces +x toward the plateau, starting in the walking state 2.
  GameItem& creature = w.PlaceCreature(4, 5, 16384, 2);
  w.PlacePlayer(1, 10);
  for (int frame = 0; frame < 150; ++frame) {
    // The target is refreshed 4096 ahead every frame, so the creature keeps pushing toward +x for
    // all 150 frames.
    w.Data().target = {creature.pose.pos.x + 4096, creature.pose.pos.y, creature.pose.pos.z};
    creature.targetState = 2;
    EXPECT_EQ(MoveCreature(w.creature, 0, 0), 1);
  }
  return creature;
}

TEST(CreatureMoveTest, StopsAtAStepItMayNotClimb) {
  // Both a 2-click and a 4-click rise stop the bear short of column 7 and leave it at floor
  // height.
  for (const int8_t rise : {2, 4}) {
    SCOPED_TRACE(static_cast<int>(rise));
    CreatureWorld w(Plateau(rise), Bear, kWalker, BearTick);
    const GameItem& creature = WalkIntoPlateau(w);
    EXPECT_LT(creature.pose.pos.x, 7 * kSectorSize);
    EXPECT_EQ(creature.pose.pos.y, 0);
  }
}

TEST(CreatureMoveTest, ClimbsOneClick) {
  CreatureWorld w(Plateau(1), Bear, kWalker, BearTick);
  const GameItem& creature = WalkIntoPlateau(w);
  EXPECT_GT(creature.pose.pos.x, 7 * kSectorSize);
  // A single-click rise is climbed, so the creature ends on the plateau one click up.
  EXPECT_EQ(creature.pose.pos.y, -kClickSize);
}

TEST(CreatureMoveTest, KeepsItsRadiusOffAWallAndTurnsAgainWhenPushed) {
  CreatureWorld w(Plateau(4), Bear, kWalker, BearTick);
  GameItem& bear = w.PlaceCreature(1, 3, 0, 2);  // walking along +z beside the wall at x 1024
  w.PlacePlayer(1, 10);
  // Placed only 50 inside the wall, which is less than the bear's radius of 100 from the fixture.
  bear.pose.pos.x = kSectorSize + 50;
  EXPECT_EQ(MoveCreature(w.creature, 300, 0), 1);
  // One move pushes it out to the wall plus its radius, here kSectorSize + 100.
  EXPECT_EQ(bear.pose.pos.x, kSectorSize + objects[Bear].radius);
  EXPECT_EQ(bear.pose.yRot, 300);
  EXPECT_EQ(MoveCreature(w.creature, 300, 0), 1);
  EXPECT_EQ(bear.pose.yRot, 300);  // clear of the wall: no extra turn
}

// Starting 300 above the floor, the creature drops 64 a frame: -236, -172, -108, -44. The fifth
// step would reach +20, so it lands at 0 and stays there.
TEST(CreatureMoveTest, FallsSixtyFourAFrame) {
  CreatureWorld w(Plateau(4), Bear, kWalker, BearTick);
  GameItem& creature = w.PlaceCreature(2, 2, 0, 1);
  w.PlacePlayer(1, 10);
  creature.pose.pos.y = -300;
  std::vector<int32_t> heights;
  for (int frame = 0; frame < 6; ++frame) {
    MoveCreature(w.creature, 0, 0);
    heights.push_back(creature.pose.pos.y);
  }
  EXPECT_EQ(heights, (std::vector<int32_t>{-236, -172, -108, -44, 0, 0}));
}

// Marking the player's box as blocked ORs kTargetZoneBlocked into her zone. The zones then differ,
// and an attacking creature drops to bored.
TEST(CreatureSenseTest, APlayerInABlockedBoxIsOutOfReach) {
  CreatureWorld w(Plateau(4), Wolf, kWalker, WolfTick);
  GameItem& creature = w.PlaceCreature(2, 1, 0, 1);
  GameItem& player = w.PlacePlayer(2, 3);
  SensedTarget s;
  SenseTarget(&creature, &s);
  EXPECT_EQ(s.zone, s.targetZone);
  w.world.boxStore[player.box].overlapWord |= kBoxBlocked;
  SenseTarget(&creature, &s);
  EXPECT_EQ(s.targetZone, s.zone | kTargetZoneBlocked);
  w.Data().mood = kMoodAttack;
  ChooseMood(&creature, &s, 0);
  EXPECT_EQ(w.Data().mood, kMoodBored);
}

TEST(CreatureMoodTest, ALyingWolfStaysDownUntilThePlayerIsInItsZone) {
  // The animation set has no leap, bite or death, so only the resting and moving states are
  // available.
  CreatureWorld w(Plateau(4), Wolf,
                  {{0, kWolfLying, 0}, {1, kWolfStand, 0}, {2, kWolfWalk, 20}, {3, kWolfRun, 60},
                   {4, kWolfStalk, 15}, {6, kWolfCrouch, 0}},
                  WolfTick);
  // Reseeds after construction so the wolf's choices come from seed 5 rather than the fixture's
  // seed 1.
  SeedControlRandom(5);
  GameItem& wolf = w.PlaceCreature(2, 2, 0, kWolfLying);
  GameItem& player = w.PlacePlayer(8, 5);  // on the plateau: another zone
  // For 30 ticks with the player on the plateau, in another zone, the wolf must stay lying.
  for (int frame = 0; frame < 30; ++frame) {
    WolfTick(w.creature);
    ASSERT_EQ(wolf.currentState, kWolfLying);
  }
  // Moving her to column 4, row 8 on the lower floor puts her in the wolf's zone. The wolf must
  // stand on the first tick and crouch within six.
  player.pose.pos = w.world.Centre(4, 8);
  player.room = 0;
  std::vector<int16_t> states;
  for (int frame = 0; frame < 6; ++frame) {
    WolfTick(w.creature);
    states.push_back(wolf.currentState);
  }
  EXPECT_EQ(states.front(), kWolfStand);
  EXPECT_NE(std::find(states.begin(), states.end(), kWolfCrouch), states.end());
}

// A bat is driven toward a point below the floor (4000) and one above the ceiling (-9000). Every
// frame it must stay at or above the floor (y 0) with its 800-tall box under the ceiling 16 clicks
// up.
TEST(CreatureMoveTest, AFlyerStaysBetweenItsFloorAndCeiling) {
  const std::vector<AnimSpec> flyer = {{0, 1, 0}, {1, 2, 30}};
  for (const int32_t wantedY : {4000, -9000}) {
    SCOPED_TRACE(wantedY);
    CreatureWorld w(Plateau(4), Bat, flyer, BatTick);
    GameItem& bat = w.PlaceCreature(2, 2, 0, 2);
    w.PlacePlayer(1, 10);
    bat.pose.pos.y = -1000;
    for (int frame = 0; frame < 400; ++frame) {
      // Unlike the walkers, the bat's goal is written to route.target, and it is refreshed every
      // frame.
      w.Data().route.target = {bat.pose.pos.x, wantedY, bat.pose.pos.z};
      MoveCreature(w.creature, 0, 0);
      ASSERT_LE(bat.pose.pos.y, 0);
      ASSERT_GE(bat.pose.pos.y - 800, -16 * kClickSize);  // its top (box 800 tall) under the ceiling
    }
    if (wantedY > 0) {
      // Driven downward, it settles exactly on the floor.
      EXPECT_EQ(bat.pose.pos.y, 0);
    } else {
      EXPECT_LT(bat.pose.pos.y - 800 - 16, -16 * kClickSize);  // within one step of the ceiling
    }
  }
}

// Runs a wolf for 200 ticks from the given seed while the player steps through columns 2, 3, 4 and
// 5 every 40 frames, and returns the wolf's position after each tick.
std::vector<Vec3> WolfRun(int32_t seed) {
  CreatureWorld w(Plateau(4), Wolf,
                  {{0, kWolfLying, 0}, {1, kWolfStand, 0}, {2, kWolfWalk, 20}, {3, kWolfRun, 60},
                   {4, kWolfStalk, 15}, {5, kWolfLeap, 50}, {6, kWolfCrouch, 0}, {7, kWolfBite, 0}},
                  WolfTick);
  // Both random streams are seeded after the fixture's own seeding, so two runs with one seed draw
  // identically.
  SeedControlRandom(seed);
  SeedEffectRandom(seed);
  GameItem& wolf = w.PlaceCreature(2, 2, 0, kWolfWalk);
  GameItem& player = w.PlacePlayer(5, 9);
  std::vector<Vec3> path;
  for (int frame = 0; frame < 200; ++frame) {
    player.pose.pos.x = w.world.Centre(2 + (frame / 40) % 4, 9).x;
    WolfTick(w.creature);
    path.push_back(wolf.pose.pos);
  }
  return path;
}

TEST(CreatureDeterminismTest, SameSeedAndInputsGiveTheSamePositions) {
  const std::vector<Vec3> first = WolfRun(7);
  const std::vector<Vec3> second = WolfRun(7);
  EXPECT_EQ(first, second);
  // The wolf must actually move, so that matching paths are not trivially equal.
  EXPECT_NE(first.front(), first.back());
}

}  // namespace
}  // namespace skel::test
