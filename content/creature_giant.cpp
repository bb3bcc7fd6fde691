// The giant mutant (type 34): a hulking colossus of basalt with amber
// grown through it. Its head (mesh 2) turns; amber crystals (4 to 14) stud
// its shoulders and back; the arms with their claws are meshes 15 to 25,
// which hurt when it slams, and the legs come last. It lurches round on the
// spot (the turns hold still for 14 frames before the step the code times),
// slams with both fists or the whole body, grabs a weakened player and lifts
// her, and dies (animation 13) falling forward.
#include "content/creature_models.h"
#include "content/four_legged.h"
#include "content/two_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

enum GiantState : int16_t { kStop = 1, kTurnLeft = 2, kTurnRight = 3, kSlam1 = 4, kSlam2 = 5, kGrab = 6, kWalk = 7,
                            kDrop = 8, kFall = 9, kDeath = 10, kKill = 11 };
enum GiantAnim : int16_t { kStopLoop, kLeftLoop, kRightLoop, kSlamOnce, kLungeOnce, kGrabOnce, kWalkLoop, kDropOnce,
                           kFallLoop, kKillOnce, kDie = 13 };

const std::vector<ChangeRow> kStopChanges = {{kTurnLeft, kLeftLoop}, {kTurnRight, kRightLoop}, {kSlam1, kSlamOnce},
                                             {kSlam2, kLungeOnce},   {kGrab, kGrabOnce},        {kWalk, kWalkLoop}};

AnimRow Spare(int16_t n) { return {n, kStop, -1, 2, 1, kFigStand, 0, 0, kStopLoop, 0, kStopChanges, {}}; }

std::vector<AnimRow> GiantRows() {
  return {
      {kStopLoop, kStop, -1, 32, 4, kFigStand, 0, 0, kStopLoop, 0, kStopChanges, {}},
      {kLeftLoop, kTurnLeft, -1, 32, 2, kFigTurnLeft, 0, 0, kLeftLoop, 0, {{kStop, kStopLoop}}, {}},
      {kRightLoop, kTurnRight, -1, 32, 2, kFigTurnRight, 0, 0, kRightLoop, 0, {{kStop, kStopLoop}}, {}},
      // Both slams carry it forward onto what it strikes.
      {kSlamOnce, kSlam1, -1, 36, 3, kFigSlam, 40, 0, kStopLoop, 0, {}, {}},
      {kLungeOnce, kSlam2, -1, 30, 3, kFigLunge, 60, 0, kStopLoop, 0, {}, {}},
      {kGrabOnce, kGrab, -1, 30, 3, kFigGrab, 0, 0, kStopLoop, 0, {{kKill, kKillOnce}}, {}},
      {kWalkLoop, kWalk, -1, 48, 4, kFigWalk, 24, 24, kWalkLoop, 0, {{kStop, kStopLoop}}, {}},
      {kDropOnce, kDrop, -1, 8, 2, kFigFall, 0, 0, kFallLoop, 0, {}, {}},
      {kFallLoop, kFall, -1, 16, 4, kFigFall, 0, 0, kFallLoop, 0, {{kStop, kStopLoop}}, {}},
      {kKillOnce, kKill, -1, 40, 4, kFigHold, 0, 0, kKillOnce, 39, {}, {}},
      Spare(10), Spare(11), Spare(12),
      {kDie, kDeath, -1, 40, 4, kFigDieForward, 0, 0, kDie, 39, {}, {DeactivateCommand()}},
  };
}

// An amber crystal growing up from its joint, leaning back by `lean`.
ShapePiece Crystal(int length, int width, int lean, const Skin& amber) {
  return AlongY(-length, 0, -lean, 0, width / 5, width / 5, width, width, amber);
}

}  // namespace

bool AddGiantModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin basalt = Textured(coats[Coat::kBasalt]), amber = Textured(coats[Coat::kAmber]);
  const Skin dark = Painted(RampColour(kRampFrame, 2));
  const Outfit o{basalt, amber, basalt, basalt, basalt, basalt, basalt, dark, amber};
  const Figure f{.hip = 900, .hipWidth = 150, .torso = 900, .chest = 380, .upperArm = 620, .forearm = 560,
                 .stride = 4000, .runStride = 6000, .lean = 2500};
  RigPlan plan;
  plan.type = 34;
  plan.height = f.hip;
  AddHips(plan, f, o, 0);
  const int8_t chest = AddPart(plan, Role::kNeck, 0, 0, 0, 0, -60, 0,
                               {AlongY(-f.torso, -f.torso / 3, 40, 0, f.chest + 60, 230, 230, 190, basalt),
                                AlongY(-f.torso / 3, 0, 0, 0, 230, 190, 190, 160, basalt),
                                AlongY(-f.torso - 60, -f.torso / 2, 90, 60, 150, 100, 190, 140, amber)});
  const uint8_t glow = RampColour(kRampGold, 15);
  const int8_t head = AddPart(plan, Role::kHead, chest, 0, 0, 0, -f.torso + 40, 160,
                              {AlongY(-260, 0, 30, 0, 130, 120, 150, 130, basalt),
                               AlongZ(100, 150, -190, -170, 120, 24, 110, 20, amber, amber),
                               Dot(-55, -150, 150, 22, 14, 8, glow), Dot(55, -150, 150, 22, 14, 8, glow)});
  AddPart(plan, Role::kJaw, head, 0, 0, 0, -60, 40, {AlongZ(0, 140, 0, 10, 120, 40, 100, 30, dark, dark),
                                                     Dot(0, -36, 130, 90, 8, 8, RampColour(kRampSand, 13))});
  // Crystals: two on each shoulder, seven down the back.
  const int at[11][4] = {{-300, -f.torso + 20, 0, 260}, {-220, -f.torso + 10, -80, 200}, {300, -f.torso + 20, 0, 280},
                         {220, -f.torso + 10, -80, 190}, {-120, -f.torso + 80, -200, 300}, {120, -f.torso + 80, -200, 320},
                         {0, -f.torso + 200, -220, 360}, {-140, -f.torso + 360, -200, 240}, {140, -f.torso + 360, -200, 260},
                         {0, -f.torso + 520, -180, 280}, {0, -f.torso + 700, -150, 200}};
  for (const auto& c : at) AddPart(plan, Role::kBody, chest, 0, 0, c[0], c[1], c[2], {Crystal(c[3], c[3] / 3, c[3] / 3, amber)});
  for (int side : {1, -1}) {
    const int8_t fore = AddArm(plan, chest, f, o, side);
    plan.parts[fore].shape.push_back(AlongY(f.forearm / 3, f.forearm, 0, 0, 140, 140, 120, 120, basalt));  // a club of a forearm
    const int8_t hand = AddPart(plan, Role::kBody, fore, 0, 0, 0, f.forearm, 0, {AlongY(0, 160, 0, 20, 120, 80, 110, 70, basalt)});
    for (int c = 0; c < (side > 0 ? 3 : 2); ++c) {
      const int x = side > 0 ? -70 + 70 * c : -40 + 80 * c;
      AddPart(plan, Role::kBody, hand, 0, 0, x, 160, 40, {AlongY(0, 180, 0, 40, 26, 26, 6, 6, amber)});
    }
  }
  AddLeg(plan, f, o, -1, 3);
  AddLeg(plan, f, o, 1, 3);
  plan.clips = FigureClips(f);
  plan.anims = GiantRows();
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
