// The bear (type 8): heavy and dark brown with a lighter muzzle. Its front
// legs end in paws (meshes 3 and 6) that, with the neck (13) and the jaw
// (17), are the parts that hurt; the head (14) turns and carries the bite
// point. It walks and charges on all fours, rears up to stand tall and
// swipe, and killed while rearing falls forward.
#include <algorithm>

#include "content/creature_models.h"
#include "content/creature_voices.h"
#include "content/four_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// States the rows move between; each row's second field is the state it plays in, and each change
// pair maps a wanted state to the row that enters it.
enum BearState : int16_t { kWalk = 1, kStand = 2, kCharge = 3, kRear = 4, kUpright = 5, kBite = 6, kSwipe = 7,
                           kRoar = 8, kDeath = 9 };
// Row numbers in the order BearRows lists them, so each enumerator equals both the row's first
// field and its position in the returned vector.
enum BearAnim : int16_t { kStandLoop, kWalkLoop, kChargeLoop, kRise, kRearLoop, kUprightLoop, kSwipeOnce, kBiteOnce,
                          kRoarOnce, kDrop, kDie, kFallForward };

// From standing the bear may walk, charge, rise, bite, roar or die. Walking and charging only lead
// back to standing, so they reach death or rearing through kStandLoop. Rising has no changes and
// runs on into kRearLoop. From there a swipe returns to kRearLoop, standing is reached through
// kDrop, and death takes kFallForward instead of kDie. Each death row names itself as next, has 23
// beside its 24 frames and carries the deactivate command.
std::vector<AnimRow> BearRows() {
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  return {
      {kStandLoop, kStand, -1, 24, 4, kClipStand, 0, 0, kStandLoop, 0,
       {{kWalk, kWalkLoop}, {kCharge, kChargeLoop}, {kRear, kRise}, {kBite, kBiteOnce}, {kRoar, kRoarOnce},
        {kDeath, kDie}}, {}},
      {kWalkLoop, kWalk, -1, 32, 4, kClipWalk, 12, 12, kWalkLoop, 0, {{kStand, kStandLoop}}, {}},
      {kChargeLoop, kCharge, -1, 20, 2, kClipRun, 60, 60, kChargeLoop, 0, {{kStand, kStandLoop}}, {}},
      {kRise, kRear, -1, 16, 4, kClipRear, 0, 0, kRearLoop, 0, {}, {}},
      {kRearLoop, kRear, -1, 20, 5, kClipUpright, 0, 0, kRearLoop, 0,
       {{kSwipe, kSwipeOnce}, {kUpright, kUprightLoop}, {kStand, kDrop}, {kDeath, kFallForward}}, {}},
      {kUprightLoop, kUpright, -1, 24, 4, kClipUpright, 0, 0, kUprightLoop, 0, {{kRear, kRearLoop}}, {}},
      {kSwipeOnce, kSwipe, -1, 20, 4, kClipSwipe, 0, 0, kRearLoop, 0, {}, {}},
      {kBiteOnce, kBite, -1, 16, 4, kClipBite, 0, 0, kStandLoop, 0, {}, {}},
      {kRoarOnce, kRoar, -1, 32, 4, kClipRoar, 0, 0, kStandLoop, 0, {}, {}},
      {kDrop, kStand, -1, 12, 4, kClipLower, 0, 0, kStandLoop, 0, {}, {}},
      {kDie, kDeath, -1, 24, 4, kClipDieRight, 0, 0, kDie, 23, {}, kDies},
      {kFallForward, kDeath, -1, 24, 4, kClipFallForward, 0, 0, kFallForward, 23, {}, kDies},
  };
}

// Ear piece running from y −60 to 0: 14 by 8 across at the −60 end and 22 by 12 at the 0 end. Both
// ears pass x 0 and are placed by their part offsets of ±70.
ShapePiece Ear(int x, Skin skin) {
  return Piece(1, -60, 0, {static_cast<int16_t>(x), 0}, {14, 8}, {static_cast<int16_t>(x), 0}, {22, 12}, skin);
}

}  // namespace

