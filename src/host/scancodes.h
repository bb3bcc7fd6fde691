// PC set-1 scan codes for SDL keys: what the keyboard controller delivered at
// port 0x60 for each key of a 102-key keyboard (plus the three Windows keys).
// One row per key; the encoder turns a press or release into the byte
// sequence, with the 0xE0 prefix for extended keys, the fake shifts around
// Print Screen and the 0xE1 sequence of Pause (sent on press only).
#pragma once

#include <SDL_scancode.h>

#include <cstdint>
#include <span>

namespace skel::host {

enum class KeyKind : uint8_t {
  Plain,        // one byte: make code, break = make | 0x80
  Extended,     // 0xE0 then the code
  PrintScreen,  // E0 2A E0 37 on press, E0 B7 E0 AA on release
  Pause,        // E1 1D 45 E1 9D C5 on press, nothing on release
};

struct KeyRow {
  SDL_Scancode key;
  uint8_t code;  // set-1 make code (without prefix)
  KeyKind kind;
};

constexpr int kMaxKeyBytes = 6;  // the longest sequence (Pause)

// The whole table, one row per key.
std::span<const KeyRow> KeyTable();

// Writes the bytes a press (`down`) or release of `key` produces; returns how
// many (0 for keys a PC keyboard does not have, and for the release of Pause).
int EncodeKey(SDL_Scancode key, bool down, uint8_t out[kMaxKeyBytes]);

}  // namespace skel::host
