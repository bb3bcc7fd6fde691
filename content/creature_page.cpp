// The creature page (see creature_page.h). Fur runs down the tile in short
// strands, hides carry stripes or spots, scales sit in staggered plates;
// every pattern wraps at the tile's edges so a face can repeat it.
#include "content/creature_page.h"

#include "levelkit/palette.h"
#include "levelkit/texture_pages.h"

namespace skel::content {

using namespace levelkit;

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Fur: strands eight texels long, shaded by noise, on ramp levels base..base+spread.
int Fur(int x, int y, int seed, int base, int spread) {
  const int strand = static_cast<int>(Hash3(x, (y + x * 3) / 8, seed) % 3);
  const int shade = Turbulence(x, y, seed) * spread / 256;
  return Clamp(base + shade + strand - 1, 0, 15);
}

// Plates in staggered rows of 16 x 12 texels with dark seams and a raised middle.
int Scales(int x, int y, int seed, int base) {
  const int row = y / 12;
  const int sx = (x + (row & 1) * 8) % 16, sy = y % 12;
  if (sx == 0 || sy == 0) return base - 4;
  const int ridge = 3 - (sx > 8 ? sx - 8 : 8 - sx) / 3;
  return Clamp(base + ridge / 2 + Turbulence(x, y, seed) / 100 - 1, 0, 15);
}

// Slanted stripes every 16 texels, wavy.
bool Stripe(int x, int y, int seed, int width) {
  const int t = (x + y / 2 + Noise(x, y, 16, seed) / 24) % 16;
  return t < width;
}

// Woven cloth on a ramp: a fine twill with creases every so often.
int Cloth(int x, int y, int seed, int base) {
  const int twill = ((x + y) % 4 == 0) ? -1 : 0;
  const int crease = Noise(x, y, 16, seed) > 190 ? -2 : Noise(x, y, 16, seed) < 50 ? 1 : 0;
  return Clamp(base + twill + crease + static_cast<int>(Hash3(x, y, seed) % 2), 0, 15);
}

// A face on skin, looking out of the tile's middle: brows, eyes with a dark
// iris, the nose's shadow, a closed mouth and a stubbled jaw; cropped hair on top.
uint8_t Face(int x, int y, int seed) {
  const int f = x < 32 ? 31 - x : x - 32;  // from the middle column
  if (y < 12 - (f > 20 ? (f - 20) / 2 : 0)) return RampColour(kRampWood, 1 + static_cast<int>(Hash3(x, y, seed) % 3));
  if (y >= 20 && y <= 21 && f >= 5 && f <= 15) return RampColour(kRampWood, 2);            // brows
  if (y >= 25 && y <= 28 && f >= 6 && f <= 14) {
    if (f >= 9 && f <= 11) return RampColour(kRampGrey, 1);                                   // irises
    return RampColour(kRampGrey, 12);
  }
  if (f <= 2 && y >= 28 && y <= 38) return RampColour(kRampSkin, f == 2 ? 7 : 11);          // nose
  if (y >= 44 && y <= 45 && f <= 8) return RampColour(kRampBrick, y == 44 ? 5 : 8);         // mouth
  if (y >= 48 && (Hash3(x, y, seed + 1) & 3) == 0) return RampColour(kRampSkin, 6);          // stubble
  return RampColour(kRampSkin, Clamp(10 - (f > 22 ? 2 : 0) + Turbulence(x, y, seed) / 120, 0, 15));
}

}  // namespace

