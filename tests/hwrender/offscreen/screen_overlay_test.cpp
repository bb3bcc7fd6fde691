// The overlays of a board frame on the off-screen board. The software
// overlay: bands of drawn rows reach the picture, a band is sent again when
// its pixels or the colours change, and what an earlier frame sent never
// shows once the frame buffer no longer holds it. The darkening box: the
// board halves the picture under it, the software overlay stays on top.
// Skipped where EGL has no surfaceless platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_frame.h"
#include "hwrender/hw_state.h"
#include "hwrender/offscreen/offscreen_screen.h"
#include "raster/board_hooks.h"
#include "shell/palette.h"
#include "shell/screen.h"

namespace skel {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;

class ScreenOverlay : public OffscreenScreenTest {
 protected:
  void SetUp() override {
    OffscreenScreenTest::SetUp();
    if (!Ready()) return;
    std::fill(std::begin(shownPalette), std::end(shownPalette), uint8_t{0});
    SetColour(shownPalette, 5, 63, 0, 0);
    SetColour(shownPalette, 6, 0, 63, 0);
  }
  void Fill(int x, int y, int w, int h, uint8_t colour) {
    for (int row = y; row < y + h; ++row) std::fill_n(pixels.begin() + row * kWidth + x, w, colour);
  }
  // One board frame: cleared to black, then the overlay; the picture read back.
  std::vector<uint32_t> Frame() {
    HwFrameStart();
    HwFinishFrame();
    std::vector<uint32_t> argb(kWidth * kHeight);
    EXPECT_TRUE(host::BoardReadFront(argb.data()));
    return argb;
  }
  static uint32_t At(const std::vector<uint32_t>& argb, int x, int y) { return argb[y * kWidth + x]; }
};

TEST_F(ScreenOverlay, BandsAtTopAndBottomShowAndTheRestIsTheScene) {
  Fill(0, 0, 100, 8, 5);
  Fill(20, 440, 60, 10, 6);
  const std::vector<uint32_t> argb = Frame();
  EXPECT_EQ(At(argb, 0, 0), 0xFFFC0000u);
  EXPECT_EQ(At(argb, 99, 7), 0xFFFC0000u);
  EXPECT_EQ(At(argb, 100, 7), kBlack);
  EXPECT_EQ(At(argb, 50, 200), kBlack);
  EXPECT_EQ(At(argb, 20, 440), 0xFF00FC00u);
  EXPECT_EQ(At(argb, 79, 449), 0xFF00FC00u);
  EXPECT_EQ(At(argb, 19, 445), kBlack);
}

TEST_F(ScreenOverlay, ChangedPixelsAndChangedColoursAreSentAgain) {
  Fill(10, 10, 40, 4, 5);
  EXPECT_EQ(At(Frame(), 30, 12), 0xFFFC0000u);
  Fill(30, 12, 1, 1, 6);  // one pixel of the same band
  std::vector<uint32_t> argb = Frame();
  EXPECT_EQ(At(argb, 30, 12), 0xFF00FC00u);
  EXPECT_EQ(At(argb, 31, 12), 0xFFFC0000u);
  SetColour(shownPalette, 5, 0, 0, 63);  // the same pixels, new colours
  argb = Frame();
  EXPECT_EQ(At(argb, 31, 12), 0xFF0000FCu);
  EXPECT_EQ(At(argb, 30, 12), 0xFF00FC00u);
}

TEST_F(ScreenOverlay, WhatAnEarlierFrameSentNeverShowsAgain) {
  Fill(0, 300, 50, 5, 5);
  EXPECT_EQ(At(Frame(), 10, 302), 0xFFFC0000u);
  Fill(0, 300, 50, 5, 0);
  EXPECT_EQ(At(Frame(), 10, 302), kBlack);  // nothing drawn at all
  // A band whose rectangle covers the old pixels' place, with them gone.
  Fill(0, 296, 1, 12, 6);
  Fill(200, 296, 10, 12, 6);
  const std::vector<uint32_t> argb = Frame();
  EXPECT_EQ(At(argb, 0, 300), 0xFF00FC00u);
  EXPECT_EQ(At(argb, 205, 300), 0xFF00FC00u);
  EXPECT_EQ(At(argb, 10, 302), kBlack);
}

// The overlay's texture holds the bands' rows packed one under another, not
// the whole screen; when a band grows, the bands below it move in the
// texture and still show in their places.
TEST_F(ScreenOverlay, BandsArePackedIntoATextureOfTheirRows) {
  Fill(10, 5, 100, 12, 5);   // a status bar
  Fill(20, 440, 200, 9, 6);  // a line of text
  std::vector<uint32_t> argb = Frame();
  EXPECT_EQ(At(argb, 50, 10), 0xFFFC0000u);
  EXPECT_EQ(At(argb, 100, 444), 0xFF00FC00u);
  int width = 0;
  int height = 0;
  ASSERT_TRUE(host::BoardTextureSize(kHwOverlayHandle, width, height));
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, 32);  // 21 rows, in steps of 32
  Fill(10, 17, 100, 20, 6);  // the first band grows by 20 rows
  argb = Frame();
  EXPECT_EQ(At(argb, 50, 10), 0xFFFC0000u);
  EXPECT_EQ(At(argb, 50, 30), 0xFF00FC00u);
  EXPECT_EQ(At(argb, 100, 444), 0xFF00FC00u);
  EXPECT_EQ(At(argb, 100, 430), kBlack);
  ASSERT_TRUE(host::BoardTextureSize(kHwOverlayHandle, width, height));
  EXPECT_EQ(height, 64);
}

