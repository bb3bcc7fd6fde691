// Storage for the texture tables the level loader fills (see textures.h).
#include "raster/textures.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace skel {

ObjectTexture objectTextures[kMaxObjectTextures];
int32_t objectTextureCount = 0;
SpriteTexture spriteTextures[kMaxSpriteTextures];
int32_t spriteTextureCount = 0;
uint8_t* texturePages[kMaxTexturePages];
int32_t texturePageCount = 0;
uint8_t ShadeRowTable[kShadeLevels][256];
uint8_t ColourShades[256 * kShadeLevels];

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

}  // namespace

// Rebuilt at every level load, so the transpose goes in 16 x 16 blocks where
// the machine has the vector unpacks.
void BuildColourShades() {
  for (int level = 0; level < kShadeLevels; ++level) {
    ShadeRowTable[level][0] = 0;
  }
#ifdef __SSE2__
  for (int level = 0; level < kShadeLevels; level += 16) {
    for (int colour = 0; colour < 256; colour += 16) {
      Transpose16(&ShadeRowTable[level][colour], 256, &ColourShades[colour * kShadeLevels + level],
                  kShadeLevels);
    }
  }
#else
  for (int colour = 0; colour < 256; ++colour) {
    for (int level = 0; level < kShadeLevels; ++level) {
      ColourShades[colour * kShadeLevels + level] = ShadeRowTable[level][colour];
    }
  }
#endif
}

void ResetTextureTables() {
  for (ObjectTexture& texture : objectTextures) texture = {};
  for (SpriteTexture& sprite : spriteTextures) sprite = {};
  objectTextureCount = 0;
  spriteTextureCount = 0;
  for (uint8_t*& page : texturePages) {
    page = nullptr;
  }
  texturePageCount = 0;
  for (int level = 0; level < kShadeLevels; ++level) {
    for (int colour = 0; colour < 256; ++colour) {
      ShadeRowTable[level][colour] = static_cast<uint8_t>(colour);
    }
  }
  BuildColourShades();
}

}  // namespace skel
