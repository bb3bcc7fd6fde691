// The untextured fills: shade running along the row (also when the row is
// cut at the window's left edge) and darkening of what is already drawn.
#include "raster/fills.h"
#include "raster_fixture.h"

namespace skel::testing {
namespace {

class FillColourTest : public RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    // Colour 7 at level L shows as 100 + L.
    for (int level = 0; level < kShadeLevels; ++level) ShadeRowTable[level][7] = static_cast<uint8_t>(100 + level);
    BuildColourShades();
  }
  // A shaded quad from x0 to x1 on rows 10..19, shade s0 on the left, s1 on the right.
  static void QueueShadedQuad(int x0, int x1, int s0, int s1) {
    int16_t* w = QueueRecord(kPolyShaded, 2 + 4 * 3, 0);
    ASSERT_NE(w, nullptr);
    const int16_t words[] = {7, 4, static_cast<int16_t>(x0), 10, static_cast<int16_t>(s0),
                             static_cast<int16_t>(x1), 10, static_cast<int16_t>(s1),
                             static_cast<int16_t>(x1), 20, static_cast<int16_t>(s1),
                             static_cast<int16_t>(x0), 20, static_cast<int16_t>(s0)};
    for (int16_t word : words) *w++ = word;
  }
};

TEST_F(FillColourTest, ShadeRunsLinearlyAcrossTheRow) {
  QueueShadedQuad(0, 64, 0, 8192 - 256);
  Draw();
  // 31 levels over 64 pixels: one level per two pixels or so, rising.
  EXPECT_EQ(Pixel(0, 15), 100);
  EXPECT_EQ(Pixel(32, 15), 100 + 15);
  EXPECT_EQ(Pixel(63, 15), 100 + 30);
  for (int x = 1; x < 64; ++x) {
    EXPECT_GE(Pixel(x, 15), Pixel(x - 1, 15));
    EXPECT_LE(Pixel(x, 15) - Pixel(x - 1, 15), 1);
  }
}

TEST_F(FillColourTest, RowCutAtTheLeftEdgeKeepsItsShade) {
  // Half the quad lies left of the window: the first visible pixel carries
  // the shade of the middle of the row, not of its left end.
  QueueShadedQuad(-64, 64, 0, 8192 - 256);
  Draw();
  EXPECT_EQ(Pixel(0, 15), 100 + 15);
  EXPECT_EQ(Pixel(63, 15), 100 + 30);
  EXPECT_TRUE(GuardIntact());
}

TEST_F(FillColourTest, DarkeningMapsWhatIsThereThroughItsLevel) {
  for (int c = 0; c < 256; ++c) ShadeRowTable[24][c] = static_cast<uint8_t>(c / 2);
  Clear(80);
  QueuePlain(kPolyDarken, 24, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  QueuePlain(kPolyDarken, 24 + 32, {{20, 0}, {30, 0}, {30, 10}, {20, 10}});  // level AND 31
  Draw();
  EXPECT_EQ(Pixel(5, 5), 40);
  EXPECT_EQ(Pixel(25, 5), 40);
  EXPECT_EQ(Pixel(15, 5), 80);
  EXPECT_EQ(Count(40), 200);
}

}  // namespace
}  // namespace skel::testing
