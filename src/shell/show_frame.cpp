// Frame pacing. The display never runs faster than 30 frames a second: a frame
// waits until two timer ticks have passed since the previous one.
#include "shell/show_frame.h"

#include "shell/screen.h"
#include "shell/timer.h"

namespace skel {

namespace {

int32_t lastFrameTicks = 0;

}  // namespace

int32_t ShowFrame() {
  int32_t now = ReadTickCount();
  int32_t elapsed = now - lastFrameTicks;
  while (elapsed < 2) {
    WaitTimerTick();
    ++elapsed;
  }
  lastFrameTicks = ReadTickCount();
  PresentFrame();
  return elapsed;
}

void ResetFrameClock() { lastFrameTicks = ReadTickCount(); }

}  // namespace skel
