// The timer and keyboard interrupts, emulated in the main thread: the host
// reports elapsed 60 Hz ticks and queued scan-code bytes, and each is handed to
// its handler in order.
#include "shell/timer.h"

#include "host/host.h"
#include "shell/keyboard.h"
#include "shell/palette.h"
#include "shell/platform.h"
#include "shell/screen.h"

namespace skel {

int32_t tickCount = 0;
void (*timerCallback)() = nullptr;
void (*quitHandler)() = nullptr;

namespace {

uint32_t hostTicksSeen = 0;
bool paletteChanged = false;

}  // namespace

void TimerTick() {
  ++tickCount;
  if (AdvanceFade()) paletteChanged = true;
  if (timerCallback != nullptr) timerCallback();
}

void ServiceInterrupts() {
  if (!PlatformStarted()) return;
  host::PumpEvents();
  const uint32_t now = host::Ticks();
  while (hostTicksSeen != now) {
    ++hostTicksSeen;
    TimerTick();
  }
  uint8_t codes[64];
  for (;;) {
    const int count = host::ReadScanCodes(codes, static_cast<int>(sizeof codes));
    for (int i = 0; i < count; ++i) KeyboardHandler(codes[i]);
    if (count < static_cast<int>(sizeof codes)) break;
  }
  // The display shows palette changes at once, whether or not a frame follows.
  if (paletteChanged) {
    paletteChanged = false;
    RepresentFrame();
  }
  if (quitHandler != nullptr && host::QuitRequested()) {
    void (*handler)() = quitHandler;
    quitHandler = nullptr;
    handler();
  }
}

int32_t ReadTickCount() {
  ServiceInterrupts();
  return tickCount;
}

void WaitTimerTick() {
  ServiceInterrupts();
  const int32_t start = tickCount;
  while (tickCount == start) {
    if (PlatformStarted()) {
      host::WaitTick();
      ServiceInterrupts();
    } else {
      TimerTick();  // no machine: time passes with every wait
    }
  }
}

void ResetTimer() {
  hostTicksSeen = PlatformStarted() ? host::Ticks() : 0;
  tickCount = 0;
  timerCallback = nullptr;
  paletteChanged = false;
}

}  // namespace skel
