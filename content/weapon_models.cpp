// The weapon models whose meshes swap onto the player: pistols (1), shotgun
// (2), magnums (3) and uzis (4), each the player's body with its own
// thighs, hands, back or aiming face and the player's other meshes shared;
// the arm key frames the weapon code counts through (33 for the pistol
// types, 127 for the shotgun) from tables of arm angles; and the gun flash
// (166).
#include "content/assets.h"
#include "content/player_model.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// Arm angles at a key frame; frames between two rows are blended.
struct ArmKey {
  int frame;
  int16_t rightArm, rightForearm, leftArm, leftForearm;
  int16_t rightOut, leftOut;  // arms raised sideways, away from the body
};

// Pistol types: 0 lowered, 1..4 raising to 4 aimed, 5..23 the draw (5 at
// the side, 13 the hand at the holster, 23 drawn and lowered), 24..32 the
// recoil back to aimed.
const ArmKey kPistolArms[] = {
    {0, 3000, 0, 3000, 0, 0, 0},           {4, 16384, 0, 16384, 0, 0, 0},
    {5, 0, 0, 0, 0, 0, 0},                 {13, -2500, 0, -2500, 0, -1200, -1200},
    {23, 3000, 0, 3000, 0, 0, 0},          {24, 19500, 0, 19500, 0, 0, 0},
    {32, 16384, 0, 16384, 0, 0, 0},
};

// Shotgun: 0 rest, 1..12 raising, 13..46 drawing (23 the hand at the gun on
// the back), 47 aimed, 48..79 recoil with the pump at 57, 80..113
// holstering (101 the gun goes back), 114..126 lowering.
const ArmKey kShotgunArms[] = {
    {0, 0, 0, 0, 0, 0, 0},                   {12, 8000, 4000, 8000, 4000, 0, 0},
    {23, 30000, 6000, 24000, 6000, 0, 0},    {46, 14000, 2000, 16384, 0, 0, -3000},
    {47, 14000, 2000, 16384, 0, 0, -3000},   {48, 17000, 2000, 19000, 0, 0, -3000},
    {57, 15000, 2000, 16384, -4000, 0, -3000}, {79, 14000, 2000, 16384, 0, 0, -3000},
    {80, 14000, 2000, 16384, 0, 0, -3000},   {101, 30000, 6000, 24000, 6000, 0, 0},
    {113, 8000, 4000, 8000, 4000, 0, 0},     {114, 8000, 4000, 8000, 4000, 0, 0},
    {126, 0, 0, 0, 0, 0, 0},
};

template <size_t N>
AnimPlan ArmAnimation(const ArmKey (&keys)[N]) {
  AnimPlan a;
  for (size_t k = 0; k + 1 < N; ++k) {
    const ArmKey &from = keys[k], &to = keys[k + 1];
    const bool last = k + 2 == N;
    for (int f = from.frame; f < to.frame + (last ? 1 : 0); ++f) {
      const double t = to.frame > from.frame ? double(f - from.frame) / (to.frame - from.frame) : 0;
      auto blend = [t](int16_t a0, int16_t a1) { return static_cast<int16_t>(a0 + (a1 - a0) * t); };
      Pose p;
      p.offset[1] = -420;
      p.angles.assign(kPlayerMeshCount, {0, 0, 0});
      p.angles[kMeshArmR] = {blend(from.rightArm, to.rightArm), 0, static_cast<int16_t>(-blend(from.rightOut, to.rightOut))};
      p.angles[kMeshForearmR] = {blend(from.rightForearm, to.rightForearm), 0, 0};
      p.angles[kMeshArmL] = {blend(from.leftArm, to.leftArm), 0, blend(from.leftOut, to.leftOut)};
      p.angles[kMeshForearmL] = {blend(from.leftForearm, to.leftForearm), 0, 0};
      a.keys.push_back(p);
    }
  }
  return a;
}

AnimPlan RestAnimation() {
  AnimPlan a;
  Pose p;
  p.offset[1] = -420;
  a.keys = {p};
  return a;
}

struct GunLook {
  uint8_t colour;
  int16_t length;  // barrel along the hand
  int16_t bulk;    // half thickness
};

