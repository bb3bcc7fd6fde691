// The bat (type 9): small, furred dark, with dark violet wings of two parts
// each. The head is mesh 4, its fangs the bite point; a short neck (3) sets
// it forward, the feet (7) trail behind in flight. It rests with folded
// wings, takes off, flies and bites on quick short beats while it clings;
// shot in the air it tumbles down (falling), then lies on its back, and that
// last animation lets the creature code release it.
#include "content/creature_models.h"
#include "content/flying.h"
#include "content/four_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// Its squeak as it takes off and its bite, from the game's sound set.
constexpr int16_t kBatCall = 56;
constexpr int16_t kBatBite = 57;

std::vector<AnimRow> BatRows() {
  enum : int16_t { kStart = 1, kFly = 2, kAttack = 3, kFall = 4, kDeath = 5 };
  enum : int16_t { kRestLoop, kTakeOff, kFlyLoop, kBiteLoop, kFallLoop, kDie };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  const ChangeRow toFall{kFall, kFallLoop}, toDeath{kDeath, kDie};
  return {
      {kRestLoop, kStart, -1, 16, 4, kWingRest, 0, 0, kRestLoop, 0, {{kFly, kTakeOff}, toDeath}, {}},
      {kTakeOff, kFly, -1, 12, 3, kWingTakeOff, 4, 24, kFlyLoop, 0, {toFall, toDeath}, {SoundCommand(0, kBatCall)}},
      {kFlyLoop, kFly, -1, 8, 2, kWingBeat, 24, 24, kFlyLoop, 0, {{kAttack, kBiteLoop}, toFall, toDeath}, {}},
      {kBiteLoop, kAttack, -1, 8, 2, kWingStrike, 20, 20, kBiteLoop, 0, {{kFly, kFlyLoop}, toFall, toDeath},
       {SoundCommand(4, kBatBite)}},
      {kFallLoop, kFall, -1, 8, 2, kWingFall, 0, 0, kFallLoop, 0, {toDeath}, {}},
      {kDie, kDeath, -1, 12, 3, kWingDead, 0, 0, kDie, 11, {}, kDies},
  };
}

// A wing part along x (outward is -x for the left wing): a thin membrane
// from its root chord to its outer chord, the chords' middles set back.
RigPart WingPart(int side, int8_t parent, int8_t segment, int32_t jx, int length, int root, int outer, int sweep,
                 Skin skin) {
  const auto len = static_cast<int16_t>(length);
  const int16_t from = side < 0 ? static_cast<int16_t>(-len) : 0, to = side < 0 ? 0 : len;
  const int16_t r = static_cast<int16_t>(root), o = static_cast<int16_t>(outer), s = static_cast<int16_t>(-sweep);
  ShapePiece p = side < 0 ? Piece(0, from, to, {0, s}, {3, o}, {0, 0}, {4, r}, skin)
                          : Piece(0, from, to, {0, 0}, {4, r}, {0, s}, {3, o}, skin);
  return {Role::kWing, parent, static_cast<int8_t>(side < 0 ? 0 : 1), segment, {jx, 0, 0}, {p}};
}

}  // namespace

bool AddBatModel(LevelDesc& level, const CoatTextures&, std::string& error) {
  const HideTextures hides = AddFlyingPage(level);
  const Skin fur = Textured(hides[Hide::kBatFur]), wing = Textured(hides[Hide::kBatWing]);
  const uint8_t eye = RampColour(kRampRed, 12), fang = RampColour(kRampSand, 15);
  const Skin ear = Painted(RampColour(kRampDusk, 4));
  RigPlan plan;
  plan.type = 9;
  plan.height = 70;
  RigPart leftInner = WingPart(-1, 0, 0, -30, 150, 60, 75, 25, wing);
  leftInner.joint[1] = -12;
  RigPart rightInner = WingPart(1, 0, 0, 30, 150, 60, 75, 25, wing);
  rightInner.joint[1] = -12;
  plan.parts = {
      {Role::kBody, -1, 0, 0, {}, {AlongZ(-80, -10, 0, -4, 26, 26, 36, 34, fur, fur), AlongZ(-10, 50, -4, -8, 36, 34, 30, 30, fur, fur)}},
      leftInner,
      WingPart(-1, 1, 1, -150, 190, 75, 8, 70, wing),
      {Role::kNeck, 0, 0, 0, {0, -8, 50}, {AlongZ(0, 22, 0, -2, 26, 26, 24, 24, fur, fur)}},
      {Role::kHead, 3, 0, 0, {0, -2, 22},
       {AlongZ(0, 40, 0, 2, 26, 24, 22, 20, fur, fur), AlongZ(40, 62, 2, 8, 18, 14, 8, 8, fur, fur),
        Piece(1, -70, -16, {-18, 8}, {2, 4}, {-14, 12}, {9, 12}, ear), Piece(1, -70, -16, {18, 8}, {2, 4}, {14, 12}, {9, 12}, ear),
        Dot(-12, -10, 42, 5, 4, 3, eye), Dot(12, -10, 42, 5, 4, 3, eye), Dot(-6, 14, 50, 2, 6, 2, fang),
        Dot(6, 14, 50, 2, 6, 2, fang)}},
      rightInner,
      WingPart(1, 5, 1, 150, 190, 75, 8, 70, wing),
      {Role::kLeg, 0, 2, 0, {0, 10, -70}, {AlongY(0, 40, 0, -10, 12, 8, 6, 6, fur), Dot(-10, 44, -12, 5, 3, 8, fang),
                                           Dot(10, 44, -12, 5, 3, 8, fang)}},
  };
  plan.clips = WingClips({.beat = 11000, .hover = 25, .flightDrop = 260});  // it hangs at her head, not over it
  plan.anims = BatRows();
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
