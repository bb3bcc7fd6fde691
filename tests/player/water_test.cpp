// The player in water: falling into a water room switches to swimming, air
// runs down and refills, drowning kills, and leaving the water.
#include <gtest/gtest.h>

#include "player/player_fixture.h"
#include "shell/input.h"

namespace skel::test {
namespace {

// Room 0 (dry, floor 0) over room 1 (water from 0 down to 8 clicks), open
// to each other at sector (2, 2).
LevelDesc PoolUnderFloor() {
  LevelDesc level;
  // Both rooms are built with the same first four arguments, and the links below join cell (2, 2)
  // of one to cell (2, 2) of the other.
  level.rooms.push_back(MakeRoom(0, 0, 5, 5, 0, -8));
  level.rooms.push_back(MakeRoom(0, 0, 5, 5, 8, 0));
  level.rooms[1].flags = kRoomWater;
  // The opening is linked from both sides: roomBelow on the dry cell lets a fall pass down into
  // the pool, and roomAbove on the water cell lets a swimmer rise back into room 0.
  CellOf(level, 0, 2, 2).roomBelow = 1;
  CellOf(level, 1, 2, 2).roomAbove = 0;
  return level;
}

// Drops her from 300 above the opening in the forward fall.
GameItem& DropIntoPool(PlayerWorld& world) {
  // Spawned in the dry room right over the opening. The target state is set to the same fall state
  // so the state machine has no change queued, and the falling flag hands her to the fall code on
  // the next tick.
  GameItem& player = world.Spawn(0, 2, 2, 0);
  player.pose.pos.y = -300;
  SetPlayerAnim(&player, 34, 492, JumpForward);
  player.targetState = JumpForward;
  player.status |= kItemFalling;
  return player;
}

TEST(PlayerWater, FallingIntoWaterSwitchesToSwimming) {
  PlayerWorld world(PoolUnderFloor());
  GameItem& player = DropIntoPool(world);
  // The 100-tick cap turns a fall that never reaches the water into a failed ASSERT rather than an
  // endless loop.
  int ticks = 0;
  while (playerInfo.waterStatus == kWaterStatusLand && ticks < 100) {
    world.Tick(0);
    ++ticks;
  }
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusUnder);
  EXPECT_EQ(player.room, 1);
  EXPECT_EQ(player.anim, 112);
  EXPECT_EQ(player.currentState, Dive);
  EXPECT_EQ(player.targetState, Swim);
  EXPECT_EQ(player.pose.xRot, -8190);
  EXPECT_FALSE(player.status & kItemFalling);
  EXPECT_EQ(playerInfo.air, kPlayerMaxAir - 1) << "the entering tick already breathes water";
}

// One row per way of entering the water. For both dives the swim speed comes out at exactly twice
// the fall speed (51 to 102, 90 to 180), while the plain forward fall ends lower, going from 51 to
// 76.
struct EntryCase {
  const char* name;
  int16_t anim;
  int16_t frame;
  int16_t state;
  int16_t fallSpeed;  // just before the entering tick
  int16_t swimSpeed;  // after it
  int16_t xRot;
};

class PlayerWaterEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PlayerWaterEntry, KeepsADivesPoseAndSpeed) {
  const EntryCase& c = GetParam();
  PlayerWorld world(PoolUnderFloor());
  // She is spawned in the water room itself at y 200, so this single tick is the one that detects
  // the water.
  GameItem& player = world.Spawn(1, 2, 2, 0);
  // Just below the water line, still counted as on land and in the air.
  playerInfo.waterStatus = kWaterStatusLand;
  player.pose.pos.y = 200;
  SetPlayerAnim(&player, c.anim, c.frame, c.state);
  player.targetState = c.state;
  player.status |= kItemFalling;
  player.verticalSpeed = c.fallSpeed;
  world.Tick(0);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusUnder);
  EXPECT_EQ(player.verticalSpeed, c.swimSpeed);
  EXPECT_EQ(player.pose.xRot, c.xRot);
}

