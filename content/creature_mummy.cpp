// The mummy (type 24): bound in linen with amber eyes, its arms wrapped to
// its sides. It stands watching the player, its head (mesh 3) turning after
// her, and falls rigid when shot or touched; the fall ends by deactivating
// it. Meshes 11 to 14 are loose wrappings hanging from the hips, which the
// game hides when it sets the mummy up.
#include "content/creature_models.h"
#include "content/four_legged.h"
#include "content/two_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

enum MummyState : int16_t { kStand = 1, kFall = 2 };
enum MummyAnim : int16_t { kStandLoop, kFallOnce };

// Arms bound straight to its sides, through the fall too.
void BindArms(std::vector<Clip>& clips) {
  for (FigureClip kind : {kFigStand, kFigTopple}) {
    for (KeyPose& k : clips[kind].keys) {
      k.arms[kLeftArm] = k.arms[kRightArm] = 0;
      k.elbows[kLeftArm] = k.elbows[kRightArm] = 0;
      k.spread[kLeftArm] = k.spread[kRightArm] = 250;
    }
  }
}

}  // namespace

bool AddMummyModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin linen = Textured(coats[Coat::kLinen]);
  const Outfit o{linen, linen, linen, linen, linen, linen, linen, linen, linen};
  const Figure f{.hip = 440, .hipWidth = 45, .torso = 310, .chest = 95, .upperArm = 160, .forearm = 150};
  const uint8_t amber = RampColour(kRampGold, 14);
  RigPlan plan;
  plan.type = 24;
  plan.height = f.hip;
  AddHips(plan, f, o, 0);
  const int8_t chest = AddChest(plan, 0, f, o);
  const int8_t neck = AddPart(plan, Role::kBody, chest, 0, 0, 0, -f.torso - 10, 0, {AlongY(-40, 0, 0, 0, 28, 30, 32, 34, linen)});
  AddPart(plan, Role::kHead, neck, 0, 0, 0, -30, 0,
          {AlongY(-160, 0, 6, 0, 58, 64, 50, 58, linen), Dot(-24, -95, 68, 10, 6, 4, amber), Dot(24, -95, 68, 10, 6, 4, amber)});
  for (int side : {1, -1}) {
    const int8_t fore = AddArm(plan, chest, f, o, side);
    plan.parts[fore].shape.push_back(AlongY(f.forearm, f.forearm + 60, 0, 5, 24, 18, 22, 14, linen));
  }
  AddLeg(plan, f, o, -1, 1);
  AddLeg(plan, f, o, 1, 1);
  AddPart(plan, Role::kBody, 0, 0, 0, 0, -40, 60, {AlongY(0, 300, 0, 10, 50, 6, 44, 5, linen)});
  for (int s = 0; s < 4; ++s) {
    const int x = (s % 2 == 0 ? -1 : 1) * (40 + 30 * (s / 2));
    AddPart(plan, Role::kBody, 0, 0, 0, x, 20, -40 + 20 * s, {AlongY(0, 200 + 40 * s, 0, -8, 12, 4, 8, 3, linen)});
  }
  plan.clips = FigureClips(f);
  BindArms(plan.clips);
  plan.anims = {
      {kStandLoop, kStand, -1, 40, 5, kFigStand, 0, 0, kStandLoop, 0, {{kFall, kFallOnce}}, {}},
      {kFallOnce, kFall, -1, 30, 3, kFigTopple, 0, 0, kFallOnce, 29, {}, {DeactivateCommand()}},
  };
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
