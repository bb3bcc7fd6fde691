// Start and stop of the machine: the host's window, sound and clock take the
// place of the video BIOS, the sound driver and the interrupt hooks. The
// high-resolution modes the host can show are marked supported at start.
#include "shell/platform.h"

#include <string>

#include "host/host.h"
#include "shell/input.h"
#include "shell/keyboard.h"
#include "shell/palette.h"
#include "shell/program.h"
#include "shell/sound_start.h"
#include "shell/timer.h"

namespace skel {

namespace {

bool started = false;

constexpr int kLargestWidth = 640;
constexpr int kLargestHeight = 480;

// What the "display adapter" offers: every 8-bit mode the host window shows.
void ProbeHighModes() {
  for (VesaMode& row : vesaModes[0]) {
    row.supported = row.number != 0 && row.width <= kLargestWidth && row.height <= kLargestHeight;
  }
}

}  // namespace

bool PlatformStarted() { return started; }

void StartPlatform(ScreenMode& mode, int options) {
  std::string error;
  const char* title = program == Program::kSkelfx ? "Skelvar (skelfx)" : "Skelvar";
  if (!host::Start(title, error)) HostSetupError(error.c_str());
  started = true;
  ResetKeyboard();
  InitSound(options);
  ProbeHighModes();
  SetScreenMode(mode);
  StartJoystick((options & kPlatformNoJoystick) == 0);
  ResetTimer();
}

void StopPlatform() {
  if (!started) return;
  started = false;
  ShutdownSound();
  host::Stop();
}

}  // namespace skel
