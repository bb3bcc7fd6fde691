// Procedural 64 x 64 texture tiles packed sixteen to a 256 x 256 page, and
// the object texture records that map a face onto a part of a tile. Every
// pattern is computed from integer hashes, so pages are the same each run.
#pragma once

#include <cstdint>

#include "levelkit/level_desc.h"

namespace skel::levelkit {

constexpr int kTileSize = 64;

enum class Material : uint8_t {
  kStone, kBrick, kWood, kMetal, kSand, kGrass,
  kWater0, kWater1, kWater2, kWater3,  // animated water, in frame order
  kGrate,                              // bars with see-through holes (colour 0)
  kWarmStone,                          // stone under torch light
  kFloorTiles, kRock,
  kLava0, kLava1, kLava2, kLava3,      // animated lava, in frame order
  kCount
};
constexpr int kMaterialCount = static_cast<int>(Material::kCount);
constexpr int kWaterFrames = 4;
constexpr int kLavaFrames = 4;

// Where a material's tile lives: page and top-left texel.
struct TileRef {
  uint16_t page = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint16_t attribute = 0;  // 0 opaque, 1 colour 0 transparent
};

// Appends the pages holding every material tile (sixteen to a page) to the
// level and returns the tile of each material (index by Material).
struct MaterialTiles {
  TileRef tiles[kMaterialCount];
  const TileRef& operator[](Material m) const { return tiles[static_cast<int>(m)]; }
};
MaterialTiles AddMaterialPage(LevelDesc& level);

// Paints one material tile into a page at texel (x0, y0).
void PaintMaterial(Material material, TexturePage& page, int x0, int y0);
// The palette colour of texel (x, y) of a material's tile.
uint8_t MaterialTexel(Material material, int x, int y);

// A texture coordinate inside a tile: fraction (num / den) across and down,
// clamped to the tile, as the 8.8 value of an object texture record.
uint16_t TileCoord(uint8_t tileOrigin, int num, int den);

// Adds an object texture unless an identical record exists; returns its index.
uint16_t AddObjectTexture(LevelDesc& level, const ObjectTextureDesc& texture);

// The object texture covering a whole tile, corners in the order top-left,
// top-right, bottom-right, bottom-left.
uint16_t WholeTileTexture(LevelDesc& level, const TileRef& tile);

// Small integer hash used by every procedural pattern.
uint32_t Hash3(int32_t x, int32_t y, int32_t seed);

// Value noise 0..255 on a lattice of `cell` texels that wraps every tile.
int Noise(int x, int y, int cell, int seed);
// Three octaves of it, 0..255.
int Turbulence(int x, int y, int seed);

}  // namespace skel::levelkit
