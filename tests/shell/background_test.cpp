// The captured background and its darkening through the shade table.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "shell/background.h"
#include "shell/screen.h"

namespace skel {
namespace {

TEST(Background, DarkensHalfALevelPerFrameFrom16To24) {
  screen.width = 320;
  screen.height = 200;
  SetScreenMode(screen);
  // Row n maps every colour c to c + n, so the level shows in the pixel.
  static uint8_t table[32 * 256];
  for (int row = 0; row < 32; ++row) {
    for (int colour = 0; colour < 256; ++colour) table[row * 256 + colour] = static_cast<uint8_t>(colour + row);
  }
  backgroundShadeTable = table;
  std::memset(screen.frameBuffer, 100, 320 * 200);
  CaptureBackground(true);
  std::memset(screen.frameBuffer, 0, 320 * 200);

  const int expected[] = {100, 117, 117, 118, 118, 119, 119, 120, 120, 121, 121, 122, 122, 123, 123, 124, 124, 124};
  for (size_t frame = 0; frame < std::size(expected); ++frame) {
    SCOPED_TRACE(frame);
    DrawBackground();
    EXPECT_EQ(screen.frameBuffer[0], expected[frame]);
    EXPECT_EQ(screen.frameBuffer[320 * 200 - 1], expected[frame]);
  }
  ResetBackgroundFade();
  DrawBackground();
  EXPECT_EQ(screen.frameBuffer[0], 100) << "reset: the picture as captured";

  CaptureBackground(false);
  DrawBackground();
  EXPECT_EQ(screen.frameBuffer[5], 100) << "a plain capture is not darkened";
  backgroundShadeTable = nullptr;
}

}  // namespace
}  // namespace skel
