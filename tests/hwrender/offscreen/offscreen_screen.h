// What the off-screen board tests of the game's screen start from: the board
// opened surfaceless and taken by the renderer, and the game's screen and
// window a frame buffer of the board's size. Skipped where EGL has no
// surfaceless platform; a fixture that adds to SetUp returns when this one
// skipped or failed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_frame.h"
#include "shell/screen.h"

namespace skel {

class OffscreenScreenTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = host::kBoardWidth;
  static constexpr int kHeight = host::kBoardHeight;

  void SetUp() override {
    std::string error;
    if (!host::BoardOpenOffscreen(error)) GTEST_SKIP() << error;
    host::BoardClose();
    ASSERT_EQ(HwStartup(true), 1);
    pixels.assign(kWidth * kHeight, 0);
    screen.width = kWidth;
    screen.height = kHeight;
    screen.frameBuffer = pixels.data();
    gameWindow = GameWindow{0, 0, kWidth, kHeight};
  }
  void TearDown() override {
    HwShutdown();
    screen = ScreenMode{};
    gameWindow = GameWindow{};
  }
  bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }

  // Sets one colour (0..63 a channel) of a palette of 256.
  static void SetColour(uint8_t* palette, int index, uint8_t r, uint8_t g, uint8_t b) {
    palette[index * 3] = r;
    palette[index * 3 + 1] = g;
    palette[index * 3 + 2] = b;
  }

  std::vector<uint8_t> pixels;
};

}  // namespace skel
