// Finishing level 2 on the headless host: the statistics screen waits for
// select, the next level's start record is written, and the game goes back to
// the title.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/loop/game_loop.h"
#include "shell/loop/pending.h"
#include "shell/loop/saved_game.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "shell/timer.h"
#include "temp_dir.h"

namespace skel {
namespace {

TEST(LevelStatisticsScreen, FinishingLevelTwoReturnsToTheTitle) {
  const std::filesystem::path dir = test::ScratchDir("statistics");
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "script.txt").string();
  FILE* file = std::fopen(script.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // Enter held from before the screen opens (it must be let go first), then
  // pressed again to leave.
  std::fputs("0 1c\n30 9c\n100 1c\n110 9c\n", file);
  std::fclose(file);
  setenv("SKEL_VIDEO", "headless", 1);
  setenv("SKEL_AUDIO", "none", 1);
  setenv("SKEL_SCRIPT", script.c_str(), 1);
  screen.width = 320;
  screen.height = 200;
  StartPlatform(screen, kPlatformNoSound);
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

  StopPlatform();
  unsetenv("SKEL_SCRIPT");
  std::filesystem::remove_all(dir);
  savedGame = SavedGame{};
}

}  // namespace
}  // namespace skel
