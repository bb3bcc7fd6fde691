// The choice of renderer for skelfx, from the environment.
#include "hwrender/board_choice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace skel {

namespace {

// A null pointer and an empty string both count as an unset variable.
bool Set(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

bool BoardWanted(const char* skelBoard, const char* skelVideo, const char* display, const char* wayland,
                 bool& unknown) {
  // When SKEL_BOARD is set, it decides alone: "gl" gives true, "none" gives false, and any other
  // value gives false with `unknown` set. SKEL_VIDEO and the display variables are then not read.
  unknown = false;
  if (Set(skelBoard)) {
    if (std::strcmp(skelBoard, "gl") == 0) return true;
    if (std::strcmp(skelBoard, "none") != 0) unknown = true;
    return false;
  }
  // Headless wins over any display: SKEL_VIDEO=headless with DISPLAY set still gives false.
  if (Set(skelVideo) && std::strcmp(skelVideo, "headless") == 0) return false;
  return Set(display) || Set(wayland);
}

bool BoardWantedByEnvironment() {
  bool unknown = false;
  const char* board = std::getenv("SKEL_BOARD");
  const bool wanted =
      BoardWanted(board, std::getenv("SKEL_VIDEO"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), unknown);
  if (unknown) std::fprintf(stderr, "SKEL_BOARD=%s is not gl or none: drawing without the board\n", board);
  return wanted;
}

}  // namespace skel
