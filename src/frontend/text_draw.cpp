// DrawTexts: every active string placed by its alignment, blinked by its
// flash counter, queued glyph by glyph with its background box and outline
// behind it.
#include "frontend/text.h"
#include "frontend/text_screen.h"
#include "items/objects.h"
#include "math/view.h"
#include "shell/timer.h"

namespace skel {

namespace {

// DrawTexts runs once per drawn frame. It takes the ticks since the previous call and gets the
// glyph count from the font object. Each active string must pass FlashShows, and DrawString then
// places it with TextPlace and boxes it with TextBoxOf. The message line is drawn last with the
// same tick count, so it lies over the table. lastDrawTicks is the only state shared between
// frames.
constexpr int32_t kBoxMargin = 2;  // the default box reaches this far past the text
constexpr int32_t kBoxBehind = 8;  // depth added to put boxes behind the glyphs

int32_t lastDrawTicks = 0;

// Timer ticks since the previous DrawTexts; a clock that went back counts 0.
int32_t TicksSinceLastDraw() {
  // On the first call lastDrawTicks is 0, so the ticks are counted from 0.
  const int32_t elapsed = tickCount - lastDrawTicks;
  lastDrawTicks = tickCount;
  return elapsed > 0 ? elapsed : 0;
}

// Steps the flash counter; true while the string is shown.
bool FlashShows(TextString& string, int32_t ticks) {
  if (!(string.flags & kTextFlashing)) return true;
  // The count runs down while shown and stays hidden while negative. At -rate or below it jumps
  // back to +rate. With rate 10 and one tick per frame, the count goes 9 down to 0 shown, -1 to -9
  // hidden, then jumps to 10.
  int32_t count = string.flashCount - ticks;
  if (count <= -string.flashRate) count = string.flashRate;
  string.flashCount = static_cast<int16_t>(count);
  return count >= 0;
}

void DrawBox(const TextString& string, const TextBox& box) {
  const int32_t z = string.z + string.bgZ + kBoxBehind;
  const int32_t x = box.x, y = box.y, width = box.width, height = box.height;
  if (string.flags2 & kTextHasBackground) {
    if (string.bgData != nullptr) {
      // Odd sizes give the extra pixel to the right and lower quarters: width 17 splits into 8 and
      // 9. The quartered box gets no frame unless the outline flag is set.
      const int32_t halfW = width / 2, halfH = height / 2;
      ScreenDarkBox(x, y, z, halfW, halfH);
      ScreenDarkBox(x + halfW, y, z, width - halfW, halfH);
      ScreenDarkBox(x, y + halfH, z, halfW, height - halfH);
      ScreenDarkBox(x + halfW, y + halfH, z, width - halfW, height - halfH);
    } else {
      ScreenDarkBox(x, y, z, width, height);
      ScreenFrame(x, y, z, width, height);
    }
  }
  if (string.flags2 & kTextHasOutline) ScreenFrame(x, y, z, width, height);
}

// Glyphs past the font's own sprites are not drawn.
void DrawString(const TextString& string, int32_t firstGlyph, int32_t glyphCount) {
  const TextPlacement place = TextPlace(string);
  // A glyph count of 0 draws no glyphs, but the box below is still drawn.
  if (glyphCount > 0) {
    int32_t pen = place.left;
    for (const char* p = string.text; *p != '\0'; ++p) {
      if (*p == ' ') {
        // Spacing is scaled as 16.16 in 64 bits: a step of 12 at scale 0x18000 advances 18 pixels.
        pen += static_cast<int32_t>((int64_t{string.wordSpacing} * string.scaleX) >> 16);
        continue;
      }
      const int32_t glyph = GlyphForCharacter(*p);
      if (glyph < 0 || glyph >= glyphCount) continue;
      ScreenSpriteScaled(pen, place.baseline, string.z, string.scaleX, string.scaleY, firstGlyph + glyph,
                         kGlyphShade);
      // Such a glyph is drawn and the next character is drawn over it at the same pen position.
      if (GlyphKeepsPen(*p)) continue;
      const int32_t step = string.letterSpacing + GlyphWidth(glyph);
      pen += static_cast<int32_t>((int64_t{step} * string.scaleX) >> 16);
    }
  }
  if (string.flags2 & (kTextHasBackground | kTextHasOutline)) DrawBox(string, TextBoxOf(string, place));
}

}  // namespace

TextPlacement TextPlace(const TextString& string) {
  TextPlacement place{string.x, string.y, TextWidth(&string)};
  if (string.flags & kTextCentreX) {
    // With a view 640 wide and text 100 wide, the left edge moves right by 270. Centring takes
    // precedence over right alignment, and vertical centring over bottom alignment.
    place.left += (viewWindow.width - place.width) / 2;
  } else if (string.flags & kTextRight) {
    place.left += viewWindow.width - place.width;
  }
  if (string.flags & kTextCentreY) {
    place.baseline += viewWindow.height / 2;
  } else if (string.flags2 & kTextBottom) {
    place.baseline += viewWindow.height;
  }
  return place;
}

TextBox TextBoxOf(const TextString& string, const TextPlacement& place) {
  TextBox box{place.left - kBoxMargin, 0, string.bgWidth, 0};
  if (box.width == 0) {
    box.width = place.width + 2 * kBoxMargin;
  } else {
    // An explicit width is centred on the text. Text at 100 that is 60 wide, with a box 80 wide,
    // gives a box starting at 90.
    box.x = place.left + place.width / 2 - box.width / 2;
  }
  box.height = string.bgHeight != 0 ? string.bgHeight : kTextBoxHeight;
  box.x += string.bgX;
  box.y = place.baseline - kTextBoxAboveBaseline + string.bgY;
  return box;
}

void DrawTexts() {
  const int32_t ticks = TicksSinceLastDraw();
  const ObjectClass& font = objects[FontSprites];
  // Glyphs are drawn only when the font object is loaded with a negative mesh count, whose
  // magnitude is the number of glyph sprites.
  const int32_t glyphCount = (font.flags & kObjectLoaded) && font.meshCount < 0 ? -font.meshCount : 0;
  for (TextString& string : textStrings) {
    if (!(string.flags & kTextActive)) continue;
    if (!FlashShows(string, ticks)) continue;
    DrawString(string, font.firstMesh, glyphCount);
  }
  if (const TextString* message = MessageLineToDraw(ticks)) DrawString(*message, font.firstMesh, glyphCount);
}

}  // namespace skel
