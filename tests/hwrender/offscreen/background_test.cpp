// The still behind the ring and the text screens on the off-screen board:
// the title picture shows as the software draws it, the board's last picture
// is sampled every third pixel of every second row, the still darkens to
// half while the software overlay holds nothing of it, and what a frame
// draws after the still lies over it. Skipped where EGL has no surfaceless
// platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_frame.h"
#include "hwrender/offscreen/offscreen_screen.h"
#include "level/level_data.h"
#include "raster/textures.h"
#include "raster/board_hooks.h"
#include "render3d/backdrop.h"
#include "shell/background.h"
#include "shell/screen.h"

namespace skel {
namespace {


TEST(BackdropShade, UnchangedIsFullAndDarkestIsHalf) {
  struct Case {
    int level;
    int32_t shade;
  };
  for (const Case c : {Case{10, 0}, Case{16, 0}, Case{17, 512}, Case{20, 2048}, Case{24, 4096}, Case{31, 4096}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(BackdropShade(c.level), c.shade);
  }
}

class BoardBackdrop : public OffscreenScreenTest {
 protected:
  void SetUp() override {
    OffscreenScreenTest::SetUp();
    if (!Ready()) return;
    std::fill(std::begin(gamePalette), std::end(gamePalette), uint8_t{0});
    SetColour(gamePalette, 1, 63, 0, 0);
    SetColour(gamePalette, 2, 0, 63, 0);
    SetColour(gamePalette, 3, 0, 0, 63);
    SetColour(gamePalette, 4, 40, 20, 10);
    ResetBackgroundFade();
  }
  void TearDown() override {
    OffscreenScreenTest::TearDown();
    ResetBackgroundFade();
  }
  // What the software shows for a palette index once the level's palette
  // has faded in.
  static uint32_t Shown(uint8_t index) {
    return 0xFF000000u | uint32_t(gamePalette[index * 3] * 4) << 16 | uint32_t(gamePalette[index * 3 + 1] * 4) << 8 |
           uint32_t(gamePalette[index * 3 + 2] * 4);
  }
  // One menu frame: the still, then whatever `more` draws, read back.
  template <typename More>
  std::vector<uint32_t> Frame(More more) {
    boardFrame->start();
    DrawBackdrop();
    more();
    HwFinishFrame();
    std::vector<uint32_t> argb(kWidth * kHeight);
    EXPECT_TRUE(host::BoardReadFront(argb.data()));
    return argb;
  }
  std::vector<uint32_t> Frame() {
    return Frame([] {});
  }
  static uint32_t At(const std::vector<uint32_t>& argb, int x, int y) { return argb[y * kWidth + x]; }
};

TEST_F(BoardBackdrop, TitlePictureShowsPixelForPixelAsTheSoftwareDrawsIt) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = uint8_t((x / 3 + y / 2 + x * y) % 5);
  }
  const std::vector<uint8_t> picture = pixels;
  ASSERT_NE(boardFrame, nullptr);
  CaptureBackdrop(false, true);
  const std::vector<uint32_t> argb = Frame();
  int differing = 0;
  for (int i = 0; i < kWidth * kHeight; ++i) differing += argb[i] != Shown(picture[i]) ? 1 : 0;
  EXPECT_EQ(differing, 0);
  // The software overlay held none of it.
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t p) { return p == 0; }));
}

TEST_F(BoardBackdrop, LastPictureIsSampledEveryThirdPixelOfEverySecondRow) {
  // Blue where the samples fall, green everywhere else.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = (x % 3 == 0 && y % 2 == 0) ? 3 : 2;
  }
  CaptureBackdrop(false, true);
  std::vector<uint32_t> argb = Frame();
  ASSERT_EQ(At(argb, 0, 0), Shown(3));
  ASSERT_EQ(At(argb, 1, 0), Shown(2));
  CaptureBackdrop(false, false);
  argb = Frame();
  int notBlue = 0;
  for (const uint32_t c : argb) notBlue += c != Shown(3) ? 1 : 0;
  EXPECT_EQ(notBlue, 0);
}

