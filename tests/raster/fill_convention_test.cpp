// Which pixels a polygon covers: exact coverage of a flat quad, the edge rule
// at shared edges (no gaps, nothing drawn twice), degenerate polygons.
#include <cstdint>
#include <vector>

#include "raster/fills.h"
#include "raster_fixture.h"

namespace skel::testing {
namespace {

using FillConventionTest = RasterTest;

TEST_F(FillConventionTest, FlatQuadCoversExactlyItsPixels) {
  QueuePlain(kPolyFlat, 9, {{10, 5}, {30, 5}, {30, 25}, {10, 25}});
  Draw();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inside = x >= 10 && x < 30 && y >= 5 && y < 25;
      ASSERT_EQ(Pixel(x, y), inside ? 9 : 0) << "x " << x << " y " << y;
    }
  }
  EXPECT_TRUE(GuardIntact());
}

TEST_F(FillConventionTest, VerticalEdgeColumnInsideForLeftOutsideForRight) {
  // The left edge runs up at x = 10, the right edge down at x = 20.
  QueuePlain(kPolyFlat, 3, {{10, 0}, {20, 0}, {20, 4}, {10, 4}});
  Draw();
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(Pixel(9, y), 0);
    EXPECT_EQ(Pixel(10, y), 3);
    EXPECT_EQ(Pixel(19, y), 3);
    EXPECT_EQ(Pixel(20, y), 0);
  }
  EXPECT_EQ(Count(3), 40);
}

TEST_F(FillConventionTest, TriangleOnOneRowDrawsNothing) {
  QueuePlain(kPolyFlat, 3, {{5, 7}, {40, 7}, {20, 7}});
  Draw();
  EXPECT_EQ(Count(3), 0);
}

// Shapes split into fans of clockwise triangles around an inner point: each
// darkening pass adds one to every pixel it covers, so a pixel drawn twice
// shows 2 and a gap shows 0 inside the shape's outline.
struct FanCase {
  const char* name;
  std::vector<std::pair<int, int>> outline;  // clockwise on screen
  std::pair<int, int> centre;
};

TEST_F(FillConventionTest, SharedEdgesHaveNoGapsAndNoDoubleDrawnPixels) {
  const FanCase cases[] = {
      {"diamond", {{32, 2}, {60, 24}, {32, 46}, {4, 24}}, {32, 24}},
      {"slanted quad", {{7, 3}, {55, 9}, {49, 41}, {2, 37}}, {25, 20}},
      {"thin sliver", {{1, 1}, {62, 3}, {61, 6}, {2, 4}}, {30, 3}},
      {"hexagon", {{20, 1}, {45, 2}, {61, 23}, {44, 46}, {19, 45}, {3, 22}}, {31, 23}},
      {"steep fan", {{30, 0}, {34, 0}, {37, 47}, {27, 47}}, {32, 30}},
  };
  // Level 1 adds one to each colour; the pixels start at 0.
  for (int c = 0; c < 255; ++c) ShadeRowTable[1][c] = static_cast<uint8_t>(c + 1);
  for (const FanCase& c : cases) {
    SCOPED_TRACE(c.name);
    Clear(0);
    const size_t n = c.outline.size();
    for (size_t k = 0; k < n; ++k) {
      QueuePlain(kPolyDarken, 1, {c.outline[k], c.outline[(k + 1) % n], c.centre});
    }
    Draw();
    std::vector<uint8_t> fanned(frame_);
    // The whole outline as one polygon covers the same pixels once.
    Clear(0);
    std::vector<int16_t> record = {kPolyFlat, 1, static_cast<int16_t>(n)};
    for (auto [x, y] : c.outline) {
      record.push_back(static_cast<int16_t>(x));
      record.push_back(static_cast<int16_t>(y));
    }
    FillFlat(record.data() + 1);
    int covered = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t fan = fanned[(y + kGuard) * kPitch + x + kGuard];
        ASSERT_LE(fan, 1) << "drawn twice at " << x << "," << y;
        ASSERT_EQ(fan, Pixel(x, y)) << "fan and outline differ at " << x << "," << y;
        covered += fan;
      }
    }
    EXPECT_GT(covered, 20);
  }
  EXPECT_TRUE(GuardIntact());
}

TEST_F(FillConventionTest, PolygonsReachingOutsideTheWindowAreCut) {
  // Records from overlay code may not be clipped: nothing leaves the window.
  QueuePlain(kPolyFlat, 4, {{-30, -20}, {100, -5}, {90, 80}, {-10, 70}});
  QueuePlain(kPolyDarken, 2, {{-300, -200}, {1000, -5}, {900, 800}});
  Draw();
  EXPECT_TRUE(GuardIntact());
  EXPECT_GT(Count(4) + Count(ShadeRowTable[2][4]), kWidth * kHeight / 2);
}

}  // namespace
}  // namespace skel::testing
