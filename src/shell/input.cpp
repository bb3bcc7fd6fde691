// The input reader: key layouts and joystick into the input word, and the
// function keys that change the screen and the detail level on the spot.
#include "shell/input.h"

#include <algorithm>
#include <iterator>

#include "host/host.h"
#include "shell/keyboard.h"
#include "shell/keys.h"
#include "shell/platform.h"
#include "shell/program.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "shell/timer.h"

namespace skel {

// Built in a local word by each ReadInput call and stored only at its end, so readers never see a
// half-built word.
int32_t inputBits = 0;
bool (*cutsceneCameraActive)() = nullptr;
bool boardInUse = false;

namespace {

// A deflection beyond 8 either way, about a quarter of the -32..32 range, counts as a direction.
constexpr int32_t kStickThreshold = 8;
constexpr double kScreenSizeStep = 0.08;

// The bit each action sets, in layout order.
constexpr int32_t kActionBits[] = {
    InputForward, InputBack, InputLeft, InputRight, InputStepLeft, InputStepRight, InputWalk,
    InputJump, InputAction, InputDraw, InputLook, InputRoll, InputOption,
};
// Keeps kActionBits as long as the layouts' action list, since ReadInput indexes it by action.
static_assert(std::size(kActionBits) == kActionCount);

// Left and right Ctrl, Shift and Alt stand for each other.
constexpr uint8_t kKeyPairs[][2] = {{0x1D, 0x9D}, {0x2A, 0x36}, {0x38, 0xB8}};

bool KeyCodeDown(int16_t code) {
  const auto value = static_cast<uint16_t>(code);
  // Codes with the joystick bit test buttons: the low byte is a mask against joystick.buttons. In
  // skelfx, 0x100 and 0x110 test the fourth and third axes instead.
  if (value & kJoystickKeyBase) {
    if (program == Program::kSkelfx) {
      if (value == 0x100) return joystick.deflection[3] != 0;
      if (value == 0x110) return joystick.deflection[2] != 0;
    }
    return (joystick.buttons & (value & 0xFF)) != 0;
  }
  const uint8_t key = static_cast<uint8_t>(value);
  if (keyboard.keyState[key]) return true;
  // Extended keys arrive with bit 0x80 set by the keyboard handler, so 0x9D is right Ctrl and 0xB8
  // right Alt; a layout naming either side accepts both.
  for (const auto& pair : kKeyPairs) {
    if (key == pair[0]) return keyboard.keyState[pair[1]] != 0;
    if (key == pair[1]) return keyboard.keyState[pair[0]] != 0;
  }
  return false;
}

bool InCutscene() { return cutsceneCameraActive != nullptr && cutsceneCameraActive(); }

// Without a machine no key can change: nothing to wait for.
void WaitKeyRelease(uint8_t key) {
  while (PlatformStarted() && keyboard.keyState[key] && !host::QuitRequested()) WaitTimerTick();
}

// Clamped, then stored as both the current and the user's size before the screen is cleared and
// shown at the new size.
void ChangeScreenSize(double delta) {
  const double size = std::clamp(screenSize + delta, kMinScreenSize, kMaxScreenSize);
  screenSize = size;
  userScreenSize = size;
  ApplyScreenSize();
  ClearScreen();
  PresentFrame();
}

// F3, F2, F1, F4: the first one held acts. Returns true if one did.
bool ScreenKeys() {
  // Skelfx ignores F1 to F4 while the graphics board is in use.
  if (program == Program::kSkelfx && boardInUse) return false;
  static constexpr uint8_t kOrder[] = {kKeyF3, kKeyF2, kKeyF1, kKeyF4};
  for (const uint8_t key : kOrder) {
    if (!keyboard.keyState[key]) continue;
    switch (key) {
      case kKeyF3: ChangeScreenSize(kScreenSizeStep); break;
      case kKeyF2: ChangeScreenSize(-kScreenSizeStep); break;
      case kKeyF1:
        ToggleResolution();
        userResolution = hiResFlag;
        break;
      default:
        // Cycles the detail level 0, 1, 2, 0 and derives the depth from it.
        detailLevel = (detailLevel + 1) % 3;
        detailDepth = DetailDepthFor(detailLevel);
        break;
    }
    // Waiting for release makes a held key act once rather than on every call.
    WaitKeyRelease(key);
    return true;
  }
  return false;
}

}  // namespace

bool ActionDown(int action) {
  if (KeyCodeDown(keyLayout[kUserLayout][action])) return true;
  // The user layout is tried first; when keyConflict marks the action the default key is not
  // consulted.
  if (keyConflict[action]) return false;
  return KeyCodeDown(keyLayout[kDefaultLayout][action]);
}

void ReadInput() {
  ServiceInterrupts();
  ReadJoystick();
  int32_t bits = 0;
  if (joystick.present) {
    if (joystick.deflection[0] < -kStickThreshold) bits |= InputLeft;
    if (joystick.deflection[0] > kStickThreshold) bits |= InputRight;
    if (joystick.deflection[1] > kStickThreshold) bits |= InputBack;
    // Stick pushed up (negative y) is forward.
    if (joystick.deflection[1] < -kStickThreshold) bits |= InputForward;
  }
  const bool cutscene = InCutscene();
  for (int action = 0; action < kActionCount; ++action) {
    if (action == kActionInventory && cutscene) continue;
    if (ActionDown(action)) bits |= kActionBits[action];
  }
  // Forward and back held together add roll.
  if ((bits & InputForward) && (bits & InputBack)) bits |= InputRoll;
  if (keyboard.keyState[kKeyEnter] || (bits & InputAction)) bits |= InputSelect;
  if (keyboard.keyState[kKeyEscape]) bits |= InputDeselect;
  // Left and right held together cancel each other.
  if ((bits & InputLeft) && (bits & InputRight)) bits &= ~(InputLeft | InputRight);

  // During a forced screen mode or a cut scene no function key acts.
  if (!forcedScreenMode && !cutscene) {
    const bool acted = ScreenKeys();
    // F5 and F6 are ignored in a call where a screen key acted, except in skelfx; F5 wins when
    // both are held.
    if (!acted || program == Program::kSkelfx) {
      if (keyboard.keyState[kKeyF5]) {
        bits |= InputSave;
      } else if (keyboard.keyState[kKeyF6]) {
        bits |= InputLoad;
      }
    }
  }
  inputBits = bits;
}

}  // namespace skel
