// What the board's window shows: the front buffer scaled to the window
// through the gamma curve, a gamma change shown at once, black bars where
// the window is wider than 4:3, and sharp or smooth scaling as SKEL_SCALE
// asks.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/gl/gl_board.h"
#include "host/host.h"

namespace skel {
namespace {

double Shown(int level, double gamma) { return 255.0 * std::pow(level / 255.0, 1.0 / gamma); }

TEST(BoardShown, FrontBufferThroughTheGammaCurveWithBlackBars) {
  if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
  std::string error;
  host::BoardClose();
  ASSERT_TRUE(host::BoardOpen(error)) << error;
  SDL_SetWindowSize(host::gl::board.window, 1000, 720);  // 20 columns of bar on each side
  host::BoardPassthrough(true);
  host::BoardGamma(1.5f);
  host::BoardClear(0x2080C0, 0xFFFF);
  host::BoardSwap();
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(host::gl::ReadShown(pixels, width, height));
  ASSERT_EQ(width, 1000);
  ASSERT_EQ(height, 720);
  auto channel = [&](int x, int y, int shift) { return double(pixels[y * width + x] >> shift & 0xFF); };
  struct Case {
    const char* name;
    float gamma;
  };
  for (const Case c : {Case{"normal", 1.5f}, Case{"fading", 0.6f}, Case{"plain", 1.0f}}) {
    SCOPED_TRACE(c.name);
    host::BoardGamma(c.gamma);  // shown at once, no swap
    ASSERT_TRUE(host::gl::ReadShown(pixels, width, height));
    for (const int x : {20, 500, 979}) {
      SCOPED_TRACE(x);
      EXPECT_NEAR(channel(x, 360, 16), Shown(0x20, c.gamma), 1.0);
      EXPECT_NEAR(channel(x, 360, 8), Shown(0x80, c.gamma), 1.0);
      EXPECT_NEAR(channel(x, 360, 0), Shown(0xC0, c.gamma), 1.0);
    }
    for (const int x : {0, 19, 980, 999}) EXPECT_EQ(pixels[360 * width + x], 0xFF000000u) << x;
  }
  host::BoardClose();
}

// The board's window scales as the game's own window does: sharp pixels
// (the default) show only the picture's own colours, smooth scaling blends
// neighbours.
TEST(BoardShown, ScalesAsSkelScaleAsks) {
  if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
  struct Case {
    const char* name;
    const char* scale;  // null: SKEL_SCALE not set
    bool blends;
  };
  for (const Case c : {Case{"default", nullptr, false}, Case{"nearest", "nearest", false},
                       Case{"linear", "linear", true}}) {
    SCOPED_TRACE(c.name);
    setenv("SKEL_VIDEO", "sdl", 1);
    setenv("SKEL_AUDIO", "none", 1);
    for (const char* name : {"SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_FULLSCREEN", "SKEL_WINDOW"}) unsetenv(name);
    if (c.scale != nullptr) {
      setenv("SKEL_SCALE", c.scale, 1);
    } else {
      unsetenv("SKEL_SCALE");
    }
    std::string error;
    ASSERT_TRUE(host::Start("board scaling", error)) << error;
    host::BoardClose();
    ASSERT_TRUE(host::BoardOpen(error)) << error;
    SDL_SetWindowSize(host::gl::board.window, 960, 720);  // 1.5 window pixels to a board pixel
    host::BoardPassthrough(true);
    host::BoardGamma(1.0f);
    host::BoardClear(0, 0xFFFF);
    // Two white columns of board pixels in the middle of a black picture.
    host::BoardState state;
    state.combine = host::BoardCombine::kColour;
    host::BoardSetState(state);
    host::BoardVertex column[4];
    const float corners[4][2] = {{320, 0}, {322, 0}, {322, 480}, {320, 480}};
    for (int k = 0; k < 4; ++k) {
      column[k].x = corners[k][0];
      column[k].y = corners[k][1];
      column[k].r = column[k].g = column[k].b = 255.0f;
    }
    host::BoardDrawPolygon(column, 4);
    host::BoardSwap();
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(host::gl::ReadShown(pixels, width, height));
    ASSERT_EQ(width, 960);
    int white = 0;
    int between = 0;
    for (int x = 0; x < width; ++x) {
      const uint32_t green = pixels[360 * width + x] >> 8 & 0xFF;
      if (green == 0xFF) ++white;
      if (green != 0 && green != 0xFF) ++between;
    }
    EXPECT_GT(white, 0);
    EXPECT_EQ(between > 0, c.blends) << between << " window pixels between black and white";
    host::BoardClose();
    host::Stop();
  }
  unsetenv("SKEL_SCALE");
}

// The board's window takes the game window's size, so SKEL_WINDOW holds for
// both and the picture does not jump in size when the board takes over.
TEST(BoardShown, OpensAtTheGameWindowsSize) {
  if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
  setenv("SKEL_VIDEO", "sdl", 1);
  setenv("SKEL_AUDIO", "none", 1);
  for (const char* name : {"SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_FULLSCREEN", "SKEL_SCALE"}) unsetenv(name);
  setenv("SKEL_WINDOW", "640x400", 1);
  std::string error;
  ASSERT_TRUE(host::Start("board window size", error)) << error;
  host::BoardClose();
  ASSERT_TRUE(host::BoardOpen(error)) << error;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(host::gl::board.window, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 400);
  host::BoardClose();
  host::Stop();
  unsetenv("SKEL_WINDOW");
}

}  // namespace
}  // namespace skel
