// The shared parts of every sample level (see assets.h): palette, pages,
// sprites, sounds, the player model and the static scenery.
#include "content/assets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "levelkit/font.h"
#include "levelkit/model_builder.h"
#include "levelkit/navigation.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// A 32 x 32 sprite painter: returns the colour of texel (x, y), 0 clear.
using SpritePainter = uint8_t (*)(int x, int y, int variant);

// Squared distance from texel (x, y) to the sprite's centre (16, 16), so painters can test against
// squared radii without a root; for (20, 19) it is 16 + 9 = 25.
int Dist2(int x, int y) { return (x - 16) * (x - 16) + (y - 16) * (y - 16); }

// A box over x 6..25, y 10..29 with a grey 7 border and a red cross. The rest darkens downward by
// 14 - (y - 10) / 6, so rows 10..15 get 14 and row 29 gets 11.
uint8_t SmallMedipack(int x, int y, int) {
  if (x < 6 || x > 25 || y < 10 || y > 29) return 0;
  if (x == 6 || x == 25 || y == 10 || y == 29) return RampColour(kRampGrey, 7);
  const bool cross = (x >= 14 && x <= 17 && y >= 13 && y <= 26) || (y >= 18 && y <= 21 && x >= 9 && x <= 22);
  return cross ? RampColour(kRampRed, 11) : RampColour(kRampGrey, 14 - (y - 10) / 6);
}

uint8_t LargeMedipack(int x, int y, int) {
  if (x < 1 || x > 30 || y < 6 || y > 30) return 0;
  if (x == 1 || x == 30 || y == 6 || y == 30) return RampColour(kRampGrey, 6);
  // Above row 9, only x 12..19 is kept. Together with the border rows this leaves a handle on top
  // of the box.
  if (y < 9 && (x < 12 || x > 19)) return 0;
  const bool cross = (x >= 13 && x <= 18 && y >= 11 && y <= 27) || (y >= 16 && y <= 21 && x >= 6 && x <= 25);
  return cross ? RampColour(kRampRed, 12) : RampColour(kRampGrey, 14 - (y - 6) / 8);
}

uint8_t Bubble(int x, int y, int variant) {
  // Variants 0, 1 and 2 give radii 14, 10 and 6. Variant 1 draws a ring where 64 < d <= 100 and
  // one highlight texel at (11, 11); everything inside is clear.
  const int r = 14 - variant * 4, d = Dist2(x, y);
  if (d > r * r) return 0;
  if (d > (r - 2) * (r - 2)) return RampColour(kRampWater, 14);
  return (x - 16 == -r / 2 && y - 16 == -r / 2) ? RampColour(kRampGrey, 15) : 0;
}

uint8_t Blood(int x, int y, int) {
  // The wobble is taken per 4 x 4 block and runs 0..39. The edge's squared radius therefore varies
  // from 120 to 159, and each texel picks red shade 6..9.
  const int wobble = static_cast<int>(Hash3(x / 4, y / 4, 5) % 40);
  return Dist2(x, y) < 120 + wobble ? RampColour(kRampRed, 6 + static_cast<int>(Hash3(x, y, 6) % 4)) : 0;
}

uint8_t Ricochet(int x, int y, int variant) {
  const int dx = x - 16, dy = y - 16, reach = 14 - variant * 4;
  // Rays run along both axes and both diagonals, out to the variant's reach (14, 10 or 6).
  // Brightness falls with Manhattan distance: at dx = dy = 4 it is 15 - 8 / 3 = 13.
  const bool ray = (dx == 0 || dy == 0 || dx == dy || dx == -dy) && dx * dx + dy * dy <= reach * reach;
  return ray ? RampColour(kRampGold, 15 - (std::abs(dx) + std::abs(dy)) / 3) : 0;
}

uint8_t Splash(int x, int y, int) {
  // A texel is drawn where the hash of its 3 x 3 cell has both low bits clear, and only within
  // squared radius 196.
  const bool drop = (Hash3(x / 3, y / 3, 9) & 3) == 0 && Dist2(x, y) < 196;
  return drop ? RampColour(kRampWater, 12 + static_cast<int>(Hash3(x, y, 2) % 4)) : 0;
}

