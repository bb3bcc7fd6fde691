// Frame pacing: the draw phase ends here. Presents the frame at most 30 times a
// second and returns the timer ticks since the previous frame.
#pragma once

#include <cstdint>

namespace skel {

int32_t ShowFrame();
// The next ShowFrame counts from now (after a level loads, say).
void ResetFrameClock();

}  // namespace skel
