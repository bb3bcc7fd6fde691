// The skateboarder (type 30), a rider in red with a pistol in each hand
// (meshes 4 and 7), standing on the board of type 29. The game draws the
// board with the rider's animation and frame, so the board's table is the
// rider's row for row and frame for frame: it rocks under the pushes and,
// when the rider is shot off, rolls on alone. The rider starts rolling
// (state 2, animation 0); the chest (mesh 1) turns to aim.
#include "content/creature_models.h"
#include "content/four_legged.h"
#include "content/gunman_rows.h"
#include "content/two_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr int kBoardHeight = 45;  // the deck's joint above the floor
constexpr int kDeckTop = 73;      // where the rider's feet stand
constexpr int kHand = 66;
constexpr int16_t kRollSpeed = 30, kGlideSpeed = 56;

const GunmanNumbers kNumbers{1, 0, 2, 3, 4, 5, 6, 13};
const GunmanPace kPace{12, 16, 43};  // uzis

// Rolling: knees bent, one foot pushing off now and then; gliding: lower, swaying.
void RiderClips(std::vector<Clip>& c, const Figure& f) {
  KeyPose base = c[kFigStand].keys[0];
  base.legs[kLeftLeg] = base.legs[kRightLeg] = 2500;
  base.knees[kLeftLeg] = base.knees[kRightLeg] = -5000;
  base.lift = static_cast<int16_t>(f.hip / 16);
  base.spread[kLeftArm] = base.spread[kRightArm] = 4500;
  base.twist = 2500;
  KeyPose push = base;
  push.legs[kRightLeg] = -4500, push.knees[kRightLeg] = -1500, push.lift = static_cast<int16_t>(f.hip / 10);
  push.neck = -800;
  KeyPose left = base, right = base;
  left.roll = 600, right.roll = -600;
  c[kFigWalk] = {{base, push, base, left, base, right}, true};
  KeyPose low = base;
  low.knees[kLeftLeg] = low.knees[kRightLeg] = -9000, low.legs[kLeftLeg] = low.legs[kRightLeg] = 4500;
  low.lift = static_cast<int16_t>(f.hip / 6), low.pitch = -1000;
  KeyPose lowLeft = low, lowRight = low;
  lowLeft.roll = 1200, lowRight.roll = -1200;
  c[kFigRun] = {{lowLeft, lowRight}, true};
}

// The board: still, rocking with the rider's weight, or rolling away.
std::vector<Clip> BoardClips() {
  std::vector<Clip> c(kFigCount, Clip{{KeyPose{}}, false});
  KeyPose left, right;
  left.roll = 500, right.roll = -500;
  c[kFigWalk] = {{KeyPose{}, KeyPose{}, KeyPose{}, left, KeyPose{}, right}, true};
  left.roll = 1000, right.roll = -1000;
  c[kFigRun] = {{left, right}, true};
  KeyPose away, gone;
  away.shift = 500, away.roll = -800;
  gone.shift = 800, gone.roll = 300;
  c[kFigDieBack] = {{KeyPose{}, away, gone, gone, gone}, false};
  return c;
}

// The board (type 29), under the rider's table.
bool AddBoard(LevelDesc& level, std::string& error) {
  const Skin deck = Painted(RampColour(kRampWood, 6)), stripe = Painted(RampColour(kRampRed, 9));
  const uint8_t wheel = RampColour(kRampGold, 10), truck = RampColour(kRampMetal, 6);
  RigPlan plan;
  plan.type = 29;
  plan.height = kBoardHeight;
  plan.parts.push_back({Role::kBody, -1, 0, 0, {}, {AlongZ(-330, 330, -18, -18, 80, 10, 80, 10, deck, deck),
                                                    AlongZ(-200, 200, -29, -29, 30, 2, 30, 2, stripe, stripe),
                                                    Dot(0, 0, 230, 70, 8, 14, truck), Dot(0, 0, -230, 70, 8, 14, truck),
                                                    Dot(-80, 15, 230, 14, 30, 30, wheel), Dot(80, 15, 230, 14, 30, 30, wheel),
                                                    Dot(-80, 15, -230, 14, 30, 30, wheel), Dot(80, 15, -230, 14, 30, 30, wheel)}});
  plan.clips = BoardClips();
  plan.anims = GunmanRows(kNumbers, kPace, kFigWalk, kFigRun, kRollSpeed, kGlideSpeed);
  return AddRigModel(level, plan, error);
}

}  // namespace

bool AddSkateboarderModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin red = Textured(coats[Coat::kRedCloth]), skin = Textured(coats[Coat::kSkin]);
  const Outfit o{skin, Textured(coats[Coat::kFace]), Painted(RampColour(kRampWood, 2)), red, red, skin,
                 Textured(coats[Coat::kTrousers]), Textured(coats[Coat::kLeather]), Textured(coats[Coat::kLeather])};
  const Figure f{.hip = 410, .hipWidth = 58, .torso = 290, .chest = 100, .upperArm = 160, .forearm = 140};
  RigPlan plan;
  plan.type = 30;
  plan.height = f.hip + kDeckTop;
  AddHips(plan, f, o, 0);
  const int8_t chest = AddChest(plan, 0, f, o);
  const int8_t right = AddArm(plan, chest, f, o, 1);
  AddPart(plan, Role::kBody, right, 0, 0, 0, f.forearm, 0, HandWithGun(o, kHand, 0, 150, 34));
  const int8_t left = AddArm(plan, chest, f, o, -1);
  AddPart(plan, Role::kBody, left, 0, 0, 0, f.forearm, 0, HandWithGun(o, kHand, 0, 150, 37));
  const int8_t head = AddHead(plan, chest, f, o, 78);
  // A cap turned backward.
  plan.parts[head].shape.push_back(AlongY(-170, -120, 0, 0, 62, 66, 64, 68, red));
  plan.parts[head].shape.push_back(AlongZ(-130, -60, -130, -126, 40, 5, 44, 5, red, red));
  AddLeg(plan, f, o, -1, 3);
  AddLeg(plan, f, o, 1, 3);
  plan.clips = FigureClips(f);
  RiderClips(plan.clips, f);
  plan.anims = GunmanRows(kNumbers, kPace, kFigWalk, kFigRun, kRollSpeed, kGlideSpeed);
  return AddRigModel(level, plan, error) && AddBoard(level, error);
}

}  // namespace skel::content
