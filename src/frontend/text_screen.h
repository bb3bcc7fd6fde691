// The 2D screen primitives the text and the status display queue into the
// polygon list: scaled sprites, lines, darkened boxes and bevelled frames.
// Positions are window pixels; each record's sort key is its depth x 8, so
// overlays sort in front of the 3D scene.
#pragma once

#include <cstdint>

namespace skel {

constexpr int32_t kDarkBoxLevel = 24;
constexpr int32_t kFrameLightColour = 15;
constexpr int32_t kFrameDarkColour = 31;

// The sprite's offsets scaled by the 16.16 scales around (x, y); nothing is
// queued for an unknown sprite or a rectangle wholly off the window.
void ScreenSpriteScaled(int32_t x, int32_t y, int32_t z, int32_t scaleX, int32_t scaleY,
                        int32_t sprite, int32_t shade);
void ScreenLine(int32_t x, int32_t y, int32_t z, int32_t dx, int32_t dy, int32_t colour);
void ScreenDarkBox(int32_t x, int32_t y, int32_t z, int32_t w, int32_t h);
// Eight one-pixel lines in colours 15 and 31, two deep on each side of the
// rectangle (x, y, w, h).
void ScreenFrame(int32_t x, int32_t y, int32_t z, int32_t w, int32_t h);

}  // namespace skel