uint8_t Explosion(int x, int y, int) {
  const int d = Dist2(x, y);
  if (d > 225) return 0;
  // A gold core where d < 60, torch colour outside it. Shade is 15 - d / 20, so the edge at d =
  // 225 gets 4.
  return RampColour(d < 60 ? kRampGold : kRampTorch, 15 - d / 20);
}

uint8_t Sparkle(int x, int y, int) {
  const int dx = std::abs(x - 16), dy = std::abs(y - 16);
  // A plus with arms reaching 7 texels, and a small X of diagonals at offsets 0..2, all grey 15.
  return (dx == 0 && dy < 8) || (dy == 0 && dx < 8) || (dx == dy && dx < 3) ? RampColour(kRampGrey, 15) : 0;
}

// A key lying flat: a round bow, a shaft and two bits, in copper.
uint8_t KeySprite(int x, int y, int) {
  const int bx = x - 9, by = y - 22;
  const int bow = bx * bx + by * by;
  // The bow is a ring centred on (9, 22) with squared radius 9..36, that is radius 3 to 6.
  if (bow <= 36 && bow >= 9) return RampColour(kRampMetal, 13 - by / 3);
  if (y >= 21 && y <= 23 && x >= 14 && x <= 29) return RampColour(kRampMetal, y == 21 ? 14 : 10);
  if (x >= 24 && x <= 26 && y >= 24 && y <= 28) return RampColour(kRampMetal, 9);
  if (x >= 28 && x <= 29 && y >= 24 && y <= 27) return RampColour(kRampMetal, 9);
  return 0;
}

// A seated idol on a sandstone plinth, in the ramp of its metal.
uint8_t Idol(int x, int y, int ramp) {
  // The plinth is tested first, so it overrides the body in rows 26..30.
  if (y >= 26 && y <= 30 && x >= 8 && x <= 23) return RampColour(kRampSand, y == 26 ? 13 : 9);
  const int head = (x - 16) * (x - 16) + (y - 7) * (y - 7);
  if (head <= 16) return RampColour(ramp, 14 - (y - 3) / 3);
  // Body half-width: 0 above row 12, 3..6 over rows 12..19, then 7 at row 20 easing to 6 by row
  // 25. Row 11 therefore gets only the neck, |x - 16| <= 1.
  const int half = y < 12 ? 0 : y < 20 ? 3 + (y - 12) / 2 : 7 - (y - 20) / 3;
  if (y >= 11 && y <= 25 && std::abs(x - 16) <= half + 1) return RampColour(ramp, 13 - std::abs(x - 16) / 2);
  return 0;
}

// The artefact: an amber disc in a copper rim, a clasp on top.
uint8_t Artefact(int x, int y, int) {
  if (y >= 2 && y <= 6 && x >= 13 && x <= 18) return RampColour(kRampTorch, y == 2 ? 13 : 9);
  // The disc is centred at (16, 18) with radius 13. Squared distances over 121 form the copper
  // rim.
  const int d = (x - 16) * (x - 16) + (y - 18) * (y - 18);
  if (d > 169) return 0;
  if (d > 121) return RampColour(kRampTorch, 11 - (y - 5) / 8);
  // Cells of 2 x 2 texels whose hash is divisible by 5 are darkened by 3 to speckle the amber.
  return RampColour(kRampGold, 15 - d / 20 - (Hash3(x / 2, y / 2, 7) % 5 == 0 ? 3 : 0));
}

// These fix the ramp so that Idol fits the SpritePainter signature.
uint8_t CopperIdol(int x, int y, int) { return Idol(x, y, kRampMetal); }
uint8_t AmberIdol(int x, int y, int) { return Idol(x, y, kRampGold); }

