// The texture tables the level loader fills and the rasteriser reads: object
// texture records (one per textured face kind), sprite texture records, the
// texture page addresses and the depth-cue shade table with its transpose.
// Records are plain in-memory copies of the file's fields; the loader reads
// them field by field and checks counts against the table sizes.
#pragma once

#include <cstdint>

namespace skel {

constexpr int kMaxObjectTextures = 2048;
constexpr int kMaxSpriteTextures = 512;
constexpr int kMaxTexturePages = 32;
constexpr int kTexturePageSize = 256 * 256;
constexpr int kShadeLevels = 32;
constexpr int kUnshadedLevel = 16;  // the level that leaves colours unchanged

// Object texture attribute values (the record type of an affine face).
constexpr uint16_t kTextureOpaque = 0;
constexpr uint16_t kTextureTransparent = 1;  // texel 0 is not drawn

// A texture coordinate in 8.8 fixed point: the high byte is the texel column
// (u) or row (v) within the 256 x 256 page.
struct TextureCoord {
  uint16_t u = 0;
  uint16_t v = 0;
};

// File record: 20 bytes (attribute, page, four u,v pairs for vertices 0..3).
struct ObjectTexture {
  uint16_t attribute = 0;
  uint16_t page = 0;
  TextureCoord uv[4];
};

// File record: 16 bytes. offset = row * 256 + column of the top-left texel;
// width and height in 1/256 texel; x1..y2 the rectangle's corners relative
// to the sprite's position (world units, or pixels for screen sprites).
struct SpriteTexture {
  uint16_t page = 0;
  uint16_t offset = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  int16_t x1 = 0;
  int16_t y1 = 0;
  int16_t x2 = 0;
  int16_t y2 = 0;
};

extern ObjectTexture objectTextures[kMaxObjectTextures];
extern int32_t objectTextureCount;
extern SpriteTexture spriteTextures[kMaxSpriteTextures];
extern int32_t spriteTextureCount;

// 256 x 256 pages of palette indices (byte for column u, row v at v * 256 + u),
// living in the memory pool; entries at and beyond texturePageCount are null.
extern uint8_t* texturePages[kMaxTexturePages];
extern int32_t texturePageCount;

// Depth-cue table: row = darkness level (shade >> 8), column = palette colour.
extern uint8_t ShadeRowTable[kShadeLevels][256];
// The same table transposed: ColourShades[colour * 32 + level].
extern uint8_t ColourShades[256 * kShadeLevels];

// After ShadeRowTable is read: forces colour 0 to stay 0 at every level and
// builds ColourShades from it.
void BuildColourShades();

// Empties every table (counts 0, page addresses null, identity shade rows).
void ResetTextureTables();

}  // namespace skel
