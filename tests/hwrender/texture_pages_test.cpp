// Texture pages for the board: the texture palette from the level's 6-bit
// palette and the conversion of palette indices to texels, index 0 keyed out.
#include <gtest/gtest.h>

#include <cstring>

#include "hwrender/hw_state.h"
#include "hwrender/texture_pages.h"
#include "level/level_data.h"
#include "raster/textures.h"

namespace skel {
namespace {

// BuildPaletteTable scales each 6-bit channel by four into a table entry; colour 0 is skipped and
// gets the same fixed value with a zero top byte, whatever the palette holds there.
TEST(TexturePages, PaletteTableTimesFourWithTheChromaKeyFirst) {
  uint8_t palette[768];
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i % 64);
  palette[0] = palette[1] = palette[2] = 63;  // colour 0 is the key whatever it holds
  uint32_t table[256];
  BuildPaletteTable(palette, table);
  EXPECT_EQ(table[0], 0x00020301u);
  struct Case {
    int index;
    uint32_t expected;
  };
  // Worked cases: index 21 reads bytes 63, 64 and 65, which hold 63, 0 and 1 after the modulo, so
  // the entry is 252, 0 and 4.
  for (const Case& c : {Case{1, (3u * 4) << 16 | (4u * 4) << 8 | 5u * 4},
                        Case{21, (63u * 4) << 16 | (0u * 4) << 8 | 1u * 4},
                        Case{255, (61u * 4) << 16 | (62u * 4) << 8 | 63u * 4}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(table[c.index], c.expected);
  }
}

TEST(TexturePages, IndexZeroBecomesATransparentKeyOthersAreOpaque) {
  uint32_t table[256];
  // A grey ramp: entry i holds i in each channel, so the texel for index 128 shows the alpha byte
  // 0xFF that ConvertTexels adds to every index but 0.
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint32_t>(i) * 0x010101u;
  table[0] = kHwChromaKey;
  const uint8_t indices[5] = {0, 1, 128, 255, 0};
  uint32_t texels[5];
  ConvertTexels(indices, 5, table, texels);
  EXPECT_EQ(texels[0], kHwChromaKey);  // alpha 0: not drawn
  EXPECT_EQ(texels[0] >> 24, 0u);
  EXPECT_EQ(texels[1], 0xFF010101u);
  EXPECT_EQ(texels[2], 0xFF808080u);
  EXPECT_EQ(texels[3], 0xFFFFFFFFu);
  EXPECT_EQ(texels[4], kHwChromaKey);
}

// With no board started, the page count is still recorded, but no page gets a handle.
TEST(TexturePages, WithoutABoardNoPageGetsAHandle) {
  ResetHwRenderer();
  static uint8_t page[kTexturePageSize];
  texturePages[0] = page;
  HwLoadTexturePages(1);
  EXPECT_EQ(hwRenderer.pageCount, 1);
  for (int16_t handle : hwRenderer.textureHandles) EXPECT_EQ(handle, kNoTexture);
  HwLoadTexturePages(0);
  EXPECT_EQ(hwRenderer.pageCount, 0);
  texturePages[0] = nullptr;
}

// 5000 is clamped to the handle table's size and -7 to zero, while -1 keeps the last count.
TEST(TexturePages, CountsOutsideTheTableAreCut) {
  ResetHwRenderer();
  HwLoadTexturePages(5000);
  EXPECT_EQ(hwRenderer.pageCount, kHwPageHandles);
  HwLoadTexturePages(-7);
  EXPECT_EQ(hwRenderer.pageCount, 0);
  HwLoadTexturePages(3);
  HwLoadTexturePages(-1);  // the same count as last time
  EXPECT_EQ(hwRenderer.pageCount, 3);
}

// The fingerprint changes with one texel byte and with one palette byte; the palette bit is
// flipped back and the tables reset so later tests start clean.
TEST(TexturePages, FingerprintFollowsPaletteAndTexels) {
  ResetTextureTables();
  static uint8_t page[kTexturePageSize];
  std::memset(page, 7, sizeof(page));
  texturePages[0] = page;
  texturePageCount = 1;
  const uint64_t before = PagesFingerprint();
  EXPECT_EQ(PagesFingerprint(), before);
  page[61 * 100] = 9;
  const uint64_t afterTexel = PagesFingerprint();
  EXPECT_NE(afterTexel, before);
  gamePalette[300] ^= 1;
  EXPECT_NE(PagesFingerprint(), afterTexel);
  gamePalette[300] ^= 1;
  ResetTextureTables();
}

}  // namespace
}  // namespace skel
