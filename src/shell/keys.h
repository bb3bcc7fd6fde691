// The two key layouts of the 13 player actions: layout 0 the fixed defaults,
// layout 1 the user's (edited on the controls page, kept in the settings
// file), and the conflict flags that retire a default key the user layout has
// taken for another action.
#pragma once

#include <cstdint>

namespace skel {

constexpr int kActionCount = 13;
constexpr int kDefaultLayout = 0;
constexpr int kUserLayout = 1;

// Action indices, in layout order.
enum KeyAction : int {
  kActionRun = 0, kActionBack, kActionLeft, kActionRight, kActionStepLeft, kActionStepRight,
  kActionWalk, kActionJump, kActionAction, kActionDraw, kActionLook, kActionRoll,
  kActionInventory
};

// Key codes: scan code 0x01..0x7F, +0x80 for extended keys, or 0x100 plus a
// joystick button mask.
constexpr int16_t kJoystickKeyBase = 0x100;

extern int16_t keyLayout[2][kActionCount];
extern uint8_t keyConflict[kActionCount];
extern const char* const kActionLabels[kActionCount];
extern const int16_t kInitialUserKeys[kActionCount];

// Flag i = default key i is one of the user keys.
void RebuildKeyConflicts();
// Both layouts back to their built-in values, every flag 0.
void ResetKeyLayouts();
// A code the key tables can hold: a key (0x01..0xFF) or a joystick mask.
bool ValidKeyCode(int32_t code);

}  // namespace skel
