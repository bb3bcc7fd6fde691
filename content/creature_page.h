// The creatures' texture pages: hand-patterned tiles of fur, hide, scales,
// skin, cloth and stone in the master palette, sixteen to a page, and the
// object texture of each tile for the creature models.
#pragma once

#include <cstdint>

#include "levelkit/level_desc.h"

namespace skel::content {

enum class Coat : uint8_t {
  kWolfFur, kWolfBelly, kBearFur, kBearMuzzle, kLionCoat, kLionessCoat, kPantherCoat, kRatFur,
  kPinkSkin, kWaterRatFur, kCrocScales, kCrocBelly, kRaptorHide, kTyrantHide, kPaleHide, kMane,
  kKhaki, kBlackCloth, kRedCloth, kGreyCloth, kDusterCloth, kTrousers, kLeather, kSkin, kFace, kApeFur,
  kLinen, kAmber, kBasalt, kCarvedStone,
  kCount
};
constexpr int kCoatCount = static_cast<int>(Coat::kCount);

struct CoatTextures {
  uint16_t texture[kCoatCount];
  uint16_t operator[](Coat c) const { return texture[static_cast<int>(c)]; }
};

// Appends the pages and one whole-tile object texture per coat.
CoatTextures AddCreaturePage(levelkit::LevelDesc& level);

// The palette colour of coat texel (x, y), 0..63 each.
uint8_t CoatTexel(Coat coat, int x, int y);

}  // namespace skel::content
