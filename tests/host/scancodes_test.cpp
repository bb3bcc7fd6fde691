// The SDL-to-set-1 table: every key once, the extended keys with their 0xE0
// prefix, Print Screen's fake shifts and Pause's 0xE1 sequence.
#include "host/scancodes.h"

#include <SDL_keyboard.h>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace skel::host {
namespace {

// EncodeKey writes at most kMaxKeyBytes into the buffer and returns how many it wrote; the vector
// keeps just those, so a key with no code comes back empty.
std::vector<uint8_t> Encode(SDL_Scancode key, bool down) {
  uint8_t out[kMaxKeyBytes];
  const int n = EncodeKey(key, down, out);
  return std::vector<uint8_t>(out, out + n);
}

TEST(HostScanCodes, EveryRowIsADifferentKeyAndCode) {
  std::set<SDL_Scancode> keys;
  // Codes are keyed with their kind, because an extended key may share its base byte with a plain
  // one, as Right Ctrl (0xE0 0x1D) does with Left Ctrl (0x1D).
  std::set<std::pair<uint8_t, KeyKind>> codes;
  for (const KeyRow& row : KeyTable()) {
    SCOPED_TRACE(SDL_GetScancodeName(row.key));
    EXPECT_TRUE(keys.insert(row.key).second) << "key listed twice";
    EXPECT_LT(row.code, 0x80) << "make codes have bit 7 clear";
    // Skipping the uniqueness check for this row keeps the shared code from counting as a
    // duplicate.
    const bool alias = row.key == SDL_SCANCODE_NONUSHASH;  // same key as backslash
    if (!alias) {
      EXPECT_TRUE(codes.insert({row.code, row.kind}).second) << "code used twice";
    }
  }
  // 102 keys and the three Windows keys.
  EXPECT_EQ(codes.size(), 105u);
}

// Expected byte sequences for a press and a release; an empty vector means the key sends nothing.
struct KeyCase {
  const char* name;
  SDL_Scancode key;
  std::vector<uint8_t> press;
  std::vector<uint8_t> release;
};

TEST(HostScanCodes, EncodesPressAndRelease) {
  // A release is the make code with bit 7 set (A: 0x1E -> 0x9E) and extended keys keep 0xE0 on
  // both. Print Screen's release reverses its two pairs, Pause sends all six bytes on press and
  // nothing on release, and F13 or a value past SDL_NUM_SCANCODES encode to nothing.
  const KeyCase cases[] = {
      {"Escape", SDL_SCANCODE_ESCAPE, {0x01}, {0x81}},
      {"A", SDL_SCANCODE_A, {0x1E}, {0x9E}},
      {"1", SDL_SCANCODE_1, {0x02}, {0x82}},
      {"Enter", SDL_SCANCODE_RETURN, {0x1C}, {0x9C}},
      {"Space", SDL_SCANCODE_SPACE, {0x39}, {0xB9}},
      {"Left Shift", SDL_SCANCODE_LSHIFT, {0x2A}, {0xAA}},
      {"Left Ctrl", SDL_SCANCODE_LCTRL, {0x1D}, {0x9D}},
      {"Left Alt", SDL_SCANCODE_LALT, {0x38}, {0xB8}},
      {"F11", SDL_SCANCODE_F11, {0x57}, {0xD7}},
      {"F12", SDL_SCANCODE_F12, {0x58}, {0xD8}},
      {"ISO key left of Z", SDL_SCANCODE_NONUSBACKSLASH, {0x56}, {0xD6}},
      {"ISO hash key", SDL_SCANCODE_NONUSHASH, {0x2B}, {0xAB}},
      {"Keypad 8", SDL_SCANCODE_KP_8, {0x48}, {0xC8}},
      {"Keypad *", SDL_SCANCODE_KP_MULTIPLY, {0x37}, {0xB7}},
      {"Num Lock", SDL_SCANCODE_NUMLOCKCLEAR, {0x45}, {0xC5}},
      {"Right Ctrl", SDL_SCANCODE_RCTRL, {0xE0, 0x1D}, {0xE0, 0x9D}},
      {"Right Alt", SDL_SCANCODE_RALT, {0xE0, 0x38}, {0xE0, 0xB8}},
      {"Up", SDL_SCANCODE_UP, {0xE0, 0x48}, {0xE0, 0xC8}},
      {"Down", SDL_SCANCODE_DOWN, {0xE0, 0x50}, {0xE0, 0xD0}},
      {"Left", SDL_SCANCODE_LEFT, {0xE0, 0x4B}, {0xE0, 0xCB}},
      {"Right", SDL_SCANCODE_RIGHT, {0xE0, 0x4D}, {0xE0, 0xCD}},
      {"Insert", SDL_SCANCODE_INSERT, {0xE0, 0x52}, {0xE0, 0xD2}},
      {"Delete", SDL_SCANCODE_DELETE, {0xE0, 0x53}, {0xE0, 0xD3}},
      {"Home", SDL_SCANCODE_HOME, {0xE0, 0x47}, {0xE0, 0xC7}},
      {"End", SDL_SCANCODE_END, {0xE0, 0x4F}, {0xE0, 0xCF}},
      {"Page Up", SDL_SCANCODE_PAGEUP, {0xE0, 0x49}, {0xE0, 0xC9}},
      {"Page Down", SDL_SCANCODE_PAGEDOWN, {0xE0, 0x51}, {0xE0, 0xD1}},
      {"Keypad Enter", SDL_SCANCODE_KP_ENTER, {0xE0, 0x1C}, {0xE0, 0x9C}},
      {"Keypad /", SDL_SCANCODE_KP_DIVIDE, {0xE0, 0x35}, {0xE0, 0xB5}},
      {"Print Screen", SDL_SCANCODE_PRINTSCREEN, {0xE0, 0x2A, 0xE0, 0x37}, {0xE0, 0xB7, 0xE0, 0xAA}},
      {"Pause", SDL_SCANCODE_PAUSE, {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}, {}},
      {"not on a PC keyboard", SDL_SCANCODE_F13, {}, {}},
      {"out of range", static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5), {}, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Encode(c.key, true), c.press);
    EXPECT_EQ(Encode(c.key, false), c.release);
  }
}

// Checks the rule for every table row rather than sampled keys; Print Screen and Pause are skipped
// because their sequences follow neither length nor the single-bit rule.
TEST(HostScanCodes, ReleaseSetsBitSevenOfTheLastByte) {
  for (const KeyRow& row : KeyTable()) {
    if (row.kind == KeyKind::Pause || row.kind == KeyKind::PrintScreen) continue;
    SCOPED_TRACE(SDL_GetScancodeName(row.key));
    std::vector<uint8_t> press = Encode(row.key, true);
    std::vector<uint8_t> release = Encode(row.key, false);
    // One byte for a plain key, two when the row is Extended and carries the 0xE0 prefix.
    ASSERT_EQ(press.size(), row.kind == KeyKind::Extended ? 2u : 1u);
    ASSERT_EQ(press.size(), release.size());
    // Setting bit 7 on the last byte alone must give the release, e.g. Up E0 48 becomes E0 C8
    // while the prefix stays.
    press.back() |= 0x80;
    EXPECT_EQ(press, release);
  }
}

}  // namespace
}  // namespace skel::host
