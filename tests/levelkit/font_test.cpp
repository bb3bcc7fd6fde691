// The font: a glyph for every character the game writes, sprite rectangles
// on the baseline that match the drawn glyph widths, and the font sequence.
#include <gtest/gtest.h>

#include <string>

#include "levelkit/font.h"

namespace skel::levelkit {
namespace {

TEST(FontTest, EveryPrintableCharacterHasADrawnGlyph) {
  const std::string text =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,!?\"<~/()-+:;%=>\\$`#&'[]*^_{|}@";
  for (char c : text) {
    const int g = GlyphIndexOf(c);
    ASSERT_GE(g, 0) << c;
    ASSERT_LT(g, kGlyphCount) << c;
    int first, last;
    GlyphColumns(g, first, last);
    EXPECT_LE(first, last) << "empty glyph for " << c;
  }
  EXPECT_EQ(GlyphIndexOf(' '), -1);
  EXPECT_EQ(GlyphIndexOf('A'), 0);
  EXPECT_EQ(GlyphIndexOf('a'), 26);
  EXPECT_EQ(GlyphIndexOf('0'), 52);
  EXPECT_EQ(GlyphIndexOf('}'), 102);
}

TEST(FontTest, SpritesSitOnTheBaselineAndMatchTheAdvances) {
  LevelDesc level;
  level.texturePages.emplace_back();
  level.texturePages[0].fill(0);
  const int rows = AddFontSprites(level, 0);
  EXPECT_LE(rows, 256);
  ASSERT_EQ(level.spriteTextures.size(), size_t(kGlyphCount));
  ASSERT_EQ(level.spriteSequences.size(), 1u);
  EXPECT_EQ(level.spriteSequences[0].type, kFontObjectType);
  EXPECT_EQ(level.spriteSequences[0].negCount, -kGlyphCount);
  for (int g = 0; g < kGlyphCount; ++g) {
    const SpriteTextureDesc& s = level.spriteTextures[g];
    SCOPED_TRACE(g);
    EXPECT_EQ(s.y1, -kGlyphAscent * kFontScale);
    EXPECT_GT(s.y2, 0);
    EXPECT_EQ(s.x1, 0);
    EXPECT_EQ(s.width, s.x2 * 256);  // one texel per pixel at scale 1.0
    EXPECT_EQ(s.height, (s.y2 - s.y1) * 256);
    EXPECT_LE(s.x2, GlyphAdvance(g));  // the pen moves past the glyph
    // Something is drawn inside the sprite's rectangle.
    int lit = 0;
    for (int y = 0; y < s.height / 256; ++y)
      for (int x = 0; x < s.width / 256; ++x) lit += level.texturePages[0][s.offset + y * 256 + x] != 0;
    EXPECT_GT(lit, 0);
  }
}

}  // namespace
}  // namespace skel::levelkit
