// The player's control code on the generated levels: she stands at the
// start, runs and walks along her facing, stops, hops back, jumps and lands,
// jumps up to level 2's hall ledge, hangs and climbs onto it, dives into its
// pool and climbs out, and vaults onto the training level's steps, all with the levels' own animations.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "content/game.h"
#include "content/player_anims.h"
#include "level/level_loader.h"
#include "levelkit/level_writer.h"
#include "player/player.h"
#include "shell/input.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

struct FatalThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowFatal(const char* message) { throw FatalThrown(message); }

constexpr int32_t kForward = 1 << 0, kBack = 1 << 1, kJump = 1 << 4, kAction = 1 << 6, kWalkKey = 1 << 7;

class PlayerPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { Load(content::kPlayableLevel); }

  void Load(int number) {
    if (poolBase == nullptr) AcquirePool();
    SetFatalHandler(ThrowFatal);
    RegisterPlayerRoutines();
    levelkit::LevelDesc level;
    std::string error;
    // Level 2's play tests stand on the rooms of the first level 2.
    const char* sources = number == content::kPlayableLevel ? test::kFormerLevel2Sources : test::kLevelSources;
    ASSERT_TRUE(content::BuildLevel(sources, number, level, error)) << error;
    bytes_ = levelkit::WriteLevel(level);
    soundEnabled = 0;
    std::FILE* file = fmemopen(bytes_.data(), bytes_.size(), "rb");
    ASSERT_NE(file, nullptr);
    int loaded = 0;
    try {
      loaded = LoadLevelFromFile(file, "generated.qlv", number);
    } catch (const FatalThrown& e) {
      ADD_FAILURE() << "fatal: " << e.what();
    }
    std::fclose(file);
    soundEnabled = 1;
    ASSERT_EQ(loaded, 1) << messageBuffer;
    PreparePlayer();
    ASSERT_NE(PlayerItem, nullptr);
  }

  GameItem& player() { return *PlayerItem; }

  void Tick(int32_t input, int count) {
    for (int t = 0; t < count; ++t) {
      inputBits = input;
      PlayerControl();
    }
  }

  // Puts her facing +z at the centre of sector (i, j) of room 0.
  void PlaceInRoom0(int i, int j) {
    MoveItemToRoom(playerInfo.itemNumber, 0);
    player().pose.pos = {i * 1024 + 512, 0, j * 1024 + 512};
    player().pose.yRot = 0;
  }

  // Distance moved along her facing (+x at the start) since `from`.
  int32_t Ahead(const Vec3& from) { return player().pose.pos.x - from.x; }

 private:
  std::vector<uint8_t> bytes_;
};

TEST_F(PlayerPlayTest, StandsRunsAndStops) {
  EXPECT_EQ(player().anim, 11);
  EXPECT_EQ(player().currentState, content::kStand);
  Tick(0, 10);
  EXPECT_EQ(player().currentState, content::kStand);
  const Vec3 start = player().pose.pos;
  Tick(kForward, 20);
  EXPECT_EQ(player().currentState, content::kRun);
  EXPECT_GT(Ahead(start), 400);
  EXPECT_EQ(player().pose.pos.y, start.y);
  Tick(0, 30);
  EXPECT_EQ(player().currentState, content::kStand);
  const Vec3 stopped = player().pose.pos;
  Tick(0, 10);
  EXPECT_EQ(player().pose.pos.x, stopped.x) << "standing still moves her";
}

TEST_F(PlayerPlayTest, WalksSlowerThanSheRunsAndHopsBack) {
  const Vec3 start = player().pose.pos;
  Tick(kForward | kWalkKey, 20);
  EXPECT_EQ(player().currentState, content::kWalk);
  const int32_t walked = Ahead(start);
  EXPECT_GT(walked, 100);
  EXPECT_LT(walked, 400);
  Tick(0, 30);
  const Vec3 before = player().pose.pos;
  Tick(kBack, 2);
  EXPECT_EQ(player().currentState, content::kHopBack);
  Tick(0, 30);
  EXPECT_LT(Ahead(before), -100);
  EXPECT_EQ(player().currentState, content::kStand);
}

TEST_F(PlayerPlayTest, JumpsForwardAndLands) {
  Tick(0, 5);
  const Vec3 start = player().pose.pos;
  int32_t highest = start.y;
  bool airborne = false;
  for (int t = 0; t < 80; ++t) {
    Tick(t < 10 ? kJump | kForward : 0, 1);
    highest = std::min(highest, player().pose.pos.y);
    airborne |= (player().status & kItemFalling) != 0;
  }
  EXPECT_TRUE(airborne);
  EXPECT_LT(highest, start.y - 150) << "she never left the ground";
  EXPECT_EQ(player().pose.pos.y, start.y);
  EXPECT_EQ(player().status & kItemFalling, 0);
  EXPECT_GT(Ahead(start), 400);
  EXPECT_EQ(player().currentState, content::kStand);
}

