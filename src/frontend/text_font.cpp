// The font: which glyph of the font object each character draws, the
// advance width of every glyph, and the width of a whole string.
#include <iterator>

#include "frontend/text.h"

namespace skel {

namespace {

// Advance widths at scale 1.0, one per glyph index; they match the glyph
// sprites the sample game's font is drawn with (the used columns doubled,
// plus the shadow and a gap).
constexpr uint8_t kGlyphWidths[] = {
    12, 12, 12, 12, 12, 12, 12, 12, 8,  12,  //   0 A..J
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //  10 K..T
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //  20 U..Z, a..d
    12, 12, 12, 12, 8,  10, 10, 8,  12, 12,  //  30 e..n
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //  40 o..x
    12, 12, 12, 8,  12, 12, 12, 12, 12, 12,  //  50 y, z, 0..7
    12, 12, 6,  6,  4,  12, 8,  12, 12, 8,   //  60 8, 9, . , ! ? " ~ / (
    8,  12, 12, 6,  12, 10, 12, 12, 12, 6,   //  70 ) - + : % > \ $ # '
    12, 12, 8,  8,  8,  8,  8,  8,  8,  8,   //  80 arrows, small digits 0..7
    8,  8,  12, 12, 12, 12, 12, 12, 12, 12,  //  90 small 8, 9, *, spare, ^, _
    12, 12, 12, 8,  8,  8,  8,  12, 12, 12,  // 100 {, |, }, small letters and marks
};
static_assert(std::size(kGlyphWidths) == kFontGlyphs);

// Glyphs of the printable characters from '!' (33) to '~' (126); -1 none.
constexpr int8_t kPrintableGlyphs[] = {
    64, 66, 78, 77, 74, 78, 79, 69, 70, 92, 72, 63, 71, 62, 68,  // ! " # $ % & ' ( ) * + , - . /
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61,                      // 0..9
    73, 73, 66, 74, 75, 65, 0,                                   // : ; < = > ? @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,          // A..M
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,          // N..Z
    80, 76, 81, 97, 98, 77,                                      // [ \ ] ^ _ `
    26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,          // a..m
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,          // n..z
    100, 101, 102, 67,                                           // { | } ~
};
static_assert(std::size(kPrintableGlyphs) == '~' - '!' + 1);

constexpr int kSmallDigitCodes = 10;  // codes 1..10: glyphs 82..91
constexpr int kLastMarkCode = 15;     // codes 11..15: glyphs 102..106
constexpr int32_t kFirstSmallDigit = 82;
constexpr int32_t kFirstMark = 102;

}  // namespace

int32_t GlyphForCharacter(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code >= 1 && code <= kSmallDigitCodes) return kFirstSmallDigit + code - 1;
  if (code > kSmallDigitCodes && code <= kLastMarkCode) return kFirstMark + code - kSmallDigitCodes - 1;
  if (code >= '!' && code <= '~') return kPrintableGlyphs[code - '!'];
  return -1;
}

int32_t GlyphWidth(int32_t glyph) {
  return glyph >= 0 && glyph < kFontGlyphs ? kGlyphWidths[glyph] : 0;
}

bool GlyphKeepsPen(char c) { return c == '$' || c == '(' || c == ')' || c == '~'; }

int32_t TextWidth(const TextString* string) {
  if (string == nullptr || string->text[0] == '\0') return 0;
  int32_t width = 0;
  for (const char* p = string->text; *p != '\0'; ++p) {
    int32_t step;
    if (*p == ' ') {
      step = string->wordSpacing;
    } else {
      const int32_t glyph = GlyphForCharacter(*p);
      if (glyph < 0) continue;
      step = string->letterSpacing + GlyphWidth(glyph);
    }
    width += static_cast<int32_t>((int64_t{step} * string->scaleX) >> 16);
  }
  width -= string->letterSpacing;
  return width > 0 ? width & ~1 : 0;
}

}  // namespace skel
