// Palettes and fades. A fade runs on the timer tick: progress counts down from
// 0x3F00 by 0x3F00 / ticks, and each component moves from the fade's start to
// its target by the share (0x3F00 - progress) >> 6 out of 256.
#include "shell/palette.h"

#include <cstring>

#include "shell/screen.h"
#include "shell/timer.h"

namespace skel {

uint8_t shownPalette[kPaletteSize];

namespace {

constexpr int32_t kFadeFull = 0x3F00;

uint8_t fadeStart[kPaletteSize];
uint8_t fadeTarget[kPaletteSize];
int32_t fadeProgress = 0;
int32_t fadeStep = 0;
bool fadeActive = false;

}  // namespace

void FadePalette(int ticks, const uint8_t* target) {
  // Starting from what is shown covers an unfinished fade too.
  std::memcpy(fadeStart, shownPalette, kPaletteSize);
  std::memcpy(fadeTarget, target, kPaletteSize);
  fadeProgress = kFadeFull;
  // A zero length would divide by zero: it means "next tick".
  fadeStep = kFadeFull / (ticks > 0 ? ticks : 1);
  fadeActive = true;
}

bool AdvanceFade() {
  if (!fadeActive) return false;
  fadeProgress -= fadeStep;
  if (fadeProgress < 0) {
    std::memcpy(shownPalette, fadeTarget, kPaletteSize);
    fadeActive = false;
    return true;
  }
  const int32_t share = (kFadeFull - fadeProgress) >> 6;
  for (int i = 0; i < kPaletteSize; ++i) {
    const int32_t start = fadeStart[i];
    shownPalette[i] = static_cast<uint8_t>(start + ((share * (fadeTarget[i] - start)) >> 8));
  }
  return true;
}

bool FadeActive() { return fadeActive; }

void WaitFade() {
  while (fadeActive) WaitTimerTick();
}

void SetShownPalette(const uint8_t* palette) {
  std::memcpy(shownPalette, palette, kPaletteSize);
  fadeActive = false;
  RepresentFrame();
}

}  // namespace skel
