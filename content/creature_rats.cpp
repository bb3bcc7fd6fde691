// The rats (16 on land, 17 in water): one body of 26 meshes, grey-brown with
// pink ears, feet and a long ringed tail; the water rat darker and slick.
// The head (2) turns, the snout (3) carries the bite point; meshes 24 and 25
// are the chest ruff, which with the head and forelegs does the biting.
#include "content/creature_models.h"
#include "content/creature_voices.h"
#include "content/four_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

std::vector<AnimRow> RatRows() {
  // Numbers the rows ask for and switch between. The second enum numbers the rows in the order
  // they are listed below, so a row added out of that order would take another row's number.
  enum : int16_t { kStop = 1, kBite = 2, kRun = 3, kPounce = 4, kDeath = 5, kRear = 6 };
  enum : int16_t { kStopLoop, kRunLoop, kBiteOnce, kPounceOnce, kRise, kRearLoop, kHalt, kSettle, kDie };
  // The death row runs this deactivate command. It also names itself where the other rows name the
  // row they go on to, so a dead rat keeps its last pose.
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  // WithVoice matches these rows by clip. The bite (kClipBite) and the pounce (kClipPounce) get
  // the attack sound at their middle frame, and the rise (kClipRear) gets the call. The upright
  // loop uses kClipUpright and stays silent.
  return {
      {kStopLoop, kStop, -1, 16, 4, kClipStand, 0, 0, kStopLoop, 0, {{kBite, kBiteOnce}, {kRun, kRunLoop}, {kRear, kRise}}, {}},
      {kRunLoop, kRun, -1, 12, 2, kClipRun, 36, 36, kRunLoop, 0, {{kStop, kHalt}, {kPounce, kPounceOnce}}, {}},
      {kBiteOnce, kBite, -1, 12, 3, kClipBite, 0, 0, kStopLoop, 0, {}, {}},
      {kPounceOnce, kPounce, -1, 16, 4, kClipPounce, 40, 10, kRunLoop, 0, {}, {}},
      {kRise, kRear, -1, 12, 4, kClipRear, 0, 0, kRearLoop, 0, {}, {}},
      {kRearLoop, kRear, -1, 20, 5, kClipUpright, 0, 0, kRearLoop, 0, {{kStop, kSettle}}, {}},
      {kHalt, kStop, -1, 6, 3, kClipHalt, 12, 0, kStopLoop, 0, {}, {}},
      {kSettle, kStop, -1, 12, 4, kClipLower, 0, 0, kStopLoop, 0, {}, {}},
      {kDie, kDeath, -1, 16, 4, kClipDieRight, 0, 0, kDie, 15, {}, kDies},
  };
}

std::vector<AnimRow> WaterRatRows() {
  // The water rat only swims, bites and dies. Its bite uses kClipSwimBite, which WithVoice also
  // gives the attack sound.
  enum : int16_t { kSwim = 1, kBite = 2, kDeath = 3 };
  enum : int16_t { kSwimLoop, kBiteOnce, kDie };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  return {
      {kSwimLoop, kSwim, -1, 16, 4, kClipSwim, 16, 16, kSwimLoop, 0, {{kBite, kBiteOnce}}, {}},
      {kBiteOnce, kBite, -1, 12, 3, kClipSwimBite, 8, 8, kSwimLoop, 0, {}, {}},
      {kDie, kDeath, -1, 16, 4, kClipFloat, 0, 0, kDie, 15, {}, kDies},
  };
}

