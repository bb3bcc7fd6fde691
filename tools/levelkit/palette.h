// The sample game's master palette and the depth-cue shade table computed
// from it. The palette is sixteen ramps of sixteen colours, dark to light;
// textures, models, sprites and pictures all pick their colours by ramp and
// level so one palette serves every level and picture.
#pragma once

#include <array>
#include <cstdint>

namespace skel::levelkit {

using Palette = std::array<uint8_t, 768>;     // 256 x (r, g, b), 0..63
using ShadeTable = std::array<uint8_t, 8192>;  // 32 rows of 256 colours

// Ramps of the master palette; colour = ramp * 16 + level (level 0 darkest).
enum Ramp : int {
  kRampGrey, kRampFrame, kRampStone, kRampBrick, kRampWood, kRampMetal, kRampSand, kRampWater,
  kRampGrass, kRampTorch, kRampSkin, kRampCloth, kRampMoss, kRampDusk, kRampGold, kRampRed,
};

constexpr uint8_t RampColour(int ramp, int level) {
  return static_cast<uint8_t>(ramp * 16 + (level < 0 ? 0 : level > 15 ? 15 : level));
}

// Colour 0 is black (transparent in textures); 15 and 31 are the two bevel
// colours of on-screen frames (light and dark).
Palette MakeMasterPalette();

// Row 16 is the identity; rows below 16 are brighter and rows above darker,
// each colour's brightness monotonic over the rows; colour 0 stays 0.
ShadeTable MakeShadeTable(const Palette& palette);

// Nearest palette entry to (r, g, b) in 0..63, skipping colour 0 unless
// allowZero; ties go to the lower index.
uint8_t NearestColour(const Palette& palette, int r, int g, int b, bool allowZero = false);

// Brightness used for ordering colours (weighted sum of the 6-bit components).
int Luminance(const Palette& palette, int colour);

}  // namespace skel::levelkit
