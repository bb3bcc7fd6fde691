// Palettes and fades. `shownPalette` is what the display shows (the VGA DAC);
// fades run from it towards a target palette (the level's, a picture's, or
// black). Components are 6-bit (0..63).
#pragma once

#include <cstdint>

namespace skel {

constexpr int kPaletteSize = 768;

extern uint8_t shownPalette[kPaletteSize];

// Fades from the palette shown now to `target` over `ticks` timer ticks
// (at least one).
void FadePalette(int ticks, const uint8_t* target);
// Waits until the running fade has ended.
void WaitFade();
bool FadeActive();
// One timer tick of the running fade; true when the shown palette changed.
bool AdvanceFade();
// Shows `palette` at once and ends any fade.
void SetShownPalette(const uint8_t* palette);

}  // namespace skel
