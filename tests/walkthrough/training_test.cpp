// The training level's walkthrough (training.txt) played in process, started
// as the game starts: the title ring's photograph opens the training level,
// the course is run to its end, and the game goes back to the title without
// a statistics screen. The statistics the game keeps for the level show both
// medi packs picked up, nothing killed and no secret (the level has none).
// The replay of the same script by skeltool checks its state log and frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "frontend/savegame.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "shell/keys.h"
#include "shell/memory.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "shell/show_frame.h"
#include "sound/sample_bank.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

struct FatalThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowFatal(const char* message) { throw FatalThrown(message); }

TEST(TrainingWalkthrough, ThePhotographLeadsThroughTheCourseAndBackToTheTitle) {
  const std::filesystem::path dir = TestScratchDir();
  std::filesystem::create_directory_symlink(SKEL_DATA_DIR, dir / "data");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  setenv("SKEL_VIDEO", "headless", 1);
  setenv("SKEL_AUDIO", "headless", 1);
  setenv("SKEL_SCRIPT", SKEL_SOURCE_DIR "/tests/walkthrough/training.txt", 1);
  unsetenv("SKEL_SEED");
  unsetenv("SKEL_CAPTURE");
  SetFatalHandler(ThrowFatal);

  int32_t chosen = 0, after = 0;
  try {
    // What the game does before its first title.
    tickAccumulator = 0;  // a fresh program, as the replay runs it
    demoLevel = 1;
    soundEnabled = 1;
    hiResFlag = 0;
    StartupSystem();
    ResetFrameClock();
    ResetKeyLayouts();
    ResetAllStartRecords();
    ScanSaveSlots();
    ReadSettings();
    hiResFlag = -1;
    if (poolBase == nullptr) AcquirePool();
    titleLoaded = 0;
    chosen = RunTitle();
    after = DispatchRequest(chosen);
  } catch (const FatalThrown& e) {
    ADD_FAILURE() << "fatal: " << e.what();
  }
  EXPECT_EQ(chosen, REQUEST_START_LEVEL | kTrainingLevel) << "the photograph was not chosen";
  EXPECT_EQ(currentLevel, kTrainingLevel);
  EXPECT_EQ(levelComplete, 1) << "the course was not finished";
  EXPECT_EQ(after, REQUEST_EXIT_TO_TITLE) << "the training level goes back to the title, no statistics";
  EXPECT_EQ(savedGame.pickups, 2) << "the large medi pack in the yard and the small one by the lever";
  EXPECT_EQ(savedGame.kills, 0u);
  EXPECT_EQ(savedGame.secrets, 0);
  // About a minute and a half of play.
  EXPECT_GT(savedGame.timer, 80u * 30);
  EXPECT_LT(savedGame.timer, 100u * 30);

  StopPlatform();
  unsetenv("SKEL_SCRIPT");
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel::test
