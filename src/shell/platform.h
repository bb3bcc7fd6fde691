// Start and stop of the machine-level services, the whole-file loader and the
// platform's own error exit.
#pragma once

#include <cstdint>

#include "shell/screen.h"

namespace skel {

// StartPlatform option bits.
constexpr int kPlatformNoSound = 1 << 1;
constexpr int kPlatformCdAudio = 1 << 2;
constexpr int kPlatformNoJoystick = 1 << 3;

// Starts the host (display, sound, keyboard, clock), the sound card and disc
// audio as the option bits say (InitSound), sets the screen mode, probes the
// joystick and resets the timer. A host that cannot be set up ends in
// HostSetupError.
void StartPlatform(ScreenMode& mode, int options);
// Restores the machine: safe to call more than once or before a start.
void StopPlatform();
bool PlatformStarted();

// LoadFile flags.
constexpr int kLoadMayFail = 1;

// Reads the whole file `name`. With a destination the file must fit in
// `capacity` bytes; without one a buffer is taken with malloc (the caller frees
// it). Returns the data and its length in `length`, or null when the file is
// missing and kLoadMayFail is given. Any other failure ends in PlatformError.
uint8_t* LoadFile(const char* name, uint8_t* destination, int32_t capacity, int flags,
                  int32_t* length);

// Stops the platform, prints the message and a line break, exit code 0.
[[noreturn]] void PlatformError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The host could not be set up (a SKEL_* value, the input script, the capture
// folder, no display): that is no error of the game, so unlike the fatal exit
// the exit code says the run failed. The message goes to stderr.
constexpr int kHostSetupExitCode = 2;
[[noreturn]] void HostSetupError(const char* reason);

}  // namespace skel
