// The input word: once per logic tick (once per frame in menus) the key
// layouts, the joystick and the function keys become one 32-bit word of
// action bits that all game code reads.
#pragma once

#include <cstdint>

namespace skel {

enum InputBit : int32_t {
  InputForward = 1 << 0,
  InputBack = 1 << 1,
  InputLeft = 1 << 2,
  InputRight = 1 << 3,
  InputJump = 1 << 4,
  InputDraw = 1 << 5,
  InputAction = 1 << 6,
  InputWalk = 1 << 7,
  InputOption = 1 << 8,
  InputLook = 1 << 9,
  InputStepLeft = 1 << 10,
  InputStepRight = 1 << 11,
  InputRoll = 1 << 12,
  InputSelect = 1 << 20,
  InputDeselect = 1 << 21,
  InputSave = 1 << 22,
  InputLoad = 1 << 23,
};

extern int32_t inputBits;

// Scan codes the input reader tests directly.
constexpr uint8_t kKeyEscape = 0x01;
constexpr uint8_t kKeyEnter = 0x1C;
constexpr uint8_t kKeyF1 = 0x3B;
constexpr uint8_t kKeyF2 = 0x3C;
constexpr uint8_t kKeyF3 = 0x3D;
constexpr uint8_t kKeyF4 = 0x3E;
constexpr uint8_t kKeyF5 = 0x3F;
constexpr uint8_t kKeyF6 = 0x40;

// Set by the camera while it plays a cut scene: the inventory action and the
// function keys are then ignored. Null means never.
extern bool (*cutsceneCameraActive)();
// Set by the hardware renderer while the graphics board is in use (skelfx):
// F1..F4 are then ignored.
extern bool boardInUse;

bool ActionDown(int action);
void ReadInput();

// Joystick: present flag and button bits, calibrated deflections (about
// -32..32), the two unused extra axes.
struct Joystick {
  bool present = false;
  bool missing = true;
  uint8_t buttons = 0;
  int32_t centre[4] = {};
  int32_t minimum[4] = {};
  int32_t maximum[4] = {};
  int32_t deflection[4] = {};
};
extern Joystick joystick;

// Takes the centre readings (start-up); `wanted` false marks it missing.
void StartJoystick(bool wanted);
// Reads the host device and updates the calibrated deflections.
void ReadJoystick();
// One axis reading through the calibration: returns the reported deflection.
int32_t CalibrateAxis(int axis, int32_t reading);

}  // namespace skel
