// Vexa's outfit page: one 64 x 64 tile per part of her look (jacket,
// sleeves with rolled cuffs, trousers with the belt, tall boots, skin, the
// face and her aiming face, the holster leather), and her training outfit's
// top and trousers, painted from ramps of the master palette. Tiles wrap round her limbs: u runs from her back round by
// her right side to her front (the tile's middle column) and back again.
#include "content/player_model.h"

#include <cstdlib>

#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr int kLeather = kRampWood, kSkin = kRampSkin;

// The cloth of an outfit: the rust jacket over olive trousers, or for
// training a blue top over khaki trousers.
struct Outfit {
  int jacket, trousers, thread;  // thread: the ramp woven into the jacket's cloth
};
constexpr Outfit kField = {kRampRed, kRampMoss, kRampBrick};
constexpr Outfit kTraining = {kRampWater, kRampSand, kRampWater};

// Woven cloth: a fine twill with a little noise, around `level`.
uint8_t Cloth(int ramp, int level, int x, int y, int seed) {
  const int twill = ((x + y) & 3) == 0 ? -1 : 0;
  const int grain = static_cast<int>(Hash3(x, y, seed) % 5) == 0 ? 1 : 0;
  return RampColour(ramp, level + twill + grain);
}

// The jacket's cloth weaves threads of a second ramp into its colour.
uint8_t JacketCloth(const Outfit& o, int level, int x, int y, int seed) {
  return Cloth((x + 2 * y) % 3 == 0 ? o.thread : o.jacket, level, x, y, seed);
}

// Leather: smooth with darker creases.
uint8_t Leather(int level, int x, int y, int seed) {
  const bool crease = (Hash3(x / 3, y, seed) & 15) == 0;
  return RampColour(kLeather, level - (crease ? 1 : 0) + static_cast<int>(Hash3(x, y, seed + 1) % 2));
}

// Distance from the front (the tile's middle column) round the body, 0..32.
int FromFront(int x) { return std::abs(x - 32); }

uint8_t Jacket(const Outfit& o, int x, int y) {
  if (y < 6) return JacketCloth(o, 5, x, y, 1);                                    // collar
  if (FromFront(x) == 0) return RampColour(kRampGrey, 6 + (y & 1));                 // zip
  if (FromFront(x) == 1) return RampColour(o.jacket, 4);                            // its placket
  if (x == 16 || x == 48) return RampColour(o.jacket, 5);                           // side seams
  const bool pocket = y >= 22 && y <= 32 && (std::abs(x - 24) <= 4 || std::abs(x - 40) <= 4);
  if (pocket && (y == 22 || y == 26)) return RampColour(o.jacket, 4);               // pocket flaps
  if (y >= 60) return JacketCloth(o, 6, x, y, 1);                                   // hem
  return JacketCloth(o, pocket ? 8 : 7, x, y, 1);
}

uint8_t Sleeve(const Outfit& o, int x, int y) {
  if (y < 3) return RampColour(o.jacket, 5);                                        // shoulder seam
  if (x == 0 || x == 63) return RampColour(o.jacket, 5);                            // inner seam
  return JacketCloth(o, 7 - (FromFront(x) > 24 ? 1 : 0), x, y, 2);
}

// The forearm: sleeve, the rolled cuff (rows 44..55) and the wrist below.
uint8_t Cuff(const Outfit& o, int x, int y) {
  if (y >= 56) return RampColour(kSkin, 10 + static_cast<int>(Hash3(x, y, 3) % 2));
  if (y >= 44) return y == 44 || y == 50 || y == 55 ? RampColour(o.jacket, 5) : JacketCloth(o, 9, x, y, 3);
  return Sleeve(o, x, y + 3);
}

// The hips: the belt with its buckle and loops (rows 0..17), trousers below.
uint8_t Hips(const Outfit& o, int x, int y) {
  if (y < 18) {
    if (y == 0 || y == 17) return RampColour(kLeather, 2);
    if (FromFront(x) <= 4 && y >= 3 && y <= 14) return RampColour(kRampGold, FromFront(x) <= 2 && y > 5 && y < 12 ? 6 : 12);
    if (x % 16 == 7 && y > 1) return Cloth(o.trousers, 6, x, y, 4);                  // belt loops
    return Leather(6, x, y, 4);
  }
  if (FromFront(x) == 0 && y < 40) return RampColour(o.trousers, 4);                 // fly seam
  return Cloth(o.trousers, 7, x, y, 4);
}

uint8_t Trousers(const Outfit& o, int x, int y) {
  if (x == 16 || x == 48) return RampColour(o.trousers, 5);                           // side seams
  const bool pocket = std::abs(x - 16) <= 5 && y >= 14 && y <= 30;                    // thigh pocket, right
  const bool pocketL = std::abs(x - 48) <= 5 && y >= 14 && y <= 30;                   // and left
  if ((pocket || pocketL) && (y == 14 || std::abs(x - 16) == 5 || std::abs(x - 48) == 5)) return RampColour(o.trousers, 5);
  if (y >= 54 && (x + y) % 7 == 0) return RampColour(o.trousers, 6);                  // creases at the knee
  return Cloth(o.trousers, 7, x, y, 5);
}

// The shin: the trouser tucked in, the boot's top rim (rows 6..9) and the
// boot down to the ankle, laced at the front.
uint8_t Boot(int x, int y) {
  if (y < 6) return Cloth(kField.trousers, 6, x, y, 6);
  if (y < 10) return RampColour(kLeather, y == 9 ? 2 : 5);
  if (FromFront(x) <= 3 && y > 14 && y % 5 == 0) return RampColour(kLeather, 7);        // laces
  return Leather(3 + (FromFront(x) < 12 ? 1 : 0), x, y, 6);
}

