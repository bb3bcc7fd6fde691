// The character map and the width table against the sample font's glyphs,
// and string widths from the glyph spacing.
#include <gtest/gtest.h>

#include <cstdio>

#include "frontend/text.h"
#include "levelkit/font.h"

namespace skel {
namespace {

// Every printable ASCII character maps to the glyph index levelkit used for it when it built the
// font.
TEST(TextFont, PrintableCharactersDrawTheGlyphsTheFontWasMadeFor) {
  for (int c = ' '; c <= '~'; ++c) {
    SCOPED_TRACE(static_cast<char>(c));
    EXPECT_EQ(GlyphForCharacter(static_cast<char>(c)), levelkit::GlyphIndexOf(static_cast<char>(c)));
  }
}

TEST(TextFont, ControlCodesSelectSmallDigitsAndMarks) {
  const struct {
    int code;
    int32_t glyph;
  } cases[] = {{1, 82}, {10, 91}, {11, 102}, {12, 103}, {13, 104}, {14, 105}, {15, 106},
               {16, -1}, {31, -1}, {0x7F, -1}, {0xE9, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(GlyphForCharacter(static_cast<char>(c.code)), c.glyph);
  }
}

TEST(TextFont, WidthsMatchTheDrawnGlyphs) {
  for (int g = 0; g < kFontGlyphs; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(GlyphWidth(g), levelkit::GlyphAdvance(g));
  }
  // Indices outside 0 to kFontGlyphs - 1 have a width of 0.
  EXPECT_EQ(GlyphWidth(-1), 0);
  EXPECT_EQ(GlyphWidth(kFontGlyphs), 0);
}

// Each glyph adds its advance plus the letter spacing, scaled and truncated; a space adds the
// scaled word spacing; then one unscaled letter spacing comes off, and an odd total drops to the
// even number below.
TEST(TextFont, StringWidthSumsSpacingAndRoundsDownToEven) {
  // A 12, I 8, i 8, '.' 6 pixels; letter spacing 1, word spacing 6.
  const struct {
    const char* name;
    const char* text;
    int32_t scaleX;
    int16_t letterSpacing;
    int32_t width;
  } cases[] = {
      {"one glyph", "A", 0x10000, 1, 12},                // 13 - 1
      {"odd sum rounds down", "AI i.", 0x10000, 1, 42},  // 13 + 9 + 6 + 9 + 7 - 1 = 43
      {"double scale", "AI i.", 0x20000, 1, 86},         // 26 + 18 + 12 + 18 + 14 - 1 = 87
      {"half scale truncates each step", "AI", 0x8000, 1, 8},  // 6 + 4 - 1 = 9
      {"wider spacing", "AA", 0x10000, 3, 26},           // 15 + 15 - 3 = 27
      {"unmapped characters add nothing", "A\x10\x7f", 0x10000, 1, 12},
      {"empty", "", 0x10000, 1, 0},
      {"a lone space", " ", 0x10000, 1, 4},              // 6 - 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the spacing, the scale and the text are set for each case, with a word spacing of 6.
    TextString s;
    s.letterSpacing = c.letterSpacing;
    s.wordSpacing = 6;
    s.scaleX = c.scaleX;
    // snprintf bounds the copy to the text buffer and always ends it with a terminator.
    std::snprintf(s.text, sizeof s.text, "%s", c.text);
    EXPECT_EQ(TextWidth(&s), c.width);
  }
}

}  // namespace
}  // namespace skel
