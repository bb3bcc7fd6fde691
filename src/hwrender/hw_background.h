// The still behind the inventory ring and the text screens on the board: a
// copy of the board's last picture, or of the title picture in the frame
// buffer, kept as a texture and drawn over the whole screen.
#pragma once

#include <cstdint>

namespace skel {

// With `picture` the frame buffer's picture through the level's palette, one
// texel per pixel (colour 0 keyed out, as on every page); otherwise the
// board's front buffer, every third pixel of every second row (213 x 240).
// Opens a board that was asked for and not tried yet, as a frame start does.
void HwGrabBackground(bool picture);
// The still stretched over the whole screen at the given shade (0 full,
// 4096 half), depth writes off, so what the frame draws next lies over it.
// The frame start has cleared the buffers. Nothing without a still.
void HwDrawBackground(int32_t shade);
// The still belongs to the level it was grabbed in: once another level's
// pages (fingerprint `pagesHash`) are on the board, its texture goes back.
void HwReleaseOldBackground(uint64_t pagesHash);

// Samples taken from the front buffer, held in a 256 x 256 texture.
constexpr int kGrabColumns = 213;
constexpr int kGrabRows = 240;

}  // namespace skel
