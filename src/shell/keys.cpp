// The key layouts and their conflict flags.
#include "shell/keys.h"

#include <algorithm>
#include <iterator>

namespace skel {

const char* const kActionLabels[] = {
    "Run", "Back", "Left", "Right", "Step Left", "Step Right", "Walk",
    "Jump", "Action", "Draw Weapon", "Look", "Roll", "Inventory",
};
static_assert(std::size(kActionLabels) == kActionCount);

namespace {

// UP DOWN LEFT RIGHT DEL PGDN SHIFT ALT CTRL SPACE PAD0 END ESC
constexpr int16_t kDefaultKeys[] = {0xC8, 0xD0, 0xCB, 0xCD, 0xD3, 0xD1, 0x36,
                                    0xB8, 0x9D, 0x39, 0x52, 0xCF, 0x01};
static_assert(std::size(kDefaultKeys) == kActionCount);

}  // namespace

// PAD8 PAD2 PAD4 PAD6 PAD7 PAD9 PAD1 PAD+ ENTER PAD3 PAD0 PAD5 PAD.
const int16_t kInitialUserKeys[] = {0x48, 0x50, 0x4B, 0x4D, 0x47, 0x49, 0x4F,
                                    0x4E, 0x9C, 0x51, 0x52, 0x4C, 0x53};
static_assert(std::size(kInitialUserKeys) == kActionCount);

int16_t keyLayout[2][kActionCount];
uint8_t keyConflict[kActionCount];

void RebuildKeyConflicts() {
  for (int i = 0; i < kActionCount; ++i) {
    const int16_t key = keyLayout[kDefaultLayout][i];
    keyConflict[i] = std::find(std::begin(keyLayout[kUserLayout]), std::end(keyLayout[kUserLayout]),
                               key) != std::end(keyLayout[kUserLayout]);
  }
}

void ResetKeyLayouts() {
  std::copy(std::begin(kDefaultKeys), std::end(kDefaultKeys), keyLayout[kDefaultLayout]);
  std::copy(std::begin(kInitialUserKeys), std::end(kInitialUserKeys), keyLayout[kUserLayout]);
  std::fill(std::begin(keyConflict), std::end(keyConflict), 0);
}

bool ValidKeyCode(int32_t code) { return code >= 0x01 && code <= 0x1FF; }

namespace {

// The layouts hold their built-in values from the start.
const bool layoutsReady = (ResetKeyLayouts(), true);

}  // namespace

}  // namespace skel
