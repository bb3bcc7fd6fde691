// The health and air bars: a black bed, a two-colour frame and a fill of
// five shaded rows, made of single-pixel lines in the level palette's
// nearest colours.
#include "frontend/bars.h"

#include <iterator>

#include "frontend/text_screen.h"
#include "math/view.h"
#include "render3d/sprites.h"

namespace skel {

namespace {

struct Rgb {
  uint8_t r, g, b;
};

constexpr int kFillRows = 5;
constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kFrameLight = {176, 176, 176};
constexpr Rgb kFrameDark = {72, 72, 72};
constexpr Rgb kHealthRows[] = {{120, 0, 0}, {200, 24, 24}, {255, 64, 64}, {200, 24, 24}, {120, 0, 0}};
constexpr Rgb kAirRows[] = {{0, 0, 120}, {24, 24, 200}, {64, 64, 255}, {24, 24, 200}, {0, 0, 120}};
static_assert(std::size(kHealthRows) == kFillRows && std::size(kAirRows) == kFillRows);

// Screen layout of the health bar; the air bar is the same moved right.
constexpr int32_t kFrameLeft = 6, kFrameRight = 110, kFrameTop = 6, kFrameBottom = 14;
constexpr int32_t kBedLeft = 7, kBedRight = 109, kBedTop = 7, kBedBottom = 13;
constexpr int32_t kFillLeft = 8, kFillTop = 8;
constexpr int32_t kAirFromRight = 118;  // the air bar's frame ends 8 pixels from the edge
// Depths: the fill in front of the bed and frame.
constexpr int32_t kFillDepth = 1;
constexpr int32_t kBedDepth = 2;

int32_t Colour(const Rgb& c) { return FindNearestColour(c.r, c.g, c.b); }

void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t z, int32_t colour) {
  ScreenLine(x1, y1, z, x2 - x1, y2 - y1, colour);
}

// Records queued first sort nearer at equal depth, so the fill goes first.
void DrawBar(int32_t left, int32_t length, const Rgb (&rows)[kFillRows]) {
  if (length < 0) length = 0;
  if (length > kBarLength) length = kBarLength;
  for (int row = 0; length > 0 && row < kFillRows; ++row) {
    Line(left + kFillLeft, kFillTop + row, left + kFillLeft + length - 1, kFillTop + row,
         kFillDepth, Colour(rows[row]));
  }
  const int32_t light = Colour(kFrameLight), dark = Colour(kFrameDark);
  Line(left + kFrameLeft, kFrameTop, left + kFrameRight, kFrameTop, kBedDepth, light);
  Line(left + kFrameLeft, kFrameTop, left + kFrameLeft, kFrameBottom, kBedDepth, light);
  Line(left + kFrameLeft, kFrameBottom, left + kFrameRight, kFrameBottom, kBedDepth, dark);
  Line(left + kFrameRight, kFrameTop, left + kFrameRight, kFrameBottom, kBedDepth, dark);
  const int32_t black = Colour(kBlack);
  for (int32_t y = kBedTop; y <= kBedBottom; ++y) {
    Line(left + kBedLeft, y, left + kBedRight, y, kBedDepth, black);
  }
}

}  // namespace

void DrawHealthBar(int32_t length) { DrawBar(0, length, kHealthRows); }

void DrawAirBar(int32_t length) { DrawBar(viewWindow.width - kAirFromRight, length, kAirRows); }

}  // namespace skel
