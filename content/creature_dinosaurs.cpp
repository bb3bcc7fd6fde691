// The two-legged hunters of the family: the raptor (19, 24 meshes) and the
// tyrant (18, 14 meshes), green-ochre with dark stripes and pale bellies.
// They walk on their rear legs with the body level and the tail out behind;
// the raptor's neck runs in five parts to a turning head (22) with the bite
// point, the tyrant's neck (11) and head (12) both turn and its jaws (12,
// 13) are what kill.
#include "content/creature_models.h"
#include "content/creature_voices.h"
#include "content/four_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// Twelve rows in list order. Standing opens walk, run, bite, lunge and warn. Running stops through
// kHalt (24 to 0 over 8 frames) or turns into a running bite that keeps speed 64 and returns to
// the run. kSpare is a two-frame stop with the same changes as standing. The three deaths differ
// only in clip; each loops on itself with 23 beside 24 frames and the deactivate command.
std::vector<AnimRow> RaptorRows() {
  enum : int16_t { kStop = 1, kWalk = 2, kRun = 3, kBite = 4, kDeath = 5, kWarn = 6, kRunBite = 7, kLunge = 8 };
  enum : int16_t { kStopLoop, kWalkLoop, kRunLoop, kBiteOnce, kLungeOnce, kRunBiteOnce, kWarnOnce, kHalt, kSpare,
                   kDie1, kDie2, kDie3 };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  const std::vector<ChangeRow> stopChanges = {{kWalk, kWalkLoop}, {kRun, kRunLoop}, {kBite, kBiteOnce},
                                              {kLunge, kLungeOnce}, {kWarn, kWarnOnce}};
  return {
      {kStopLoop, kStop, -1, 24, 4, kClipStand, 0, 0, kStopLoop, 0, stopChanges, {}},
      {kWalkLoop, kWalk, -1, 28, 4, kClipWalk, 14, 14, kWalkLoop, 0, {{kStop, kStopLoop}}, {}},
      {kRunLoop, kRun, -1, 16, 2, kClipRun, 64, 64, kRunLoop, 0, {{kStop, kHalt}, {kRunBite, kRunBiteOnce}}, {}},
      {kBiteOnce, kBite, -1, 16, 4, kClipBite, 0, 0, kStopLoop, 0, {}, {}},
      {kLungeOnce, kLunge, -1, 20, 4, kClipPounce, 50, 10, kStopLoop, 0, {}, {}},
      {kRunBiteOnce, kRunBite, -1, 16, 2, kClipRunBite, 64, 64, kRunLoop, 0, {}, {}},
      {kWarnOnce, kWarn, -1, 32, 4, kClipRoar, 0, 0, kStopLoop, 0, {}, {}},
      {kHalt, kStop, -1, 8, 4, kClipHalt, 24, 0, kStopLoop, 0, {}, {}},
      {kSpare, kStop, -1, 2, 1, kClipStand, 0, 0, kStopLoop, 0, stopChanges, {}},
      {kDie1, kDeath, -1, 24, 4, kClipDieLeft, 0, 0, kDie1, 23, {}, kDies},
      {kDie2, kDeath, -1, 24, 4, kClipDieRight, 0, 0, kDie2, 23, {}, kDies},
      {kDie3, kDeath, -1, 24, 4, kClipDieFlat, 0, 0, kDie3, 23, {}, kDies},
  };
}

// Seven rows. Unlike the raptor's, this list enters death from standing. The kill slows from 60 to
// 0. After it the tyrant may go on to the feed loop, which reuses the roar clip. The change back
// to stop from a roar or a kill carries kLast as its third field.
std::vector<AnimRow> TyrantRows() {
  enum : int16_t { kStop = 1, kWalk = 2, kRun = 3, kDeath = 5, kRoar = 6, kKill = 7, kFeed = 8 };
  enum : int16_t { kStopLoop, kWalkLoop, kRunLoop, kRoarOnce, kKillOnce, kFeedLoop, kDie };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  return {
      {kStopLoop, kStop, -1, 32, 4, kClipStand, 0, 0, kStopLoop, 0,
       {{kWalk, kWalkLoop}, {kRun, kRunLoop}, {kRoar, kRoarOnce}, {kKill, kKillOnce}, {kDeath, kDie}}, {}},
      {kWalkLoop, kWalk, -1, 40, 5, kClipWalk, 20, 20, kWalkLoop, 0, {{kStop, kStopLoop}}, {}},
      {kRunLoop, kRun, -1, 24, 3, kClipRun, 60, 60, kRunLoop, 0, {{kStop, kStopLoop}}, {}},
      {kRoarOnce, kRoar, -1, 40, 5, kClipRoar, 0, 0, kStopLoop, 0, {{kStop, kStopLoop, kLast}}, {}},
      {kKillOnce, kKill, -1, 20, 4, kClipBite, 60, 0, kStopLoop, 0, {{kFeed, kFeedLoop}, {kStop, kStopLoop, kLast}}, {}},
      {kFeedLoop, kFeed, -1, 24, 4, kClipRoar, 0, 0, kFeedLoop, 0, {{kStop, kStopLoop}}, {}},
      {kDie, kDeath, -1, 32, 4, kClipDieRight, 0, 0, kDie, 31, {}, kDies},
  };
}

