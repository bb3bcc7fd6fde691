// The keyboard handler: decodes PC set-1 scan-code bytes (with the 0xE0 and
// 0xE1 prefixes) into a key state table, a count of keys down and a ring
// buffer of the last 64 pressed key codes. Extended keys (after 0xE0) are
// stored as code + 0x80.
#pragma once

#include <cstdint>

namespace skel {

constexpr int kKeyBufferSize = 64;
constexpr uint8_t kPauseKey = 0xC5;  // toggled by the 0xE1 0x1D 0x45 sequence

struct KeyboardState {
  uint8_t keyState[256];  // 1 while the key code is down
  uint8_t buffer[kKeyBufferSize];
  uint8_t writeIndex;
  uint8_t readIndex;
  uint8_t bufferCount;
  uint8_t prefix;  // 0 none, 1 after 0xE0, 2 and 3 inside an 0xE1 sequence
  uint8_t lastKey;
  uint8_t keysDown;
};

extern KeyboardState keyboard;

// One scan-code byte, as the keyboard interrupt received it.
void KeyboardHandler(uint8_t code);
// The oldest buffered key code, or 0 when the buffer is empty.
uint8_t NextBufferedKey();
void FlushKeyBuffer();
// Forgets every key (start-up and tests).
void ResetKeyboard();

}  // namespace skel
