// What the board's window shows: the front buffer scaled to the window
// through the gamma curve, a gamma change shown at once, and black bars
// where the window is wider than 4:3.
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

}  // namespace
}  // namespace skel
