// The overlay of what play does not show, drawn over a finished view frame:
// trigger sectors coloured by trigger kind, navigation boxes coloured by
// their ground zone, portals, and items with their type names.
#pragma once

#include <cstdint>

#include "render3d/level_view.h"

namespace skel::levelview {

// Trigger kinds as the floor data stores them (0 plain .. 8 dummy), and a
// deadly floor after them.
constexpr int kTriggerKinds = 10;
constexpr int kDeadlyFloorKind = 9;

// The colour each kind of mark gets in the current view palette.
struct OverlayColours {
  uint8_t trigger[kTriggerKinds];
  uint8_t zone[6];  // boxes, by ground zone number modulo 6
  uint8_t portal;
  uint8_t item;
  uint8_t text;
  uint8_t shadow;
  uint8_t warning;  // messages such as a failed reload
};
OverlayColours PickOverlayColours(const uint8_t palette[768]);

// The trigger kind of the floor under a cell (following the rooms below), or
// -1 for none.
int CellTriggerKind(int16_t room, int32_t i, int32_t j);

// Draws the overlay into the frame with the view matrix the scene was drawn
// with (call right after drawing it).
void DrawLevelOverlay(ViewFrame& frame);

}  // namespace skel::levelview