uint8_t Foot(int x, int y) {
  if (y >= 52) return RampColour(kRampGrey, 2);                                         // sole
  if (y >= 48) return RampColour(kLeather, 1);
  return Leather(3 + (FromFront(x) < 10 && y > 20 ? 1 : 0), x, y, 7);
}

uint8_t Hand(int x, int y) {
  if (y > 40 && FromFront(x) < 14 && x % 5 == 0) return RampColour(kSkin, 8);          // fingers
  return RampColour(kSkin, 11 - (FromFront(x) > 24 ? 1 : 0) + static_cast<int>(Hash3(x, y, 8) % 2));
}

uint8_t Holster(int x, int y) {
  if ((y == 3 || y == 60 || x % 16 == 2) && (x + y) % 3 != 0) return RampColour(kLeather, 8);  // stitching
  return Leather(5, x, y, 9);
}

// The head from the crown (row 0) to the neck (row 63). Short hair covers the
// crown, the back of the head down to the nape and the sides above the ears,
// with a fringe over the forehead; the face sits round the middle column.
uint8_t Head(int x, int y, bool aiming) {
  const int f = FromFront(x);
  const int hairLine = f < 9 ? 15 : f < 14 ? 20 : f < 22 ? 30 : 42 - (32 - f) / 3;
  const int fringe = f < 9 ? static_cast<int>(Hash3(x, 0, 10) % 3) : 0;
  if (y < hairLine + fringe) {
    const bool strand = (Hash3(x, y / 3, 11) & 3) == 0;
    return RampColour(kRampWood, (y + x) % 9 == 0 || strand ? 3 : 2);
  }
  const int skin = f > 14 ? 9 : 11;
  if (f >= 16 && f <= 19 && y >= 24 && y <= 33) return RampColour(kSkin, y == 24 || f == 19 ? 8 : 10);  // ears
  if (y >= 50) return RampColour(kSkin, 9);                                                // neck, in shadow
  // Brows: level, or drawn down towards the nose when aiming.
  const int brow = 22 + (aiming ? (f >= 2 && f <= 4 ? 1 : 0) : 0);
  if (f >= 2 && f <= 6 && y == brow) return RampColour(kRampWood, 2);
  if (f >= 3 && f <= 5 && (y == 26 || y == 27)) {
    if (aiming && y == 26) return RampColour(kSkin, 8);
    return f == 4 ? RampColour(kRampWood, 1) : RampColour(kRampGrey, 13);               // eyes
  }
  if (f == 0 && y >= 28 && y <= 33) return RampColour(kSkin, 12);                          // the nose's ridge
  if (f == 1 && y >= 31 && y <= 33) return RampColour(kSkin, 9);
  if (f <= 3 && y == 39) return aiming ? RampColour(kSkin, 7) : RampColour(kRampBrick, 9);  // mouth
  if (!aiming && f <= 2 && y == 40) return RampColour(kRampBrick, 10);
  if (f >= 6 && f <= 8 && y >= 33 && y <= 35) return RampColour(kSkin, 12);               // cheeks
  return RampColour(kSkin, skin);
}

uint8_t PaintVexaTexel(VexaTile tile, int x, int y) {
  switch (tile) {
    case kTileJacket: return Jacket(kField, x, y);
    case kTileSleeve: return Sleeve(kField, x, y);
    case kTileCuff: return Cuff(kField, x, y);
    case kTileHips: return Hips(kField, x, y);
    case kTileTrousers: return Trousers(kField, x, y);
    case kTileTrainingTop: return Jacket(kTraining, x, y);
    case kTileTrainingSleeve: return Sleeve(kTraining, x, y);
    case kTileTrainingCuff: return Cuff(kTraining, x, y);
    case kTileTrainingHips: return Hips(kTraining, x, y);
    case kTileTrainingTrousers: return Trousers(kTraining, x, y);
    case kTileBoot: return Boot(x, y);
    case kTileFoot: return Foot(x, y);
    case kTileHand: return Hand(x, y);
    case kTileFace: return Head(x, y, false);
    case kTileAimingFace: return Head(x, y, true);
    case kTileHolster: return Holster(x, y);
    case kVexaTileCount: break;
  }
  return 0;
}

}  // namespace

VexaTiles AddVexaPage(LevelDesc& level) {
  VexaTiles tiles;
  level.texturePages.emplace_back();
  TexturePage& page = level.texturePages.back();
  page.fill(0);
  const auto pageIndex = static_cast<uint16_t>(level.texturePages.size() - 1);
  for (int i = 0; i < kVexaTileCount; ++i) {
    TileRef& t = tiles.tiles[i];
    t.page = pageIndex;
    t.x = static_cast<uint8_t>((i % 4) * kTileSize);
    t.y = static_cast<uint8_t>((i / 4) * kTileSize);
    for (int y = 0; y < kTileSize; ++y) {
      for (int x = 0; x < kTileSize; ++x) page[(t.y + y) * 256 + t.x + x] = PaintVexaTexel(static_cast<VexaTile>(i), x, y);
    }
  }
  return tiles;
}

VexaTiles TrainingOutfit(const VexaTiles& tiles) {
  VexaTiles t = tiles;
  t.tiles[kTileJacket] = tiles[kTileTrainingTop];
  t.tiles[kTileSleeve] = tiles[kTileTrainingSleeve];
  t.tiles[kTileCuff] = tiles[kTileTrainingCuff];
  t.tiles[kTileHips] = tiles[kTileTrainingHips];
  t.tiles[kTileTrousers] = tiles[kTileTrainingTrousers];
  return t;
}

}  // namespace skel::content
