// The joystick: raw host readings turned into self-calibrating deflections of
// about -32..32 per axis, and the button bits.
#include <algorithm>

#include "host/host.h"
#include "shell/input.h"
#include "shell/program.h"

namespace skel {

Joystick joystick;

namespace {

constexpr int kAxes = 4;
// skel reads x and y; skelfx also uses the third and fourth axes as buttons.
int AxesRead() { return program == Program::kSkelfx ? kAxes : 2; }

}  // namespace

void StartJoystick(bool wanted) {
  joystick = Joystick{};
  if (!wanted) return;
  const host::JoystickState state = host::ReadJoystick();
  if (!state.present) return;
  joystick.present = true;
  joystick.missing = false;
  for (int axis = 0; axis < kAxes; ++axis) {
    joystick.centre[axis] = state.axes[axis];
    joystick.minimum[axis] = state.axes[axis];
    joystick.maximum[axis] = state.axes[axis];
  }
}

int32_t CalibrateAxis(int axis, int32_t reading) {
  joystick.minimum[axis] = std::min(joystick.minimum[axis], reading);
  joystick.maximum[axis] = std::max(joystick.maximum[axis], reading);
  const int32_t centre = joystick.centre[axis];
  const int32_t range =
      reading > centre ? joystick.maximum[axis] - centre : centre - joystick.minimum[axis];
  const int32_t value = range > 31 ? (reading - centre) / (range / 32) : 0;
  joystick.deflection[axis] = (value + joystick.deflection[axis]) / 2;
  return joystick.deflection[axis];
}

void ReadJoystick() {
  if (!joystick.present) return;
  const host::JoystickState state = host::ReadJoystick();
  if (!state.present) {
    joystick.buttons = 0;
    for (int32_t& value : joystick.deflection) value = 0;
    return;
  }
  joystick.buttons = static_cast<uint8_t>(state.buttons & 0xFF);
  for (int axis = 0; axis < AxesRead(); ++axis) CalibrateAxis(axis, state.axes[axis]);
}

}  // namespace skel
