// Turns the glyph bitmaps into sprite textures: each glyph doubled, lit from
// the top (a bright face fading to gold) with a dark drop shadow, packed in
// rows on a sprite page.
#include "levelkit/font.h"

#include "levelkit/palette.h"

namespace skel::levelkit {

// Bit 4 is column 0, so the mask shifts right by the column. first starts at 5 and last at -1, so
// a glyph with no set bit keeps first > last.
void GlyphColumns(int index, int& first, int& last) {
  first = 5;
  last = -1;
  for (uint8_t row : Glyph(index)) {
    for (int c = 0; c < 5; ++c) {
      if (row & (0x10 >> c)) {
        first = c < first ? c : first;
        last = c > last ? c : last;
      }
    }
  }
}

int GlyphAdvance(int index) {
  int first, last;
  GlyphColumns(index, first, last);
  if (first > last) return 6;
  // Columns 1..3 used: 3 * 2 + 2 = 8 pixels.
  return (last - first + 1) * kFontScale + 2;
}

int AddFontSprites(LevelDesc& level, uint16_t pageIndex) {
  TexturePage& page = level.texturePages[pageIndex];
  constexpr int kCellHeight = kGlyphRows * kFontScale + 1;  // with the shadow row
  const auto firstSprite = static_cast<int16_t>(level.spriteTextures.size());
  int penX = 0, penY = 0;
  for (int g = 0; g < kGlyphCount; ++g) {
    int first, last;
    GlyphColumns(g, first, last);
    // An empty glyph still gets a one-column cell and a sprite, so sprite numbers stay equal to
    // glyph indices.
    if (first > last) first = last = 0;
    // The extra texel column holds the shadow, which is drawn one texel right of the lit pixels.
    const int width = (last - first + 1) * kFontScale + 1;
    if (penX + width > 256) {
      penX = 0;
      penY += kCellHeight;
    }
    const GlyphBitmap& bits = Glyph(g);
    auto lit = [&](int x, int y) {
      if (x < 0 || y < 0) return false;
      const int col = first + x / kFontScale, row = y / kFontScale;
      return col <= last && row < kGlyphRows && (bits[row] & (0x10 >> col)) != 0;
    };
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < width; ++x) {
        uint8_t colour = 0;
        if (lit(x, y)) {
          // Above half the scaled ascent (y < 7) the face is bright grey. Below that, gold darkens
          // one step every three rows: y = 7 gives 14, and y = 16 gives 11.
          colour = y < kGlyphAscent * kFontScale / 2 ? RampColour(kRampGrey, 15)
                                                     : RampColour(kRampGold, 14 - (y - 7) / 3);
        } else if (lit(x - 1, y - 1)) {
          colour = RampColour(kRampGrey, 2);
        }
        page[(penY + y) * 256 + penX + x] = colour;
      }
    }
    SpriteTextureDesc s;
    s.page = pageIndex;
    s.offset = static_cast<uint16_t>(penY * 256 + penX);
    // Width and height are stored multiplied by 256.
    s.width = static_cast<uint16_t>(width * 256);
    s.height = static_cast<uint16_t>(kCellHeight * 256);
    s.x1 = 0;
    s.y1 = static_cast<int16_t>(-kGlyphAscent * kFontScale);
    s.x2 = static_cast<int16_t>(width);
    s.y2 = static_cast<int16_t>(kCellHeight - kGlyphAscent * kFontScale);
    level.spriteTextures.push_back(s);
    penX += width + 1;
  }
  level.spriteSequences.push_back({kFontObjectType, static_cast<int16_t>(-kGlyphCount), firstSprite});
  // The rows used include the last, partly filled row of cells.
  return penY + kCellHeight;
}

}  // namespace skel::levelkit