uint8_t CoatTexel(Coat coat, int x, int y) {
  const int seed = static_cast<int>(coat) * 31 + 7;
  const int grain = static_cast<int>(Hash3(x, y, seed) & 7);
  switch (coat) {
    case Coat::kWolfFur: {
      // Grey with brown tips.
      const int l = Fur(x, y, seed, 5, 5);
      return (Hash3(x / 2, y / 5, seed + 1) & 7) == 0 ? RampColour(kRampWood, l + 1) : RampColour(kRampGrey, l);
    }
    case Coat::kWolfBelly: return RampColour(kRampGrey, Fur(x, y, seed, 10, 3));
    case Coat::kBearFur: return RampColour(kRampWood, Fur(x, y, seed, 2, 4));
    case Coat::kBearMuzzle: return RampColour(kRampWood, Fur(x, y, seed, 7, 3));
    case Coat::kLionCoat: return RampColour(kRampSand, Fur(x, y, seed, 8, 4));
    case Coat::kLionessCoat: {
      // Ochre with broken rosettes.
      const int cx = (x % 16) - 8 + static_cast<int>(Hash3(x / 16, y / 16, seed) % 5) - 2;
      const int cy = (y % 16) - 8 + static_cast<int>(Hash3(y / 16, x / 16, seed) % 5) - 2;
      const int d = cx * cx + cy * cy;
      if (d > 8 && d < 22 && Noise(x, y, 4, seed) > 80) return RampColour(kRampWood, 3 + grain / 4);
      return RampColour(kRampGold, Fur(x, y, seed, 7, 3));
    }
    case Coat::kPantherCoat: {
      // Dusk grey: grey fur with a violet sheen and darker smudges.
      const bool mark = Noise(x, y, 8, seed) > 170;
      if (mark) return RampColour(kRampGrey, 2 + grain / 4);
      return (grain & 3) == 0 ? RampColour(kRampDusk, Fur(x, y, seed, 4, 3)) : RampColour(kRampGrey, Fur(x, y, seed, 4, 4));
    }
    case Coat::kRatFur: {
      const int l = Fur(x, y, seed, 5, 4);
      return (grain & 1) ? RampColour(kRampWood, l) : RampColour(kRampGrey, l);
    }
    case Coat::kPinkSkin: {
      // Fine rings across a tail or an ear.
      return RampColour(kRampSkin, Clamp(10 - (y % 6 == 0) * 2 + Turbulence(x, y, seed) / 100, 6, 13));
    }
    case Coat::kWaterRatFur: {
      const int l = Fur(x, y, seed, 2, 3);
      return (Hash3(x, y / 6, seed + 2) % 11) == 0 ? RampColour(kRampWater, 9) : RampColour(kRampGrey, l);
    }
    case Coat::kCrocScales: return RampColour(kRampMoss, Scales(x, y, seed, 8));
    case Coat::kCrocBelly: {
      const int band = y % 10 == 0 ? -3 : 0;
      return RampColour(kRampSand, Clamp(11 + band + Turbulence(x, y, seed) / 90 - 1, 5, 14));
    }
    case Coat::kRaptorHide: {
      if (Stripe(x, y, seed, 4)) return RampColour(kRampMoss, 3 + grain / 4);
      return (Turbulence(x, y, seed) > 140) ? RampColour(kRampGold, 8 + grain / 4) : RampColour(kRampMoss, 8 + grain / 4);
    }
    case Coat::kTyrantHide: {
      if (Stripe(x / 2 + 32 * (y / 32 & 1), y, seed, 4)) return RampColour(kRampMoss, 2 + grain / 4);
      const int bump = (Hash3(x / 4, y / 4, seed) & 3) == 0 ? 2 : 0;
      return RampColour((Turbulence(x, y, seed) > 150) ? kRampGold : kRampMoss, 6 + bump + grain / 4);
    }
    case Coat::kPaleHide: return RampColour(kRampSand, Clamp(12 - (y % 8 == 0) * 2 + grain / 4 - 1, 8, 14));
    case Coat::kMane: return RampColour(kRampTorch, Fur(x, y, seed, 3, 6));
    case Coat::kKhaki: {
      // Khaki drill with a seam down the middle and a pocket's edge.
      if (x == 32 || (y == 20 && x > 8 && x < 24)) return RampColour(kRampSand, 5);
      return RampColour(kRampSand, Cloth(x, y, seed, 8));
    }
    case Coat::kBlackCloth: return RampColour(kRampGrey, Cloth(x, y, seed, 3));
    case Coat::kRedCloth: {
      // Red with a faded yellow band across it.
      if (y >= 40 && y < 46) return RampColour(kRampGold, Cloth(x, y, seed, 10));
      return RampColour(kRampRed, Cloth(x, y, seed, 8));
    }
    case Coat::kGreyCloth: {
      // Heavy quilted grey: stitched squares.
      if (x % 16 == 0 || y % 16 == 0) return RampColour(kRampGrey, 4);
      return RampColour(kRampGrey, Cloth(x, y, seed, 7));
    }
    case Coat::kDusterCloth: return RampColour(kRampMetal, Cloth(x, y, seed, 5) - (y % 21 == 0 ? 2 : 0));
    case Coat::kTrousers: return RampColour(kRampMoss, Cloth(x, y, seed, 4));
    case Coat::kLeather: {
      const int scuff = Noise(x, y, 8, seed) > 200 ? 2 : 0;
      return RampColour(kRampWood, Clamp(3 + scuff + static_cast<int>(Hash3(x, y, seed) % 2), 0, 15));
    }
    case Coat::kSkin: return RampColour(kRampSkin, Clamp(10 + Turbulence(x, y, seed) / 120 - 1, 0, 15));
    case Coat::kFace: return Face(63 - y, x, seed);  // turned: an upright piece's front face lays the tile on its side
    case Coat::kApeFur: {
      const int l = Fur(x, y, seed, 3, 4);
      return (Hash3(x / 2, y / 6, seed + 3) % 9) == 0 ? RampColour(kRampDusk, l) : RampColour(kRampGrey, l);
    }
    case Coat::kLinen: {
      // Wraps: bands a few texels wide, slanting, each edge darker, stained here and there.
      const int band = (y + x / 4) % 9;
      const int stain = Noise(x, y, 16, seed) > 200 ? -3 : 0;
      return RampColour(kRampSand, Clamp((band == 0 ? 8 : band == 1 ? 10 : 12) + stain + grain / 4, 0, 15));
    }
    case Coat::kAmber: {
      // Cracked amber: glowing in the middle of each shard, dark in the cracks.
      const int crack = Noise(x, y, 8, seed);
      if (crack > 118 && crack < 134) return RampColour(kRampTorch, 2);
      return RampColour(kRampGold, Clamp(7 + Turbulence(x, y, seed) / 40, 0, 15));
    }
    case Coat::kBasalt: {
      // Dark blue-grey stone with pale flecks.
      if ((Hash3(x, y, seed) % 23) == 0) return RampColour(kRampFrame, 9);
      return RampColour(kRampFrame, Clamp(3 + Turbulence(x, y, seed) / 64, 0, 15));
    }
    case Coat::kCarvedStone: {
      // Sandstone blocks carved with a band of chevrons.
      if (y % 32 == 0 || (y / 32 % 2 == 0 ? x % 32 == 0 : x % 32 == 16)) return RampColour(kRampSand, 4);
      if (y % 32 >= 12 && y % 32 <= 19 && (x + (y % 32 - 12)) % 8 == 0) return RampColour(kRampSand, 6);
      return RampColour(kRampSand, Clamp(9 + Turbulence(x, y, seed) / 70 - 1, 0, 15));
    }
    case Coat::kCount: break;
  }
  return 0;
}

CoatTextures AddCreaturePage(LevelDesc& level) {
  constexpr int kTilesPerPage = 16;
  CoatTextures out{};
  for (int c = 0; c < kCoatCount; ++c) {
    if (c % kTilesPerPage == 0) level.texturePages.emplace_back();
    TexturePage& page = level.texturePages.back();
    const auto pageIndex = static_cast<uint16_t>(level.texturePages.size() - 1);
    const int x0 = (c % 4) * kTileSize, y0 = (c % kTilesPerPage / 4) * kTileSize;
    for (int y = 0; y < kTileSize; ++y)
      for (int x = 0; x < kTileSize; ++x) page[(y0 + y) * 256 + x0 + x] = CoatTexel(static_cast<Coat>(c), x, y);
    TileRef tile;
    tile.page = pageIndex;
    tile.x = static_cast<uint8_t>(x0);
    tile.y = static_cast<uint8_t>(y0);
    out.texture[c] = WholeTileTexture(level, tile);
  }
  return out;
}

}  // namespace skel::content
