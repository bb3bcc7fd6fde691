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

// The resolution changed while a menu shows the picture (F1 in the ring):
// the picture fills the new mode instead of running on at the old width.
TEST(Background, FollowsAChangeOfResolution) {
  struct Case {
    const char* name;
    int16_t fromWidth, fromHeight, toWidth, toHeight;
  };
  const Case kCases[] = {{"320x200 to 640x480", 320, 200, 640, 480}, {"640x480 to 320x200", 640, 480, 320, 200}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    screen.width = c.fromWidth;
    screen.height = c.fromHeight;
    SetScreenMode(screen);
    screen.width = c.fromWidth;  // the mode table may not offer 640x480 here
    screen.height = c.fromHeight;
    // Four quarters of four colours.
    for (int y = 0; y < c.fromHeight; ++y) {
      for (int x = 0; x < c.fromWidth; ++x) {
        screen.frameBuffer[y * c.fromWidth + x] =
            static_cast<uint8_t>(10 * (1 + (x >= c.fromWidth / 2) + 2 * (y >= c.fromHeight / 2)));
      }
    }
    CaptureBackground(false);
    screen.width = c.toWidth;
    screen.height = c.toHeight;
    std::memset(screen.frameBuffer, 0, kFrameBufferSize);
    for (int frame = 0; frame < 2; ++frame) {
      DrawBackground();
      const int w = c.toWidth, h = c.toHeight;
      EXPECT_EQ(screen.frameBuffer[0], 10);
      EXPECT_EQ(screen.frameBuffer[w - 1], 20);
      EXPECT_EQ(screen.frameBuffer[(h - 1) * w], 30);
      EXPECT_EQ(screen.frameBuffer[h * w - 1], 40);
      EXPECT_EQ(screen.frameBuffer[(h / 2 - 2) * w + w / 2 + 2], 20);
      EXPECT_EQ(screen.frameBuffer[(h / 2 + 2) * w + w / 2 - 2], 30);
    }
  }
  screen.width = 320;
  screen.height = 200;
}

}  // namespace
}  // namespace skel
