// SDL events: keys become set-1 scan-code bytes in the shared queue, Alt+Enter
// toggles full screen without reaching the game, the window's close button
// asks to quit, and the first game controller or joystick is followed
// through hot-plugging.
#include <SDL.h>

#include "host/input_queue.h"
#include "host/scancodes.h"
#include "host/sdl/sdl_machine.h"

namespace skel::host {

namespace {

// `down` records which keys had their press sent to the game, so that losing focus can release
// exactly those. `swallowed` keeps the Enter of Alt+Enter, and its repeats and release, away from
// the game.
struct SdlInput {
  bool quit = false;
  bool down[SDL_NUM_SCANCODES] = {};       // keys whose press reached the game
  bool swallowed[SDL_NUM_SCANCODES] = {};  // Enter pressed as part of Alt+Enter
  SDL_GameController* pad = nullptr;
  SDL_Joystick* stick = nullptr;  // the pad's joystick, or a plain joystick
  SDL_JoystickID stickId = -1;
};
SdlInput input;

void SendKey(SDL_Scancode key, bool down) {
  uint8_t bytes[kMaxKeyBytes];
  // Keys without a row encode to 0 bytes, so a count of 0 is queued for them.
  QueueScanCodes(bytes, EncodeKey(key, down, bytes));
}

void OnKey(const SDL_KeyboardEvent& e) {
  const SDL_Scancode key = e.keysym.scancode;
  if (key < 0 || key >= SDL_NUM_SCANCODES) return;
  const bool down = e.type == SDL_KEYDOWN;
  // Only the first press toggles full screen; auto-repeats of Alt+Enter are swallowed without
  // toggling again.
  if (down && key == SDL_SCANCODE_RETURN && (e.keysym.mod & KMOD_ALT) != 0) {
    if (e.repeat == 0) SdlToggleFullscreen();
    input.swallowed[key] = true;
    return;
  }
  // The Enter release clears the mark even if Alt was let go first, so the next Enter press
  // reaches the game normally.
  if (input.swallowed[key]) {
    if (!down) input.swallowed[key] = false;
    return;
  }
  // Auto-repeat sends make codes again, as a keyboard's typematic repeat did.
  input.down[key] = down;
  SendKey(key, down);
}

// Keys held when the window loses focus would never see their release.
void ReleaseAllKeys() {
  // Releases are sent only for presses that reached the game, and both per-key arrays are cleared
  // for the next focus.
  for (int key = 0; key < SDL_NUM_SCANCODES; ++key) {
    if (input.down[key]) SendKey(static_cast<SDL_Scancode>(key), false);
    input.down[key] = false;
    input.swallowed[key] = false;
  }
}

void CloseStick() {
  // A stick obtained from a controller belongs to that controller, so only the controller is
  // closed. A plain joystick is closed directly.
  if (input.pad != nullptr) {
    SDL_GameControllerClose(input.pad);
  } else if (input.stick != nullptr) {
    SDL_JoystickClose(input.stick);
  }
  input.pad = nullptr;
  input.stick = nullptr;
  input.stickId = -1;
}

void OpenFirstStick() {
  // Only one device is followed at a time. Nothing opens until the game controller subsystem has
  // started, which SdlInputStart does.
  if (input.stick != nullptr || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  // Devices are tried in order until one opens; a device that fails to open is skipped.
  for (int i = 0; i < SDL_NumJoysticks() && input.stick == nullptr; ++i) {
    if (SDL_IsGameController(i)) {
      input.pad = SDL_GameControllerOpen(i);
      if (input.pad != nullptr) input.stick = SDL_GameControllerGetJoystick(input.pad);
    } else {
      input.stick = SDL_JoystickOpen(i);
    }
  }
  if (input.stick != nullptr) input.stickId = SDL_JoystickInstanceID(input.stick);
}

}  // namespace

void SdlInputStart() {
  input = SdlInput{};
  // Text input is stopped because keys reach the game as scan codes only.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) OpenFirstStick();
  SDL_StopTextInput();
}

void SdlInputStop() {
  CloseStick();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  input = SdlInput{};
}

void SdlPumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        input.quit = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(e.key);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAllKeys();
        // Exposure and resizing repaint the last frame, since the picture otherwise changes only
        // when a new frame is presented.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SdlRedraw();
        break;
      case SDL_JOYDEVICEADDED:
        OpenFirstStick();
        break;
      case SDL_JOYDEVICEREMOVED:
        // Only the removal of the followed device matters. After it, the next available device is
        // taken over.
        if (e.jdevice.which == input.stickId) {
          CloseStick();
          OpenFirstStick();
        }
        break;
      default:
        break;
    }
  }
}

bool SdlQuitRequested() { return input.quit; }

JoystickState SdlJoystick() {
  JoystickState state;
  if (input.stick == nullptr) return state;
  state.present = true;
  if (input.pad != nullptr) {
    // A controller maps its two sticks to the four axes. Each SDL controller button sets the bit
    // of its own index in `buttons`.
    constexpr SDL_GameControllerAxis kAxes[4] = {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY,
                                                 SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY};
    for (int a = 0; a < 4; ++a) state.axes[a] = SDL_GameControllerGetAxis(input.pad, kAxes[a]);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
      if (SDL_GameControllerGetButton(input.pad, static_cast<SDL_GameControllerButton>(b)) != 0) {
        state.buttons |= 1u << b;
      }
    }
    return state;
  }
  const int axes = SDL_JoystickNumAxes(input.stick);
  // A plain joystick reports at most 4 axes and 32 buttons; any beyond those are ignored.
  for (int a = 0; a < 4 && a < axes; ++a) state.axes[a] = SDL_JoystickGetAxis(input.stick, a);
  const int buttons = SDL_JoystickNumButtons(input.stick);
  for (int b = 0; b < 32 && b < buttons; ++b) {
    if (SDL_JoystickGetButton(input.stick, b) != 0) state.buttons |= 1u << b;
  }
  return state;
}

}  // namespace skel::host
