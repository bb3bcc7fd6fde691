// Finishing level 2 on the headless host: the statistics screen waits for
// select, the next level's start record is written, and the game goes back to
// the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_loop.h"
#include "game/saved_game.h"
#include "game/subsystems.h"
#include "headless_platform.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "shell/timer.h"
#include "support/scratch.h"

namespace skel {
namespace {

TEST(LevelStatisticsScreen, FinishingLevelTwoReturnsToTheTitle) {
  const std::filesystem::path dir = test::ScratchDir("statistics");
  // Enter held from before the screen opens (it must be let go first), then
  // pressed again to leave.
  test::StartHeadlessPlatform(dir, "0 1c\n30 9c\n100 1c\n110 9c\n");
  hiResFlag = 0;

  savedGame = SavedGame{};
  savedGame.timer = 3723 * 30;
  savedGame.secrets = 0x5;
  playerInfo = PlayerInfo{};
  playerInfo.gunType = 1;
  EXPECT_EQ(LevelComplete(2), REQUEST_EXIT_TO_TITLE);
  const int32_t ticks = ReadTickCount();
  EXPECT_GE(ticks, 100) << "left only on the second press";
  EXPECT_LT(ticks, 200);
  EXPECT_EQ(savedGame.currentLevel, 3);
  EXPECT_EQ(savedGame.start[3].gunType, 1);
  EXPECT_TRUE(savedGame.start[3].flags & kStartAvailable);
  EXPECT_EQ(savedGame.secrets, 0) << "counting the secrets empties the set";
  EXPECT_FALSE(forcedScreenMode) << "the user's mode is back";

  test::StopHeadlessPlatform(dir);
  savedGame = SavedGame{};
}

}  // namespace
}  // namespace skel
