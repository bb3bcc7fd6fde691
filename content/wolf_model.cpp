// The wolf (type 7): fifteen box meshes (body, tail, chest, neck, the head
// as mesh 6 with the bite point in its snout, four two-part legs) and its
// animation table in the wolf code's states. Its first animation holds
// frame 96, the lying pose the wolf is set up in; the three deaths (+20..+22)
// end by deactivating it so the creature code can let it go.
#include <cmath>

#include "content/assets.h"
#include "content/player_model.h"
#include "levelkit/anim_table.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// State numbers as the wolf's creature code knows them; 4 and 10 are unused, and each AnimRow
// names one of these as its state and in its change entries.
enum WolfState : int16_t { kStand = 1, kWalk = 2, kRun = 3, kStalk = 5, kLeap = 6, kHowl = 7, kLying = 8,
                           kCrouch = 9, kDeath = 11, kBite = 12 };
// Animation numbers, matching rows 0..8 in order; they serve as each row's next animation and as
// change targets, so leap goes on into the run loop while howl and bite fall back to the crouch
// loop.
enum WolfAnim : int16_t { kLyingLoop, kStandLoop, kWalkLoop, kRunLoop, kStalkLoop, kLeapOnce, kHowlOnce,
                          kCrouchLoop, kBiteOnce };
enum WolfPose : int16_t { kPoseStand, kPoseWalk, kPoseRun, kPoseLie, kPoseLeap, kPoseHowl, kPoseCrouch,
                          kPoseBite, kPoseDieLeft, kPoseDieRight, kPoseDieFlat };
// kLegs is 7, so leg l has its upper mesh at 7 + 2l and its lower at 8 + 2l, giving fifteen
// meshes, 0..14, the count WolfPose sizes its angles to.
enum WolfMesh { kBody, kTail, kTailTip, kChest, kNeck, kNeck2, kHead, kLegs };  // legs: 7..14, upper then lower

// The root's height offset; y grows towards the floor, so the lying pose's -110 and the deaths'
// added 190 or 220 bring the body down to the paws.
constexpr int kBodyY = -300;  // body above the paws

// Shared by the standing row and every spare row, so both offer walking, lying down and crouching.
const std::vector<ChangeRow> kStandChanges = {{kWalk, kWalkLoop}, {kLying, kLyingLoop}, {kCrouch, kCrouchLoop}};

// Numbers nothing uses: a one-frame stand, offering what standing offers.
AnimRow Spare(int16_t n) { return {n, kStand, -1, 1, 1, kPoseStand, 0, 0, kStandLoop, 0, kStandChanges, {}}; }

// Rows in animation-number order; the spares fill 9..19 so that the three deaths land on 20, 21
// and 22.
std::vector<AnimRow> WolfRows() {
  // Each death row carries this command.
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  return {
      {0, kLying, 90, 16, 5, kPoseLie, 0, 0, kLyingLoop, 0, {{kStand, kStandLoop}}, {}},
      {1, kStand, -1, 16, 5, kPoseStand, 0, 0, kStandLoop, 0, kStandChanges, {}},
      {2, kWalk, -1, 20, 5, kPoseWalk, 10, 10, kWalkLoop, 0, {{kStalk, kStalkLoop}, {kStand, kStandLoop}}, {}},
      {3, kRun, -1, 12, 3, kPoseRun, 44, 44, kRunLoop, 0, {{kLeap, kLeapOnce}, {kCrouch, kCrouchLoop}}, {}},
      {4, kStalk, -1, 20, 5, kPoseWalk, 16, 16, kStalkLoop, 0,
       {{kRun, kRunLoop}, {kBite, kBiteOnce}, {kCrouch, kCrouchLoop}}, {}},
      {5, kLeap, -1, 16, 5, kPoseLeap, 50, 20, kRunLoop, 0, {}, {}},
      {6, kHowl, -1, 30, 5, kPoseHowl, 0, 0, kCrouchLoop, 0, {}, {}},
      {7, kCrouch, -1, 12, 4, kPoseCrouch, 0, 0, kCrouchLoop, 0,
       {{kStalk, kStalkLoop}, {kHowl, kHowlOnce}, {kRun, kRunLoop}, {kBite, kBiteOnce}, {kStand, kStandLoop}}, {}},
      {8, kBite, -1, 12, 4, kPoseBite, 0, 0, kCrouchLoop, 0, {}, {}},
      Spare(9), Spare(10), Spare(11), Spare(12), Spare(13), Spare(14), Spare(15), Spare(16), Spare(17),
      Spare(18), Spare(19),
      {20, kDeath, -1, 20, 5, kPoseDieLeft, 0, 0, 20, 19, {}, kDies},
      {21, kDeath, -1, 20, 5, kPoseDieRight, 0, 0, 21, 19, {}, kDies},
      {22, kDeath, -1, 20, 5, kPoseDieFlat, 0, 0, 22, 19, {}, kDies},
  };
}