TEST_F(PlayerPlayTest, JumpsUpToTheHallLedgeHangsAndClimbsOnIt) {
  // Two sectors short of the ledge (four clicks up, its face at z 5120), facing it.
  constexpr int16_t kHallRoom = 1;
  MoveItemToRoom(playerInfo.itemNumber, kHallRoom);
  player().pose.pos = {9728, 0, 4700};
  player().pose.yRot = 0;
  int ticks = 0;
  while (player().currentState != content::kHang && ticks++ < 120) Tick(kForward | kWalkKey | kAction, 1);
  ASSERT_EQ(player().currentState, content::kHang) << "no grab; state " << player().currentState;
  EXPECT_EQ(player().status & kItemFalling, 0);
  const int32_t hangY = player().pose.pos.y;
  Tick(kAction, 10);
  EXPECT_EQ(player().currentState, content::kHang);
  EXPECT_EQ(player().pose.pos.y, hangY);
  ticks = 0;
  while (player().currentState != content::kStand && ticks++ < 120) Tick(kForward | kAction, 1);
  ASSERT_EQ(player().currentState, content::kStand) << "no climb; state " << player().currentState;
  EXPECT_EQ(player().pose.pos.y, -1024);
  EXPECT_GT(player().pose.pos.z, 5120);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
}

// Level 2's demo played through the player code from its recorded start:
// she leaves the entrance court and ends standing, unhurt, in the hall.
TEST_F(PlayerPlayTest, DemoRunsIntoTheHall) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(test::kFormerLevel2Sources, content::kPlayableLevel, level, error)) << error;
  auto word = [&](size_t n) {
    int32_t w = 0;
    std::memcpy(&w, level.demo.data() + 4 * n, 4);
    return w;
  };
  ASSERT_GT(level.demo.size(), 8u * 4);
  ASSERT_LE(level.demo.size(), 36000u);
  EXPECT_EQ(player().pose.pos.x, word(0));
  EXPECT_EQ(player().pose.pos.z, word(2));
  EXPECT_EQ(player().pose.yRot, word(4));
  size_t n = 7;
  for (; n < level.demo.size() / 4 && word(n) != -1; ++n) Tick(word(n), 1);
  EXPECT_EQ(n + 1, level.demo.size() / 4) << "the recording ends with -1";
  Tick(0, 30);
  EXPECT_EQ(player().room, 1) << "not in the hall";
  EXPECT_EQ(player().currentState, content::kStand);
  EXPECT_EQ(player().hitPoints, kPlayerHitPoints);
}

// The training level's first steps: two clicks up at row 4, three more at
// row 6. Walking into each with Action held vaults onto it, the climb's end
// moving her onto the top.
TEST_F(PlayerPlayTest, VaultsOntoTwoAndThreeClickSteps) {
  struct Case {
    int j;           // sector row in front of the step
    int32_t floor;   // her floor there
    int32_t height;  // of the step's top
  };
  for (const Case& c : {Case{3, 0, 512}, Case{5, -512, 1280}}) {
    SCOPED_TRACE("step up to " + std::to_string(c.height));
    Load(content::kTrainingLevel);
    PlaceInRoom0(5, c.j);
    player().pose.pos.y = c.floor;
    bool climbed = false;
    for (int t = 0; t < 150 && !(climbed && player().currentState == content::kStand); ++t) {
      Tick(kForward | kWalkKey | kAction, 1);
      climbed |= player().currentState == content::kClimbUp;
    }
    EXPECT_TRUE(climbed);
    EXPECT_EQ(player().currentState, content::kStand);
    EXPECT_EQ(player().pose.pos.y, -c.height);
    EXPECT_GT(player().pose.pos.z, (c.j + 1) * 1024);
    EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
  }
}

// Level 2's pool: running off its edge she dives in, swims up to the
// surface, paddles to the far side and climbs out onto the floor.
TEST_F(PlayerPlayTest, DivesIntoThePoolSurfacesAndClimbsOut) {
  constexpr int16_t kPoolHallRoom = 6;
  MoveItemToRoom(playerInfo.itemNumber, kPoolHallRoom);
  player().pose.pos = {9 * 1024 + 512, 0, -2 * 1024 + 512};
  player().pose.yRot = -32768;  // toward the pool (-z)
  int ticks = 0;
  while (playerInfo.waterStatus != kWaterStatusUnder && ticks++ < 100) Tick(kForward, 1);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusUnder) << "never reached the water";
  EXPECT_EQ(player().currentState, content::kDive);
  ticks = 0;
  while (playerInfo.waterStatus != kWaterStatusSurface && ticks++ < 300) Tick(kBack | kJump, 1);
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusSurface) << "never surfaced; state " << player().currentState;
  EXPECT_TRUE(player().currentState == content::kSurfaceIdle || player().currentState == content::kSurfaceBack)
      << player().currentState;
  ticks = 0;
  while (player().currentState != content::kClimbOutOfWater && ticks++ < 300) Tick(kForward | kAction, 1);
  ASSERT_EQ(player().currentState, content::kClimbOutOfWater) << "no climb out; z " << player().pose.pos.z;
  ticks = 0;
  while (player().currentState != content::kStand && ticks++ < 100) Tick(0, 1);
  EXPECT_EQ(player().currentState, content::kStand);
  EXPECT_EQ(playerInfo.waterStatus, kWaterStatusLand);
  EXPECT_EQ(player().pose.pos.y, 0);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
}

}  // namespace
}  // namespace skel::test
