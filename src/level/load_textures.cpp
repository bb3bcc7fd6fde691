// The picture sections: texture pages, sprite textures and sequences, the
// palette with its water palette, and the shade table with its transpose.
#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "items/objects.h"
#include "level/level_checks.h"
#include "level/level_data.h"
#include "level/level_loader.h"
#include "raster/textures.h"

namespace skel {

int LoadTexturePages(LevelReader& file) {
  const int32_t n = file.S32();
  if (EndedEarly(file, "LoadTexturePages")) return 0;
  if (n > kMaxTexturePages) {
    return Refuse("LoadTexturePages(): Too many texture pages (%d of %d)", n, kMaxTexturePages);
  }
  if (!CountFits(file, "LoadTexturePages", "texture pages", n, kTexturePageSize)) return 0;
  auto* base = static_cast<uint8_t*>(game_malloc(n * kTexturePageSize, kSpriteTexturesLabel));
  file.Bytes(base, int64_t{n} * kTexturePageSize);
  for (int32_t i = 0; i < n; ++i) texturePages[i] = base + i * kTexturePageSize;
  texturePageCount = n;
  return EndedEarly(file, "LoadTexturePages") ? 0 : 1;
}

namespace {

int ReadSpriteTextures(LevelReader& file) {
  const int32_t n = file.S32();
  if (EndedEarly(file, "LoadSprites")) return 0;
  if (n > kMaxSpriteTextures) {
    return Refuse("LoadSprites(): Too many sprite textures (%d of %d)", n, kMaxSpriteTextures);
  }
  if (!CountFits(file, "LoadSprites", "sprite textures", n, 16)) return 0;
  for (int32_t i = 0; i < n; ++i) {
    SpriteTexture& t = spriteTextures[i];
    t.page = file.U16();
    t.offset = file.U16();
    t.width = file.U16();
    t.height = file.U16();
    t.x1 = file.S16();
    t.y1 = file.S16();
    t.x2 = file.S16();
    t.y2 = file.S16();
    if (file.failed()) break;
    if (t.page >= texturePageCount) {
      return Refuse("LoadSprites(): sprite texture %d is on page %d of %d", i, t.page, texturePageCount);
    }
  }
  spriteTextureCount = n;
  return 1;
}

}  // namespace

int LoadSprites(LevelReader& file) {
  if (!ReadSpriteTextures(file)) return 0;
  const int32_t n = file.S32();
  if (!CountFits(file, "LoadSprites", "sprite sequences", n, 8)) return 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t type = file.S32();
    const int16_t negCount = file.S16();
    const int16_t first = file.S16();
    if (EndedEarly(file, "LoadSprites")) return 0;
    if (type >= 0 && type < kObjectTypeCount) {
      if (negCount >= 0 || first < 0 || first - negCount > spriteTextureCount) {
        return Refuse("LoadSprites(): sequence %d (type %d) uses sprites %d..%d of %d", i, type, first,
                      first - negCount - 1, spriteTextureCount);
      }
      objects[type].meshCount = negCount;
      objects[type].firstMesh = first;
      objects[type].flags |= kObjectLoaded;
    } else if (type >= kObjectTypeCount && type - kObjectTypeCount < kStaticTypeCount) {
      if (first < 0 || first >= spriteTextureCount) {
        return Refuse("LoadSprites(): sequence %d (static type %d) uses sprite %d of %d", i,
                      type - kObjectTypeCount, first, spriteTextureCount);
      }
      staticInfos[type - kObjectTypeCount].meshNumber = first;
      staticTypeSource[type - kObjectTypeCount] = kStaticSprite;
    } else {
      return Refuse("LoadSprites(): sequence %d has type %d (0..%d)", i, type,
                    kObjectTypeCount + kStaticTypeCount - 1);
    }
  }
  return 1;
}

int LoadPalette(LevelReader& file) {
  file.Bytes(gamePalette, kPaletteBytes);
  if (EndedEarly(file, "LoadPalette")) return 0;
  for (int i = 0; i < kPaletteBytes; ++i) {
    if (gamePalette[i] > 63) {
      return Refuse("LoadPalette(): colour %d has a component of %d (0..63)", i / 3, gamePalette[i]);
    }
  }
  gamePalette[0] = gamePalette[1] = gamePalette[2] = 0;
  for (int i = 0; i < kPaletteBytes; i += 3) {
    waterPalette[i] = uint8_t(gamePalette[i] * 2 / 3);
    waterPalette[i + 1] = uint8_t(gamePalette[i + 1] * 2 / 3);
    waterPalette[i + 2] = gamePalette[i + 2];
  }
  return 1;
}

namespace {

#ifdef __SSE2__
// Transposes a 16 x 16 byte block: dst row j = column j of src.
void Transpose16(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride) {
  __m128i r[16], a[16], b[16], c[16];
  for (int i = 0; i < 16; ++i) r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * srcStride));
  for (int p = 0; p < 8; ++p) {  // a[h * 8 + p]: rows 2p, 2p + 1 of columns h * 8 .. h * 8 + 7
    a[p] = _mm_unpacklo_epi8(r[2 * p], r[2 * p + 1]);
    a[8 + p] = _mm_unpackhi_epi8(r[2 * p], r[2 * p + 1]);
  }
  for (int h = 0; h < 2; ++h) {  // b[k * 4 + q]: rows 4q .. 4q + 3 of columns k * 4 .. k * 4 + 3
    for (int q = 0; q < 4; ++q) {
      b[h * 8 + q] = _mm_unpacklo_epi16(a[h * 8 + 2 * q], a[h * 8 + 2 * q + 1]);
      b[h * 8 + 4 + q] = _mm_unpackhi_epi16(a[h * 8 + 2 * q], a[h * 8 + 2 * q + 1]);
    }
  }
  for (int k = 0; k < 4; ++k) {  // c[k * 4 + m * 2 + s]: rows 8s .. 8s + 7 of two columns
    for (int s = 0; s < 2; ++s) {
      c[k * 4 + s] = _mm_unpacklo_epi32(b[k * 4 + 2 * s], b[k * 4 + 2 * s + 1]);
      c[k * 4 + 2 + s] = _mm_unpackhi_epi32(b[k * 4 + 2 * s], b[k * 4 + 2 * s + 1]);
    }
  }
  for (int k = 0; k < 4; ++k) {
    for (int m = 0; m < 2; ++m) {
      const int column = k * 4 + m * 2;
      const __m128i low = c[column], high = c[column + 1];
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + column * dstStride), _mm_unpacklo_epi64(low, high));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + (column + 1) * dstStride),
                       _mm_unpackhi_epi64(low, high));
    }
  }
}
#endif

// ColourShades from ShadeRowTable, in 16 x 16 blocks where the machine has
// the vector unpacks (the table is rebuilt at every load).
void TransposeShades() {
#ifdef __SSE2__
  for (int level = 0; level < kShadeLevels; level += 16) {
    for (int colour = 0; colour < 256; colour += 16) {
      Transpose16(&ShadeRowTable[level][colour], 256, &ColourShades[colour * kShadeLevels + level],
                  kShadeLevels);
    }
  }
#else
  BuildColourShades();
#endif
}

}  // namespace

int LoadShadeTable(LevelReader& file) {
  file.Bytes(ShadeRowTable, sizeof ShadeRowTable);
  if (EndedEarly(file, "LoadShadeTable")) return 0;
  // Colour 0 stays colour 0 at every darkness.
  for (auto& row : ShadeRowTable) row[0] = 0;
  TransposeShades();
  return 1;
}

}  // namespace skel
