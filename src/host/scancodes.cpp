// The SDL-scancode to set-1 table and the byte encoder for key events.
#include "host/scancodes.h"

#include <iterator>

namespace skel::host {

namespace {

using enum KeyKind;

// Rows in keyboard order: function row, number row, top, home, bottom,
// space row, then the navigation block and the keypad.
constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, Plain},
    {SDL_SCANCODE_F1, 0x3B, Plain},
    {SDL_SCANCODE_F2, 0x3C, Plain},
    {SDL_SCANCODE_F3, 0x3D, Plain},
    {SDL_SCANCODE_F4, 0x3E, Plain},
    {SDL_SCANCODE_F5, 0x3F, Plain},
    {SDL_SCANCODE_F6, 0x40, Plain},
    {SDL_SCANCODE_F7, 0x41, Plain},
    {SDL_SCANCODE_F8, 0x42, Plain},
    {SDL_SCANCODE_F9, 0x43, Plain},
    {SDL_SCANCODE_F10, 0x44, Plain},
    {SDL_SCANCODE_F11, 0x57, Plain},
    {SDL_SCANCODE_F12, 0x58, Plain},
    {SDL_SCANCODE_PRINTSCREEN, 0x37, PrintScreen},
    {SDL_SCANCODE_SCROLLLOCK, 0x46, Plain},
    {SDL_SCANCODE_PAUSE, 0x45, Pause},

    {SDL_SCANCODE_GRAVE, 0x29, Plain},
    {SDL_SCANCODE_1, 0x02, Plain},
    {SDL_SCANCODE_2, 0x03, Plain},
    {SDL_SCANCODE_3, 0x04, Plain},
    {SDL_SCANCODE_4, 0x05, Plain},
    {SDL_SCANCODE_5, 0x06, Plain},
    {SDL_SCANCODE_6, 0x07, Plain},
    {SDL_SCANCODE_7, 0x08, Plain},
    {SDL_SCANCODE_8, 0x09, Plain},
    {SDL_SCANCODE_9, 0x0A, Plain},
    {SDL_SCANCODE_0, 0x0B, Plain},
    {SDL_SCANCODE_MINUS, 0x0C, Plain},
    {SDL_SCANCODE_EQUALS, 0x0D, Plain},
    {SDL_SCANCODE_BACKSPACE, 0x0E, Plain},

    {SDL_SCANCODE_TAB, 0x0F, Plain},
    {SDL_SCANCODE_Q, 0x10, Plain},
    {SDL_SCANCODE_W, 0x11, Plain},
    {SDL_SCANCODE_E, 0x12, Plain},
    {SDL_SCANCODE_R, 0x13, Plain},
    {SDL_SCANCODE_T, 0x14, Plain},
    {SDL_SCANCODE_Y, 0x15, Plain},
    {SDL_SCANCODE_U, 0x16, Plain},
    {SDL_SCANCODE_I, 0x17, Plain},
    {SDL_SCANCODE_O, 0x18, Plain},
    {SDL_SCANCODE_P, 0x19, Plain},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, Plain},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, Plain},
    {SDL_SCANCODE_RETURN, 0x1C, Plain},

    {SDL_SCANCODE_CAPSLOCK, 0x3A, Plain},
    {SDL_SCANCODE_A, 0x1E, Plain},
    {SDL_SCANCODE_S, 0x1F, Plain},
    {SDL_SCANCODE_D, 0x20, Plain},
    {SDL_SCANCODE_F, 0x21, Plain},
    {SDL_SCANCODE_G, 0x22, Plain},
    {SDL_SCANCODE_H, 0x23, Plain},
    {SDL_SCANCODE_J, 0x24, Plain},
    {SDL_SCANCODE_K, 0x25, Plain},
    {SDL_SCANCODE_L, 0x26, Plain},
    {SDL_SCANCODE_SEMICOLON, 0x27, Plain},
    {SDL_SCANCODE_APOSTROPHE, 0x28, Plain},
    // US keyboards report this key as backslash, ISO ones as the '#' key:
    // both are the same position and the same code.
    {SDL_SCANCODE_BACKSLASH, 0x2B, Plain},
    {SDL_SCANCODE_NONUSHASH, 0x2B, Plain},

    {SDL_SCANCODE_LSHIFT, 0x2A, Plain},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, Plain},
    {SDL_SCANCODE_Z, 0x2C, Plain},
    {SDL_SCANCODE_X, 0x2D, Plain},
    {SDL_SCANCODE_C, 0x2E, Plain},
    {SDL_SCANCODE_V, 0x2F, Plain},
    {SDL_SCANCODE_B, 0x30, Plain},
    {SDL_SCANCODE_N, 0x31, Plain},
    {SDL_SCANCODE_M, 0x32, Plain},
    {SDL_SCANCODE_COMMA, 0x33, Plain},
    {SDL_SCANCODE_PERIOD, 0x34, Plain},
    {SDL_SCANCODE_SLASH, 0x35, Plain},
    {SDL_SCANCODE_RSHIFT, 0x36, Plain},

    {SDL_SCANCODE_LCTRL, 0x1D, Plain},
    {SDL_SCANCODE_LGUI, 0x5B, Extended},
    {SDL_SCANCODE_LALT, 0x38, Plain},
    {SDL_SCANCODE_SPACE, 0x39, Plain},
    {SDL_SCANCODE_RALT, 0x38, Extended},
    {SDL_SCANCODE_RGUI, 0x5C, Extended},
    {SDL_SCANCODE_APPLICATION, 0x5D, Extended},
    {SDL_SCANCODE_RCTRL, 0x1D, Extended},

    {SDL_SCANCODE_INSERT, 0x52, Extended},
    {SDL_SCANCODE_HOME, 0x47, Extended},
    {SDL_SCANCODE_PAGEUP, 0x49, Extended},
    {SDL_SCANCODE_DELETE, 0x53, Extended},
    {SDL_SCANCODE_END, 0x4F, Extended},
    {SDL_SCANCODE_PAGEDOWN, 0x51, Extended},
    {SDL_SCANCODE_UP, 0x48, Extended},
    {SDL_SCANCODE_LEFT, 0x4B, Extended},
    {SDL_SCANCODE_DOWN, 0x50, Extended},
    {SDL_SCANCODE_RIGHT, 0x4D, Extended},

    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, Plain},
    {SDL_SCANCODE_KP_DIVIDE, 0x35, Extended},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, Plain},
    {SDL_SCANCODE_KP_MINUS, 0x4A, Plain},
    {SDL_SCANCODE_KP_7, 0x47, Plain},
    {SDL_SCANCODE_KP_8, 0x48, Plain},
    {SDL_SCANCODE_KP_9, 0x49, Plain},
    {SDL_SCANCODE_KP_PLUS, 0x4E, Plain},
    {SDL_SCANCODE_KP_4, 0x4B, Plain},
    {SDL_SCANCODE_KP_5, 0x4C, Plain},
    {SDL_SCANCODE_KP_6, 0x4D, Plain},
    {SDL_SCANCODE_KP_1, 0x4F, Plain},
    {SDL_SCANCODE_KP_2, 0x50, Plain},
    {SDL_SCANCODE_KP_3, 0x51, Plain},
    {SDL_SCANCODE_KP_ENTER, 0x1C, Extended},
    {SDL_SCANCODE_KP_0, 0x52, Plain},
    {SDL_SCANCODE_KP_PERIOD, 0x53, Plain},
};
// 102 keys, the ISO '#' alias and the three Windows keys.
static_assert(std::size(kKeys) == 102 + 1 + 3);

