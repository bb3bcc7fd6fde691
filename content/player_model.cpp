// The player's model (type 0): fifteen rounded, textured meshes in the order
// the player drawing and the weapon swaps assume, the bone flags that make
// the sphere and joint walks agree with that order, and the animation table.
// The limbs keep the lengths the bones and the climbing and hanging poses
// are measured for; only their shapes are hers.
#include "content/player_model.h"

#include "content/assets.h"
#include "content/player_anims.h"
#include "levelkit/anim_table.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

LoftRing Ring(int y, int cx, int cz, int rx, int rz) {
  return {static_cast<int16_t>(y), static_cast<int16_t>(cx), static_cast<int16_t>(cz), static_cast<int16_t>(rx),
          static_cast<int16_t>(rz)};
}

}  // namespace

BoxPart PartBox(int x0, int y0, int z0, int x1, int y1, int z1, uint8_t colour) {
  BoxPart b;
  const int lo[3] = {x0, y0, z0}, hi[3] = {x1, y1, z1};
  for (int k = 0; k < 3; ++k) {
    b.min[k] = static_cast<int16_t>(lo[k]);
    b.max[k] = static_cast<int16_t>(hi[k]);
  }
  b.colour = colour;
  return b;
}

LoftPart HolsterPart(int side, const VexaTiles& tiles) {
  LoftPart p = LoftBlock(side < 0 ? -54 : 36, -24, -18, side < 0 ? -36 : 54, 84, 20, 0);
  p.textured = true;
  p.tile = tiles[kTileHolster];
  // Narrower at the muzzle end, as a holster is.
  p.rings.back().rz = 13;
  return p;
}

LoftShape VexaMesh(int mesh, const VexaTiles& t) {
  switch (mesh) {
    case kMeshHips:  // the belt at the waist, then the seat of the trousers
      return {LoftRound(t[kTileHips], 10, {Ring(-44, 0, 0, 57, 39), Ring(-12, 0, 0, 67, 44), Ring(28, 0, -2, 72, 47),
                                      Ring(58, 0, 0, 60, 40)})};
    case kMeshThighL:
    case kMeshThighR:
      return {LoftRound(t[kTileTrousers], 8, {Ring(-6, 0, 0, 38, 40), Ring(60, 0, 2, 35, 37), Ring(150, 0, 0, 27, 29),
                                         Ring(186, 0, 0, 25, 27)}),
              HolsterPart(mesh == kMeshThighL ? -1 : 1, t)};
    case kMeshShinL:
    case kMeshShinR:
      return {LoftRound(t[kTileBoot], 8, {Ring(-4, 0, 0, 25, 27), Ring(16, 0, 0, 27, 28), Ring(56, 0, -3, 27, 30),
                                     Ring(132, 0, 0, 21, 22), Ring(174, 0, 0, 20, 21)})};
    case kMeshFootL:
    case kMeshFootR:
      return {LoftRound(t[kTileFoot], 8, {Ring(-2, 0, 2, 21, 26), Ring(16, 0, 15, 24, 41), Ring(32, 0, 17, 24, 44)})};
    case kMeshTorso:  // waist, ribs, chest, shoulders and the collar
      return {LoftRound(t[kTileJacket], 10, {Ring(-208, 0, 0, 32, 26), Ring(-200, 0, 0, 56, 38), Ring(-188, 0, 0, 86, 44), Ring(-160, 0, 2, 80, 48),
                                        Ring(-120, 0, 4, 76, 52), Ring(-70, 0, 2, 64, 45), Ring(-20, 0, 0, 56, 39),
                                        Ring(4, 0, 0, 58, 40)})};
    case kMeshArmL:
    case kMeshArmR:
      return {LoftRound(t[kTileSleeve], 8, {Ring(-16, 0, 0, 8, 8), Ring(-8, 0, 0, 18, 19), Ring(6, 0, 0, 24, 25), Ring(40, 0, 0, 23, 24), Ring(150, 0, 0, 20, 20),
                                       Ring(166, 0, 0, 19, 19)})};
    case kMeshForearmL:
    case kMeshForearmR:
      return {LoftRound(t[kTileCuff], 8, {Ring(-4, 0, 0, 20, 20), Ring(52, 0, 0, 20, 20), Ring(100, 0, 0, 18, 18),
                                     Ring(104, 0, 0, 23, 23), Ring(124, 0, 0, 22, 22), Ring(126, 0, 0, 15, 15),
                                     Ring(144, 0, 0, 15, 15)})};
    case kMeshHandL:
    case kMeshHandR:  // a mitt, the palm turned in
      return {LoftRound(t[kTileHand], 8, {Ring(-2, 0, 4, 13, 15), Ring(28, 0, 5, 14, 21), Ring(52, 0, 5, 12, 19),
                                     Ring(62, 0, 5, 8, 12)})};
    case kMeshHead:
      return {LoftRound(t[kTileFace], 10, {Ring(-120, 0, -4, 22, 24), Ring(-110, 0, -2, 42, 46), Ring(-94, 0, 0, 51, 55),
                                      Ring(-70, 0, 2, 52, 56), Ring(-46, 0, 4, 48, 53), Ring(-28, 0, 6, 40, 46),
                                      Ring(-14, 0, 4, 27, 32), Ring(-4, 0, 0, 23, 23), Ring(8, 0, 0, 23, 23)})};
    default: return {};
  }
}

ModelPlan PlayerBody(const VexaTiles& tiles) {
  ModelPlan m;
  m.type = 0;
  for (int mesh = 0; mesh < kPlayerMeshCount; ++mesh) m.meshes.push_back(LoftBounds(VexaMesh(mesh, tiles)));
  m.bones = {
      {kBonePush, {-45, 40, 0}},            {0, {0, 180, 0}},           {0, {0, 170, 0}},
      {kBonePop | kBonePush, {45, 40, 0}},  {0, {0, 180, 0}},           {0, {0, 170, 0}},
      {kBonePop, {0, -40, 0}},              {kBonePush, {110, -190, 0}}, {0, {0, 160, 0}},
      {0, {0, 140, 0}},                     {kBonePop | kBonePush, {-110, -190, 0}},
      {0, {0, 160, 0}},                     {0, {0, 140, 0}},           {kBonePop, {0, -200, 0}},
  };
  return m;
}

bool AddPlayerModel(LevelDesc& level, VexaTiles& outfit, std::string& error) {
  outfit = AddVexaPage(level);
  ModelPlan m = PlayerBody(outfit);
  for (int mesh = 0; mesh < kPlayerMeshCount; ++mesh) m.sharedMeshes.push_back(AddLoftMesh(level, VexaMesh(mesh, outfit)));
  if (!AddAnimTable(PlayerAnimRows(), PlayerPoseAt, m, error)) return false;
  if (AddModel(level, m) < 0) {
    error = "the player's animations do not fit the model builder";
    return false;
  }
  return true;
}

}  // namespace skel::content