// World-unit sizes from which the shared legs, tail and head are derived; the raptor and the
// tyrant each pass one.
struct StriderSize {
  int height, leg, body, neck, head, tail;  // world units
};

// Body 0 with the rear legs 1..6 and the tail; then the type adds its chest, arms, neck and head.
void AddLegsAndTail(RigPlan& plan, const Skin& hide, const Skin& belly, const StriderSize& z, int tailParts) {
  // Most widths are fractions of hip. For the raptor (body 700), hip is 350, the body runs from z
  // −350 to 175, and the legs stand at x ±140.
  const int hip = z.body / 2;
  plan.parts.push_back({Role::kBody, -1, 0, 0, {}, {AlongZ(-hip, hip / 2, 0, -10, hip * 2 / 5, hip * 9 / 20, hip * 9 / 20, hip / 2, hide, belly)}});
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? -hip * 2 / 5 : hip * 2 / 5;
    // The legs take slots 2 and 3, leaving 0 and 1 for the raptor's arms.
    const auto leg = static_cast<int8_t>(2 + side);
    // Thigh and shin are each 45 percent of leg: 252 for the raptor and 495 for the tyrant. Each
    // part hangs from the end of the one before, and the foot carries a sand claw dot at its toe.
    const int thigh = z.leg * 45 / 100, shin = z.leg * 45 / 100;
    plan.parts.push_back({Role::kLeg, 0, leg, 0, {x, 0, 0}, {AlongY(0, thigh, 0, 0, hip / 4, hip * 3 / 8, hip / 6, hip / 5, hide)}});
    plan.parts.push_back({Role::kLeg, static_cast<int8_t>(plan.parts.size() - 1), leg, 1, {0, thigh, 0},
                          {AlongY(0, shin, 0, 0, hip / 6, hip / 5, hip / 9, hip / 8, hide)}});
    plan.parts.push_back({Role::kLeg, static_cast<int8_t>(plan.parts.size() - 1), leg, 2, {0, shin, 0},
                          {AlongZ(-hip / 6, hip / 2, z.leg / 20, z.leg / 18, hip / 7, z.leg / 20, hip / 6, z.leg / 40, hide, belly),
                           Dot(0, z.leg / 18, hip / 2 + hip / 20, hip / 20, hip / 20, hip / 20, RampColour(kRampSand, 13))}});
  }
  // Integer division drops any remainder: 1100 / 3 gives 366, so the raptor's tail is 1098 long.
  const int part = z.tail / tailParts;
  for (int t = 0; t < tailParts; ++t) {
    // Widths fall step by step from hip*2/5 toward 6. For the raptor (140), the three parts start
    // at 140, 93 and 46 and end at 99, 52 and 6.
    const int w0 = hip * 2 / 5 * (tailParts - t) / tailParts, w1 = hip * 2 / 5 * (tailParts - t - 1) / tailParts + 6;
    // The first tail part hangs from the body's rear at z −hip; each later one hangs from the
    // previous part's end at −part.
    plan.parts.push_back({Role::kTail, static_cast<int8_t>(t == 0 ? 0 : plan.parts.size() - 1), 0, static_cast<int8_t>(t),
                          {0, t == 0 ? -10 : 0, t == 0 ? -hip : -part},
                          {AlongZ(0, -part, 0, -5, w0, w0 * 9 / 8, w1, w1 * 9 / 8, hide, belly)}});
  }
}

// Skull and snout meet at len/2, and the snout narrows toward half the width. For the raptor (330,
// 62), the eyes sit at x ±49 and z 82, and the teeth at x ±31 and z 247, each 82 deep.
ShapeMesh Head(const Skin& hide, const Skin& belly, int len, int w, uint8_t eye, uint8_t tooth) {
  return {AlongZ(-len / 6, len / 2, 0, len / 20, w, w * 9 / 10, w * 4 / 5, w * 3 / 4, hide, belly),
          AlongZ(len / 2, len, len / 20, len / 10, w * 4 / 5, w * 3 / 4, w / 2, w / 3, hide, belly),
          Dot(-w * 4 / 5, -w / 3, len / 4, w / 8, w / 8, w / 8, eye), Dot(w * 4 / 5, -w / 3, len / 4, w / 8, w / 8, w / 8, eye),
          Dot(-w / 2, len / 10 + w / 3, len * 3 / 4, w / 14, w / 10, len / 4, tooth),
          Dot(w / 2, len / 10 + w / 3, len * 3 / 4, w / 14, w / 10, len / 4, tooth)};
}

}  // namespace

