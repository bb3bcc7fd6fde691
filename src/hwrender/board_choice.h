// Whether skelfx tries the board: SKEL_BOARD=gl or none; without it, the
// board is tried when a display is there (DISPLAY or WAYLAND_DISPLAY set) and
// the program is not running headless (SKEL_VIDEO=headless).
#pragma once

namespace skel {

// Null arguments stand for unset variables. An unknown SKEL_BOARD value
// gives `unknown` = true and counts as none.
bool BoardWanted(const char* skelBoard, const char* skelVideo, const char* display, const char* wayland,
                 bool& unknown);

// The same from the environment; an unknown value is reported on stderr.
bool BoardWantedByEnvironment();

}  // namespace skel
