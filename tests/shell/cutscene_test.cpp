// The cut-scene control phase: one camera frame per logic tick until the
// track ends, the inventory key skipping it, and a level without a track.
#include <gtest/gtest.h>

#include "camera/camera.h"
#include "game/game_loop.h"
#include "game/subsystems.h"
#include "items/effects.h"
#include "items/items.h"
#include "level/level_data.h"
#include "shell/keyboard.h"
#include "shell/keys.h"

namespace skel {
namespace {

class CutsceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetKeyboard();
    ResetKeyLayouts();
    firstActiveItem = kNone;
    effects = nullptr;
    for (CinematicFrame& frame : frames_) {
      frame.cameraZ = -1024;
      frame.fov = 80 * 182;
    }
    cinematicFrames = frames_;
    cinematicFrameCount = 3;
    camera.cinematicFrame = 0;
    camera.cinematicOrigin = {};
  }
  void TearDown() override {
    cinematicFrames = nullptr;
    cinematicFrameCount = 0;
    ResetKeyboard();
  }
  CinematicFrame frames_[3];
};

TEST_F(CutsceneTest, OneFramePerTickUntilTheTrackEnds) {
  // Whatever the accumulator held from an earlier scene, two timer ticks pay
  // for at least one logic tick.
  int calls = 0;
  int ended = 0;
  while (!ended && calls < 10) {
    ended = CutsceneControl(2);
    ++calls;
  }
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(camera.cinematicFrame, 3);
  EXPECT_LE(calls, 4);
}

TEST_F(CutsceneTest, InventoryKeySkips) {
  keyboard.keyState[keyLayout[kDefaultLayout][kActionInventory]] = 1;
  EXPECT_EQ(CutsceneControl(20), 1);
  EXPECT_EQ(camera.cinematicFrame, 0);
}

TEST_F(CutsceneTest, NoTrackEndsAtOnce) {
  cinematicFrames = nullptr;
  cinematicFrameCount = 0;
  EXPECT_EQ(CutsceneControl(20), 1);
  cinematicFrames = frames_;
  cinematicFrameCount = 0;
  EXPECT_EQ(CutsceneControl(20), 1) << "an empty track must not play for ever";
}

}  // namespace
}  // namespace skel
