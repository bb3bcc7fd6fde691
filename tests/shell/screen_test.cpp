// Screen modes and the 3D window: size arithmetic, the fallback to 320x200 and
// the temporary menu modes.
#include <gtest/gtest.h>

#include "shell/screen.h"

namespace skel {
namespace {

// Keeps every argument of the last viewWindowSetter call except the trailing pointer, so a test
// can compare what reached the setter with gameWindow.
struct WindowCall {
  int32_t x, y, width, height, nearDistance, farDistance, fov, pitch;
};
// Global because RecordWindow is a plain function pointer with no context; it is never cleared, so
// a test reads whatever the most recent call left.
WindowCall lastCall;

void RecordWindow(int32_t x, int32_t y, int32_t width, int32_t height, int32_t nearDistance,
                  int32_t farDistance, int32_t fov, int32_t pitch, uint8_t*) {
  lastCall = {x, y, width, height, nearDistance, farDistance, fov, pitch};
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreenSettings();
    // Of the first table only the rows numbered 0x100 and 0x101 count as offered; tests clear
    // vesaModes[0][1] to take 640x480 away, so each test starts with both modes available.
    for (VesaMode& row : vesaModes[0]) row.supported = row.number == 0x100 || row.number == 0x101;
    viewWindowSetter = RecordWindow;
    screen.width = 320;
    screen.height = 200;
    SetScreenMode(screen);
  }
  void TearDown() override { viewWindowSetter = nullptr; }
};

TEST_F(ScreenTest, WindowSizes) {
  struct Case {
    int width, height;
    double size;
    GameWindow window;
  };
  // Expected windows truncate the product and centre by halving the remainder: at 640x480 and
  // 0.44, 640*0.44 = 281.6 gives width 281, 480*0.44 = 211.2 gives 211, and x = (640-281)/2 = 179,
  // y = (480-211)/2 = 134.
  const Case cases[] = {
      {320, 200, 0.44, {90, 56, 140, 88}},
      {320, 200, 1.0, {0, 0, 320, 200}},
      {640, 480, 0.44, {179, 134, 281, 211}},
      {640, 480, 0.52, {154, 115, 332, 249}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    screen.width = static_cast<int16_t>(c.width);
    screen.height = static_cast<int16_t>(c.height);
    SetScreenMode(screen);
    screenSize = c.size;
    ApplyScreenSize();
    EXPECT_EQ(gameWindow.x, c.window.x);
    EXPECT_EQ(gameWindow.y, c.window.y);
    EXPECT_EQ(gameWindow.width, c.window.width);
    EXPECT_EQ(gameWindow.height, c.window.height);
    EXPECT_EQ(lastCall.x, c.window.x);
    EXPECT_EQ(lastCall.width, c.window.width);
    // Near, far and field of view are the same for every case; only the pitch changes, and it
    // matches the screen width.
    EXPECT_EQ(lastCall.nearDistance, 10);
    EXPECT_EQ(lastCall.farDistance, 20480);
    EXPECT_EQ(lastCall.fov, 80);
    EXPECT_EQ(lastCall.pitch, c.width);
  }
}

TEST_F(ScreenTest, HighModeNeedsTheDisplayToOfferIt) {
  screen.width = 640;
  screen.height = 480;
  SetScreenMode(screen);
  EXPECT_EQ(screen.width, 640);
  EXPECT_EQ(screen.presenter, 1);

  vesaModes[0][1].supported = 0;  // no 640x480
  screen.width = 640;
  screen.height = 480;
  SetScreenMode(screen);
  EXPECT_EQ(screen.width, 320);
  EXPECT_EQ(screen.height, 200);
  EXPECT_EQ(screen.presenter, 0);
  ASSERT_NE(screen.frameBuffer, nullptr);
}

TEST_F(ScreenTest, ToggleFollowsTheModeActuallySet) {
  hiResFlag = 0;
  ToggleResolution();
  EXPECT_EQ(hiResFlag, 1);
  EXPECT_EQ(screen.width, 640);
  vesaModes[0][1].supported = 0;
  // The first toggle returns to 320x200; the second asks for 640x480, which is no longer offered,
  // so the flag ends at 0 rather than simply flipping.
  ToggleResolution();
  ToggleResolution();
  EXPECT_EQ(hiResFlag, 0) << "no 640x480 on offer";
  EXPECT_EQ(screen.width, 320);
}

TEST_F(ScreenTest, TemporaryModeAndBackToTheUsersChoice) {
  userResolution = 0;
  userScreenSize = 0.6;
  // Not chosen yet: the first request always sets its mode.
  TemporaryScreenMode(1, 1.0);
  EXPECT_TRUE(forcedScreenMode);
  EXPECT_EQ(hiResFlag, 1);
  EXPECT_EQ(screen.width, 640);
  EXPECT_EQ(gameWindow.width, 640);
  // Back to the user's low resolution at size 0.6, the window is 320*0.6 = 192 wide.
  RestoreUserScreenMode();
  EXPECT_FALSE(forcedScreenMode);
  EXPECT_EQ(hiResFlag, 0);
  EXPECT_EQ(screen.width, 320);
  EXPECT_EQ(gameWindow.width, 192);
}

TEST_F(ScreenTest, UnchosenModeTakesTheUsersLowResolution) {
  userResolution = 0;
  userScreenSize = 0.8;
  // An unchosen mode takes low resolution, and 320*0.8 gives a window 256 wide.
  RestoreUserScreenMode();
  EXPECT_EQ(hiResFlag, 0);
  EXPECT_EQ(gameWindow.width, 256);
}

}  // namespace
}  // namespace skel
