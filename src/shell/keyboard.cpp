// The keyboard handler: what the keyboard interrupt did with each byte read
// from the controller, fed here one scan-code byte at a time.
#include "shell/keyboard.h"

#include <cstring>

namespace skel {

KeyboardState keyboard;

namespace {

constexpr uint8_t kExtendedPrefix = 0xE0;
constexpr uint8_t kPausePrefix = 0xE1;
constexpr uint8_t kBreakBit = 0x80;
// 0x2A after an extended prefix becomes this key: it is tracked as held but never buffered.
constexpr uint8_t kFakeShift = 0xAA;  // sent around extended keys; never buffered
constexpr uint8_t kPauseLastByte = 0x45;

// keysDown counts distinct held keys: a repeated make for a held key does not count again but is
// still buffered; a full buffer drops the new key.
void KeyMake(uint8_t key) {
  if (keyboard.keyState[key] == 0) {
    keyboard.keyState[key] = 1;
    ++keyboard.keysDown;
  }
  if (key == kFakeShift) return;
  if (keyboard.bufferCount < kKeyBufferSize) {
    keyboard.buffer[keyboard.writeIndex] = key;
    keyboard.writeIndex = (keyboard.writeIndex + 1) % kKeyBufferSize;
    ++keyboard.bufferCount;
  }
  keyboard.lastKey = key;
}

// Guarded so a break for a key not held leaves keysDown unchanged.
void KeyBreak(uint8_t key) {
  if (keyboard.keyState[key] != 0) {
    keyboard.keyState[key] = 0;
    --keyboard.keysDown;
  }
}

void KeyByte(uint8_t code, uint8_t extended) {
  // The extended flag sets bit 7 of the key, so E0 1D becomes 0x9D; bit 7 of the code itself only
  // tells make from break.
  const uint8_t key = static_cast<uint8_t>((code & ~kBreakBit) | extended);
  if (code & kBreakBit) {
    KeyBreak(key);
  } else {
    KeyMake(key);
  }
}

}  // namespace

void KeyboardHandler(uint8_t code) {
  // prefix is 1 after E0, 2 after E1, 3 after the byte following E1.
  switch (keyboard.prefix) {
    case 1:
      keyboard.prefix = 0;
      KeyByte(code, kBreakBit);
      return;
    case 2:
      keyboard.prefix = 3;
      return;
    case 3:
      keyboard.prefix = 0;
      // Only 0x45 in the third place counts, flipping kPauseKey between held and released without
      // buffering it; other pause-sequence bytes are dropped.
      if (code == kPauseLastByte) {
        if (keyboard.keyState[kPauseKey] != 0) {
          KeyBreak(kPauseKey);
        } else {
          keyboard.keyState[kPauseKey] = 1;
          ++keyboard.keysDown;
        }
      }
      return;
    default:
      break;
  }
  if (code == kExtendedPrefix) {
    keyboard.prefix = 1;
  } else if (code == kPausePrefix) {
    keyboard.prefix = 2;
  } else {
    KeyByte(code, 0);
  }
}

uint8_t NextBufferedKey() {
  // 0 stands for an empty buffer.
  if (keyboard.bufferCount == 0) return 0;
  const uint8_t key = keyboard.buffer[keyboard.readIndex];
  --keyboard.bufferCount;
  keyboard.readIndex = (keyboard.readIndex + 1) % kKeyBufferSize;
  return key;
}

// Leaves keyState and keysDown as they are.
void FlushKeyBuffer() {
  keyboard.readIndex = 0;
  keyboard.writeIndex = 0;
  keyboard.bufferCount = 0;
}

void ResetKeyboard() { std::memset(&keyboard, 0, sizeof keyboard); }

}  // namespace skel
