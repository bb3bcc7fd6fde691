// Board vertices from what the pipeline produces: intensity from shade, the
// water tint, 1/w from view z, texel coordinates at the texel's centre, and
// the screen clip of board polygons (colour, 1/w, s/w and t/w all run
// linearly on the screen, so they interpolate plainly).
#pragma once

#include <cstdint>

#include "host/host.h"
#include "math/view.h"
#include "raster/clip.h"
#include "raster/textures.h"

namespace skel {

// ClipVertex w is 2^33 / view z; the board's 1/w is 16384 / view z.
constexpr float kOowFromW = 1.0f / 524288.0f;

// (8192 - shade) / 32: 256 at shade 0, 0 at 8192.
float Intensity(float shade);
// 16384 / view z (view z scaled by 16384), for positive z.
float OneOverW(int32_t viewZ);

// True while the room being drawn is seen through water.
bool WaterTint();
// r, g, b with the water tint when it is on (red x 0.6, green x 0.7).
void SetColour(host::BoardVertex& v, float r, float g, float b);

// The 8.8 coordinate moved to its texel's centre: (c AND 0xFF00) + 127.
float TexelCentre(uint16_t coord);

// A projected vertex of a textured face as the clippers carry it: screen
// x, y, shade, w = 2^33 / view z, and u, v at their texel's centre.
ClipVertex TexturedClipVertex(const ProjectedVertex& p, TextureCoord uv);

// A clipped textured vertex on the board: position placed on the board's
// screen, grey from the shade, s/w and t/w from u and v.
host::BoardVertex BoardTextured(const ClipVertex& c);

// Cuts a board polygon to the screen (0..640, 0..480) in place; `v` has room
// for kBoardMaxPolygon vertices. Returns the count left, 0 when fewer than 3.
int ClipToScreen(host::BoardVertex* v, int count);

// Draws a polygon that must lie on the board's screen: one reaching past an
// edge is clipped first, and what rounding leaves a hair outside is pulled
// onto the edge (the board's own clipping is never relied on).
void DrawOnScreen(host::BoardVertex* v, int count);

// The game's screen (320x200 or 640x480) covers the board's whole screen:
// window pixel (x, y) lands at ((x + window left) * sx, (y + window top) * sy).
float BoardX(float windowX);
float BoardY(float windowY);
// The game's whole screen in window pixels: faces are clipped to the screen,
// not to the room rectangles.
PolyClipBounds ScreenInWindow();

}  // namespace skel
