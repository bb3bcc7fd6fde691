// The SDL window under a virtual X server: a known frame and palette show up
// in the window in the right colours, inside a centred 4:3 rectangle, with
// nearest or linear scaling as asked.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/sdl/display_rect.h"
#include "host/sdl/sdl_machine.h"

namespace skel::host {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;

class HostWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no window test";
    setenv("SKEL_VIDEO", "sdl", 1);
    setenv("SKEL_AUDIO", "none", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* name : {"SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_FULLSCREEN", "SDL_RENDER_DRIVER"}) unsetenv(name);
  }
  void TearDown() override { Stop(); }

  // Opens a window, presents `frame` and reads back what the window shows.
  void Show(const char* window, const char* scale, const std::vector<uint8_t>& frame, int w, int h) {
    setenv("SKEL_WINDOW", window, 1);
    setenv("SKEL_SCALE", scale, 1);
    std::string error;
    ASSERT_TRUE(Start("window test", error)) << error;
    PumpEvents();
    PresentFrame(frame.data(), w, h, palette_);
    PumpEvents();
    ASSERT_TRUE(SdlReadWindowPixels(shown_, width_, height_));
  }
  uint32_t At(int x, int y) const { return shown_[static_cast<size_t>(y) * width_ + x]; }

  uint8_t palette_[768] = {};
  std::vector<uint32_t> shown_;
  int width_ = 0;
  int height_ = 0;
};

// Left half colour 1, right half colour 2, bottom quarter colour 3.
std::vector<uint8_t> Quarters(int w, int h) {
  std::vector<uint8_t> f(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[y * w + x] = y >= h * 3 / 4 ? 3 : (x < w / 2 ? 1 : 2);
  }
  return f;
}

TEST_F(HostWindow, LowResolutionFrameShowsAtFourByThree) {
  palette_[3] = 63;  // colour 1: full red
  palette_[6] = 10;  // colour 2: (10, 20, 30) -> (40, 81, 121)
  palette_[7] = 20;
  palette_[8] = 30;
  palette_[11] = 63;  // colour 3: full blue
  Show("640x400", "nearest", Quarters(320, 200), 320, 200);
  ASSERT_EQ(width_, 640);
  ASSERT_EQ(height_, 400);
  // 16:10 window: the 4:3 picture is 533 wide, centred, black bars aside.
  const DisplayRect r = FitDisplay(640, 400);
  ASSERT_EQ(r, (DisplayRect{53, 0, 533, 400}));
  int first = -1;
  int last = -1;
  for (int x = 0; x < width_; ++x) {
    if (At(x, 100) != kBlack) {
      if (first < 0) first = x;
      last = x;
    }
  }
  EXPECT_EQ(first, r.x);
  EXPECT_EQ(last, r.x + r.w - 1);
  EXPECT_EQ(At(10, 200), kBlack);
  EXPECT_EQ(At(630, 200), kBlack);
  EXPECT_EQ(At(r.x + 5, 5), 0xFFFF0000u) << "colour 1, 6-bit 63 -> 255";
  EXPECT_EQ(At(r.x + r.w - 5, 5), 0xFF285179u) << "colour 2 expanded from (10, 20, 30)";
  EXPECT_EQ(At(320, 395), 0xFF0000FFu) << "colour 3";
  // 200 rows fill 400: frame row 150 (where colour 3 starts) is window row 300.
  EXPECT_EQ(At(r.x + 5, 299), 0xFFFF0000u);
  EXPECT_EQ(At(r.x + 5, 300), 0xFF0000FFu);
}

TEST_F(HostWindow, HighResolutionFrameInATallWindow) {
  palette_[3] = 63;
  palette_[7] = 63;
  palette_[11] = 63;
  Show("600x600", "nearest", Quarters(640, 480), 640, 480);
  ASSERT_EQ(width_, 600);
  ASSERT_EQ(height_, 600);
  const DisplayRect r = FitDisplay(600, 600);
  ASSERT_EQ(r, (DisplayRect{0, 75, 600, 450}));
  EXPECT_EQ(At(300, 70), kBlack);
  EXPECT_EQ(At(300, 530), kBlack);
  EXPECT_EQ(At(5, 80), 0xFFFF0000u);
  EXPECT_EQ(At(595, 80), 0xFF00FF00u);
  EXPECT_EQ(At(300, 520), 0xFF0000FFu);
}

TEST_F(HostWindow, FullScreenFillsTheScreenAtFourByThree) {
  setenv("SKEL_FULLSCREEN", "1", 1);
  palette_[3] = 63;
  palette_[7] = 63;
  palette_[11] = 63;
  // Xvfb's software GL keeps its drawable at the first window size when the
  // window grows to full screen (no window manager tells it); SDL's own
  // software renderer follows the window, as GL does on a real display.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Show("640x480", "nearest", Quarters(320, 200), 320, 200);
  unsetenv("SDL_RENDER_DRIVER");
  EXPECT_TRUE(SdlIsFullscreen());
  // The virtual screen is 1280x1024 (5:4): bars above and below.
  ASSERT_EQ(width_, 1280);
  ASSERT_EQ(height_, 1024);
  const DisplayRect r = FitDisplay(width_, height_);
  ASSERT_EQ(r, (DisplayRect{0, 32, 1280, 960}));
  EXPECT_EQ(At(640, r.y - 1), kBlack);
  EXPECT_EQ(At(5, r.y), 0xFFFF0000u);
  EXPECT_EQ(At(1275, r.y), 0xFF00FF00u);
  EXPECT_EQ(At(640, r.y + r.h - 1), 0xFF0000FFu);
  EXPECT_EQ(At(640, r.y + r.h), kBlack);
}

TEST_F(HostWindow, ScalingModeDecidesTheEdges) {
  palette_[3] = 63;
  palette_[6] = 0;
  palette_[7] = 63;
  for (const char* scale : {"nearest", "linear"}) {
    SCOPED_TRACE(scale);
    Show("960x720", scale, Quarters(320, 200), 320, 200);
    std::set<uint32_t> colours;
    for (int x = 0; x < width_; ++x) colours.insert(At(x, 100));
    const bool linear = std::string(scale) == "linear";
    // A 4:3 window has no bars. Nearest: colours 1 and 2 only; linear
    // blends them where they meet.
    if (linear) {
      EXPECT_GT(colours.size(), 2u);
    } else {
      EXPECT_EQ(colours.size(), 2u);
    }
    Stop();
  }
}

}  // namespace
}  // namespace skel::host
