// The ape (type 15): dark grey fur, hunched, with long arms it runs on. Its
// arms and head (meshes 8 to 15) are what hurt; the head (14) turns toward
// the player and the jaw (15) carries the bite point. It thumps its chest
// and roars to warn, leaps about, steps aside, vaults up ledges (animation
// 19) and has two deaths (7 and 8).
#include "content/creature_models.h"
#include "content/four_legged.h"
#include "content/two_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

enum ApeState : int16_t { kStop = 1, kWalk = 2, kRun = 3, kAttack = 4, kDeath = 5, kWarning = 6, kWarning2 = 7,
                          kRunLeft = 8, kRunRight = 9, kJump = 10, kVault = 11 };
enum ApeAnim : int16_t { kStopLoop, kWalkLoop, kRunLoop, kAttackOnce, kThumpOnce, kRoarOnce, kJumpOnce, kDie1, kDie2,
                         kLeftOnce, kRightOnce, kVaultOnce = 19 };

const std::vector<ChangeRow> kStopChanges = {{kWalk, kWalkLoop},   {kRun, kRunLoop},       {kAttack, kAttackOnce},
                                             {kWarning, kThumpOnce}, {kWarning2, kRoarOnce}, {kJump, kJumpOnce},
                                             {kRunLeft, kLeftOnce},  {kRunRight, kRightOnce}};

// Numbers nothing uses: a short stop offering what stopping offers.
AnimRow Spare(int16_t n) { return {n, kStop, -1, 2, 1, kFigStand, 0, 0, kStopLoop, 0, kStopChanges, {}}; }

std::vector<AnimRow> ApeRows() {
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  return {
      {kStopLoop, kStop, -1, 24, 4, kFigStand, 0, 0, kStopLoop, 0, kStopChanges, {}},
      {kWalkLoop, kWalk, -1, 32, 4, kFigWalk, 12, 12, kWalkLoop, 0, {{kStop, kStopLoop}}, {}},
      {kRunLoop, kRun, -1, 20, 2, kFigKnuckleRun, 48, 48, kRunLoop, 0, {{kStop, kStopLoop}}, {}},
      {kAttackOnce, kAttack, -1, 24, 3, kFigSlam, 6, 0, kStopLoop, 0, {}, {}},
      {kThumpOnce, kWarning, -1, 36, 4, kFigThump, 0, 0, kStopLoop, 0, {}, {}},
      {kRoarOnce, kWarning2, -1, 30, 5, kFigRoar, 0, 0, kStopLoop, 0, {}, {}},
      {kJumpOnce, kJump, -1, 24, 3, kFigJump, 0, 0, kStopLoop, 0, {}, {}},
      {kDie1, kDeath, -1, 30, 5, kFigDieBack, 0, 0, kDie1, 29, {}, kDies},
      {kDie2, kDeath, -1, 30, 5, kFigDieForward, 0, 0, kDie2, 29, {}, kDies},
      {kLeftOnce, kRunLeft, -1, 12, 2, kFigKnuckleRun, 40, 40, kStopLoop, 0, {}, {}},
      {kRightOnce, kRunRight, -1, 12, 2, kFigKnuckleRun, 40, 40, kStopLoop, 0, {}, {}},
      Spare(11), Spare(12), Spare(13), Spare(14), Spare(15), Spare(16), Spare(17), Spare(18),
      // It springs from where it stands and is carried over the edge in the air.
      {kVaultOnce, kVault, -1, 24, 3, kFigJump, 0, 30, kStopLoop, 0, {}, {}},
  };
}

}  // namespace

bool AddApeModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin fur = Textured(coats[Coat::kApeFur]);
  const Skin hide = Painted(RampColour(kRampGrey, 3)), palm = Painted(RampColour(kRampGrey, 4));
  const Outfit o{fur, hide, fur, fur, fur, palm, fur, palm, fur};
  const Figure f{.hip = 340, .hipWidth = 60, .torso = 380, .chest = 135, .upperArm = 270, .forearm = 240,
                 .stride = 4500, .runStride = 7000, .lean = 5000};
  RigPlan plan;
  plan.type = 15;
  plan.height = f.hip;
  AddHips(plan, f, o, 0);
  AddLeg(plan, f, o, -1, 3);
  AddLeg(plan, f, o, 1, 3);
  const int8_t chest = AddChest(plan, 0, f, o);
  plan.parts[chest].shape.push_back(AlongY(-f.torso + 20, -f.torso / 2, 30, 20, 120, 40, 90, 30, fur));  // the hump
  for (int side : {1, -1}) {
    const int8_t fore = AddArm(plan, chest, f, o, side);
    AddPart(plan, Role::kBody, fore, 0, 0, 0, f.forearm, 0, {AlongY(0, 80, 0, 10, 34, 26, 40, 30, palm)});
  }
  const uint8_t eye = RampColour(kRampGold, 12), dark = RampColour(kRampGrey, 1);
  const int8_t head = AddPart(plan, Role::kHead, chest, 0, 0, 0, -f.torso - 20, 30,
                              {AlongY(-170, 0, 0, 10, 70, 70, 60, 60, fur), AlongZ(30, 115, -60, -40, 55, 40, 45, 30, hide, hide),
                               Dot(0, -115, 70, 60, 10, 12, dark), Dot(-28, -95, 72, 10, 8, 6, eye),
                               Dot(28, -95, 72, 10, 8, 6, eye)});
  AddPart(plan, Role::kJaw, head, 0, 0, 0, -25, 40, {AlongZ(0, 90, 0, 4, 45, 14, 34, 10, hide, hide),
                                                      Dot(0, -14, 80, 30, 4, 4, RampColour(kRampSand, 14))});
  plan.clips = FigureClips(f);
  plan.anims = ApeRows();
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
