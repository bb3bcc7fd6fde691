// The off-screen board: no display, the same buffers. What is drawn reads
// back, and closing it leaves no board behind. Skipped where EGL has no
// surfaceless platform.
#include <gtest/gtest.h>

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