// count is how many variants are painted (0..count-1), each into its own sprite texture.
struct SpriteObject {
  int type;
  SpritePainter painter;
  int count;
  int16_t halfWidth, height;  // world rectangle: centred, standing on the floor when height > 0
};
constexpr SpriteObject kSpriteObjects[] = {
    {93, SmallMedipack, 1, 128, 256},  // small medi pack
    {94, LargeMedipack, 1, 192, 384},  // large medi pack
    {151, Explosion, 1, 256, 0},       // explosion
    {153, Splash, 1, 192, 0},          // splash
    {155, Bubble, 3, 32, 0},           // bubbles
    {158, Blood, 1, 64, 0},            // blood
    {164, Ricochet, 3, 64, 0},         // ricochet
    {165, Sparkle, 1, 64, 0},          // sparkle
    {129, KeySprite, 1, 128, 128},     // the first key, lying on the floor
    {110, CopperIdol, 1, 160, 320},    // the first puzzle piece
    {111, AmberIdol, 1, 160, 320},     // the second
    {143, Artefact, 1, 128, 256},      // the artefact on its pedestal
    {144, Artefact, 1, 128, 256},      // and one lying anywhere
};

// Packs 32 x 32 cells left to right across the 256-wide page, starting at firstRow. The table
// yields 17 cells, 8 to a row, so 3 rows are used.
void AddSpriteObjects(LevelDesc& level, uint16_t page, int firstRow) {
  TexturePage& texels = level.texturePages[page];
  int penX = 0, penY = firstRow;
  for (const SpriteObject& object : kSpriteObjects) {
    // Index of this object's first sprite texture; its sequence points here.
    const auto first = static_cast<int16_t>(level.spriteTextures.size());
    for (int v = 0; v < object.count; ++v) {
      // Wraps to the next cell row when this cell would pass column 256.
      if (penX + 32 > 256) {
        penX = 0;
        penY += 32;
      }
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) texels[(penY + y) * 256 + penX + x] = object.painter(x, y, v);
      SpriteTextureDesc s;
      s.page = page;
      s.offset = static_cast<uint16_t>(penY * 256 + penX);
      s.width = s.height = 32 * 256;
      s.x1 = static_cast<int16_t>(-object.halfWidth);
      s.x2 = object.halfWidth;
      // With a height, the rectangle stands on the floor from -height to 0. Without one it is a
      // square centred on the point, e.g. explosion -256..256.
      s.y1 = static_cast<int16_t>(object.height > 0 ? -object.height : -object.halfWidth);
      s.y2 = static_cast<int16_t>(object.height > 0 ? 0 : object.halfWidth);
      level.spriteTextures.push_back(s);
      penX += 32;
    }
    // The sequence stores the negated variant count together with the first texture index.
    level.spriteSequences.push_back({object.type, static_cast<int16_t>(-object.count), first});
  }
}

}  // namespace

// Order matters. The shade table is made from the palette. The sprite page is appended after the
// material page. The font goes onto it first, and its row count is rounded up to whole 32-row
// cells (40 becomes 64) so the sprites start on a cell boundary.
MaterialTiles StartLevel(LevelDesc& level) {
  const Palette palette = MakeMasterPalette();
  level.palette = palette;
  level.shadeTable = MakeShadeTable(palette);
  const MaterialTiles tiles = AddMaterialPage(level);
  level.texturePages.emplace_back();
  level.texturePages.back().fill(0);
  const auto spritePage = static_cast<uint16_t>(level.texturePages.size() - 1);
  const int fontRows = AddFontSprites(level, spritePage);
  AddSpriteObjects(level, spritePage, (fontRows + 31) / 32 * 32);
  // Water and lava floors cycle through their frames.
  level.animatedTextures = {2, kWaterFrames - 1};
  for (int f = 0; f < kWaterFrames; ++f) {
    const auto m = static_cast<Material>(static_cast<int>(Material::kWater0) + f);
    level.animatedTextures.push_back(WholeTileTexture(level, tiles[m]));
  }
  level.animatedTextures.push_back(kLavaFrames - 1);
  for (int f = 0; f < kLavaFrames; ++f) {
    const auto m = static_cast<Material>(static_cast<int>(Material::kLava0) + f);
    level.animatedTextures.push_back(WholeTileTexture(level, tiles[m]));
  }
  // Every effect starts unmapped (-1) until AddSounds assigns it.
  level.sampleMap.fill(-1);
  return tiles;
}