// The lambda names each instance after its name field, so a failure reports SwanDiveDoubles and
// not an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerWaterEntry,
    ::testing::Values(EntryCase{"SwanDiveDoubles", 140, 3600, JumpDive, 51, 102, -8190},
                      EntryCase{"SteepDiveDoubles", 141, 3620, JumpDiveFall, 90, 180, -15470},
                      EntryCase{"FallHalvesAgain", 34, 492, JumpForward, 51, 76, -8190}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerWater, AirRunsDownAndDrowningKills) {
  PlayerWorld world(PoolUnderFloor());
  GameItem& player = DropIntoPool(world);
  while (playerInfo.waterStatus == kWaterStatusLand) world.Tick(0);
  // Taken after the entering tick, which has already used one unit of air.
  const int16_t air = playerInfo.air;
  world.Tick(0, 100);
  EXPECT_EQ(playerInfo.air, air - 100);
  EXPECT_EQ(player.hitPoints, kPlayerHitPoints);

  // Zeroed directly rather than waiting out the whole supply. From here air stops at -1 and each
  // tick costs 5 hit points instead.
  playerInfo.air = 0;
  world.Tick(0);
  EXPECT_EQ(playerInfo.air, -1);
  EXPECT_EQ(player.hitPoints, kPlayerHitPoints - 5);
  world.Tick(0, 10);
  EXPECT_EQ(player.hitPoints, kPlayerHitPoints - 55) << "5 points a tick without air";
  EXPECT_EQ(playerInfo.air, -1);

  // Once she is dead, hit points settle at -1 rather than going on falling by 5, and the state is
  // the water death.
  world.Tick(0, 200);
  EXPECT_EQ(player.hitPoints, -1);
  EXPECT_GT(playerInfo.deathCount, 0);
  EXPECT_EQ(player.currentState, WaterDeath);
}

// A player already at zero hit points uses no air on her tick: air stays at 700. Instead her hit
// points go to -1 and the death count goes to exactly 1.
TEST(PlayerWater, ADeadPlayersAirStopsFalling) {
  PlayerWorld world(PoolUnderFloor());
  GameItem& player = world.Spawn(1, 2, 3, 0);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusUnder) << "a level start in water";
  EXPECT_EQ(player.currentState, WaterIdle);
  EXPECT_EQ(player.anim, 108);
  SetPlayerAnim(&player, 112, 1895, Dive);
  player.hitPoints = 0;
  playerInfo.air = 700;
  world.Tick(0);
  EXPECT_EQ(playerInfo.air, 700);
  EXPECT_EQ(player.hitPoints, -1);
  EXPECT_EQ(playerInfo.deathCount, 1);
}

// Just under the opening of the pool, about to come up.
GameItem& BelowTheSurface(PlayerWorld& world) {
  GameItem& player = world.Spawn(1, 2, 2, 0);
  player.pose.pos.y = -10;
  return player;
}

TEST(PlayerWater, SurfacingPutsHerOneUnitBelowTheSurface) {
  PlayerWorld world(PoolUnderFloor());
  GameItem& player = BelowTheSurface(world);
  // Two ticks of Jump bring her up. She ends at y 1 with no vertical speed, and the breath sound
  // is played.
  world.Tick(InputJump, 2);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusSurface);
  EXPECT_EQ(player.anim, 114);
  EXPECT_EQ(player.currentState, SurfaceIdle);
  EXPECT_EQ(player.pose.pos.y, 1);
  EXPECT_EQ(player.verticalSpeed, 0);
  EXPECT_EQ(playerInfo.diveTimer, 12) << "set to 11, and Jump held counts on";
  EXPECT_NE(std::find(soundsPlayed.begin(), soundsPlayed.end(), 36), soundsPlayed.end()) << "a breath";

  // Jump held through surfacing does not dive until it is let go.
  world.Tick(InputJump, 20);
  EXPECT_EQ(playerInfo.waterStatus, kWaterStatusSurface);
  world.Tick(0);
  // After the release, nine held ticks are not enough. The tenth tick dives with anim 119, so a
  // dive needs a fresh press of Jump held for ten ticks.
  world.Tick(InputJump, 9);
  EXPECT_EQ(playerInfo.waterStatus, kWaterStatusSurface);
  world.Tick(InputJump);
  EXPECT_EQ(playerInfo.waterStatus, kWaterStatusUnder) << "ten ticks of Jump dive";
  EXPECT_EQ(player.anim, 119);
}

