// Sprite rectangles (scaling, cutting at the window, transparency, shading)
// and lines (clipping, one pixel per step of the major axis).
#include "raster_fixture.h"

namespace skel::testing {
namespace {

class SpriteLineTest : public RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    // Sprite 0: 4 x 4 texels at column 16, row 32 of page 0, colour
    // 1 + column + 4 * row, with texel (1, 1) transparent.
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) page_[(32 + r) * 256 + 16 + c] = static_cast<uint8_t>(1 + c + 4 * r);
    }
    page_[33 * 256 + 17] = 0;
    spriteTextures[0] = {0, 32 * 256 + 16, 4 * 256, 4 * 256, -2, -2, 2, 2};
    spriteTextureCount = 1;
    for (int c = 0; c < 256; ++c) ShadeRowTable[15][c] = static_cast<uint8_t>(c + 50);
  }
  static uint8_t Texel(int c, int r) { return c == 1 && r == 1 ? 0 : static_cast<uint8_t>(1 + c + 4 * r); }
};

TEST_F(SpriteLineTest, SpriteAtItsSizeCoversItsTexels) {
  QueueSprite(10, 12, 14, 16, 0, 4096, 0);
  Draw();
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Pixel(10 + c, 12 + r), Texel(c, r)) << c << "," << r;
  }
  EXPECT_EQ(Count(0), kWidth * kHeight - 15);
}

TEST_F(SpriteLineTest, SpriteScaledTwiceRepeatsEachTexel) {
  QueueSprite(20, 10, 28, 18, 0, 4096, 0);
  Draw();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const uint8_t t = Texel(x / 2, y / 2);
      EXPECT_EQ(Pixel(20 + x, 10 + y), t) << x << "," << y;
    }
  }
}

TEST_F(SpriteLineTest, SpriteShadeBelowTheUnchangedLevelGoesThroughTheTable) {
  QueueSprite(0, 0, 4, 4, 0, 4095, 0);
  Draw();
  EXPECT_EQ(Pixel(0, 0), Texel(0, 0) + 50);
  EXPECT_EQ(Pixel(1, 1), 0);  // transparent texel, background kept
}

TEST_F(SpriteLineTest, SpriteCutAtTheWindowStartsInsideTheTexture) {
  QueueSprite(-4, -2, 4, 6, 0, 4096, 0);  // twice the size, half off the left
  Draw();
  // Columns 0..3 show texel columns 2 and 3; rows 0..3 show texel rows 1, 2.
  EXPECT_EQ(Pixel(0, 0), Texel(2, 1));
  EXPECT_EQ(Pixel(3, 3), Texel(3, 2));
  EXPECT_TRUE(GuardIntact());
}

TEST_F(SpriteLineTest, SpritesOutsideOrEmptyOrUnknownDrawNothing) {
  QueueSprite(10, 10, 10, 20, 0, 4096, 0);  // no width
  QueueSprite(-20, 5, 0, 9, 0, 4096, 0);    // left of the window
  QueueSprite(70, 5, 90, 9, 0, 4096, 0);    // right of it
  QueueSprite(5, 5, 9, 9, 7, 4096, 0);      // no such sprite
  Draw();
  EXPECT_EQ(Count(0), kWidth * kHeight);
}

TEST_F(SpriteLineTest, HugeSpriteStaysInsideTheWindow) {
  QueueSprite(-30000, -30000, 30000, 30000, 0, 4096, 0);
  Draw();
  EXPECT_TRUE(GuardIntact());
  // Kept as the original: the last column and row are not reached.
  EXPECT_EQ(Pixel(kWidth - 1, 5), 0);
  EXPECT_NE(Count(0), kWidth * kHeight);
}

TEST_F(SpriteLineTest, LineIsCutAtTheLeftEdge) {
  QueueLine(-10, 5, 10, 5, 0, 9);
  Draw();
  for (int x = 0; x <= 10; ++x) EXPECT_EQ(Pixel(x, 5), 9) << x;
  EXPECT_EQ(Count(9), 11);
}

TEST_F(SpriteLineTest, VerticalLinePlotsOnePixelPerRow) {
  QueueLine(7, 30, 7, 3, 0, 9);
  Draw();
  EXPECT_EQ(Count(9), 28);
  for (int y = 3; y <= 30; ++y) EXPECT_EQ(Pixel(7, y), 9);
}

TEST_F(SpriteLineTest, DiagonalLineStepsBothAxes) {
  QueueLine(0, 0, 9, 9, 0, 9);
  QueueLine(20, 0, 40, 5, 0, 8);
  QueueLine(3, 20, 3, 20, 0, 7);
  Draw();
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(Pixel(i, i), 9);
  EXPECT_EQ(Count(8), 21);
  EXPECT_EQ(Pixel(20, 0), 8);
  EXPECT_EQ(Pixel(40, 5), 8);
  EXPECT_EQ(Pixel(3, 20), 7);
}

TEST_F(SpriteLineTest, LinesFarOutsideStayInsideTheWindow) {
  QueueLine(-5000, -5000, 6000, 6000, 0, 9);
  QueueLine(-100, 20, -1, 30, 0, 9);
  QueueLine(5, -100, 60, -1, 0, 9);
  Draw();
  EXPECT_TRUE(GuardIntact());
  EXPECT_GT(Count(9), 10);
}

}  // namespace
}  // namespace skel::testing
