// The modders' worked example in play: standing before the lever she pulls
// it, and the door it names opens and stays open; pulled again, it shuts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_loop.h"
#include "items/effects.h"
#include "items/objects.h"
#include "levelkit/level_writer.h"
#include "levelsrc/level_source.h"
#include "player/player.h"
#include "shell/input.h"
#include "shell/memory.h"
#include "support/play_level.h"

namespace skel::test {
namespace {

int16_t FirstOfType(int16_t type) {
  for (int16_t i = 0; i < levelItemCount; ++i) {
    if (items[i].objectType == type) return i;
  }
  return kNone;
}

void Tick(int32_t input, int count) {
  for (int t = 0; t < count; ++t) {
    RunActiveControls();
    inputBits = input;
    PlayerControl();
  }
}

TEST(WorkedExample, TheLeverOpensTheDoorAndShutsIt) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(levelsrc::BuildLevelSource(SKEL_SOURCE_DIR "/content/examples/two_rooms.toml", level, error)) << error;
  std::vector<uint8_t> bytes = levelkit::WriteLevel(level);
  ASSERT_TRUE(LoadLevelForPlay(bytes, "two_rooms.qlv", 1));
  const int16_t lever = FirstOfType(WallSwitch), door = FirstOfType(Door1), player = FirstOfType(Player);
  ASSERT_NE(lever, kNone);
  ASSERT_NE(door, kNone);
  ASSERT_NE(player, kNone);

  // Between the lever and its wall, facing the wall as the lever does.
  Vec3 at = items[lever].pose.pos;
  at.z += 400;
  ASSERT_TRUE(StartPlayAt(player, at, items[lever].pose.yRot, items[player].room));

  Tick(0, 5);
  EXPECT_EQ(items[door].currentState, 0) << "the door is open before the lever is pulled";
  Tick(InputAction, 5);
  Tick(0, 150);
  EXPECT_EQ(items[lever].currentState, 1) << "the lever was not pulled";
  EXPECT_EQ(items[door].currentState, 1) << "the pulled lever did not open the door";
  Tick(0, 60);
  EXPECT_EQ(items[door].currentState, 1) << "the door did not stay open";

  Tick(InputAction, 5);
  Tick(0, 150);
  EXPECT_EQ(items[lever].currentState, 0) << "the lever was not pushed back";
  EXPECT_EQ(items[door].currentState, 0) << "the lever pushed back did not shut the door";
}

}  // namespace
}  // namespace skel::test
