// Scene sprites and blob shadows on the board, with the depth of the point
// they stand at, the overlays' darkening boxes and the bolt's segments. Screen sprites and lines
// stay in the software list and are laid over the board's picture at the
// frame's end.
#pragma once

#include <cstdint>

#include "math/view.h"

namespace skel {

// A sprite rectangle in window pixels at view z `key` (scaled by 16384).
// Takes only scene sprites (key at or beyond the near distance): false
// leaves screen sprites to the software list.
bool HwSprite(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sprite, int32_t shade, int32_t key);

// The eight projected vertices of a blob shadow, darkened through the
// constant colour (black, alpha 127) with depth bias -37, depth writes off.
// The board takes every shadow; the depth bias is 0 afterwards.
bool HwShadow(const ProjectedVertex* vertices, int level);

constexpr int kShadowBias = -37;
constexpr uint32_t kShadowColour = 0x7F000000;

// The overlays' darkening box (behind a text, say), in window pixels: black
// at alpha 127 blended over the picture at view z 250 (scaled by 16384), far
// in front of any scene face, depth writes off.
bool HwBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

constexpr int32_t kBoxViewZ = 250;

// One bolt segment from its projected ends (window x, y, view z scaled by
// 16384, width in pixels): two quads running from blue at both edges to
// white along the middle, blended at the constant alpha 127.
void HwBeam(int32_t x1, int32_t y1, int32_t z1, int32_t w1, int32_t x2, int32_t y2, int32_t z2, int32_t w2);

}  // namespace skel
