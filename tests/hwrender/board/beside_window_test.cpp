// The board beside the game's own window: the window's renderer takes the
// thread's GL context whenever it presents a frame, and the board still
// draws into its own buffers; the host stopping first leaves the board's
// close harmless.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "host/host.h"

namespace skel {
namespace {

TEST(BoardBesideWindow, DrawsBetweenTheWindowsFrames) {
  if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
  setenv("SKEL_VIDEO", "sdl", 1);
  setenv("SKEL_AUDIO", "none", 1);
  for (const char* name : {"SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_FULLSCREEN", "SKEL_WINDOW"}) unsetenv(name);
  std::string error;
  ASSERT_TRUE(host::Start("board beside window", error)) << error;
  std::vector<uint8_t> pixels(320 * 200, 1);
  uint8_t palette[768] = {};
  palette[3] = 63;
  host::PresentFrame(pixels.data(), 320, 200, palette);

  host::BoardClose();
  ASSERT_TRUE(host::BoardOpen(error)) << error;
  std::vector<uint32_t> front(host::kBoardWidth * host::kBoardHeight);
  for (uint32_t colour : {0x204060u, 0x604020u}) {
    SCOPED_TRACE(colour);
    host::PresentFrame(pixels.data(), 320, 200, palette);
    host::BoardClear(colour, 0xFFFF);
    host::BoardSwap();
    host::PresentFrame(pixels.data(), 320, 200, palette);
    ASSERT_TRUE(host::BoardReadFront(front.data()));
    EXPECT_EQ(front[240 * host::kBoardWidth + 320], 0xFF000000u | colour);
  }
  host::Stop();
  host::BoardClose();
  EXPECT_FALSE(host::BoardPresent());
}

}  // namespace
}  // namespace skel
