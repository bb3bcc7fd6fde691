// The board's run and frames: start-up (the board opened and set up, the
// face routines switched over), the display on and off, shutdown, the frame
// clear and the frame end that swaps and paces like ShowFrame, and the fade.
#pragma once

#include <cstdint>

namespace skel {

// 1 when the board is usable and the hardware renderer is now active; 0
// (silently) otherwise, and the software rasteriser draws. The off-screen
// board needs no display and is never shown (benchmarks, tests).
int HwStartup(bool offscreen = false);
// What skelfx calls at start: the board is opened (HwStartup) at the first 3D
// frame, once the platform's window is up, since SDL's video starting again
// would not leave an earlier board standing. Until then, and for the whole
// run if it fails, the frames are the software rasteriser's.
void HwRequestBoard();
// Opens the board asked for by HwRequestBoard, once.
void HwOpenRequestedBoard();
void HwDisplayOn();
void HwDisplayOff();
void HwShutdown();

// The frame clear; faces go to the board until HwFrameEnd.
void HwFrameStart();
// What the software list drew this frame (sprites, text, overlays) laid over
// the board's picture, the swap, then pacing as ShowFrame: returns the
// elapsed timer ticks, at least 2.
int32_t HwFrameEnd();
// HwFrameEnd without showing or pacing: the overlay and the swap.
void HwFinishFrame();
// 20 steps of falling gamma, one per timer tick, then a cleared frame.
void HwFadeOut();

constexpr float kHwGamma = 1.5f;

}  // namespace skel
