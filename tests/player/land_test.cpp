// The player on land: standing, walking to a wall, steps up and down, a
// step too high, running off a ledge, slopes, and a replay of the same
// inputs giving the same positions.
#include <gtest/gtest.h>

#include "player/player_fixture.h"
#include "shell/input.h"

namespace skel::test {
namespace {

// Ticks until `done` holds or `limit` ticks have passed; returns the ticks run.
template <typename Done>
int TickUntil(PlayerWorld& world, int32_t input, int limit, Done done) {
  // `done` is checked before each tick, so a condition already true returns 0 without ticking.
  int t = 0;
  while (t < limit && !done()) {
    world.Tick(input);
    ++t;
  }
  return t;
}

TEST(PlayerLand, StandingStillStaysPut) {
  // Ninety idle ticks must leave pose, state, anim, hit points and air unchanged, with her still
  // on land.
  PlayerWorld world(OneRoom(5, 5));
  GameItem& player = world.Spawn(0, 2, 2, 0);
  const Pose start = player.pose;
  world.Tick(0, 90);
  EXPECT_EQ(player.pose, start);
  EXPECT_EQ(player.currentState, Stand);
  EXPECT_EQ(player.anim, 11);
  EXPECT_EQ(player.hitPoints, kPlayerHitPoints);
  EXPECT_EQ(playerInfo.air, kPlayerMaxAir);
  EXPECT_EQ(playerInfo.waterStatus, kWaterStatusLand);
}

TEST(PlayerLand, WalksForwardAndStopsAtTheWall) {
  PlayerWorld world(OneRoom(5, 8));
  // She starts at row 1 with yaw 0, which the test takes as walking toward +z.
  GameItem& player = world.Spawn(0, 2, 1, 0);
  const int32_t x = player.pose.pos.x;
  // Three ticks are enough for the walk state to take over from standing.
  world.Tick(InputForward | InputWalk, 3);
  EXPECT_EQ(player.currentState, Walk);
  const int32_t wallZ = 7 * kSectorSize;
  int32_t lastZ = 0;
  // She has stopped once z is the same as on the tick before; lastZ starts at 0, below any spawn z
  // here.
  TickUntil(world, InputForward | InputWalk, 1000, [&] {
    const bool stuck = player.pose.pos.z == lastZ;
    lastZ = player.pose.pos.z;
    return stuck;
  });
  EXPECT_LE(player.pose.pos.z, wallZ - 100) << "the probe keeps her radius off the wall";
  // She must stop 100 short of the wall, and no more than two walk steps before that.
  EXPECT_GT(player.pose.pos.z, wallZ - 100 - kWalkSpeed * 2);
  EXPECT_EQ(player.pose.pos.x, x);
  EXPECT_EQ(player.pose.pos.y, 0);
  EXPECT_EQ(player.currentState, Stand);

  // Five idle ticks after stopping must neither move her nor change her state.
  world.Tick(0, 5);
  EXPECT_EQ(player.currentState, Stand);
  EXPECT_EQ(player.pose.pos.z, lastZ);
}

// Lane along +z: floor 0, one click up at row 3, back down at row 5, two
// clicks up at row 7.
LevelDesc StepLane() {
  // Only column 1 is shaped. A negative floor is higher, so -1 is one click up and -2 two clicks
  // up.
  LevelDesc level = OneRoom(3, 10);
  CellOf(level, 0, 1, 3).floor = -1;
  CellOf(level, 0, 1, 4).floor = -1;
  CellOf(level, 0, 1, 7).floor = -2;
  CellOf(level, 0, 1, 8).floor = -2;
  return level;
}

TEST(PlayerLand, TakesAClickUpAndDownButNotTwo) {
  PlayerWorld world(StepLane());
  GameItem& player = world.Spawn(0, 1, 1, 0);
  std::vector<int16_t> anims;
  int32_t lastZ = -1;
  // She walks until z stops changing, recording each anim only when it differs from the last one
  // recorded.
  for (int t = 0; t < 1500 && player.pose.pos.z != lastZ; ++t) {
    lastZ = player.pose.pos.z;
    world.Tick(InputForward | InputWalk);
    if (anims.empty() || anims.back() != player.anim) anims.push_back(player.anim);
    const int32_t z = player.pose.pos.z;
    // Keeping 100 away from both edges of rows 3 to 4 avoids the step anims' in-between heights.
    if (z >= 3 * kSectorSize + 100 && z < 5 * kSectorSize - 100) {
      ASSERT_EQ(player.pose.pos.y, -kClickSize) << "on the raised part at z " << z;
    }
  }
  // Anims 57 and 58 are the step-up walks and 59 and 60 the step-down walks; the fixture gives all
  // four the Walk state with anim 1 as their next.
  const bool steppedUp = std::find(anims.begin(), anims.end(), 57) != anims.end() ||
                         std::find(anims.begin(), anims.end(), 58) != anims.end();
  const bool steppedDown = std::find(anims.begin(), anims.end(), 59) != anims.end() ||
                           std::find(anims.begin(), anims.end(), 60) != anims.end();
  EXPECT_TRUE(steppedUp);
  EXPECT_TRUE(steppedDown);
  EXPECT_EQ(player.pose.pos.y, 0) << "back down on the floor";
  // The two-click rise at row 7 stops her before she enters it.
  EXPECT_LE(player.pose.pos.z, 7 * kSectorSize - 100) << "two clicks are a wall";
  EXPECT_GT(player.pose.pos.z, 6 * kSectorSize);
  EXPECT_EQ(player.currentState, Stand);
}

// Run lane along +z with a pit of `depth` clicks from row 3 to 8.
LevelDesc PitLane(int8_t depth) {
  // The ceiling is -40, high enough that a jump or fall never hits it.
  LevelDesc level = OneRoom(3, 11, 0, -40);
  // Only column 1 rows 3 to 8 sink; a positive floor is lower, so `depth` clicks down.
  for (int j = 3; j <= 8; ++j) CellOf(level, 0, 1, j).floor = depth;
  return level;
}

struct FallCase {
  const char* name;
  int8_t depth;
  int16_t hitPoints;  // after the landing
};

class PlayerFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(PlayerFall, RunningOffALedgeFallsAndLands) {
  const FallCase& c = GetParam();
  PlayerWorld world(PitLane(c.depth));
  GameItem& player = world.Spawn(0, 1, 1, 0);
  bool fell = false;
  const int32_t floor = c.depth * kClickSize;
  // `fell` latches the first falling tick, and the loop ends on the first tick after it in which
  // she is no longer falling.
  TickUntil(world, InputForward, 400, [&] {
    fell = fell || (player.status & kItemFalling);
    return fell && !(player.status & kItemFalling);
  });
  ASSERT_TRUE(fell);
  EXPECT_EQ(player.pose.pos.y, floor);
  EXPECT_EQ(player.verticalSpeed, 0);
  EXPECT_EQ(player.hitPoints, c.hitPoints);
  // A fatal landing is only seen as Death and a death count a few ticks later.
  if (c.hitPoints <= 0) {
    world.Tick(0, 3);
    EXPECT_EQ(player.currentState, Death);
    EXPECT_GT(playerInfo.deathCount, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, PlayerFall,
                         // Twelve clicks land at fall speed 144: 4 * 4 * 1000 / 196 = 81
                         // points; twenty land at 156, past 154, and kill.
                         ::testing::Values(FallCase{"TwelveClicksHurt", 12, 919},
                                           FallCase{"TwentyClicksKill", 20, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerLand, AShortDropDoesNoHarm) {
  // A four-click drop must set the falling flag yet leave her hit points full.
  PlayerWorld world(PitLane(4));
  GameItem& player = world.Spawn(0, 1, 1, 0);
  bool fell = false;
  TickUntil(world, InputForward, 400, [&] {
    fell = fell || (player.status & kItemFalling);
    return fell && !(player.status & kItemFalling);
  });
  ASSERT_TRUE(fell);
  EXPECT_EQ(player.pose.pos.y, 4 * kClickSize);
  EXPECT_EQ(player.hitPoints, kPlayerHitPoints);
}

// A steep slope down toward -x at (2, 2), its foot at (1, 2) one sector lower.
LevelDesc SlopeRoom() {
  LevelDesc level = OneRoom(5, 5, 0, -16);
  // The floor list makes sector (2, 2) a slope; the three cells at column 1 are its foot, one
  // sector (4 clicks) lower.
  CellOf(level, 0, 2, 2).floorIndex = AddFloorList(level, {0x8002, 0x0004});
  CellOf(level, 0, 1, 1).floor = 4;
  CellOf(level, 0, 1, 2).floor = 4;
  CellOf(level, 0, 1, 3).floor = 4;
  return level;
}

TEST(PlayerLand, ASteepSlopeMakesHerSlide) {
  PlayerWorld world(SlopeRoom());
  GameItem& player = world.Spawn(0, 2, 2, 0);
  const int32_t startX = player.pose.pos.x;
  // One tick is enough to start the slide and turn her to yaw -16384, facing -x.
  world.Tick(0);
  EXPECT_EQ(player.currentState, Slide);
  EXPECT_EQ(player.pose.yRot, -16384) << "turned downhill";
  EXPECT_EQ(playerInfo.moveAngle, -16384);
  EXPECT_EQ(lastSlideAngle, -16384);
  world.Tick(0, 5);
  EXPECT_LT(player.pose.pos.x, startX);
  // She must come to a stand within 200 ticks and end at the height of the slope's foot.
  int ticks = TickUntil(world, 0, 200, [&] { return player.currentState == Stand; });
  EXPECT_LT(ticks, 200);
  EXPECT_EQ(player.pose.pos.y, 4 * kClickSize) << "at the foot of the slope";
}

TEST(PlayerLand, FacingUphillSlidesBackward) {
  PlayerWorld world(SlopeRoom());
  // She faces +x, uphill, so she slides backward, keeps her yaw, and moves at the downhill angle.
  GameItem& player = world.Spawn(0, 2, 2, 16384);
  world.Tick(0);
  EXPECT_EQ(player.currentState, SlideBack);
  EXPECT_EQ(player.pose.yRot, 16384) << "her back to the downhill side";
  EXPECT_EQ(playerInfo.moveAngle, -16384);
}

// Each call builds a new world, and PlayerWorld resets the shared globals, so both runs start from
// the same state. The script's pairs are an input and a tick count, 181 ticks in all.
std::vector<Pose> Replay() {
  PlayerWorld world(StepLane());
  GameItem& player = world.Spawn(0, 1, 1, 0);
  const int32_t script[][2] = {
      {InputForward | InputWalk, 40}, {InputForward | InputWalk | InputLeft, 7}, {InputRight, 9},
      {InputForward, 60}, {0, 20}, {InputForward | InputRight, 15}, {InputBack | InputWalk, 30},
  };
  std::vector<Pose> trace;
  for (const auto& step : script) {
    for (int t = 0; t < step[1]; ++t) {
      world.Tick(step[0]);
      trace.push_back(player.pose);
    }
  }
  return trace;
}

TEST(PlayerLand, TheSameInputsGiveTheSamePositions) {
  const std::vector<Pose> first = Replay();
  const std::vector<Pose> second = Replay();
  ASSERT_EQ(first.size(), second.size());
  for (size_t t = 0; t < first.size(); ++t) {
    ASSERT_EQ(first[t], second[t]) << "tick " << t;
  }
  // This checks that equal traces do not come from her never moving.
  EXPECT_NE(first.front().pos, first.back().pos) << "the script moves her";
}

}  // namespace
}  // namespace skel::test

namespace skel::test {
namespace {

// blockClicks is how far the block at row 5 rises above the floor.
struct WallCase {
  const char* name;
  int8_t blockClicks;  // 0: the room's own wall
  bool smashes;
};

class PlayerRunIntoWall : public ::testing::TestWithParam<WallCase> {};

TEST_P(PlayerRunIntoWall, SmashesOnlyIntoAHighWall) {
  const WallCase& c = GetParam();
  LevelDesc level = OneRoom(3, 8);
  // A negative floor raises row 5 of the lane into a block that many clicks high.
  if (c.blockClicks != 0) CellOf(level, 0, 1, 5).floor = static_cast<int8_t>(-c.blockClicks);
  PlayerWorld world(level);
  GameItem& player = world.Spawn(0, 1, 1, 0);
  bool smashed = false;
  int32_t lastZ = -1;
  // She runs until z stops changing, or for at most 300 ticks.
  for (int t = 0; t < 300 && player.pose.pos.z != lastZ; ++t) {
    lastZ = player.pose.pos.z;
    world.Tick(InputForward);
    smashed = smashed || player.currentState == WallSmash;
  }
  EXPECT_EQ(smashed, c.smashes);
  // She must stop before the block's row, or before row 7 where the room ends.
  EXPECT_LT(player.pose.pos.z, (c.blockClicks != 0 ? 5 : 7) * kSectorSize);
}

// A three-click block smashes her like the room wall does. A two-click block stops her without a
// smash.
INSTANTIATE_TEST_SUITE_P(Walls, PlayerRunIntoWall,
                         ::testing::Values(WallCase{"RoomWall", 0, true}, WallCase{"ThreeClickBlock", 3, true},
                                           WallCase{"TwoClickBlock", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerLand, AWaterCurrentDragsHerAtItsStrength) {
  PlayerWorld world(OneRoom(6, 6, 0, -16));
  GameItem& player = world.Spawn(0, 2, 2, 0);
  player.pose.pos.y = -1000;  // swimming well clear of the floor
  // It is static so that the steering hook can return it without a capture.
  static Vec3 goal;
  // The goal is 1000 along x, 30 up and 10 back along z.
  goal = {player.pose.pos.x + 1000, player.pose.pos.y - 30, player.pose.pos.z - 10};
  playerHooks.computeSteeringTarget = [](Vec3* target, GameItem*) {
    *target = goal;
    return 1;
  };
  // Here the strength limits each axis: x moves 40 of its 1000, while z's 10 and y's 30 lie within
  // 40 and are covered in full.
  playerInfo.currentStrength = 40;
  const Vec3 start = player.pose.pos;
  CollisionProbe probe;
  probe.radius = 300;
  probe.badPos = kProbeBadPosAny;
  probe.badNeg = -400;
  probe.badCeiling = 400;
  probe.oldPos = start;
  PlayerWaterCurrent(&probe);
  EXPECT_EQ(player.pose.pos.x, start.x + 40);
  EXPECT_EQ(player.pose.pos.z, start.z - 10) << "the rest of the way within the strength";
  EXPECT_EQ(player.pose.pos.y, start.y - 30);
  EXPECT_EQ(playerInfo.currentStrength, 0) << "a trigger sets it again next tick";
  // The probe's old position follows her to where the current left her.
  EXPECT_EQ(probe.oldPos, player.pose.pos);
}

}  // namespace
}  // namespace skel::test