// Parts are numbered by push order, and the fixed parents 13 and 14 below rely on it. The order is
// body 0, front legs 1–3 and 4–6 (paws 3 and 6), hind legs 7–8 and 9–10, tail 11, second body
// piece 12, neck 13, head 14, ears 15–16 and jaw 17.
bool AddBearModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin fur = Textured(coats[Coat::kBearFur]), muzzle = Textured(coats[Coat::kBearMuzzle]);
  const Skin claw = Painted(RampColour(kRampSand, 12));
  const uint8_t eye = RampColour(kRampGrey, 1), nose = RampColour(kRampGrey, 2);
  const Build build{.legLength = 430, .hipBack = 380, .halfWidth = 150, .stride = 2600, .gallop = 6000};
  RigPlan plan;
  plan.type = 8;
  plan.height = 450;
  plan.parts.push_back({Role::kBody, -1, 0, 0, {}, {AlongZ(-470, -80, 10, 0, 125, 135, 150, 165, fur, fur),
                                                    AlongZ(-80, 300, 0, 10, 150, 165, 130, 160, fur, fur)}});
  // Leg roots relative to the body. Entries 0 and 1 sit at z 230 and form the front pair, which is
  // why front is l < 2.
  const int32_t legAt[4][3] = {{-85, 40, 230}, {85, 40, 230}, {-90, 40, -380}, {90, 40, -380}};
  for (int l = 0; l < kLegs; ++l) {
    const bool front = l < 2;
    const auto leg = static_cast<int8_t>(l);
    // The thigh runs 210 along y, which is exactly where the part below it is attached ({0, 210,
    // 0}).
    RigPart upper{Role::kLeg, 0, leg, 0, {legAt[l][0], legAt[l][1], legAt[l][2]},
                  {AlongY(0, 210, front ? 0 : 20, 0, 58, front ? 66 : 90, 46, 48, fur)}};
    plan.parts.push_back(upper);
    // Index of the thigh just pushed, kept as the parent of the next part; part indices are stored
    // as int8_t.
    const auto upperAt = static_cast<int8_t>(plan.parts.size() - 1);
    // Front legs get three parts (thigh, forearm, paw) and hind legs two, which puts the paws at
    // indices 3 and 6.
    if (front) {
      plan.parts.push_back({Role::kLeg, upperAt, leg, 1, {0, 210, 0}, {AlongY(0, 160, 0, 5, 44, 46, 40, 42, fur)}});
      // The paw hangs 160 below the forearm, the forearm's length. Its shape list is the paw body
      // followed by three claw dots at x −22, 0 and 22.
      plan.parts.push_back({Role::kLeg, static_cast<int8_t>(upperAt + 1), leg, 2, {0, 160, 0},
                            {AlongZ(-40, 70, 20, 25, 42, 22, 40, 16, fur, fur), Dot(-22, 36, 76, 6, 6, 8, 1),
                             Dot(0, 36, 78, 6, 6, 8, 1), Dot(22, 36, 76, 6, 6, 8, 1)}});
      // Shape entries 1 to 3 are the three dots. Every one of their faces is set to the claw skin,
      // replacing the colour 1 they were built with.
      for (size_t d = 1; d <= 3; ++d) {
        for (Skin& f : plan.parts.back().shape[d].faces) f = claw;
      }
    } else {
      // The hind lower leg carries its foot as a second piece at y 178–184, near its 180 end,
      // instead of as a separate part.
      plan.parts.push_back({Role::kLeg, upperAt, leg, 1, {0, 210, 0},
                            {AlongY(0, 180, -10, 0, 46, 52, 40, 44, fur), AlongZ(-40, 80, 178, 184, 44, 22, 42, 16, fur, fur)}});
    }
  }
  // The tail, the second body piece and the neck all hang from the body (parent 0). The neck must
  // stay at index 13 for the head.
  plan.parts.push_back({Role::kTail, 0, 0, 0, {0, -60, -470}, {AlongZ(0, -90, 0, 10, 30, 30, 18, 20, fur, fur)}});
  plan.parts.push_back({Role::kBody, 0, 0, 0, {0, -120, 120}, {AlongZ(-150, 150, 10, 20, 90, 40, 80, 30, fur, fur)}});
  plan.parts.push_back({Role::kNeck, 0, 0, 0, {0, -30, 290}, {AlongZ(0, 150, 0, 0, 100, 110, 85, 95, fur, fur)}});
  // The head is parented to 13, the neck. Its muzzle piece runs from z 170 to 320, with the nose
  // dot at 322 and the eyes at x ±52.
  plan.parts.push_back({Role::kHead, 13, 0, 0, {0, -10, 140},
                        {AlongZ(-30, 170, 0, 10, 95, 90, 85, 75, fur, fur),
                         AlongZ(170, 320, 20, 40, 60, 55, 40, 38, muzzle, muzzle), Dot(0, 20, 322, 20, 16, 6, nose),
                         Dot(-52, -30, 150, 10, 9, 8, eye), Dot(52, -30, 150, 10, 9, 8, eye)}});
  // Both ears hang from the head, index 14.
  plan.parts.push_back({Role::kEar, 14, 0, 0, {-70, -80, 40}, {Ear(0, fur)}});
  plan.parts.push_back({Role::kEar, 14, 0, 0, {70, -80, 40}, {Ear(0, fur)}});
  // The jaw becomes index 17. It also hangs from the head, 140 forward and 80 below the head's
  // origin.
  plan.parts.push_back({Role::kJaw, 14, 0, 0, {0, 80, 140}, {AlongZ(0, 190, 0, 0, 60, 18, 36, 14, muzzle, muzzle)}});
  // Clips come from the shared four-legged set shaped by build; the rows refer to them through the
  // kClip constants.
  plan.clips = QuadClips(build);
  // The row list is passed through WithVoice together with type 8.
  plan.anims = WithVoice(plan.type, BearRows());
  // The result is whatever AddRigModel returns, with error as it leaves it.
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
