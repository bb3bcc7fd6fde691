// The headless machine: a virtual clock that moves only in WaitTick, input
// from a script, no window. Nothing here reads the real time, so a run
// repeats bit for bit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/host.h"
#include "host/options.h"

namespace skel::host {

bool HeadlessStart(const Options& options, std::string& error);
void HeadlessStop();
uint32_t HeadlessTicks();
void HeadlessWaitTick();
// Delivers the script's events whose tick has come.
void HeadlessPumpEvents();
bool HeadlessQuitRequested();
JoystickState HeadlessJoystick();
// The seed line of the script, if it has one.
std::optional<uint32_t> HeadlessScriptSeed();
// Whether the script has the demo line.
bool HeadlessScriptDemo();

}  // namespace skel::host
