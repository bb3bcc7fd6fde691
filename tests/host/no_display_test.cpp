// With no display the SDL backend refuses to start and says how to run
// without one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "host/host.h"

namespace skel::host {
namespace {

TEST(HostNoDisplay, SdlStartNamesTheHeadlessBackend) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SKEL_SCRIPT", "SKEL_CAPTURE"}) unsetenv(name);
  setenv("SKEL_VIDEO", "sdl", 1);
  setenv("SKEL_AUDIO", "none", 1);
  std::string error;
  if (Start("test", error)) {
    Stop();
    GTEST_SKIP() << "this machine offers a video device without X or Wayland";
  }
  EXPECT_NE(error.find("SKEL_VIDEO=headless"), std::string::npos) << error;
}

TEST(HostNoDisplay, UnknownBackendIsRefused) {
  setenv("SKEL_VIDEO", "vesa", 1);
  std::string error;
  EXPECT_FALSE(Start("test", error));
  EXPECT_NE(error.find("SKEL_VIDEO"), std::string::npos) << error;
  EXPECT_FALSE(IsHeadless());
  EXPECT_EQ(Ticks(), 0u);
}

}  // namespace
}  // namespace skel::host
