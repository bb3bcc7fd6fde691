// Level 2's wolf under the wolf code: set up lying on frame 96 and switched
// on by the crypt's floor trigger under her, it wakes with her in its zone,
// runs to her and goes for a bite, and when killed it plays a death
// animation that ends by letting the creature go.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "content/game.h"
#include "creatures/creature_slots.h"
#include "creatures/creatures.h"
#include "items/objects.h"
#include "level/level_loader.h"
#include "levelkit/level_writer.h"
#include "player/player.h"
#include "shell/input.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "sound/sample_bank.h"
#include "world/floor.h"
#include "world/triggers.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

struct FatalThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowFatal(const char* message) { throw FatalThrown(message); }

int32_t Distance2(const Vec3& a, const Vec3& b) {
  const int64_t dx = a.x - b.x, dz = a.z - b.z;
  return static_cast<int32_t>(std::min<int64_t>(dx * dx + dz * dz, INT32_MAX));
}

TEST(WolfPlayTest, WakesComesBitesAndDies) {
  if (poolBase == nullptr) AcquirePool();
  SetFatalHandler(ThrowFatal);
  RegisterPlayerRoutines();
  RegisterCreatureRoutines();
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(test::kFormerLevel2Sources, content::kPlayableLevel, level, error)) << error;
  std::vector<uint8_t> bytes = levelkit::WriteLevel(level);
  soundEnabled = 0;
  std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  ASSERT_NE(file, nullptr);
  int loaded = 0;
  try {
    loaded = LoadLevelFromFile(file, "level2.qlv", content::kPlayableLevel);
  } catch (const FatalThrown& e) {
    ADD_FAILURE() << "fatal: " << e.what();
  }
  std::fclose(file);
  soundEnabled = 1;
  ASSERT_EQ(loaded, 1) << messageBuffer;
  InitialiseCreatureSlots();
  PreparePlayer();
  // The same run whichever tests ran before: the wolf's moods draw on the generator.
  SeedControlRandom(1);
  SeedEffectRandom(1);
  ASSERT_NE(PlayerItem, nullptr);
  int16_t wolfNumber = kNone;
  for (int16_t i = 0; i < levelItemCount; ++i) {
    if (items[i].objectType == Wolf) wolfNumber = i;
  }
  ASSERT_NE(wolfNumber, kNone);
  GameItem& wolf = items[wolfNumber];
  EXPECT_EQ(wolf.frame, 96);
  EXPECT_EQ(wolf.currentState, kWolfLying);

  // The player stands in the crypt, beyond the door of the wolf's chamber.
  constexpr int16_t kCryptRoom = 3;
  MoveItemToRoom(playerInfo.itemNumber, kCryptRoom);
  PlayerItem->pose.pos = {24064, 1536, 512};
  // Her floor's trigger switches the wolf on, and the creature code takes it.
  unpauseBaddieHook = UnpauseBaddie;
  int16_t room = kCryptRoom;
  const FloorCell* cell = FindFloorCell(24064, 1536, 512, &room);
  GetHeight(cell, 24064, 1536, 512);
  ASSERT_NE(lastTriggerData, nullptr) << "no trigger under her";
  EXPECT_EQ(wolf.data, nullptr);
  ProcessTriggers(lastTriggerData, 0);
  EXPECT_NE(wolf.data, nullptr) << "the trigger did not wake the wolf's creature code";
  bool woke = false, ran = false;
  int32_t nearest = Distance2(wolf.pose.pos, PlayerItem->pose.pos);
  for (int t = 0; t < 600 && wolf.currentState != kWolfBite; ++t) {
    WolfTick(wolfNumber);
    inputBits = 0;
    PlayerControl();
    woke |= wolf.currentState != kWolfLying;
    ran |= wolf.currentState == kWolfRun;
    nearest = std::min(nearest, Distance2(wolf.pose.pos, PlayerItem->pose.pos));
  }
  EXPECT_TRUE(woke);
  EXPECT_TRUE(ran);
  EXPECT_LT(nearest, 1024 * 1024);
  EXPECT_EQ(wolf.currentState, kWolfBite) << "never went for her";

  // Killed: a death animation (+20..+22) whose end deactivates the wolf,
  // after which the creature code lets it go (its AI data is released).
  wolf.hitPoints = 0;
  bool died = false;
  for (int t = 0; t < 100 && wolf.data != nullptr; ++t) {
    WolfTick(wolfNumber);
    died |= wolf.currentState == kWolfDeath;
  }
  EXPECT_TRUE(died);
  EXPECT_EQ(wolf.data, nullptr) << "the dead wolf keeps its AI slot";
  EXPECT_EQ(GetItemStatus(wolf), kStatusDeactivated);
}

}  // namespace
}  // namespace skel::test
