// The master palette's shade table: colour 0 stays 0, row 16 leaves every
// colour unchanged, brighter rows above 16 and darker rows below, each
// colour's brightness never turning back across the rows.
#include <gtest/gtest.h>

#include "levelkit/palette.h"

namespace skel::levelkit {
namespace {

class ShadeTableTest : public ::testing::Test {
 protected:
  Palette palette = MakeMasterPalette();
  ShadeTable table = MakeShadeTable(palette);
  int At(int row, int colour) const { return table[row * 256 + colour]; }
  int Lum(int row, int colour) const { return Luminance(palette, At(row, colour)); }
};

TEST_F(ShadeTableTest, ColourZeroStaysZeroInEveryRow) {
  for (int row = 0; row < 32; ++row) EXPECT_EQ(At(row, 0), 0) << "row " << row;
}

TEST_F(ShadeTableTest, RowSixteenIsTheIdentity) {
  for (int c = 0; c < 256; ++c) EXPECT_EQ(At(16, c), c) << "colour " << c;
}

TEST_F(ShadeTableTest, BrightnessIsMonotonicOverTheRows) {
  for (int c = 1; c < 256; ++c) {
    for (int row = 1; row < 32; ++row) {
      ASSERT_LE(Lum(row, c), Lum(row - 1, c)) << "colour " << c << " row " << row;
    }
  }
}

TEST_F(ShadeTableTest, OuterRowsReallyChangeTheColours) {
  // Mid-ramp colours must get visibly darker at the far end and brighter at
  // row 0; a table of identity rows would pass the monotonic test.
  int darker = 0, brighter = 0;
  for (int ramp = 0; ramp < 16; ++ramp) {
    const int c = RampColour(ramp, 8);
    darker += Lum(31, c) < Lum(16, c) / 4;
    brighter += Lum(0, c) > Lum(16, c);
  }
  EXPECT_EQ(darker, 16);
  EXPECT_EQ(brighter, 16);
}

TEST_F(ShadeTableTest, PaletteKeepsTheFixedColours) {
  EXPECT_EQ(palette[0] + palette[1] + palette[2], 0);  // 0 is black
  EXPECT_GT(Luminance(palette, 15), Luminance(palette, 31));  // bevel: light, then dark
  EXPECT_EQ(NearestColour(palette, 0, 0, 0, true), 0);
}

}  // namespace
}  // namespace skel::levelkit