// SDL scancode -> row index + 1 (0 = not a PC key), built once.
struct KeyIndex {
  // Each entry holds its row's index plus one, so 0 marks an SDL scancode with no row. The 106
  // rows fit in a uint8_t. BACKSLASH and NONUSHASH get separate entries that lead to rows with the
  // same code.
  uint8_t row[SDL_NUM_SCANCODES] = {};
  constexpr KeyIndex() {
    // Every table row writes its own scancode's slot. Because no scancode is listed twice, no row
    // overwrites another.
    for (size_t i = 0; i < std::size(kKeys); ++i) row[kKeys[i].key] = static_cast<uint8_t>(i + 1);
  }
};
// Being constexpr, the index is built at compile time, so lookups need no initialisation order or
// runtime setup.
constexpr KeyIndex kIndex;

}  // namespace

std::span<const KeyRow> KeyTable() { return kKeys; }

// `out` must have room for kMaxKeyBytes bytes. The return value counts how many of them were
// written, and that count is what callers pass on to the queue.
int EncodeKey(SDL_Scancode key, bool down, uint8_t out[kMaxKeyBytes]) {
  // Negative values and values past the array are rejected before indexing, as are keys that have
  // no row.
  if (key < 0 || key >= SDL_NUM_SCANCODES || kIndex.row[key] == 0) return 0;
  const KeyRow& row = kKeys[kIndex.row[key] - 1];
  // A release sets the top bit of the make code. For example, A has make code 0x1E and break code
  // 0x9E.
  const uint8_t code = down ? row.code : static_cast<uint8_t>(row.code | 0x80);
  switch (row.kind) {
    case Plain:
      out[0] = code;
      return 1;
    // An extended key is the prefix followed by the code with its press or release bit. Right
    // arrow (0x4D) gives E0 4D on press and E0 CD on release.
    case Extended:
      out[0] = 0xE0;
      out[1] = code;
      return 2;
    // Here `code` is 0x37 on press and 0xB7 on release. The press order is shift pair first, then
    // the key (E0 2A E0 37); the release reverses it (E0 B7 E0 AA).
    case PrintScreen:
      // The controller wraps Print Screen in a fake left shift (E0 2A / E0 AA).
      out[0] = 0xE0;
      out[1] = down ? 0x2A : code;
      out[2] = 0xE0;
      out[3] = down ? code : 0xAA;
      return 4;
    // Pause shares its code with Num Lock. Its kind alone selects this fixed press sequence, and
    // its release produces no bytes at all.
    case Pause: {
      if (!down) return 0;
      constexpr uint8_t kPause[kMaxKeyBytes] = {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5};
      for (int i = 0; i < kMaxKeyBytes; ++i) out[i] = kPause[i];
      return kMaxKeyBytes;
    }
  }
  // Reached only if `row.kind` holds a value outside the four kinds. No bytes are written in that
  // case.
  return 0;
}

}  // namespace skel::host
