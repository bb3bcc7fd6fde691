// The SDL2 machine: a resizable window showing the 8-bit frame at 4:3, the
// keyboard as PC scan codes, the first game controller or joystick, and a
// 60 Hz clock from the performance counter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/options.h"

namespace skel::host {

// Opens the window; without a display, fails with a message naming
// SKEL_VIDEO=headless.
bool SdlVideoStart(const Options& options, const char* title, std::string& error);
void SdlVideoStop();
void SdlPresentFrame(const uint8_t* pixels, int width, int height, const uint8_t palette[768]);
// Releases whatever SDL still holds (also after a headless run with SDL audio).
void SdlShutdown();
void SdlToggleFullscreen();
bool SdlIsFullscreen();
// SKEL_SCALE's choice: smooth (linear) or sharp (nearest) scaling; the
// board's window scales its picture the same way.
bool SdlLinearScaling();
// The game window's size now (SKEL_WINDOW's, or as the player resized it);
// the board's window opens at it. 960x720 when no window is open.
void SdlWindowSize(int& width, int& height);
// Draws the last frame again (after a resize or expose).
void SdlRedraw();
// Raises the window and gives it the keyboard: without a window manager
// nobody else does when the board's window goes away.
void SdlTakeFocus();
// What the window shows, as 0xAARRGGBB rows of the renderer's output size.
bool SdlReadWindowPixels(std::vector<uint32_t>& pixels, int& width, int& height);

void SdlInputStart();
void SdlInputStop();
void SdlPumpEvents();
bool SdlQuitRequested();
JoystickState SdlJoystick();

// Whole 60 Hz ticks in `elapsed` counts of a counter running at `frequency`,
// without overflow however long the run.
uint32_t CounterToTicks(uint64_t elapsed, uint64_t frequency);
void SdlClockStart();
uint32_t SdlTicks();
void SdlWaitTick();
// Sleeps until the clock reads at least `tick`.
void SdlWaitUntil(uint32_t tick);

}  // namespace skel::host
