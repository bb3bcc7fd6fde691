// The software overlay of a board frame on the off-screen board: bands of
// drawn rows reach the picture, a band is sent again when its pixels or the
// colours change, and what an earlier frame sent never shows once the frame
// buffer no longer holds it. Skipped where EGL has no surfaceless platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_frame.h"
#include "shell/palette.h"
#include "shell/screen.h"

namespace skel {
namespace {

constexpr int kWidth = host::kBoardWidth;
constexpr int kHeight = host::kBoardHeight;
constexpr uint32_t kBlack = 0xFF000000u;

class ScreenOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!host::BoardOpenOffscreen(error)) GTEST_SKIP() << error;
    host::BoardClose();
    ASSERT_EQ(HwStartup(true), 1);
    pixels.assign(kWidth * kHeight, 0);
    screen.width = kWidth;
    screen.height = kHeight;
    screen.frameBuffer = pixels.data();
    std::fill(std::begin(shownPalette), std::end(shownPalette), uint8_t{0});
    SetColour(5, 63, 0, 0);
    SetColour(6, 0, 63, 0);
  }
  void TearDown() override {
    HwShutdown();
    screen = ScreenMode{};
  }

  static void SetColour(int index, uint8_t r, uint8_t g, uint8_t b) {
    shownPalette[index * 3] = r;
    shownPalette[index * 3 + 1] = g;
    shownPalette[index * 3 + 2] = b;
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

  std::vector<uint8_t> pixels;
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
  SetColour(5, 0, 0, 63);  // the same pixels, new colours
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

}  // namespace
}  // namespace skel
