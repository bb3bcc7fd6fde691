// Drawing the tools' marks straight into an 8-bit view frame: lines between world points seen through the view
// matrix, and text in the tools' own small font (the glyph bitmaps of the
// game font at one pixel per dot, with a shadow).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/types.h"
#include "render3d/level_view.h"

namespace skel::levelview {

// A line between two window pixels, cut to the frame.
void DrawScreenLine(ViewFrame& frame, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);

// A line between two world points through the current view (the matrix the
// frame was drawn with), cut at the near distance and at the frame's edges.
void DrawWorldLine(ViewFrame& frame, const Vec3& a, const Vec3& b, uint8_t colour);

// Window pixel of a world point; false when it lies behind the near distance.
bool ProjectWorldPoint(const Vec3& p, int32_t& x, int32_t& y);

// Text with its top-left corner at (x, y), a one-pixel shadow below right.
// Returns the width drawn.
constexpr int kTextHeight = 9;
int DrawToolText(ViewFrame& frame, int32_t x, int32_t y, std::string_view text, uint8_t colour,
                 uint8_t shadow);
int ToolTextWidth(std::string_view text);

}  // namespace skel::levelview
