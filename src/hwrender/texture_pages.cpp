// Texture pages on the board. The board keeps full-colour texels, so each
// page goes through the texture palette here; index 0 becomes the chroma key
// with alpha 0, which keeps it transparent through filtering and mipmaps.
// Mipmap chains are built by the board itself, so no cache files are written.
#include "hwrender/texture_pages.h"

#include "host/host.h"
#include "hwrender/hw_background.h"
#include "hwrender/hw_state.h"
#include "level/level_data.h"
#include "raster/textures.h"
#include "shell/settings.h"

namespace skel {

namespace {

// Every 61st texel: a new level's pages differ in far more places than that.
constexpr int kFingerprintStride = 61;

uint64_t Mix(uint64_t hash, uint64_t value) { return (hash ^ value) * 0x100000001B3ull; }

}  // namespace

void BuildPaletteTable(const uint8_t palette[768], uint32_t table[256]) {
  table[0] = kHwChromaKey;
  for (int i = 1; i < 256; ++i) {
    const uint32_t r = (palette[i * 3] & 63u) * 4;
    const uint32_t g = (palette[i * 3 + 1] & 63u) * 4;
    const uint32_t b = (palette[i * 3 + 2] & 63u) * 4;
    table[i] = r << 16 | g << 8 | b;
  }
}

void ConvertTexels(const uint8_t* indices, int count, const uint32_t table[256], uint32_t* argb) {
  for (int i = 0; i < count; ++i) {
    const uint8_t index = indices[i];
    argb[i] = index == 0 ? kHwChromaKey : 0xFF000000u | table[index];
  }
}

bool HwMipmapOption() { return detailLevel == kDetailMipmapping; }

void HwLoadPalette() {
  BuildPaletteTable(gamePalette, hwRenderer.paletteTable);
}

void HwLoadTexturePages(int32_t count) {
  if (count != -1) hwRenderer.pageCount = count;
  if (hwRenderer.pageCount < 0) hwRenderer.pageCount = 0;
  if (hwRenderer.pageCount > kHwPageHandles) hwRenderer.pageCount = kHwPageHandles;
  for (int16_t& h : hwRenderer.textureHandles) h = kNoTexture;
  for (int i = 0; i < kHwPageHandles; ++i) {
    // A page the level does not have gives its texels back rather than keep
    // an earlier level's.
    if (i >= hwRenderer.pageCount || texturePages[i] == nullptr) {
      host::BoardFreeTexture(i);
      continue;
    }
    uint32_t* texels = HwScratchTexels();
    ConvertTexels(texturePages[i], kTexturePageSize, hwRenderer.paletteTable, texels);
    if (host::BoardLoadTexture(i, 256, 256, texels, HwMipmapOption())) {
      hwRenderer.textureHandles[i] = static_cast<int16_t>(i);
    }
  }
  hwRenderer.loadedMipmapping = HwMipmapOption();
  hwRenderer.selectedTexture = kNoTexture;
}

uint64_t PagesFingerprint() {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (int i = 0; i < kPaletteBytes; ++i) hash = Mix(hash, gamePalette[i]);
  hash = Mix(hash, static_cast<uint64_t>(texturePageCount));
  for (int i = 0; i < texturePageCount && i < kMaxTexturePages; ++i) {
    const uint8_t* page = texturePages[i];
    hash = Mix(hash, reinterpret_cast<uintptr_t>(page));
    if (page == nullptr) continue;
    for (int t = 0; t < kTexturePageSize; t += kFingerprintStride) hash = Mix(hash, page[t]);
  }
  return hash;
}

void HwSyncTexturePages() {
  const uint64_t hash = PagesFingerprint();
  if (hash == hwRenderer.sentPagesHash) return;
  // The old level's still goes first, so it and the new pages are never
  // held at once.
  HwReleaseOldBackground(hash);
  HwLoadPalette();
  HwLoadTexturePages(texturePageCount);
  hwRenderer.sentPagesHash = hash;
}

void HwCheckMipmapOption() {
  if (!hwRenderer.active || HwMipmapOption() == hwRenderer.loadedMipmapping) return;
  HwLoadTexturePages(-1);
}

}  // namespace skel
