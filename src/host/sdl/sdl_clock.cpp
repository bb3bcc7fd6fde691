// The 60 Hz tick count from SDL's performance counter, in integer time.
#include <SDL.h>

#include "host/sdl/sdl_machine.h"

namespace skel::host {

namespace {
// Ticks are counted from this counter reading, so SdlClockStart must run before SdlTicks or
// SdlWaitUntil give meaningful values.
Uint64 startCount = 0;
}

void SdlClockStart() { startCount = SDL_GetPerformanceCounter(); }

uint32_t CounterToTicks(uint64_t elapsed, uint64_t frequency) {
  if (frequency == 0) return 0;
  // Whole seconds and the remainder are converted separately, so `elapsed * kTicksPerSecond` is
  // never formed. With a frequency of 1000 and an elapsed count of 2510, this gives 2*60 +
  // 510*60/1000 = 150.
  return static_cast<uint32_t>(elapsed / frequency * kTicksPerSecond +
                               elapsed % frequency * kTicksPerSecond / frequency);
}

uint32_t SdlTicks() {
  return CounterToTicks(SDL_GetPerformanceCounter() - startCount, SDL_GetPerformanceFrequency());
}

void SdlWaitTick() { SdlWaitUntil(SdlTicks() + 1); }

void SdlWaitUntil(uint32_t target) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  for (;;) {
    const Uint64 elapsed = SDL_GetPerformanceCounter() - startCount;
    // The counter value at which `target` begins, rounded up so that the wait never ends inside
    // the previous tick.
    const Uint64 due = (static_cast<Uint64>(target) * frequency + kTicksPerSecond - 1) / kTicksPerSecond;
    if (elapsed >= due) return;
    // The sleep is rounded down to whole milliseconds. When less than one millisecond remains,
    // SDL_Delay(0) is called and the loop checks the counter again.
    const Uint64 ms = (due - elapsed) * 1000 / frequency;
    SDL_Delay(ms > 0 ? static_cast<Uint32>(ms) : 0);
  }
}

}  // namespace skel::host
