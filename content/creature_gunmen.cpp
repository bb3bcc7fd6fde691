// The four mercenaries, each in its own cloth and build: gunman 1 (type 27)
// in khaki with a cap and one pistol in the left hand (mesh 14); gunman 2
// (28) in black with a scarf over the face and a pistol in each hand (11,
// 14); gunman 3 (31) lean in a long dusty-blue coat and a wide hat, two
// pistols (5, 8); gunman 4 (32), the heavy in quilted grey with a shotgun
// (9), who starts out running. The chest turns toward the player (mesh 7 of
// the first two, mesh 1 of the others); each gun's muzzle sits where its
// type's code fires from.
#include "content/creature_models.h"
#include "content/four_legged.h"
#include "content/gunman_rows.h"
#include "content/two_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr int kHand = 70;
constexpr int kWalkSpeed = 12, kRunSpeed = 44;

// Hips, legs of three parts, chest, head, right arm, left arm (the first two gunmen's order).
void LegsFirst(RigPlan& plan, const Figure& f, const Outfit& o, int headSize, const ShapeMesh& rightHand,
               const ShapeMesh& leftHand) {
  AddHips(plan, f, o, 0);
  AddLeg(plan, f, o, -1, 3);
  AddLeg(plan, f, o, 1, 3);
  const int8_t chest = AddChest(plan, 0, f, o);
  AddHead(plan, chest, f, o, headSize);
  const int8_t right = AddArm(plan, chest, f, o, 1);
  AddPart(plan, Role::kBody, right, 0, 0, 0, f.forearm, 0, rightHand);
  const int8_t left = AddArm(plan, chest, f, o, -1);
  AddPart(plan, Role::kBody, left, 0, 0, 0, f.forearm, 0, leftHand);
}

// A cap with a peak, on a head `size` high by half.
ShapeMesh Cap(int size, const Skin& cloth, const Skin& peak) {
  return {AlongY(-size * 2 - 14, -size * 2 + 30, 0, 0, size * 3 / 4 + 6, size * 4 / 5 + 6, size * 3 / 4 + 8,
                 size * 4 / 5 + 8, cloth),
          AlongZ(size * 3 / 5, size * 3 / 5 + 70, -size * 2 + 24, -size * 2 + 28, size * 3 / 5, 6, size / 2, 4, peak, peak)};
}

}  // namespace

bool AddGunman1Model(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin khaki = Textured(coats[Coat::kKhaki]), skin = Textured(coats[Coat::kSkin]);
  const Outfit o{skin, Textured(coats[Coat::kFace]), skin, khaki, khaki, skin, Textured(coats[Coat::kTrousers]),
                 Textured(coats[Coat::kLeather]), Textured(coats[Coat::kLeather])};
  const Figure f{.hip = 430, .torso = 300, .chest = 100, .upperArm = 160, .forearm = 140, .aimArms = 1};
  RigPlan plan;
  plan.type = 27;
  plan.height = f.hip;
  LegsFirst(plan, f, o, 80, Hand(o, kHand), HandWithGun(o, kHand, -60, 170, 0));
  for (const ShapePiece& p : Cap(80, khaki, Painted(RampColour(kRampSand, 4)))) plan.parts[8].shape.push_back(p);
  plan.clips = FigureClips(f);
  plan.anims = GunmanRows({0, 1, 2, 3, 4, 5, 6, 15}, {12, 16}, kFigWalk, kFigRun, kWalkSpeed, kRunSpeed);
  return AddRigModel(level, plan, error);
}

bool AddGunman2Model(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin black = Textured(coats[Coat::kBlackCloth]), skin = Textured(coats[Coat::kSkin]);
  const Outfit o{skin, Textured(coats[Coat::kFace]), black, black, black, Painted(RampColour(kRampFrame, 2)), black,
                 Textured(coats[Coat::kLeather]), Textured(coats[Coat::kLeather])};
  const Figure f{.hip = 440, .hipWidth = 58, .torso = 320, .chest = 110, .upperArm = 165, .forearm = 145};
  RigPlan plan;
  plan.type = 28;
  plan.height = f.hip;
  LegsFirst(plan, f, o, 82, HandWithGun(o, kHand, 60, 200, 0), HandWithGun(o, kHand, -57, 200, 0));
  // The scarf: round the neck and up over the mouth, its ends hanging down the back.
  const Skin scarf = Painted(RampColour(kRampBrick, 6));
  for (const ShapePiece& p : {AlongY(-68, -20, 8, 8, 66, 72, 60, 70, scarf), AlongZ(-80, -60, -20, 110, 26, 6, 20, 4, scarf, scarf)}) {
    plan.parts[8].shape.push_back(p);
  }
  plan.clips = FigureClips(f);
  plan.anims = GunmanRows({0, 1, 2, 3, 4, 5, 6, 12}, {12, 16, 44}, kFigWalk, kFigRun, kWalkSpeed, kRunSpeed);
  return AddRigModel(level, plan, error);
}

