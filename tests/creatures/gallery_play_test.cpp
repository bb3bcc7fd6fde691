// Every creature of the generated gallery level under its own code, with
// the subsystems connected as the game connects them: the player steps onto
// the floor in front of its alcove, which wakes it; it comes out and hurts
// her. Loaded again, she draws her shotgun as it wakes and fires until it dies,
// and its death animation plays out until the creature code lets it go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gallery.h"
#include "creatures/creature_slots.h"
#include "items/objects.h"
#include "level/level_loader.h"
#include "levelkit/level_writer.h"
#include "player/player.h"
#include "shell/input.h"
#include "shell/loop/game_loop.h"
#include "shell/loop/subsystems.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "sound/sample_bank.h"

namespace skel::test {
namespace {

struct FatalThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowFatal(const char* message) { throw FatalThrown(message); }

struct GalleryCase {
  const char* name;
  int16_t type;
  int16_t deathState;
};

const GalleryCase kCases[] = {
    {"wolf", Wolf, 11},   {"bear", Bear, 9},        {"lion", Lion, 5},     {"lioness", Lioness, 5},
    {"panther", Panther, 5}, {"rat", Rat, 5},        {"crocodile", Crocodile, 7}, {"raptor", Raptor, 5},
    {"tyrant", Tyrant, 5},
};

const std::vector<uint8_t>& GalleryBytes() {
  static const std::vector<uint8_t> bytes = [] {
    levelkit::LevelDesc level;
    std::string error;
    if (!content::BuildGalleryLevel(level, error)) throw std::runtime_error(error);
    return levelkit::WriteLevel(level);
  }();
  return bytes;
}

int32_t Distance2(const Vec3& a, const Vec3& b) {
  const int64_t dx = a.x - b.x, dz = a.z - b.z;
  return static_cast<int32_t>(std::min<int64_t>(dx * dx + dz * dz, INT32_MAX));
}

class GalleryPlayTest : public ::testing::TestWithParam<GalleryCase> {
 protected:
  // Loads the gallery and puts her on the trigger in front of the creature's
  // alcove, facing it; returns the creature's item number.
  int16_t LoadFacing(int16_t type) {
    if (poolBase == nullptr) AcquirePool();
    SetFatalHandler(ThrowFatal);
    ConnectSubsystems();
    bytes_ = GalleryBytes();
    soundEnabled = 0;
    std::FILE* file = fmemopen(bytes_.data(), bytes_.size(), "rb");
    EXPECT_NE(file, nullptr);
    int loaded = 0;
    try {
      loaded = LoadLevelFromFile(file, "gallery.qlv", kNewGameLevel);
    } catch (const FatalThrown& e) {
      ADD_FAILURE() << "fatal: " << e.what();
    }
    std::fclose(file);
    soundEnabled = 1;
    EXPECT_EQ(loaded, 1) << messageBuffer;
    InitialiseCreatureSlots();
    PreparePlayer();
    SeedControlRandom(1);
    SeedEffectRandom(1);
    int16_t creature = kNone;
    for (int16_t i = 0; i < levelItemCount; ++i) {
      if (items[i].objectType == type) creature = i;
    }
    if (creature == kNone || PlayerItem == nullptr) return kNone;
    MoveItemToRoom(playerInfo.itemNumber, items[creature].room);
    PlayerItem->pose.pos = {items[creature].pose.pos.x, 0, content::kGalleryHallNorth * 1024 + 512};
    PlayerItem->pose.yRot = 0;
    return creature;
  }

  // One logic tick of the game with this input.
  static void Tick(int32_t input) {
    RunActiveControls();
    inputBits = input;
    PlayerControl();
  }

 private:
  std::vector<uint8_t> bytes_;
};

TEST_P(GalleryPlayTest, WakesComesAndHurtsHer) {
  const GalleryCase& c = GetParam();
  const int16_t n = LoadFacing(c.type);
  ASSERT_NE(n, kNone) << "no " << c.name << " in the gallery";
  GameItem& creature = items[n];
  EXPECT_EQ(creature.data, nullptr) << "awake before she came";
  const Vec3 start = creature.pose.pos;
  const int16_t startState = creature.currentState;
  bool woke = false, changedState = false;
  int32_t moved = 0;
  for (int t = 0; t < 900 && PlayerItem->hitPoints == 1000; ++t) {
    Tick(0);
    woke |= creature.data != nullptr;
    changedState |= creature.currentState != startState;
    moved = std::max(moved, Distance2(creature.pose.pos, start));
  }
  EXPECT_TRUE(woke) << "the floor in front of the alcove did not wake it";
  EXPECT_TRUE(changedState);
  EXPECT_GT(moved, 256 * 256) << "it never left its place";
  EXPECT_LT(PlayerItem->hitPoints, 1000) << "it never hurt her";
}

TEST_P(GalleryPlayTest, DiesWhenShot) {
  const GalleryCase& c = GetParam();
  const int16_t n = LoadFacing(c.type);
  ASSERT_NE(n, kNone) << "no " << c.name << " in the gallery";
  GameItem& creature = items[n];
  playerInfo.shotgun.ammo = 500;
  playerInfo.requestGunType = kGunTypeShotgun;
  Tick(InputDraw);
  bool died = false;
  for (int t = 0; t < 900 && creature.hitPoints > 0 && PlayerItem->hitPoints > 0; ++t) Tick(InputAction);
  EXPECT_LE(creature.hitPoints, 0) << "she never brought it down (she has " << PlayerItem->hitPoints << ")";
  EXPECT_GT(PlayerItem->hitPoints, 0) << "it killed her first";
  for (int t = 0; t < 300 && creature.data != nullptr; ++t) {
    Tick(0);
    died |= creature.currentState == c.deathState;
  }
  EXPECT_TRUE(died) << "it never played its death";
  EXPECT_EQ(creature.data, nullptr) << "the dead creature keeps its AI slot";
}

INSTANTIATE_TEST_SUITE_P(EveryCreature, GalleryPlayTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skel::test
