// Palette fades: their length in timer ticks and the values on the way.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/palette.h"
#include "shell/timer.h"

namespace skel {
namespace {

// The function fades from all black to all 63 and counts timer ticks until the fade ends; the
// bound of 1000 stops a fade that never finishes.
int TicksToFinish(int length) {
  uint8_t black[kPaletteSize] = {};
  uint8_t white[kPaletteSize];
  std::memset(white, 63, sizeof white);
  SetShownPalette(black);
  FadePalette(length, white);
  int ticks = 0;
  while (FadeActive() && ticks < 1000) {
    TimerTick();
    ++ticks;
  }
  // The fade must end exactly on the target values.
  EXPECT_EQ(std::memcmp(shownPalette, white, kPaletteSize), 0);
  return ticks;
}

TEST(Fade, LengthInTicks) {
  const int twenty = TicksToFinish(20);
  EXPECT_TRUE(twenty == 20 || twenty == 21) << twenty;
  EXPECT_EQ(TicksToFinish(60), 61) << "0x3F00 / 60 leaves a remainder";
  // Even a length of one takes two ticks.
  EXPECT_EQ(TicksToFinish(1), 2);
  EXPECT_EQ(TicksToFinish(0), 2) << "a zero length must not divide by zero";
}

TEST(Fade, ComponentsMoveByTheProgressShare) {
  uint8_t start[kPaletteSize] = {};
  uint8_t target[kPaletteSize];
  std::memset(target, 63, sizeof target);
  target[1] = 0;
  start[1] = 40;
  SetShownPalette(start);
  FadePalette(2, target);
  TimerTick();  // progress 0x3F00 - 0x1F80: share (0x1F80 >> 6) = 126
  // 126 × 63 is 7938, and shifted right by 8 that gives 31.
  EXPECT_EQ(shownPalette[0], (126 * 63) >> 8);
  // 126 × -40 is -5040, and shifted right by 8 that gives -20, so the component drops from 40 to
  // 20.
  EXPECT_EQ(shownPalette[1], 40 + ((126 * -40) >> 8));
  EXPECT_TRUE(FadeActive());
}

TEST(Fade, ANewFadeStartsFromWhatIsShown) {
  uint8_t black[kPaletteSize] = {};
  uint8_t white[kPaletteSize];
  std::memset(white, 63, sizeof white);
  SetShownPalette(black);
  FadePalette(4, white);
  TimerTick();
  TimerTick();
  const uint8_t halfway = shownPalette[5];
  ASSERT_GT(halfway, 0);
  // The new fade starts from the palette now on screen, not from the old target, so the value
  // falls without jumping to 0.
  FadePalette(4, black);
  TimerTick();
  EXPECT_LT(shownPalette[5], halfway);
  EXPECT_GT(shownPalette[5], 0);
}

}  // namespace
}  // namespace skel