// Builds key `key` of `keys` for pose `kind`. t runs from 0 to 1 across the keys, s is one full
// sine cycle, so looping poses end where they began, and arc is a half-sine rising from 0 to 1 and
// back. With keys 5 and key 2, t is 0.5, s is 0 and arc is 1, so the leap is at its height with
// the body offset at -550.
Pose WolfPose(int16_t kind, int key, int keys) {
  constexpr double kPi = 3.14159265358979323846;
  // With a single key, t stays 0 and nothing is divided by zero.
  const double t = keys > 1 ? double(key) / (keys - 1) : 0;
  const double s = std::sin(2 * kPi * t), arc = std::sin(kPi * t);
  Pose p;
  p.offset[1] = kBodyY;
  p.angles.assign(15, {0, 0, 0});
  // Angles are rounded to the nearest whole unit; x sets an angle's first component and z its
  // third.
  auto x = [&](int mesh, double a) { p.angles[mesh][0] = static_cast<int16_t>(std::lround(a)); };
  auto z = [&](int mesh, double a) { p.angles[mesh][2] = static_cast<int16_t>(std::lround(a)); };
  // Legs: front left, front right, rear left, rear right; upper swing, lower bend.
  auto legs = [&](double fl, double fr, double rl, double rr, double bend) {
    const double swing[4] = {fl, fr, rl, rr};
    // Each upper leg swings by its own amount and each lower leg bends back by the shared -bend.
    for (int l = 0; l < 4; ++l) x(kLegs + 2 * l, swing[l]), x(kLegs + 2 * l + 1, -bend);
  };
  switch (kind) {
    case kPoseStand: x(kTail, -2000 + 600 * s); break;
    case kPoseWalk: legs(3000 * s, -3000 * s, -3000 * s, 3000 * s, 1500), x(kTail, -1500); break;
    case kPoseRun: legs(7000 * s, 6000 * s, -7000 * s, -6000 * s, 3000), x(kTail, 1500), p.offset[1] = kBodyY - 20; break;
    // Legs folded under the body, which drops to -110, with the neck raised and a slow tail sway.
    case kPoseLie: legs(14000, 14000, -14000, -14000, -12000), p.offset[1] = -110, x(kNeck, 2500), x(kTail, 600 * s); break;
    case kPoseLeap: legs(9000 * arc, 9000 * arc, -9000 * arc, -9000 * arc, 0), x(kBody, -2000 * arc),
        p.offset[1] = static_cast<int16_t>(kBodyY - 250 * arc); break;
    case kPoseHowl: x(kNeck, -6000 * arc), x(kHead, -3000 * arc); break;
    case kPoseCrouch: legs(2000, 2000, 4000, 4000, 5000), p.offset[1] = kBodyY + 60, x(kNeck, 1500 + 500 * s); break;
    case kPoseBite: x(kNeck, 4000 * arc), x(kHead, 2000 * arc), p.offset[2] = static_cast<int16_t>(80 * arc); break;
    case kPoseDieLeft:
    case kPoseDieRight:
    case kPoseDieFlat: {
      // f reaches 1 halfway through the clip and the second half holds the fallen pose; with 20
      // keys, key 5 gives t ≈ 0.263 and f ≈ 0.526.
      const double f = std::fmin(1, 2 * t);
      if (kind == kPoseDieFlat) {
        legs(12000 * f, 12000 * f, -12000 * f, -12000 * f, -8000 * f);
      } else {
        // The left and right deaths roll the body by ±16384 on its third axis, in opposite
        // directions.
        z(kBody, (kind == kPoseDieLeft ? 16384 : -16384) * f);
        legs(3000 * f, -2000 * f, 2000 * f, -3000 * f, 2000 * f);
      }
      p.offset[1] = static_cast<int16_t>(kBodyY + (kind == kPoseDieFlat ? 190 : 220) * f);
      break;
    }
    default: break;
  }
  return p;
}

}  // namespace