TEST(PlayerWater, ClimbsOutOntoTheEdgeOfThePool) {
  PlayerWorld world(PoolUnderFloor());
  GameItem& player = BelowTheSurface(world);
  // Sector 2 of room 0 at offset 1000, close to the sector's far side in z. The expected z after
  // the climb is measured from this start.
  player.pose.pos.z = At(0, 2, 1000);  // at the pool's far edge, facing it
  world.Tick(0, 2);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusSurface);
  // Forward alone keeps her in the water; the climb happens only on the Action tick.
  world.Tick(InputForward);
  EXPECT_EQ(playerInfo.waterStatus, kWaterStatusSurface) << "only with Action";
  world.Tick(InputAction);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusLand);
  EXPECT_EQ(player.currentState, ClimbOutOfWater);
  EXPECT_EQ(player.anim, 111);
  EXPECT_EQ(player.targetState, Stand);
  // The climb moves her on in z, snaps her yaw to 0, marks the guns busy and puts her back in the
  // dry room 0.
  EXPECT_EQ(player.pose.pos.z, 2 * kSectorSize + 1124) << "100 onto the next square";
  EXPECT_EQ(player.pose.pos.y, -5) << "the ledge at the water line, less 695";
  EXPECT_EQ(player.pose.yRot, 0);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusBusy);
  EXPECT_EQ(player.room, 0);
}

TEST(PlayerWater, TheSurfaceRefillsAir) {
  PlayerWorld world(PoolUnderFloor());
  BelowTheSurface(world);
  world.Tick(0, 2);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusSurface);
  // Two surface ticks raise air from 25 below the maximum to 5 below, so the refill is 10 a tick.
  // A third tick would overshoot by 5 and is clamped at kPlayerMaxAir.
  playerInfo.air = kPlayerMaxAir - 25;
  world.Tick(0, 2);
  EXPECT_EQ(playerInfo.air, kPlayerMaxAir - 5);
  world.Tick(0);
  EXPECT_EQ(playerInfo.air, kPlayerMaxAir) << "capped";
}

TEST(PlayerWater, LeavingTheWaterWithoutASurfaceFallsForward) {
  PlayerWorld world(PoolUnderFloor());
  // Placed in the dry room at sector (1, 1), away from the opening at (2, 2).
  GameItem& player = world.Spawn(0, 1, 1, 0);
  // Under water in a dry room far from any surface: a drained pool.
  playerInfo.waterStatus = kWaterStatusUnder;
  SetPlayerAnim(&player, 86, 1300, Swim);
  player.pose.pos.y = -1000;
  player.verticalSpeed = 103;
  // One tick in a room with no water drops her back to land in the forward fall. Her forward speed
  // is 103 / 4 = 25.75, truncated to 25.
  world.Tick(0);
  EXPECT_EQ(playerInfo.waterStatus, kWaterStatusLand);
  EXPECT_EQ(player.currentState, JumpForward);
  EXPECT_TRUE(player.status & kItemFalling);
  EXPECT_EQ(player.speed, 25) << "a quarter of the swim speed, truncated";
  EXPECT_EQ(player.verticalSpeed, 6) << "falling from rest";
}

}  // namespace
}  // namespace skel::test
