// Cut scene 16 of the sample game played headless from the generated data:
// it runs its whole camera track from the origin the game gives it, its
// actors walk their key frames, and the inventory key cuts it short.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "camera/camera.h"
#include "game/game_loop.h"
#include "game/subsystems.h"
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "shell/keys.h"
#include "shell/memory.h"
#include "shell/show_frame.h"
#include "shell/timer.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

constexpr int kScene = 16;
constexpr int kSceneFrames = 300;

struct FatalThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowFatal(const char* message) { throw FatalThrown(message); }

// Runs the scene in a run folder whose data is the generated game, with the
// given input script; the folder and the working directory are put back.
class CutsceneRun : public ::testing::Test {
 protected:
  int32_t Play(const char* script) {
    dir_ = TestScratchDir();
    std::filesystem::create_directory_symlink(SKEL_DATA_DIR, dir_ / "data");
    std::ofstream(dir_ / "script.txt") << script;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    setenv("SKEL_VIDEO", "headless", 1);
    setenv("SKEL_AUDIO", "headless", 1);
    setenv("SKEL_SCRIPT", (dir_ / "script.txt").c_str(), 1);
    SetFatalHandler(ThrowFatal);
    int32_t request = 0;
    try {
      // The game's start, then the scene as the level sequence would ask.
      hiResFlag = 0;
      StartupSystem();
      ResetFrameClock();
      ResetKeyLayouts();
      hiResFlag = -1;
      if (poolBase == nullptr) AcquirePool();
      request = StartCutscene(kScene);
    } catch (const FatalThrown& e) {
      ADD_FAILURE() << "fatal: " << e.what();
    }
    return request;
  }
  void TearDown() override {
    if (dir_.empty()) return;
    StopPlatform();
    unsetenv("SKEL_SCRIPT");
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  static int16_t FirstOfType(int16_t type) {
    for (int16_t i = 0; i < levelItemCount; ++i) {
      if (items[i].objectType == type) return i;
    }
    return kNone;
  }
  std::filesystem::path dir_, previous_;
};

TEST_F(CutsceneRun, PlaysItsTrackToTheEnd) {
  EXPECT_EQ(Play(""), REQUEST_LEVEL_COMPLETE | kScene);
  EXPECT_EQ(cinematicFrameCount, kSceneFrames);
  EXPECT_EQ(camera.cinematicFrame, kSceneFrames) << "the scene ended before its last frame";
  // One logic tick a frame, two timer ticks a logic tick (the first call is
  // handed two ticks before any is counted).
  EXPECT_GE(ReadTickCount(), 2 * kSceneFrames - 4);
  EXPECT_EQ(levelComplete, 1);

  // The origin: the lead actor's height, the scene's own place and heading.
  EXPECT_EQ(camera.cinematicOrigin.x, 36668);
  EXPECT_EQ(camera.cinematicOrigin.z, 63180);
  EXPECT_EQ(static_cast<uint16_t>(camera.cinematicOrigin.yRot), 0xA4F0);

  // Every actor is there, and the three that ride the origin are on it,
  // their animations run through the scene.
  for (int16_t type : {77, 78, 79, 80}) {
    SCOPED_TRACE(type);
    const int16_t actor = FirstOfType(type);
    ASSERT_NE(actor, kNone);
    if (type == 80) continue;
    const GameItem& item = items[actor];
    EXPECT_EQ(item.pose.pos.x, 36668);
    EXPECT_EQ(item.pose.pos.z, 63180);
    const int16_t first = objects[type].firstAnim;
    const int played = item.anim == first ? item.frame - anims[first].firstFrame : kSceneFrames;
    EXPECT_GE(played, kSceneFrames - 2) << "the actor's scene animation stopped short";
  }
}

TEST_F(CutsceneRun, TheInventoryKeyCutsItShort) {
  // Esc pressed two seconds in.
  EXPECT_EQ(Play("120 01\n126 81\n"), REQUEST_LEVEL_COMPLETE | kScene);
  EXPECT_GT(camera.cinematicFrame, 30);
  EXPECT_LT(camera.cinematicFrame, 90);
}

}  // namespace
}  // namespace skel::test
