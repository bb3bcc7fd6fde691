// The wolf (type 7), lean and grey-brown with a darker back and a pale
// belly: a body that narrows to the hips, a bushy tail in two parts, the
// neck that turns (mesh 3), the head, ears, and the jaw as mesh 6 with the
// bite point at its tip, and four legs of two parts each. Its first
// animation holds frame 96, the lying pose the wolf is set up in; the three
// deaths (+20..+22) end by deactivating it so the creature code can let it go.
#include <algorithm>

#include "content/creature_models.h"
#include "content/creature_voices.h"
#include "content/four_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

enum WolfState : int16_t { kStand = 1, kWalk = 2, kRun = 3, kStalk = 5, kLeap = 6, kHowl = 7, kLying = 8,
                           kCrouch = 9, kDeath = 11, kBite = 12 };
enum WolfAnim : int16_t { kLyingLoop, kStandLoop, kWalkLoop, kRunLoop, kStalkLoop, kLeapOnce, kHowlOnce,
                          kCrouchLoop, kBiteOnce };

const std::vector<ChangeRow> kStandChanges = {{kWalk, kWalkLoop}, {kLying, kLyingLoop}, {kCrouch, kCrouchLoop}};

// Numbers nothing uses: a short stand, offering what standing offers (two
// frames, as the game steps the frame before it looks for a change).
AnimRow Spare(int16_t n) { return {n, kStand, -1, 2, 1, kClipStand, 0, 0, kStandLoop, 0, kStandChanges, {}}; }

std::vector<AnimRow> WolfRows() {
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  return {
      {0, kLying, 90, 16, 4, kClipLie, 0, 0, kLyingLoop, 0, {{kStand, kStandLoop}}, {}},
      {1, kStand, -1, 24, 4, kClipStand, 0, 0, kStandLoop, 0, kStandChanges, {}},
      {2, kWalk, -1, 24, 3, kClipWalk, 10, 10, kWalkLoop, 0, {{kStalk, kStalkLoop}, {kStand, kStandLoop}}, {}},
      {3, kRun, -1, 16, 2, kClipRun, 44, 44, kRunLoop, 0, {{kLeap, kLeapOnce}, {kCrouch, kCrouchLoop}}, {}},
      {4, kStalk, -1, 28, 4, kClipStalk, 16, 16, kStalkLoop, 0,
       {{kRun, kRunLoop}, {kBite, kBiteOnce}, {kCrouch, kCrouchLoop}}, {}},
      {5, kLeap, -1, 16, 4, kClipPounce, 50, 20, kRunLoop, 0, {}, {}},
      {6, kHowl, -1, 30, 5, kClipRoar, 0, 0, kCrouchLoop, 0, {}, {}},
      {7, kCrouch, -1, 12, 4, kClipCrouch, 0, 0, kCrouchLoop, 0,
       {{kStalk, kStalkLoop}, {kHowl, kHowlOnce}, {kRun, kRunLoop}, {kBite, kBiteOnce}, {kStand, kStandLoop}}, {}},
      {8, kBite, -1, 12, 3, kClipBite, 0, 0, kCrouchLoop, 0, {}, {}},
      Spare(9), Spare(10), Spare(11), Spare(12), Spare(13), Spare(14), Spare(15), Spare(16), Spare(17),
      Spare(18), Spare(19),
      {20, kDeath, -1, 20, 5, kClipDieLeft, 0, 0, 20, 19, {}, kDies},
      {21, kDeath, -1, 20, 5, kClipDieRight, 0, 0, 21, 19, {}, kDies},
      {22, kDeath, -1, 20, 5, kClipDieFlat, 0, 0, 22, 19, {}, kDies},
  };
}

ShapePiece Ear(int x, Skin skin) {
  return Piece(1, -55, 0, {static_cast<int16_t>(x), -4}, {4, 3}, {static_cast<int16_t>(x), 0}, {15, 12}, skin);
}

}  // namespace

bool AddWolfModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin fur = Textured(coats[Coat::kWolfFur]), pale = Textured(coats[Coat::kWolfBelly]);
  const Skin paw = Painted(RampColour(kRampGrey, 4));
  const uint8_t eye = RampColour(kRampGold, 13), nose = RampColour(kRampGrey, 1);
  const Build build{.legLength = 280, .hipBack = 190, .halfWidth = 70, .stride = 3000, .gallop = 7000};
  auto upper = [&](bool front) {
    return RigPart{Role::kLeg, 0, 0, 0, {}, {AlongY(0, 150, front ? 0 : 10, -5, front ? 26 : 32, front ? 32 : 46, 18, 20, fur)}};
  };
  auto lower = [&](int8_t parent) {
    return RigPart{Role::kLeg, parent, 0, 1, {0, 150, 0},
                   {AlongY(0, 118, 0, 2, 16, 17, 13, 14, fur), AlongZ(-18, 42, 118, 120, 16, 12, 14, 8, paw, paw)}};
  };
  RigPlan plan;
  plan.type = 7;
  plan.height = 300;
  plan.parts = {
      {Role::kBody, -1, 0, 0, {}, {AlongZ(-250, -30, -5, -10, 55, 55, 68, 68, fur, pale),
                                   AlongZ(-30, 200, -10, -15, 68, 68, 62, 80, fur, pale)}},
      {Role::kTail, 0, 0, 0, {0, -45, -250}, {AlongZ(0, -190, 0, 10, 18, 20, 26, 28, fur, fur)}},
      {Role::kTail, 1, 0, 1, {0, 10, -190}, {AlongZ(0, -90, 0, 4, 26, 28, 20, 22, fur, fur),
                                             AlongZ(-90, -150, 4, 8, 20, 22, 5, 6, pale, pale)}},
      {Role::kNeck, 0, 0, 0, {0, -40, 190}, {AlongZ(0, 130, 0, -40, 45, 58, 38, 45, fur, pale)}},
      {Role::kHead, 3, 0, 0, {0, -50, 120}, {AlongZ(-30, 90, -5, 0, 48, 45, 42, 38, fur, fur),
                                             AlongZ(90, 190, 0, 8, 30, 24, 15, 14, fur, fur),
                                             Dot(0, 0, 192, 12, 10, 6, nose), Dot(-27, -20, 72, 7, 6, 6, eye),
                                             Dot(27, -20, 72, 7, 6, 6, eye)}},
      {Role::kEar, 4, 0, 0, {0, -38, 10}, {Ear(-26, fur), Ear(26, fur)}},
      {Role::kJaw, 4, 0, 0, {0, 28, 60}, {AlongZ(0, 178, 0, -4, 32, 12, 12, 7, fur, pale)}},
  };
  const int32_t legAt[4][3] = {{-52, 20, 150}, {52, 20, 150}, {-50, 20, -190}, {50, 20, -190}};
  for (int l = 0; l < kLegs; ++l) {
    RigPart u = upper(l < 2);
    u.limb = static_cast<int8_t>(l);
    std::copy(legAt[l], legAt[l] + 3, u.joint);
    plan.parts.push_back(u);
    RigPart d = lower(static_cast<int8_t>(plan.parts.size() - 1));
    d.limb = static_cast<int8_t>(l);
    plan.parts.push_back(d);
  }
  plan.clips = QuadClips(build);
  plan.anims = WithVoice(plan.type, WolfRows());
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