// Shapes are deduplicated with a linear find. The sample index is the shape's position, and a new
// shape's offset is the data size before its bytes are appended. Each effect still gets its own
// info, so two effects can share one sample.
void AddSounds(LevelDesc& level, const std::vector<EffectSound>& effects) {
  std::vector<SoundShape> shapes;
  for (const EffectSound& e : effects) {
    auto it = std::find(shapes.begin(), shapes.end(), e.shape);
    int sample = static_cast<int>(it - shapes.begin());
    if (it == shapes.end()) {
      shapes.push_back(e.shape);
      const std::vector<uint8_t> wav = SynthesizeWav(e.shape);
      level.sampleOffsets.push_back(static_cast<int32_t>(level.sampleData.size()));
      level.sampleData.insert(level.sampleData.end(), wav.begin(), wav.end());
    }
    // Points at the info pushed on the next line. A repeated effect number overwrites the map
    // entry, but the earlier info stays in the list.
    level.sampleMap[e.effect] = static_cast<int16_t>(level.sampleInfos.size());
    level.sampleInfos.push_back({static_cast<int16_t>(sample), e.volume, 0, e.flags});
  }
}

void AddStaticType(LevelDesc& level, int number) {
  auto part = [](int16_t x0, int16_t y0, int16_t z0, int16_t x1, int16_t y1, int16_t z1, uint8_t c) {
    BoxPart b;
    b.min[0] = x0, b.min[1] = y0, b.min[2] = z0;
    b.max[0] = x1, b.max[1] = y1, b.max[2] = z1;
    b.colour = c;
    return b;
  };
  struct StaticPlan {
    MeshShape shape;
    int16_t bounds[6];
  };
  // Bounds read min/max x, then y, then z, with y negative upward. The pillar spans -5120..0 in y,
  // matching its parts.
  const StaticPlan plans[] = {
      {{part(-256, -128, -256, 256, 0, 256, RampColour(kRampStone, 7)),
        part(-192, -4992, -192, 192, -128, 192, RampColour(kRampStone, 10)),
        part(-256, -5120, -256, 256, -4992, 256, RampColour(kRampStone, 8))},
       {-256, 256, -5120, 0, -256, 256}},
      {{part(-24, -700, -24, 24, 0, 24, RampColour(kRampWood, 4)),
        part(-48, -760, -48, 48, -700, 48, RampColour(kRampMetal, 6)),
        part(-32, -860, -32, 32, -760, 32, RampColour(kRampTorch, 15))},
       {-48, 48, -860, 0, -48, 48}},
  };
  // Ties the table to kStaticTypeCount; number must lie below it.
  static_assert(sizeof(plans) / sizeof(plans[0]) == kStaticTypeCount);
  const StaticPlan& plan = plans[number];
  StaticTypeDesc t;
  t.number = number;
  t.mesh = AddBoxMesh(level, plan.shape);
  // The same box serves for both visibility and collision.
  std::copy(plan.bounds, plan.bounds + 6, t.visibility);
  std::copy(plan.bounds, plan.bounds + 6, t.collision);
  t.flags = 2;  // drawn, and solid
  level.staticTypes.push_back(t);
}

bool FinishLevel(LevelDesc& level, std::string& error) {
  // Navigation is built before the limits are checked, so its failure is the one reported.
  if (!BuildNavigation(level, error)) return false;
  struct Limit {
    const char* what;
    size_t count, most;
  };
  const Limit limits[] = {{"object textures", level.objectTextures.size(), 2048},
                          {"sprite textures", level.spriteTextures.size(), 512},
                          {"items", level.items.size(), 256},
                          {"texture pages", level.texturePages.size(), 17}};
  for (const Limit& l : limits) {
    // A count equal to the limit passes. The first limit exceeded gives, e.g., "the level breaks a
    // table limit: 600 sprite textures, at most 512".
    if (l.count > l.most) {
      error = "the level breaks a table limit: " + std::to_string(l.count) + " " + l.what + ", at most " +
              std::to_string(l.most);
      return false;
    }
  }
  return true;
}

}  // namespace skel::content
