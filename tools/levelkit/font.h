// The game font: 110 glyphs drawn here as 5-column bitmaps (7 rows above the
// baseline, 2 below), doubled and given a drop shadow, packed onto a sprite
// page as the sprite sequence of the font object type. The same bitmaps
// letter the generated pictures.
#pragma once

#include <array>
#include <cstdint>

#include "levelkit/level_desc.h"

namespace skel::levelkit {

constexpr int kGlyphCount = 110;
constexpr int kFontObjectType = 190;
constexpr int kGlyphRows = 9;      // 7 above the baseline, 2 below
constexpr int kGlyphAscent = 7;
constexpr int kFontScale = 2;      // bitmap pixels to screen pixels

// Row bits of a glyph, bit 4 the leftmost of five columns.
using GlyphBitmap = std::array<uint8_t, kGlyphRows>;
const GlyphBitmap& Glyph(int index);

// The glyph index of a printable character (as the text code maps them), or
// -1 for a space or an unmapped character.
int GlyphIndexOf(char c);

// Advance width of each glyph in screen pixels at scale 1.0, matching the
// drawn sprites: the used columns, doubled, plus two.
int GlyphAdvance(int index);

// Leftmost and rightmost used column of a glyph (0..4); an empty glyph gives
// first > last.
void GlyphColumns(int index, int& first, int& last);

// Paints the glyphs at the top of `page` (rows 0..) and appends their sprite
// textures and the font's sprite sequence to the level. Returns the number of
// texel rows used.
int AddFontSprites(LevelDesc& level, uint16_t pageIndex);

}  // namespace skel::levelkit
