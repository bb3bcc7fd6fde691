// The off-screen board: no display, the same buffers. What is drawn reads
// back, and closing it leaves no board behind. Skipped where EGL has no
// surfaceless platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_frame.h"

namespace skel {
namespace {

TEST(OffscreenBoard, DrawsReadsBackAndCloses) {
  std::string error;
  if (!host::BoardOpenOffscreen(error)) GTEST_SKIP() << error;
  ASSERT_TRUE(host::BoardPresent());
  std::vector<uint32_t> argb(host::kBoardWidth * host::kBoardHeight);
  host::BoardClear(0x123456, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  host::BoardSetState(state);
  host::BoardVertex quad[4];
  const float corners[4][2] = {{10, 20}, {30, 20}, {30, 40}, {10, 40}};
  for (int k = 0; k < 4; ++k) {
    quad[k].x = corners[k][0];
    quad[k].y = corners[k][1];
    quad[k].r = 255;
  }
  host::BoardDrawPolygon(quad, 4);
  host::BoardSwap();
  host::BoardFinish();
  ASSERT_TRUE(host::BoardReadFront(argb.data()));
  EXPECT_EQ(argb[0], 0xFF123456u);
  EXPECT_EQ(argb[25 * host::kBoardWidth + 15], 0xFFFF0000u);
  EXPECT_EQ(argb[45 * host::kBoardWidth + 15], 0xFF123456u);
  host::BoardClose();
  EXPECT_FALSE(host::BoardPresent());
  EXPECT_FALSE(host::BoardReadFront(argb.data()));
}

// Rows of the front buffer read alone are the same rows as in the whole
// picture, top row first; rows outside the screen are refused.
TEST(OffscreenBoard, ReadsABandOfRows) {
  std::string error;
  if (!host::BoardOpenOffscreen(error)) GTEST_SKIP() << error;
  host::BoardClear(0x000000, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  host::BoardSetState(state);
  host::BoardVertex quad[4];
  const float corners[4][2] = {{100, 200}, {300, 200}, {300, 201}, {100, 201}};
  for (int k = 0; k < 4; ++k) {
    quad[k].x = corners[k][0];
    quad[k].y = corners[k][1];
    quad[k].b = 255;
  }
  host::BoardDrawPolygon(quad, 4);
  host::BoardSwap();
  std::vector<uint32_t> whole(host::kBoardWidth * host::kBoardHeight);
  ASSERT_TRUE(host::BoardReadFront(whole.data()));
  std::vector<uint32_t> band(3 * host::kBoardWidth);
  ASSERT_TRUE(host::BoardReadFrontRows(199, 3, band.data()));
  EXPECT_TRUE(std::equal(band.begin(), band.end(), whole.begin() + 199 * host::kBoardWidth));
  EXPECT_EQ(band[host::kBoardWidth + 150], 0xFF0000FFu);  // row 200
  EXPECT_EQ(band[150], 0xFF000000u);                      // row 199
  EXPECT_FALSE(host::BoardReadFrontRows(host::kBoardHeight - 1, 2, band.data()));
  EXPECT_FALSE(host::BoardReadFrontRows(-1, 1, band.data()));
  host::BoardClose();
}

host::BoardVertex Corner(float x, float y, float r, float g, float b) {
  host::BoardVertex v;
  v.x = x;
  v.y = y;
  v.r = r;
  v.g = g;
  v.b = b;
  return v;
}

void Square(float x, float y, float size, float r, float g, float b) {
  const host::BoardVertex quad[4] = {Corner(x, y, r, g, b), Corner(x + size, y, r, g, b),
                                     Corner(x + size, y + size, r, g, b), Corner(x, y + size, r, g, b)};
  host::BoardDrawPolygon(quad, 4);
}

// Polygons wait in a batch: more than it holds, and a change of state
// between two of them, still draw every one in the order given.
TEST(OffscreenBoard, BatchedPolygonsDrawInOrderAcrossStateChanges) {
  std::string error;
  if (!host::BoardOpenOffscreen(error)) GTEST_SKIP() << error;
  host::BoardClear(0, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  state.depthWrite = false;
  host::BoardSetState(state);
  // 64 x 48 squares of 10 pixels: 18432 batched vertices.
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) Square(float(x * 10), float(y * 10), 10, 0, 0, 255);
  }
  Square(0, 0, 20, 255, 0, 0);
  state.blend = true;
  state.combine = host::BoardCombine::kConstant;
  state.constantColour = 0x80FFFFFF;  // white at about half
  host::BoardSetState(state);
  Square(10, 10, 20, 0, 0, 0);
  host::BoardSwap();
  std::vector<uint32_t> argb(host::kBoardWidth * host::kBoardHeight);
  ASSERT_TRUE(host::BoardReadFront(argb.data()));
  auto at = [&](int x, int y) { return argb[y * host::kBoardWidth + x]; };
  EXPECT_EQ(at(635, 475), 0xFF0000FFu);  // the last square of the batch
  // Every square of every batch, away from the three drawn over them.
  int wrong = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x < 3 && y < 3) continue;
      wrong += at(x * 10 + 5, y * 10 + 5) != 0xFF0000FFu ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(at(5, 5), 0xFFFF0000u);      // red over blue
  const uint32_t blended = at(15, 15);    // white half over red
  EXPECT_EQ(blended >> 16 & 0xFF, 0xFFu);
  EXPECT_NEAR(double(blended >> 8 & 0xFF), 128.0, 2.0);
  const uint32_t overBlue = at(25, 25);   // white half over blue
  EXPECT_NEAR(double(overBlue >> 16 & 0xFF), 128.0, 2.0);
  EXPECT_EQ(overBlue & 0xFF, 0xFFu);
  host::BoardClose();
}

// A polygon of any corner count fills out to every corner: its fan of
// triangles shares the first corner, and each corner is sent once.
TEST(OffscreenBoard, PolygonsOfEveryCornerCountFillToTheirCorners) {
  std::string error;
  if (!host::BoardOpenOffscreen(error)) GTEST_SKIP() << error;
  host::BoardClear(0, 0xFFFF);
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  host::BoardSetState(state);
  constexpr float kRadius = 40.0f;
  // Seven to a row, 90 pixels apart.
  auto centre = [](int n) { return std::pair{float(50 + (n - 3) % 7 * 90), float(120 + (n - 3) / 7 * 200)}; };
  auto corner = [&](int n, int k, float radius) {
    const double angle = 2.0 * 3.14159265358979 * k / n;
    return std::pair{centre(n).first + radius * float(std::cos(angle)),
                     centre(n).second + radius * float(std::sin(angle))};
  };
  for (int n = 3; n <= host::kBoardMaxPolygon; ++n) {
    host::BoardVertex polygon[host::kBoardMaxPolygon];
    for (int k = 0; k < n; ++k) {
      const auto [x, y] = corner(n, k, kRadius);
      polygon[k] = Corner(x, y, 0, 255, 0);
    }
    host::BoardDrawPolygon(polygon, n);
  }
  host::BoardSwap();
  std::vector<uint32_t> argb(host::kBoardWidth * host::kBoardHeight);
  ASSERT_TRUE(host::BoardReadFront(argb.data()));
  auto at = [&](float x, float y) { return argb[int(y) * host::kBoardWidth + int(x)]; };
  for (int n = 3; n <= host::kBoardMaxPolygon; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(at(centre(n).first, centre(n).second), 0xFF00FF00u);
    for (int k = 0; k < n; ++k) {
      const auto [x, y] = corner(n, k, kRadius * 0.8f);
      EXPECT_EQ(at(x, y), 0xFF00FF00u) << "towards corner " << k;
      const auto [ox, oy] = corner(n, k, kRadius * 1.2f);
      EXPECT_EQ(at(ox, oy), 0xFF000000u) << "past corner " << k;
    }
  }
  host::BoardClose();
}

// The swap exchanges the buffers without copying: the front is the last
// picture finished, a gamma change leaves it, and the back holds the older one.
TEST(OffscreenBoard, SwapExchangesTheBuffers) {
  std::string error;
  if (!host::BoardOpenOffscreen(error)) GTEST_SKIP() << error;
  std::vector<uint32_t> argb(host::kBoardWidth * host::kBoardHeight);
  host::BoardClear(0xFF0000, 0xFFFF);
  host::BoardSwap();
  host::BoardClear(0x0000FF, 0xFFFF);
  host::BoardSwap();
  ASSERT_TRUE(host::BoardReadFront(argb.data()));
  EXPECT_EQ(argb[1000], 0xFF0000FFu);
  host::BoardGamma(1.2f);
  ASSERT_TRUE(host::BoardReadFront(argb.data()));
  EXPECT_EQ(argb[1000], 0xFF0000FFu);
  // Drawn into the back buffer without a clear: over the older picture.
  Square(0, 0, 10, 0, 255, 0);
  host::BoardSwap();
  ASSERT_TRUE(host::BoardReadFront(argb.data()));
  EXPECT_EQ(argb[5 * host::kBoardWidth + 5], 0xFF00FF00u);
  EXPECT_EQ(argb[1000], 0xFFFF0000u);
  host::BoardClose();
}

TEST(OffscreenBoard, HardwareRendererStartsAndStopsOnIt) {
  std::string error;
  if (!host::BoardOpenOffscreen(error)) GTEST_SKIP() << error;
  host::BoardClose();
  ASSERT_EQ(HwStartup(true), 1);
  EXPECT_TRUE(host::BoardPresent());
  HwFinishFrame();
  HwShutdown();
  EXPECT_FALSE(host::BoardPresent());
}

}  // namespace
}  // namespace skel
