// The 60 Hz timer and the emulation of the machine's interrupts: whenever the
// game reads the clock, waits or reads input, the timer tick runs once per
// host tick that has elapsed and the keyboard handler once per scan-code byte
// that has arrived. Everything happens in the main thread.
#pragma once

#include <cstdint>

namespace skel {

extern int32_t tickCount;        // timer ticks since the platform started
extern void (*timerCallback)();  // the optional extra callback of the tick
// Called once when the host reports that the user closed the window.
extern void (*quitHandler)();

// Runs the pending timer ticks and keyboard bytes.
void ServiceInterrupts();
// ServiceInterrupts, then tickCount.
int32_t ReadTickCount();
// Waits until at least one more timer tick has run.
void WaitTimerTick();
// The timer interrupt itself: count, advance the palette fade, callback.
void TimerTick();
// Forgets elapsed host time: the next ServiceInterrupts counts from now.
void ResetTimer();

}  // namespace skel
