// The keys of skeltool view as PC set-1 make codes (arrows follow an 0xE0
// prefix and are stored at +128), and the key state the scan codes build.
#pragma once

#include <cstdint>

namespace skeltool {

enum ViewKey : int {
  kEsc = 0x01, kBackspace = 0x0E, kTab = 0x0F, kW = 0x11, kR = 0x13, kO = 0x18, kP = 0x19,
  kLeftBracket = 0x1A, kRightBracket = 0x1B, kEnter = 0x1C, kA = 0x1E, kS = 0x1F, kD = 0x20, kF = 0x21,
  kUp = 128 + 0x48, kLeft = 128 + 0x4B, kRight = 128 + 0x4D, kDown = 128 + 0x50,
};

// 0..9 for the digit keys of the main block (1 is 0x02 .. 9 is 0x0A, 0 is 0x0B), else -1.
inline int DigitOf(int key) {
  if (key >= 0x02 && key <= 0x0A) return key - 0x01;
  return key == 0x0B ? 0 : -1;
}

struct KeyState {
  bool down[256] = {};
  bool extended = false;
  // Returns the key that went down, or -1.
  int Feed(uint8_t byte) {
    if (byte == 0xE0) {
      extended = true;
      return -1;
    }
    const int key = (byte & 0x7F) + (extended ? 128 : 0);
    extended = false;
    const bool pressed = !(byte & 0x80);
    const bool was = down[key];
    down[key] = pressed;
    return pressed && !was ? key : -1;
  }
};

}  // namespace skeltool
