// The material painters (stone, brick, wood, metal, sand, grass, water and
// lava frames, a see-through grate...) and the object texture registry. Painters work on
// ramp levels 0..15 and store ramp colours of the master palette.
#include "levelkit/texture_pages.h"

#include <cstddef>

#include "levelkit/palette.h"

namespace skel::levelkit {

uint32_t Hash3(int32_t x, int32_t y, int32_t seed) {
  // Each coordinate is multiplied by its own odd constant and the products are xored; unsigned
  // overflow wraps, so equal inputs always give equal output.
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
               static_cast<uint32_t>(seed) * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// Value noise 0..255 on a lattice of `cell` texels that wraps every 64 texels.
int Noise(int x, int y, int cell, int seed) {
  // The lattice indices are taken modulo cells, so cx + 1 == cells wraps to 0 and the pattern
  // meets itself at the tile's edges.
  const int cells = kTileSize / cell;
  const int cx = x / cell, cy = y / cell, fx = x % cell, fy = y % cell;
  auto at = [&](int i, int j) {
    return static_cast<int>(Hash3((i + cells) % cells, (j + cells) % cells, seed) & 255);
  };
  const int top = at(cx, cy) * (cell - fx) + at(cx + 1, cy) * fx;
  const int bottom = at(cx, cy + 1) * (cell - fx) + at(cx + 1, cy + 1) * fx;
  // This is bilinear interpolation between four lattice values. With cell 16 and fx = 4, top = a *
  // 12 + b * 4, and dividing by cell² brings the result back to 0..255.
  return (top * (cell - fy) + bottom * fy) / (cell * cell);
}

// Two octaves, 0..255.
int Turbulence(int x, int y, int seed) {
  // The octaves are weighted 2, 1 and 1 out of 4, so the sum stays in 0..255.
  return (Noise(x, y, 16, seed) * 2 + Noise(x, y, 8, seed + 1) + Noise(x, y, 4, seed + 2)) / 4;
}

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// A triangle wave 0..256 over a period of 64.
int Wave(int t) {
  // Example: t = 16 gives 128, t = 32 gives 256 and t = 48 gives 128. The mask also folds negative
  // t into 0..63.
  t &= 63;
  return t < 32 ? t * 8 : (64 - t) * 8;
}

}  // namespace

uint8_t MaterialTexel(Material m, int x, int y) {
  const int rough = Turbulence(x, y, static_cast<int>(m) * 17 + 3);
  const int grain = static_cast<int>(Hash3(x, y, static_cast<int>(m)) & 15);
  switch (m) {
    case Material::kStone:
    case Material::kWarmStone: {
      // Large square blocks with dark joints and a rough face.
      const int ramp = m == Material::kStone ? kRampStone : kRampTorch;
      // Blocks are 32 texels square, and odd rows shift by 16 so the joints stagger. Edge 0 is
      // darker than edge 31, which gives each block a bevel.
      const int by = y % 32;
      const int row = y / 32;
      const int sx = (x + (row & 1) * 16) % 32;
      if (by == 0 || sx == 0) return RampColour(ramp, 2);
      if (by == 31 || sx == 31) return RampColour(ramp, 4);
      // Level 5 plus rough / 40 (0..6) is darkened by one on the rarest grains, then clamped to
      // 3..12.
      return RampColour(ramp, Clamp(5 + rough / 40 + (grain > 13 ? -1 : 0), 3, 12));
    }
    case Material::kBrick: {
      const int row = y / 8;
      const int bx = (x + (row & 1) * 8) % 16;
      // Bricks are 16 x 8 with odd rows offset by 8. The mortar lines use the stone ramp.
      if (y % 8 == 7 || bx == 15) return RampColour(kRampStone, 9 + grain / 8);
      // The hash uses the brick's column and row, not the texel, so a whole brick shares one tone.
      const int tone = static_cast<int>(Hash3((x + (row & 1) * 8) / 16, row, 7) % 4);
      return RampColour(kRampBrick, Clamp(6 + tone + rough / 64 - (grain > 12), 4, 13));
    }
    case Material::kWood: {
      const int plank = x / 16;
      if (x % 16 == 0) return RampColour(kRampWood, 1);
      const int ring = Wave((x % 16) * 3 + Noise(x, y, 16, plank + 40) / 8 + plank * 11);
      // A nail sits at the middle of each plank, once every 32 rows.
      const int nail = (x % 16 == 8 && (y % 32 == 4)) ? 1 : 0;
      if (nail) return RampColour(kRampMetal, 4);
      return RampColour(kRampWood, Clamp(5 + ring / 64 + grain / 8, 3, 12));
    }
    case Material::kMetal: {
      const int ex = x % 32, ey = y % 32;
      if (ex == 0 || ey == 0) return RampColour(kRampMetal, 3);
      if (ex == 31 || ey == 31) return RampColour(kRampMetal, 12);
      const int rx = ex - 4, ry = ey - 4;
      // Rivets sit four texels in from each panel corner, at ex or ey of 4 or 27.
      const bool rivet = (rx == 0 || rx == 23) && (ry == 0 || ry == 23);
      if (rivet) return RampColour(kRampMetal, 14);
      // This noise depends only on x, which gives vertical brushed streaks.
      return RampColour(kRampMetal, Clamp(7 + Noise(x, 0, 4, 9) / 64 + (grain & 1), 5, 11));
    }
    case Material::kSand: {
      const int ripple = Wave(y * 2 + Noise(x, y, 16, 5) / 16);
      return RampColour(kRampSand, Clamp(7 + ripple / 96 + grain / 6 - 1, 5, 13));
    }
    case Material::kGrass: {
      // About one texel column in eight per three rows gets a blade, which makes short bright
      // streaks.
      const bool blade = (Hash3(x, y / 3, 11) & 7) == 0;
      return RampColour(kRampGrass, Clamp(5 + rough / 48 + (blade ? 3 : 0), 3, 13));
    }
    case Material::kWater0:
    case Material::kWater1:
    case Material::kWater2:
    case Material::kWater3: {
      // Caustic ripples drifting diagonally; each frame moves by a quarter.
      const int frame = static_cast<int>(m) - static_cast<int>(Material::kWater0);
      // frame * 16 moves both waves a quarter of their 64-texel period, so frame 4 would equal
      // frame 0.
      const int a = Wave(x + y / 2 + frame * 16 + Noise(x, y, 16, 21) / 8);
      const int b = Wave(y - x / 2 + frame * 16 + Noise(x, y, 16, 22) / 8);
      return RampColour(kRampWater, Clamp(5 + (a + b) / 64, 4, 13));
    }
    case Material::kGrate: {
      const int gx = x % 16, gy = y % 16;
      const bool bar = gx < 3 || gy < 3;
      // Between the bars the texel is index 0. The grate is the only tile that AddMaterialPage
      // gives attribute 1.
      if (!bar) return 0;
      return RampColour(kRampMetal, (gx == 0 || gy == 0) ? 11 : 6 + grain / 8);
    }
    case Material::kFloorTiles: {
      // This is a checkerboard of 32-texel squares with stone-coloured grout on the lines.
      const bool dark = ((x / 32) + (y / 32)) & 1;
      if (x % 32 == 0 || y % 32 == 0) return RampColour(kRampStone, 3);
      return dark ? RampColour(kRampDusk, Clamp(5 + rough / 64, 4, 8))
                  : RampColour(kRampSand, Clamp(9 + rough / 64, 8, 12));
    }
    case Material::kRock:
      return RampColour(kRampStone, Clamp(3 + rough / 32 + (grain > 12), 2, 10));
    case Material::kLava0:
    case Material::kLava1:
    case Material::kLava2:
    case Material::kLava3: {
      // Dark crust plates drifting on glowing rock: the pattern flows down
      // the tile a quarter of the way each frame, so four frames loop.
      const int frame = static_cast<int>(m) - static_cast<int>(Material::kLava0);
      // Each frame shifts the pattern 16 rows down, and four frames make the full 64, so the
      // animation loops. The +64 keeps the value positive before the mask.
      const int v = (y - frame * 16 + 64) & 63;
      const int heat = Turbulence(x, v, 31);
      const int swirl = Wave(x * 2 + Noise(x, v, 16, 32) / 4);
      // Heat bands: below 126 is dark crust, 126..135 is a red rim, and above that is glowing
      // rock, gold where heat plus a swirl term passes 180.
      if (heat < 126) return RampColour(kRampStone, Clamp(1 + (heat - 60) / 24 + ((Hash3(x, v, 33) & 15) > 13), 1, 4));
      if (heat < 136) return RampColour(kRampRed, Clamp(3 + (heat - 126) / 2, 3, 8));
      return heat + swirl / 16 > 180 ? RampColour(kRampGold, Clamp(9 + (heat - 180) / 10 + swirl / 96, 9, 15))
                                     : RampColour(kRampTorch, Clamp(7 + (heat - 136) / 5, 7, 13));
    }
    case Material::kCount:
      break;
  }
  return 0;
}

void PaintMaterial(Material material, TexturePage& page, int x0, int y0) {
  for (int y = 0; y < kTileSize; ++y) {
    // The page is 256 texels wide and stored row by row.
    for (int x = 0; x < kTileSize; ++x) page[(y0 + y) * 256 + x0 + x] = MaterialTexel(material, x, y);
  }
}

MaterialTiles AddMaterialPage(LevelDesc& level) {
  constexpr int kTilesPerPage = 16;
  MaterialTiles tiles;
  for (int i = 0; i < kMaterialCount; ++i) {
    // A fresh page, zero-filled, starts at every 16th material.
    if (i % kTilesPerPage == 0) {
      level.texturePages.emplace_back();
      level.texturePages.back().fill(0);
    }
    const auto m = static_cast<Material>(i);
    const int slot = i % kTilesPerPage;
    TileRef& t = tiles.tiles[i];
    t.page = static_cast<uint16_t>(level.texturePages.size() - 1);
    // Tiles form a 4 x 4 grid on the page: slot 5 lands at (kTileSize, kTileSize).
    t.x = static_cast<uint8_t>((slot % 4) * kTileSize);
    t.y = static_cast<uint8_t>((slot / 4) * kTileSize);
    t.attribute = m == Material::kGrate ? 1 : 0;
    PaintMaterial(m, level.texturePages.back(), t.x, t.y);
  }
  return tiles;
}

uint16_t TileCoord(uint8_t tileOrigin, int num, int den) {
  // The last texel's far edge is one step short of the next tile.
  const int span = kTileSize * 256 - 1;
  const int v = den == 0 ? 0 : Clamp(num * span / den, 0, span);
  return static_cast<uint16_t>(tileOrigin * 256 + v);
}

uint16_t AddObjectTexture(LevelDesc& level, const ObjectTextureDesc& texture) {
  auto same = [&](const ObjectTextureDesc& o) {
    // Two textures count as the same only if attribute, page and all four uv pairs match. The
    // search is linear and returns the first match.
    if (o.attribute != texture.attribute || o.page != texture.page) return false;
    for (int k = 0; k < 4; ++k) {
      if (o.uv[k][0] != texture.uv[k][0] || o.uv[k][1] != texture.uv[k][1]) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < level.objectTextures.size(); ++i) {
    if (same(level.objectTextures[i])) return static_cast<uint16_t>(i);
  }
  level.objectTextures.push_back(texture);
  return static_cast<uint16_t>(level.objectTextures.size() - 1);
}

uint16_t WholeTileTexture(LevelDesc& level, const TileRef& tile) {
  ObjectTextureDesc t;
  t.attribute = tile.attribute;
  t.page = tile.page;
  // The corners run around the tile: origin, far x, far corner, then far y.
  const int corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    t.uv[k][0] = TileCoord(tile.x, corners[k][0], 1);
    t.uv[k][1] = TileCoord(tile.y, corners[k][1], 1);
  }
  return AddObjectTexture(level, t);
}

}  // namespace skel::levelkit