TEST_F(BoardBackdrop, DarkenedStillFadesToHalfOverTheFrames) {
  std::fill(pixels.begin(), pixels.end(), uint8_t{1});  // red, on board and in software
  CaptureBackdrop(false, true);
  Frame();
  // The software picture holds it too: the overlay must not lay it back.
  std::fill(pixels.begin(), pixels.end(), uint8_t{1});
  CaptureBackdrop(true, false);
  auto red = [&](const std::vector<uint32_t>& argb) { return double(At(argb, 320, 240) >> 16 & 0xFF); };
  double last = red(Frame());
  EXPECT_NEAR(last, 252.0, 1.0);
  for (int frame = 0; frame < 15; ++frame) {
    const double now = red(Frame());
    EXPECT_LE(now, last);
    last = now;
  }
  EXPECT_NEAR(last, 252.0 * 128.0 / 255.0, 1.5);
  EXPECT_NEAR(red(Frame()), 252.0 * 128.0 / 255.0, 1.5);  // and stays there
}

TEST_F(BoardBackdrop, WhatTheFrameDrawsLiesOverTheStillEvenFartherAway) {
  std::fill(pixels.begin(), pixels.end(), uint8_t{4});
  CaptureBackdrop(false, true);
  const std::vector<uint32_t> argb = Frame([] {
    host::BoardState state;
    state.combine = host::BoardCombine::kColour;
    host::BoardSetState(state);
    host::BoardVertex quad[4];
    const float corners[4][2] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    for (int k = 0; k < 4; ++k) {
      quad[k].x = corners[k][0];
      quad[k].y = corners[k][1];
      quad[k].b = 255;
      quad[k].oow = 1.0f / 60000.0f;  // behind the still's own depth
    }
    host::BoardDrawPolygon(quad, 4);
  });
  EXPECT_EQ(At(argb, 150, 150), 0xFF0000FFu);
  EXPECT_EQ(At(argb, 99, 150), Shown(4));
  EXPECT_EQ(At(argb, 200, 150), Shown(4));
}

// A still is grabbed for the level it was taken in: another level's frames
// never show it, and its texture goes back when that level's pages come.
TEST_F(BoardBackdrop, TheStillGoesWhenAnotherLevelsPagesArrive) {
  static uint8_t page[kTexturePageSize];
  std::fill(std::begin(page), std::end(page), uint8_t{2});
  std::fill(pixels.begin(), pixels.end(), uint8_t{1});
  CaptureBackdrop(false, true);
  std::fill(pixels.begin(), pixels.end(), uint8_t{0});
  struct Case {
    const char* name;
    int32_t pageCount;  // 0: the level the still was taken in
    uint32_t expected;
  };
  for (const Case& c : {Case{"the same level", 0, Shown(1)}, Case{"again the same level", 0, Shown(1)},
                        Case{"another level", 1, 0xFF000000u}, Case{"no still since", 1, 0xFF000000u}}) {
    SCOPED_TRACE(c.name);
    texturePages[0] = c.pageCount > 0 ? page : nullptr;
    texturePageCount = c.pageCount;
    EXPECT_EQ(At(Frame(), 320, 240), c.expected);
  }
  texturePages[0] = nullptr;
  texturePageCount = 0;
}

// Grabbing a new level's still sends that level's pages first: an earlier
// level's page it does not have is gone before the still arrives.
TEST_F(BoardBackdrop, TheLevelsPagesArriveBeforeItsStill) {
  static uint8_t page[kTexturePageSize];
  std::fill(std::begin(page), std::end(page), uint8_t{2});
  texturePages[0] = texturePages[1] = page;
  texturePageCount = 2;
  Frame();
  int width = 0;
  int height = 0;
  ASSERT_TRUE(host::BoardTextureSize(1, width, height));
  texturePages[1] = nullptr;
  texturePageCount = 1;  // the next level: one page
  std::fill(pixels.begin(), pixels.end(), uint8_t{1});
  CaptureBackdrop(false, true);
  EXPECT_FALSE(host::BoardTextureSize(1, width, height));
  ASSERT_TRUE(host::BoardTextureSize(0, width, height));
  std::fill(pixels.begin(), pixels.end(), uint8_t{0});
  EXPECT_EQ(At(Frame(), 320, 240), Shown(1));
  texturePages[0] = nullptr;
  texturePageCount = 0;
}

}  // namespace
}  // namespace skel