bool AddGunman3Model(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin coat = Textured(coats[Coat::kDusterCloth]), skin = Textured(coats[Coat::kSkin]);
  const Skin leather = Textured(coats[Coat::kLeather]);
  const Outfit o{skin, Textured(coats[Coat::kFace]), skin, coat, coat, skin, Textured(coats[Coat::kTrousers]), leather,
                 leather};
  const Figure f{.hip = 450, .hipWidth = 50, .torso = 310, .chest = 95, .upperArm = 170, .forearm = 150};
  RigPlan plan;
  plan.type = 31;
  plan.height = f.hip;
  AddHips(plan, f, o, 300);
  const int8_t chest = AddChest(plan, 0, f, o);
  const int8_t head = AddHead(plan, chest, f, o, 78);
  // A wide-brimmed hat.
  plan.parts[head].shape.push_back(AlongY(-200, -150, 0, 0, 62, 66, 70, 74, leather));
  plan.parts[head].shape.push_back(AlongY(-150, -138, 4, 4, 130, 130, 130, 130, leather));
  const int8_t right = AddArm(plan, chest, f, o, 1);
  AddPart(plan, Role::kBody, right, 0, 0, 0, f.forearm, 0, HandWithGun(o, kHand, 1, 200, 41));
  const int8_t left = AddArm(plan, chest, f, o, -1);
  AddPart(plan, Role::kBody, left, 0, 0, 0, f.forearm, 0, HandWithGun(o, kHand, -2, 200, 40));
  AddLeg(plan, f, o, -1, 2);
  AddLeg(plan, f, o, 1, 2);
  plan.clips = FigureClips(f);
  plan.anims = GunmanRows({0, 1, 2, 3, 4, 5, 6, 7}, {12, 16, 44}, kFigWalk, kFigRun, kWalkSpeed, kRunSpeed);
  return AddRigModel(level, plan, error);
}

bool AddGunman4Model(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin grey = Textured(coats[Coat::kGreyCloth]), skin = Textured(coats[Coat::kSkin]);
  const Outfit o{skin, Textured(coats[Coat::kFace]), Painted(RampColour(kRampGrey, 2)), grey, grey,
                 Painted(RampColour(kRampGrey, 3)), Textured(coats[Coat::kTrousers]), Textured(coats[Coat::kLeather]),
                 Textured(coats[Coat::kLeather])};
  const Figure f{.hip = 430, .hipWidth = 66, .torso = 330, .chest = 130, .upperArm = 170, .forearm = 150};
  RigPlan plan;
  plan.type = 32;
  plan.height = f.hip;
  AddHips(plan, f, o, 0);
  const int8_t chest = AddChest(plan, 0, f, o);
  AddHead(plan, chest, f, o, 84);
  const int8_t left = AddArm(plan, chest, f, o, -1);
  AddPart(plan, Role::kBody, left, 0, 0, 0, f.forearm, 0, Hand(o, kHand));
  const int8_t right = AddArm(plan, chest, f, o, 1);
  const int8_t hand = AddPart(plan, Role::kBody, right, 0, 0, 0, f.forearm, 0, Hand(o, kHand));
  // The shotgun: stock behind the hand, the barrel out along the arm.
  const Skin metal = Painted(RampColour(kRampMetal, 3)), wood = Painted(RampColour(kRampWood, 5));
  AddPart(plan, Role::kBody, hand, 0, 0, 0, 40, 0,
          {Piece(1, -150, 60, {-20, 10}, {14, 24}, {-20, 16}, {12, 18}, wood),
           Piece(1, 60, 440, {-20, 20}, {11, 12}, {-20, 20}, {10, 11}, metal),
           Piece(1, 120, 300, {-20, 2}, {12, 10}, {-20, 2}, {12, 10}, wood)});
  AddLeg(plan, f, o, -1, 3);
  AddLeg(plan, f, o, 1, 3);
  Figure aiming = f;
  aiming.aimArms = 3;
  plan.clips = FigureClips(aiming);
  plan.anims = GunmanRows({1, 2, 0, 3, 4, 5, 6, 14}, {24, 24, 45}, kFigWalk, kFigRun, kWalkSpeed, kRunSpeed);
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
