// The menus' input, read once per frame: two fixed key tables for the 13
// actions (either table's key will do), Enter and Escape, the bits newly
// pressed this frame, and one typed character from the key buffer.
#include <array>
#include <iterator>

#include "setup/setup.h"
#include "shell/keyboard.h"
#include "shell/timer.h"

namespace skel {

uint32_t menuHeld = 0;
uint32_t menuEdge = 0;
int32_t typedKey = 0;

namespace {

struct ActionKeys {
  uint8_t first;
  uint8_t second;
  uint32_t bit;
};

constexpr ActionKeys kActionKeys[] = {
    {0x48, 0xC8, 1u << 0},   // keypad 8, up arrow
    {0x50, 0xD0, 1u << 1},   // keypad 2, down arrow
    {0x4B, 0xCB, 1u << 2},   // keypad 4, left arrow
    {0x4D, 0xCD, 1u << 3},   // keypad 6, right arrow
    {0x53, 0xD3, 1u << 10},  // keypad ., Delete
    {0x0E, 0x0E, 1u << 11},  // Backspace
    {0x4F, 0x36, 1u << 7},   // keypad 1, right Shift
    {0x4E, 0xB8, 1u << 4},   // keypad +, right Alt
    {0x9C, 0x9D, 1u << 6},   // keypad Enter, right Ctrl
    {0x51, 0x39, 1u << 5},   // keypad 3, Space
    {0x52, 0x52, 1u << 9},   // keypad 0
    {0x4C, 0xCF, 1u << 12},  // keypad 5, End
    {0x53, 0x01, 1u << 8},   // keypad ., Escape
};
static_assert(std::size(kActionKeys) == 13);

constexpr uint32_t kActionBit = 1u << 6;
constexpr uint8_t kEnterKey = 0x1C;
constexpr uint8_t kEscapeKey = 0x01;

// Left and right Ctrl, Shift and Alt stand for each other.
uint8_t Twin(uint8_t code) {
  switch (code) {
    case 0x1D: return 0x9D;
    case 0x9D: return 0x1D;
    case 0x2A: return 0x36;
    case 0x36: return 0x2A;
    case 0x38: return 0xB8;
    case 0xB8: return 0x38;
    default: return code;
  }
}

bool KeyDown(uint8_t code) { return keyboard.keyState[code] || keyboard.keyState[Twin(code)]; }

constexpr int kTypingCodes = 212;

constexpr std::array<char, kTypingCodes> MakeTypingTable() {
  std::array<char, kTypingCodes> table{};
  auto place = [&table](int first, const char* letters) {
    for (int i = 0; letters[i] != '\0'; ++i) table[first + i] = letters[i];
  };
  place(0x02, "1234567890");
  place(0x10, "QWERTYUIOP");
  place(0x1E, "ASDFGHJKL:");
  place(0x2C, "ZXCVBNM");
  table[0x35] = '\\';
  table[0x56] = '\\';
  table[0xB5] = '\\';
  place(0x47, "789");
  place(0x4B, "456");
  place(0x4F, "1230");
  return table;
}

constexpr std::array<char, kTypingCodes> kTypingTable = MakeTypingTable();

uint32_t previousHeld = 0;
int32_t lastTyped = 0;

}  // namespace

char TypedCharacter(int32_t code) {
  if (code < 0 || code >= kTypingCodes) return 0;
  return kTypingTable[code];
}

void ReadMenuInput() {
  ServiceInterrupts();
  uint32_t held = 0;
  for (const ActionKeys& keys : kActionKeys) {
    if (KeyDown(keys.first) || KeyDown(keys.second)) held |= keys.bit;
  }
  if ((held & kMenuUp) && (held & kMenuDown)) held |= kMenuUpAndDown;
  if (keyboard.keyState[kEnterKey] || (held & kActionBit)) held |= kMenuSelect;
  if (keyboard.keyState[kEscapeKey]) held |= kMenuDeselect;
  if ((held & kMenuLeft) && (held & kMenuRight)) held &= ~(kMenuLeft | kMenuRight);
  menuEdge = held & ~previousHeld;
  previousHeld = held;
  menuHeld = held;

  // Repeats of a held key arrive as the same code again: only a frame with an
  // empty buffer in between lets the same key count twice.
  const int32_t code = NextBufferedKey();
  if (code != 0 && code == lastTyped) {
    typedKey = 0;
  } else if (TypedCharacter(code) != 0) {
    typedKey = code;
    lastTyped = code;
  } else {
    typedKey = 0;
    lastTyped = 0;
  }
}

void ResetMenuInput() {
  previousHeld = 0;
  lastTyped = 0;
  menuHeld = 0;
  menuEdge = 0;
  typedKey = 0;
}

}  // namespace skel
