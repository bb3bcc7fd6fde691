// The frame, palette and font the text and status tests draw with.
#include "frontend/text_fixture.h"

#include <algorithm>

#include "frontend/text.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "levelkit/font.h"
#include "math/view.h"
#include "raster/textures.h"
#include "shell/timer.h"

namespace skel::test {

// The levelkit font is built into font_ first, and then its page and sprite rectangles are copied
// into the global texture tables that the drawing code reads.
void TextFrame::SetUp() {
  ResetTextureTables();
  font_.texturePages.emplace_back();
  // Texel 0 is see-through when drawn, so the page starts blank apart from what AddFontSprites
  // writes.
  font_.texturePages[0].fill(0);
  levelkit::AddFontSprites(font_, 0);
  texturePages[0] = font_.texturePages[0].data();
  texturePageCount = 1;
  for (size_t i = 0; i < font_.spriteTextures.size(); ++i) {
    const levelkit::SpriteTextureDesc& d = font_.spriteTextures[i];
    spriteTextures[i] = {d.page, d.offset, d.width, d.height, d.x1, d.y1, d.x2, d.y2};
  }
  spriteTextureCount = static_cast<int32_t>(font_.spriteTextures.size());
  // Every object is reset so that the font object set up next is the only one marked loaded.
  for (ObjectClass& o : objects) o = ObjectClass{};
  ObjectClass& font = objects[FontSprites];
  // The mesh count takes the sequence's negative count unchanged.
  font.meshCount = font_.spriteSequences[0].negCount;
  font.firstMesh = font_.spriteSequences[0].firstSprite;
  font.flags = kObjectLoaded;
  // A palette of distinct colours, black first.
  for (int i = 0; i < 256; ++i) {
    // Each channel stays within 0 to 63, and entry 0 is black.
    gamePalette[i * 3] = static_cast<uint8_t>(i == 0 ? 0 : (i * 7) % 64);
    gamePalette[i * 3 + 1] = static_cast<uint8_t>(i == 0 ? 0 : (i * 13) % 64);
    gamePalette[i * 3 + 2] = static_cast<uint8_t>(i == 0 ? 0 : (i * 29) % 64);
  }
  pixels_.assign(kFrameWidth * kFrameHeight, kFrameFill);
  SetViewWindow(0, 0, kFrameWidth, kFrameHeight, 10, 20480, 80, kFrameWidth, pixels_.data());
  SetPolyClipToWindow();
  TextRemoveAll();
  ClearMessageLine();
  DrawTexts();  // with no strings: only starts the flash clock from now
}

// The globals go back to empty, so the next test, from this suite or another, starts with no
// strings, objects, textures or window.
void TextFrame::TearDown() {
  TextRemoveAll();
  for (ObjectClass& o : objects) o = ObjectClass{};
  ResetTextureTables();
  viewWindow = ViewWindow{};
}

// The scan goes column by column, so the first column with any non-fill pixel in the rows wins; it
// returns -1 if nothing was drawn there.
int TextFrame::LeftmostDrawn(int top, int bottom) const {
  for (int x = 0; x < kFrameWidth; ++x) {
    for (int y = top; y < bottom; ++y) {
      if (Pixel(x, y) != kFrameFill) return x;
    }
  }
  return -1;
}

std::vector<int> TextFrame::QueuedSpriteLefts() const {
  std::vector<int> lefts;
  std::vector<const int16_t*> records;
  // The list has been through SortPolygonList by now, so its order can differ from the order
  // things were queued.
  for (int i = 0; i < polyList.sortCount; ++i) records.push_back(polyList.sortList[i].record);
  std::sort(records.begin(), records.end());  // buffer order is queue order
  for (const int16_t* r : records) {
    // Field 1 of a sprite record is its left x.
    if (r[0] == kPolySprite) lefts.push_back(r[1]);
  }
  return lefts;
}


}  // namespace skel::test