bool AddWolfModel(LevelDesc& level, std::string& error) {
  const uint8_t fur = RampColour(kRampGrey, 7), dark = RampColour(kRampGrey, 4), pale = RampColour(kRampGrey, 11),
                eye = RampColour(kRampGold, 14);
  // One upper and one lower leg shape, used by all four legs; the lower one ends in a paw box
  // across rows 122..140 that reaches forward to z 30.
  const MeshShape upperLeg = {PartBox(-18, 0, -22, 18, 140, 22, fur)};
  const MeshShape lowerLeg = {PartBox(-14, 0, -16, 14, 140, 16, dark), PartBox(-16, 122, -10, 16, 140, 30, dark)};
  ModelPlan m;
  m.type = 7;
  m.meshes = {
      {PartBox(-75, -70, -260, 75, 70, 100, fur)},                                     // body
      {PartBox(-15, -15, -180, 15, 15, 0, fur)},                                       // tail
      {PartBox(-12, -12, -120, 12, 12, 0, pale)},                                      // tail tip
      {PartBox(-85, -85, 0, 85, 75, 150, fur), PartBox(-60, 20, 20, 60, 80, 140, pale)},  // chest
      {PartBox(-40, -45, 0, 40, 40, 90, fur)},                                         // neck
      {PartBox(-35, -40, 0, 35, 35, 50, fur)},                                         // neck, upper
      {PartBox(-50, -55, 0, 50, 35, 110, fur), PartBox(-25, -20, 110, 25, 25, 190, dark),
       PartBox(-45, -95, 20, -20, -55, 50, dark), PartBox(20, -95, 20, 45, -55, 50, dark),
       PartBox(-38, -40, 100, -24, -28, 112, eye), PartBox(24, -40, 100, 38, -28, 112, eye)},  // head
      upperLeg, lowerLeg, upperLeg, lowerLeg, upperLeg, lowerLeg, upperLeg, lowerLeg,
  };
  // One bone for each mesh after the body, in mesh order. The pops and pushes bring the chest and
  // each leg back to the body rather than the mesh before them. The last leg only pops, so the
  // pushes and pops balance.
  m.bones = {
      {kBonePush, {0, -30, -260}},                // tail from the body's rear
      {0, {0, 0, -180}},                          // tail tip
      {kBonePop | kBonePush, {0, 0, 100}},        // chest ahead of the body
      {0, {0, -40, 150}},                         // neck
      {0, {0, 0, 90}},                            // upper neck
      {0, {0, -10, 50}},                          // head
      {kBonePop | kBonePush, {-55, 20, 200}},     // front left leg
      {0, {0, 140, 0}},
      {kBonePop | kBonePush, {55, 20, 200}},      // front right leg
      {0, {0, 140, 0}},
      {kBonePop | kBonePush, {-55, 20, -200}},    // rear left leg
      {0, {0, 140, 0}},
      {kBonePop, {55, 20, -200}},                 // rear right leg
      {0, {0, 140, 0}},
  };
  // Fills the plan's animations from the rows, asking WolfPose for every key; it must run before
  // AddModel, and on failure `error` is left to it.
  if (!AddAnimTable(WolfRows(), WolfPose, m, error)) return false;
  // A negative result means the plan does not fit the model builder.
  if (AddModel(level, m) < 0) {
    error = "the wolf does not fit the model builder";
    return false;
  }
  return true;
}

}  // namespace skel::content