// A thigh with the gun in its holster (-1 left, +1 right): the grip stands
// out of the holster's mouth at the belt.
LoftShape HolsteredThigh(int mesh, int side, const GunLook& gun, const VexaTiles& tiles) {
  LoftShape shape = VexaMesh(mesh, tiles);
  const int x = side < 0 ? -45 : 45, half = gun.bulk < 9 ? gun.bulk : 9;
  shape.push_back(LoftBlock(x - half, -62, -16, x + half, -24, 2 * gun.bulk - 12, gun.colour));
  return shape;
}

LoftShape HandWithGun(int mesh, const GunLook& gun, const VexaTiles& tiles) {
  LoftShape shape = VexaMesh(mesh, tiles);
  shape.push_back(LoftBlock(-gun.bulk, 30, 0, gun.bulk, 30 + gun.length, 2 * gun.bulk + 4, gun.colour));
  return shape;
}

}  // namespace

bool AddWeaponModels(LevelDesc& level, const VexaTiles& outfit, std::string& error) {
  int16_t playerFirstMesh = -1;
  for (const ModelDesc& m : level.models) {
    if (m.type == 0) playerFirstMesh = m.firstMesh;
  }
  if (playerFirstMesh < 0) {
    error = "the weapon models need the player's model first";
    return false;
  }
  const ModelPlan body = PlayerBody(outfit);
  const GunLook pistol{RampColour(kRampMetal, 4), 110, 8}, magnum{RampColour(kRampMetal, 10), 160, 9},
      uzi{RampColour(kRampMetal, 2), 90, 14};
  struct Weapon {
    int type;
    const GunLook* gun;  // the pistol types' gun, or none for the shotgun
    bool aimingFace;
  };
  for (const Weapon& w : {Weapon{1, &pistol, false}, Weapon{2, nullptr, false}, Weapon{3, &magnum, false},
                          Weapon{4, &uzi, true}}) {
    ModelPlan m = body;
    m.type = w.type;
    for (int i = 0; i < kPlayerMeshCount; ++i) m.sharedMeshes.push_back(static_cast<int16_t>(playerFirstMesh + i));
    auto own = [&](int mesh, const LoftShape& shape) {
      m.meshes[mesh] = LoftBounds(shape);
      m.sharedMeshes[mesh] = AddLoftMesh(level, shape);
    };
    if (w.gun != nullptr) {
      own(kMeshThighL, HolsteredThigh(kMeshThighL, -1, *w.gun, outfit));
      own(kMeshThighR, HolsteredThigh(kMeshThighR, 1, *w.gun, outfit));
      own(kMeshHandR, HandWithGun(kMeshHandR, *w.gun, outfit));
      own(kMeshHandL, HandWithGun(kMeshHandL, *w.gun, outfit));
      m.anims = {w.type == 1 ? ArmAnimation(kPistolArms) : RestAnimation()};
    } else {
      const uint8_t wood = RampColour(kRampWood, 5), steel = RampColour(kRampMetal, 6);
      LoftShape back = VexaMesh(kMeshTorso, outfit);
      back.push_back(LoftBlock(-16, -240, -78, 16, 60, -50, steel));
      back.push_back(LoftBlock(-20, 60, -80, 20, 160, -48, wood));
      own(kMeshTorso, back);
      LoftShape right = VexaMesh(kMeshHandR, outfit);
      right.push_back(LoftBlock(-12, -220, 10, 12, 0, 34, wood));
      right.push_back(LoftBlock(-9, 0, 12, 9, 480, 30, steel));
      own(kMeshHandR, right);
      own(kMeshHandL, VexaMesh(kMeshHandL, outfit));
      m.anims = {ArmAnimation(kShotgunArms)};
    }
    if (w.aimingFace) {
      LoftShape face = VexaMesh(kMeshHead, outfit);
      face[0].tile = outfit[kTileAimingFace];
      own(kMeshHead, face);
    }
    if (AddModel(level, m) < 0) {
      error = "weapon model " + std::to_string(w.type) + " does not fit the model builder";
      return false;
    }
  }
  ModelPlan flash;
  flash.type = 166;
  flash.meshes = {{PartBox(-30, -50, -30, 30, 50, 30, RampColour(kRampGold, 15)),
                   PartBox(-12, -90, -12, 12, 90, 12, RampColour(kRampTorch, 15))}};
  flash.anims = {RestAnimation()};
  flash.anims[0].keys[0].offset[1] = 0;
  if (AddModel(level, flash) < 0) {
    error = "the gun flash does not fit the model builder";
    return false;
  }
  return true;
}

}  // namespace skel::content
