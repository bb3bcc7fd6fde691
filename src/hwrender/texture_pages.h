// Texture pages on the board: the texture palette built from the level's
// 6-bit palette, each 256 x 256 page of palette indices converted to the
// board's texels (index 0 keyed out), and the sending of all pages when a
// level loads or the "Mipmapping" option changes.
#pragma once

#include <cstdint>

namespace skel {

constexpr uint32_t kHwChromaKey = 0x00020301;

// Entry 0 = the chroma key, entry i = (r*4) << 16 | (g*4) << 8 | (b*4).
void BuildPaletteTable(const uint8_t palette[768], uint32_t table[256]);

// One texel per index: 0xFF000000 | table[index], and index 0 as the chroma
// key with alpha 0, which the board does not draw.
void ConvertTexels(const uint8_t* indices, int count, const uint32_t table[256], uint32_t* argb);

// With the board in use the detail page offers "Normal" (detail level 0) and
// "Mipmapping" (1); the pages are sent with mipmap chains for the latter.
constexpr int32_t kDetailNormal = 0;
constexpr int32_t kDetailMipmapping = 1;
bool HwMipmapOption();

// The level palette (gamePalette) becomes the texture palette.
void HwLoadPalette();
// Sends the level's pages; count -1 sends as many as last time. Pages that
// are missing from the page table are not sent and leave their handle at -1.
void HwLoadTexturePages(int32_t count);
// Sends the pages again when the "Mipmapping" option changed since they were
// sent; the inventory ring calls it after its option pages.
void HwCheckMipmapOption();

// A fingerprint of the palette, the page count, the page addresses and a
// sample of every page's texels.
uint64_t PagesFingerprint();
// The board notices a newly loaded level at the start of a frame: sends the
// palette and the pages when their fingerprint changed since the last send.
void HwSyncTexturePages();

}  // namespace skel