// A band as tall and wide as the screen goes to the board in several strips
// of rows: every row lands in its place, and the keyed texels between show
// the scene.
TEST_F(ScreenOverlay, ABandOfTheWholeScreenArrivesRowForRow) {
  Fill(0, 0, kWidth, 1, 5);
  Fill(0, kHeight - 1, kWidth, 1, 6);
  for (int y = 1; y < kHeight - 1; ++y) Fill((y * 7) % kWidth, y, 1, 1, uint8_t(y % 2 == 0 ? 5 : 6));
  const std::vector<uint32_t> argb = Frame();
  EXPECT_EQ(At(argb, 0, 0), 0xFFFC0000u);
  EXPECT_EQ(At(argb, kWidth - 1, kHeight - 1), 0xFF00FC00u);
  for (int y = 1; y < kHeight - 1; ++y) {
    SCOPED_TRACE(y);
    const int x = (y * 7) % kWidth;
    ASSERT_EQ(At(argb, x, y), y % 2 == 0 ? 0xFFFC0000u : 0xFF00FC00u);
    ASSERT_EQ(At(argb, (x + 1) % kWidth, y), kBlack);
  }
}

// A wall of one colour across the screen, far away, written to depth.
void Wall(float r, float g, float b) {
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  host::BoardSetState(state);
  const float corners[4][2] = {{0, 0}, {host::kBoardWidth, 0}, {host::kBoardWidth, host::kBoardHeight}, {0, host::kBoardHeight}};
  host::BoardVertex quad[4];
  for (int k = 0; k < 4; ++k) {
    quad[k].x = corners[k][0];
    quad[k].y = corners[k][1];
    quad[k].r = r;
    quad[k].g = g;
    quad[k].b = b;
    quad[k].oow = 1.0f / 4096.0f;
  }
  host::BoardDrawPolygon(quad, 4);
}

TEST_F(ScreenOverlay, DarkBoxHalvesThePictureUnderItAndTextStaysOnTop) {
  Fill(30, 25, 5, 5, 6);  // "text" inside the box
  HwFrameStart();
  Wall(200, 100, 40);
  ASSERT_NE(boardFaces, nullptr);
  EXPECT_TRUE(boardFaces->box(20, 20, 60, 40));
  HwFinishFrame();
  std::vector<uint32_t> argb(kWidth * kHeight);
  ASSERT_TRUE(host::BoardReadFront(argb.data()));
  // Black at alpha 127 over the wall: each channel times 128 / 255.
  for (const auto& [x, y] : {std::pair{20, 20}, std::pair{59, 39}, std::pair{40, 22}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    const uint32_t c = At(argb, x, y);
    EXPECT_NEAR(double(c >> 16 & 0xFF), 200 * 128 / 255.0, 1.5);
    EXPECT_NEAR(double(c >> 8 & 0xFF), 100 * 128 / 255.0, 1.5);
    EXPECT_NEAR(double(c & 0xFF), 40 * 128 / 255.0, 1.5);
  }
  EXPECT_EQ(At(argb, 19, 20), 0xFFC86428u);  // outside: the wall unchanged
  EXPECT_EQ(At(argb, 60, 30), 0xFFC86428u);
  EXPECT_EQ(At(argb, 40, 40), 0xFFC86428u);
  EXPECT_EQ(At(argb, 32, 27), 0xFF00FC00u);  // the overlay over the box
}

// A bolt segment straight down the screen over the red wall: blue at both
// edges, white along the middle, each blended half and half with the wall.
TEST_F(ScreenOverlay, BeamRunsFromBlueEdgesToAWhiteMiddleBlendedAtHalf) {
  pixels.assign(pixels.size(), 0);
  HwFrameStart();
  Wall(255, 0, 0);
  ASSERT_NE(boardFaces, nullptr);
  const int32_t z = 100 * 16384;  // in front of the wall
  boardFaces->beam(200, 100, z, 40, 200, 300, z, 40);
  HwFinishFrame();
  std::vector<uint32_t> argb(kWidth * kHeight);
  ASSERT_TRUE(host::BoardReadFront(argb.data()));
  auto channel = [&](int x, int y, int shift) { return double(At(argb, x, y) >> shift & 0xFF); };
  // The middle: white over red.
  EXPECT_NEAR(channel(220, 200, 16), 255.0, 4.0);
  EXPECT_NEAR(channel(220, 200, 8), 127.0, 8.0);
  EXPECT_NEAR(channel(220, 200, 0), 127.0, 8.0);
  // Next to either edge: nearly blue over red.
  for (const int x : {200, 239}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(channel(x, 200, 16), 128.0, 10.0);
    EXPECT_LT(channel(x, 200, 8), 12.0);
    EXPECT_NEAR(channel(x, 200, 0), 127.0, 8.0);
  }
  EXPECT_EQ(At(argb, 199, 200), 0xFFFF0000u);  // outside: the wall
  EXPECT_EQ(At(argb, 240, 200), 0xFFFF0000u);
  EXPECT_EQ(At(argb, 220, 99), 0xFFFF0000u);
}

}  // namespace
}  // namespace skel