// Parts are legs and tail 0–9, chest 10, arms 11–16, neck 17–21, head 22 and jaw 23, 24 in all.
// The fixed parents 10, 21 and 22 rely on this order.
bool AddRaptorModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin hide = Textured(coats[Coat::kRaptorHide]), belly = Textured(coats[Coat::kPaleHide]);
  const uint8_t eye = RampColour(kRampGold, 14), tooth = RampColour(kRampSand, 15);
  const StriderSize z{560, 560, 700, 520, 330, 1100};
  RigPlan plan;
  plan.type = 19;
  plan.height = static_cast<int16_t>(z.height);
  AddLegsAndTail(plan, hide, belly, z, 3);  // meshes 0..9
  plan.parts.push_back({Role::kBody, 0, 0, 0, {0, -20, 150},
                        {AlongZ(0, 250, 0, -40, 150, 160, 105, 120, hide, belly)}});  // chest, 10
  // The arms are kLeg parts in slots 0 and 1, hung from the chest. Each is three short parts
  // ending in a sand-coloured claw.
  for (int side = 0; side < 2; ++side) {
    const auto arm = static_cast<int8_t>(side);
    const int x = side == 0 ? -95 : 95;
    plan.parts.push_back({Role::kLeg, 10, arm, 0, {x, 60, 190}, {AlongY(0, 110, 0, 0, 20, 24, 14, 16, hide)}});
    plan.parts.push_back({Role::kLeg, static_cast<int8_t>(plan.parts.size() - 1), arm, 1, {0, 110, 0},
                          {AlongY(0, 90, 0, 10, 13, 14, 10, 10, hide)}});
    plan.parts.push_back({Role::kLeg, static_cast<int8_t>(plan.parts.size() - 1), arm, 2, {0, 90, 10},
                          {AlongZ(0, 60, 0, 10, 12, 10, 4, 4, Painted(RampColour(kRampSand, 13)), belly)}});
  }
  // Five neck parts form a chain from the chest, each 6 narrower than the one before; the last is
  // 56 by 61 at its base.
  for (int n = 0; n < 5; ++n) {  // neck, 17..21
    plan.parts.push_back({Role::kNeck, static_cast<int8_t>(n == 0 ? 10 : plan.parts.size() - 1), 0, static_cast<int8_t>(n),
                          {0, n == 0 ? -60 : -40, n == 0 ? 240 : 90},
                          {AlongZ(0, 100, 0, -40, 80 - n * 6, 85 - n * 6, 74 - n * 6, 78 - n * 6, hide, belly)}});
  }
  plan.parts.push_back({Role::kHead, 21, 0, 0, {0, -30, 90}, Head(hide, belly, z.head, 62, eye, tooth)});  // 22
  plan.parts.push_back({Role::kJaw, 22, 0, 0, {0, 50, 40}, {AlongZ(0, 290, 0, 0, 50, 14, 26, 10, hide, belly)}});  // 23
  // hipBack is 0, and the clips come from StriderClips rather than the four-legged set, using the
  // same leg length the parts were built from.
  const Build build{.legLength = z.leg, .hipBack = 0, .halfWidth = 150, .stride = 4000, .gallop = 7000};
  plan.clips = StriderClips(build);
  plan.anims = WithVoice(plan.type, RaptorRows());
  return AddRigModel(level, plan, error);
}

// The same legs and tail at about twice the raptor's size (hip 700, legs at x ±280). It has a
// single neck part at 11, head 12 and jaw 13, for 14 meshes.
bool AddTyrantModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin hide = Textured(coats[Coat::kTyrantHide]), belly = Textured(coats[Coat::kPaleHide]);
  const uint8_t eye = RampColour(kRampRed, 10), tooth = RampColour(kRampSand, 15);
  const StriderSize z{1100, 1100, 1400, 400, 700, 2000};
  RigPlan plan;
  plan.type = 18;
  plan.height = static_cast<int16_t>(z.height);
  AddLegsAndTail(plan, hide, belly, z, 3);  // meshes 0..9
  plan.parts.push_back({Role::kBody, 0, 0, 0, {0, -30, 300},
                        {AlongZ(0, 460, 0, -80, 300, 330, 230, 260, hide, belly),
                         AlongZ(320, 430, 200, 250, 24, 24, 16, 16, hide, hide)}});  // chest with its small arms, 10
  plan.parts.push_back({Role::kNeck, 10, 0, 0, {0, -90, 440}, {AlongZ(0, 270, 0, -60, 185, 200, 160, 170, hide, belly)}});  // 11
  plan.parts.push_back({Role::kHead, 11, 0, 0, {0, -80, 250}, Head(hide, belly, z.head, 160, eye, tooth)});  // 12
  plan.parts.push_back({Role::kJaw, 12, 0, 0, {0, 120, 90}, {AlongZ(0, 540, 0, 0, 130, 40, 70, 24, hide, belly)}});  // 13
  // The halfWidth of 400, against the raptor's 150, goes into StriderClips.
  const Build build{.legLength = z.leg, .hipBack = 0, .halfWidth = 400, .stride = 3200, .gallop = 5000};
  plan.clips = StriderClips(build);
  plan.anims = WithVoice(plan.type, TyrantRows());
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
