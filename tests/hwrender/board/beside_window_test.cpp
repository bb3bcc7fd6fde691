// The board beside the game's own window: the window's renderer takes the
// thread's GL context whenever it presents a frame, and the board still
// draws into its own buffers; the host stopping first leaves the board's
// close harmless; the keyboard follows whichever window is shown, with no
// window manager to move it.
#include <SDL.h>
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

// The title of the window holding the keyboard once the X server has said so
// ("" none); the server's focus events take a moment to arrive.
std::string FocusAfterEvents(const char* expected) {
  std::string title;
  for (int i = 0; i < 200; ++i) {
    host::PumpEvents();
    SDL_Window* focus = SDL_GetKeyboardFocus();
    title = focus != nullptr ? SDL_GetWindowTitle(focus) : "";
    if (title == expected) break;
    SDL_Delay(10);
  }
  return title;
}

TEST(BoardBesideWindow, TheKeyboardFollowsTheShownWindow) {
  if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no board test";
  setenv("SKEL_VIDEO", "sdl", 1);
  setenv("SKEL_AUDIO", "none", 1);
  for (const char* name : {"SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_FULLSCREEN", "SKEL_WINDOW"}) unsetenv(name);
  std::string error;
  constexpr const char* kGameWindow = "game window";
  ASSERT_TRUE(host::Start(kGameWindow, error)) << error;
  host::BoardClose();
  ASSERT_TRUE(host::BoardOpen(error)) << error;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    host::BoardPassthrough(true);
    EXPECT_EQ(FocusAfterEvents("Skelvar (board)"), "Skelvar (board)");
    host::BoardPassthrough(false);
    EXPECT_EQ(FocusAfterEvents(kGameWindow), kGameWindow) << "the ring's keys would reach nobody";
  }
  host::BoardClose();
  host::Stop();
}

}  // namespace
}  // namespace skel
