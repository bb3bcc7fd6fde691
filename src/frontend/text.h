// On-screen text: a fixed table of 32 strings, each drawn every frame with
// the glyph sprites of the level's font object after the 3D scene. Strings
// are named by pointer into the table; every routine ignores a null string.
#pragma once

#include <cstdint>

namespace skel {

constexpr int kMaxTextStrings = 32;
constexpr int kTextBufferSize = 64;  // 63 characters and the terminator
constexpr int32_t kTextScaleOne = 0x10000;

// A background box is 16 pixels high unless given, and its top lies 15
// pixels above the baseline (moved by the box's y offset): a box meant to
// hold lines below the string starts there.
constexpr int32_t kTextBoxHeight = 16;
constexpr int32_t kTextBoxAboveBaseline = 15;

// TextString.flags
constexpr uint16_t kTextActive = 1;
constexpr uint16_t kTextFlashing = 2;
constexpr uint16_t kTextCentreX = 0x10;
constexpr uint16_t kTextCentreY = 0x20;
constexpr uint16_t kTextRight = 0x80;
// TextString.flags2
constexpr uint16_t kTextBottom = 1;
constexpr uint16_t kTextHasBackground = 2;
constexpr uint16_t kTextHasOutline = 4;

struct TextString {
  uint16_t flags = 0;
  uint16_t flags2 = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t z = 0;
  int16_t letterSpacing = 0;
  int16_t wordSpacing = 0;
  int16_t flashRate = 0;
  int16_t flashCount = 0;
  int32_t scaleX = kTextScaleOne;  // 16.16
  int32_t scaleY = kTextScaleOne;
  int16_t bgWidth = 0;   // 0: text width + 4
  int16_t bgHeight = 0;  // 0: 16
  int16_t bgX = 0;
  int16_t bgY = 0;
  int16_t bgZ = 0;
  int16_t bgSprite = 0;
  const uint16_t* bgData = nullptr;  // non-null: the box is drawn as four quarters
  uint16_t bgFlags = 0;
  int16_t outlineColour = 0;
  const uint16_t* outlineData = nullptr;
  char text[kTextBufferSize] = {};
};

extern TextString textStrings[kMaxTextStrings];
extern int32_t textCount;  // active strings

// The first inactive string, set up with the defaults and `text` (at most 63
// characters kept); null when all 32 are in use.
TextString* TextCreate(int32_t x, int32_t y, int32_t z, const char* text);
void TextChange(TextString* string, const char* text);
void TextRemove(TextString* string);
void TextRemoveAll();

void TextSetScale(TextString* string, int32_t scaleX, int32_t scaleY);
// Blinks with `rate` ticks shown, then `rate` ticks hidden.
void TextFlash(TextString* string, int on, int32_t rate);
void TextCentreX(TextString* string, int on);
void TextCentreY(TextString* string, int on);
void TextRight(TextString* string, int on);
void TextBottom(TextString* string, int on);
void TextBackground(TextString* string, int32_t width, int32_t height, int32_t x, int32_t y,
                    int32_t z, int32_t sprite, const uint16_t* data, uint16_t flags);
void TextRemoveBackground(TextString* string);
void TextOutline(TextString* string, int on, int32_t colour, const uint16_t* data);
void TextRemoveOutline(TextString* string);

// Width in pixels at the string's scale and spacing, rounded down to even.
int32_t TextWidth(const TextString* string);

// Where a string is drawn: the pen's start and the baseline in window pixels,
// and its width.
struct TextPlacement {
  int32_t left, baseline, width;
};
TextPlacement TextPlace(const TextString& string);
// The rectangle of a string's background box and outline: its top lies 15
// pixels above the baseline, moved by the box offsets.
struct TextBox {
  int32_t x, y, width, height;
};
TextBox TextBoxOf(const TextString& string, const TextPlacement& place);

// Queues every active string into the polygon list (glyphs at the string's
// depth, boxes behind them). Flashing counts the timer ticks since the
// previous call.
void DrawTexts();

// ---- Message line ---------------------------------------------------------------

// Shows `text` centred at the foot of the screen for three seconds of drawn
// frames, in place of any message still up. DrawTexts draws it after the
// table; emptying the table leaves it.
void ShowMessageLine(const char* text);
void ClearMessageLine();
// The message now up; null when none.
const char* MessageLineText();
// For DrawTexts: counts `ticks` off the message's time; null when none is up.
const TextString* MessageLineToDraw(int32_t ticks);

// ---- Font ---------------------------------------------------------------------

constexpr int kFontGlyphs = 110;
constexpr int32_t kGlyphShade = 4096;
// The glyph index of a character, or -1 for a space or a character that has
// no glyph (codes 16..31 and any other unmapped character).
int32_t GlyphForCharacter(char c);
// Advance width of a glyph at scale 1.0 in pixels; 0 outside 0..109.
int32_t GlyphWidth(int32_t glyph);
// Characters whose glyph is drawn without moving the pen.
bool GlyphKeepsPen(char c);

}  // namespace skel