bool AddRat(LevelDesc& level, const CoatTextures& coats, int type, Coat coat, std::vector<AnimRow> rows,
            std::string& error) {
  // Only the fur follows the coat argument; ears, feet and tail are pink on both rats.
  const Skin fur = Textured(coats[coat]), pink = Textured(coats[Coat::kPinkSkin]);
  const uint8_t eye = RampColour(kRampRed, 2), tooth = RampColour(kRampSand, 14);
  // The build reaches the model only through QuadClips below, where it shapes the key poses.
  const Build build{.legLength = 90, .hipBack = 90, .halfWidth = 45, .stride = 4000, .gallop = 8000, .rearPitch = 8000};
  RigPlan plan;
  plan.type = type;
  plan.height = 100;
  // Meshes 0 to 5 are body, neck, head, jaw and two ears. The ears hang from the head (2), not
  // from the jaw before them. RigBones accepts this because the jaw's bone pushes mesh 2 while the
  // ears are still to come.
  plan.parts = {
      {Role::kBody, -1, 0, 0, {}, {AlongZ(-130, -20, 0, -5, 40, 40, 52, 50, fur, fur), AlongZ(-20, 90, -5, 0, 52, 50, 40, 40, fur, fur)}},
      {Role::kNeck, 0, 0, 0, {0, -5, 90}, {AlongZ(0, 45, 0, -2, 36, 36, 32, 32, fur, fur)}},
      {Role::kHead, 1, 0, 0, {0, -2, 45}, {AlongZ(0, 60, 0, 0, 34, 30, 26, 24, fur, fur), Dot(-20, -14, 40, 5, 5, 5, eye),
                                           Dot(20, -14, 40, 5, 5, 5, eye)}},
      {Role::kJaw, 2, 0, 0, {0, 4, 60}, {AlongZ(0, 60, 0, 4, 24, 20, 8, 8, fur, fur), Dot(0, 2, 62, 9, 6, 4, RampColour(kRampSkin, 10)),
                                         Dot(0, 12, 52, 5, 4, 4, tooth)}},
      {Role::kEar, 2, 0, 0, {-22, -24, 20}, {Piece(1, -34, 0, {0, 0}, {12, 5}, {0, 0}, {8, 4}, pink)}},
      {Role::kEar, 2, 0, 0, {22, -24, 20}, {Piece(1, -34, 0, {0, 0}, {12, 5}, {0, 0}, {8, 4}, pink)}},
  };
  // Left legs sit at negative x. Front legs sit at z 60 and rear legs at z -100, following the leg
  // numbers 0 to 3.
  const int32_t legAt[4][3] = {{-30, 20, 60}, {30, 20, 60}, {-32, 20, -100}, {32, 20, -100}};
  for (int l = 0; l < kLegs; ++l) {
    const auto leg = static_cast<int8_t>(l);
    // Each upper leg hangs from the body and takes its swing less the body pitch. Rear thighs are
    // wider (22 against 14).
    plan.parts.push_back({Role::kLeg, 0, leg, 0, {legAt[l][0], legAt[l][1], legAt[l][2]},
                          {AlongY(0, 45, 0, 0, 12, l < 2 ? 14 : 22, 9, 10, fur)}});
    // The lower part's parent is the upper part just pushed. As segment 1 it takes the knee angle.
    // There is no segment 2, so the foot shape here bends with the shin.
    plan.parts.push_back({Role::kLeg, static_cast<int8_t>(plan.parts.size() - 1), leg, 1, {0, 45, 0},
                          {AlongY(0, 30, 0, 0, 7, 7, 6, 6, pink), AlongZ(-6, 22, 28, 30, 9, 4, 8, 3, pink, pink)}});
  }
  // Meshes 14 to 23. The radius is 9 - t*2/3 in integer steps: t=0 gives 9, t=4 gives 7, t=9 gives
  // 3.
  for (int t = 0; t < 10; ++t) {
    // The first segment starts at the body's rear end (z -130). Each later one starts 40 back from
    // its parent, the length of the segment.
    plan.parts.push_back({Role::kTail, static_cast<int8_t>(t == 0 ? 0 : plan.parts.size() - 1), 0, static_cast<int8_t>(t),
                          {0, t == 0 ? 10 : 0, t == 0 ? -130 : -40},
                          {AlongZ(0, -40, 0, 0, 9 - t * 2 / 3, 9 - t * 2 / 3, 8 - t * 2 / 3, 8 - t * 2 / 3, pink, pink)}});
  }
  // Meshes 24 and 25 are the ruff. They are kBody parts but not mesh 0, so RigPose gives them no
  // angles and they move rigidly with the body.
  plan.parts.push_back({Role::kBody, 0, 0, 0, {-24, 20, 70}, {AlongZ(-20, 30, 0, 0, 18, 22, 14, 18, fur, fur)}});
  plan.parts.push_back({Role::kBody, 0, 0, 0, {24, 20, 70}, {AlongZ(-20, 30, 0, 0, 18, 22, 14, 18, fur, fur)}});
  plan.clips = QuadClips(build);
  // WithVoice finds types 16 and 17 in its table and adds the squeak commands to these rows.
  plan.anims = WithVoice(plan.type, std::move(rows));
  return AddRigModel(level, plan, error);
}

}  // namespace

bool AddRatModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  return AddRat(level, coats, 16, Coat::kRatFur, RatRows(), error);
}

bool AddWaterRatModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  return AddRat(level, coats, 17, Coat::kWaterRatFur, WaterRatRows(), error);
}

}  // namespace skel::content
