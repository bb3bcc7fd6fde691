// Builds the master palette from sixteen hand-picked ramps and derives the
// 32-row shade table: each colour scaled to each darkness level, matched to
// the nearest palette colour and then forced monotonic along its row.
#include "levelkit/palette.h"

namespace skel::levelkit {

namespace {

struct RampEnds {
  uint8_t dark[3];    // level 0, 0..63
  uint8_t light[3];   // level 15
};

// One row per Ramp, in enum order.
constexpr RampEnds kRamps[] = {
    /* grey  */ {{0, 0, 0}, {63, 63, 63}},
    /* frame */ {{4, 4, 8}, {44, 46, 54}},
    /* stone */ {{5, 5, 4}, {52, 50, 44}},
    /* brick */ {{8, 3, 2}, {58, 34, 24}},
    /* wood  */ {{7, 4, 2}, {52, 36, 20}},
    /* metal */ {{3, 5, 7}, {44, 50, 56}},
    /* sand  */ {{9, 7, 3}, {63, 56, 36}},
    /* water */ {{1, 4, 10}, {30, 52, 63}},
    /* grass */ {{2, 6, 1}, {34, 56, 18}},
    /* torch */ {{10, 3, 0}, {63, 52, 16}},
    /* skin  */ {{10, 5, 3}, {63, 48, 38}},
    /* cloth */ {{2, 7, 8}, {20, 52, 50}},
    /* moss  */ {{3, 5, 3}, {30, 40, 22}},
    /* dusk  */ {{5, 2, 10}, {54, 36, 60}},
    /* gold  */ {{10, 7, 0}, {63, 60, 28}},
    /* red   */ {{12, 0, 0}, {63, 24, 16}},
};
static_assert(std::size(kRamps) == 16);

int Lerp(int a, int b, int level) { return a + ((b - a) * level + 7) / 15; }

}  // namespace

Palette MakeMasterPalette() {
  Palette p{};
  for (int ramp = 0; ramp < 16; ++ramp) {
    for (int level = 0; level < 16; ++level) {
      for (int c = 0; c < 3; ++c) {
        p[(ramp * 16 + level) * 3 + c] =
            static_cast<uint8_t>(Lerp(kRamps[ramp].dark[c], kRamps[ramp].light[c], level));
      }
    }
  }
  return p;
}

int Luminance(const Palette& palette, int colour) {
  return palette[colour * 3] * 30 + palette[colour * 3 + 1] * 59 + palette[colour * 3 + 2] * 11;
}

uint8_t NearestColour(const Palette& palette, int r, int g, int b, bool allowZero) {
  int best = allowZero ? 0 : 1;
  int bestDistance = 1 << 30;
  for (int i = best; i < 256; ++i) {
    const int dr = r - palette[i * 3], dg = g - palette[i * 3 + 1], db = b - palette[i * 3 + 2];
    const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

ShadeTable MakeShadeTable(const Palette& palette) {
  ShadeTable table{};
  // Brightness factor per row in 1/256: row 0 is 1.5 times the colour, row 16
  // the colour itself, row 31 one sixteenth of it.
  auto factor = [](int row) { return row <= 16 ? 256 + (16 - row) * 8 : (32 - row) * 16; };
  for (int colour = 0; colour < 256; ++colour) {
    table[16 * 256 + colour] = static_cast<uint8_t>(colour);
    if (colour == 0) continue;
    const int r = palette[colour * 3], g = palette[colour * 3 + 1], b = palette[colour * 3 + 2];
    auto shaded = [&](int row) {
      const int f = factor(row);
      auto scale = [f](int c) { const int v = (c * f + 128) >> 8; return v > 63 ? 63 : v; };
      return NearestColour(palette, scale(r), scale(g), scale(b), true);
    };
    // Walk away from row 16 in both directions, never letting the brightness
    // turn back: darker rows never get lighter, brighter rows never darker.
    uint8_t previous = static_cast<uint8_t>(colour);
    for (int row = 17; row < 32; ++row) {
      uint8_t c = shaded(row);
      if (Luminance(palette, c) > Luminance(palette, previous)) c = previous;
      table[row * 256 + colour] = previous = c;
    }
    previous = static_cast<uint8_t>(colour);
    for (int row = 15; row >= 0; --row) {
      uint8_t c = shaded(row);
      if (c == 0 || Luminance(palette, c) < Luminance(palette, previous)) c = previous;
      table[row * 256 + colour] = previous = c;
    }
  }
  return table;
}

}  // namespace skel::levelkit
