// skelfx's renderer choice: SKEL_BOARD first, then whether a display is there.
#include <gtest/gtest.h>

#include <string>

#include "hwrender/board_choice.h"

namespace skel {
namespace {

TEST(BoardChoice, Table) {
  struct Case {
    const char* board;
    const char* video;
    const char* display;
    const char* wayland;
    bool wanted;
    bool unknown;
  };
  // Empty display strings count as no display, an empty board name acts as unset, "gl" overrides a
  // headless video setting, and an unrecognised name such as "glide" is not wanted and flagged
  // unknown.
  const Case cases[] = {
      {nullptr, nullptr, ":0", nullptr, true, false},
      {nullptr, nullptr, nullptr, "wayland-0", true, false},
      {nullptr, nullptr, nullptr, nullptr, false, false},
      {nullptr, nullptr, "", "", false, false},
      {nullptr, "headless", ":0", nullptr, false, false},
      {"gl", "headless", nullptr, nullptr, true, false},
      {"none", nullptr, ":0", nullptr, false, false},
      {"glide", nullptr, ":0", nullptr, false, true},
      {"", nullptr, ":0", nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.board ? c.board : "-") + " " + (c.video ? c.video : "-") + " " +
                 (c.display ? c.display : "-"));
    // This starts as the opposite of the expected flag, so the check below passes only if
    // BoardWanted writes the flag in every case.
    bool unknown = !c.unknown;
    EXPECT_EQ(BoardWanted(c.board, c.video, c.display, c.wayland, unknown), c.wanted);
    EXPECT_EQ(unknown, c.unknown);
  }
}

}  // namespace
}  // namespace skel
