// The winged mutant (type 20), and the record the wingless mutants (21, 22)
// load it through: a pale, tall figure with amber growths on its shoulders
// and back and membrane wings. Mesh order as the creature code reads it: the
// torso (1) turns to aim, the head (3) turns on its neck; the left arm ends in
// a claw hand (6), the right in a hand (9) grown into an amber bomb launcher
// with its claws (10) beside; the shard gun is the amber outcrop down the
// right of its chest (14); the wings are meshes 15-20, which the wingless
// copies hide, and the legs follow. It dies by blowing apart, so it has no
// death animation.
#include "content/creature_models.h"
#include "content/flying.h"
#include "content/four_legged.h"
#include "items/objects.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr int kHipHeight = 490;

std::vector<AnimRow> MutantRows() {
  enum : int16_t { kStop = 1, kWalk = 2, kRun = 3, kClaw = 4, kLook = 6, kRunClaw = 7, kSlash = 8, kAimShard = 9,
                   kAimBomb = 10, kFire = 11, kRecover = 12, kFly = 13 };
  enum : int16_t { kStopLoop, kWalkLoop, kRunLoop, kClawOnce, kLookLoop, kRunClawOnce, kSlashOnce, kAimShardHold,
                   kAimBombHold, kFireOnce, kRecoverOnce, kLower, kTakeOff, kFlyLoop, kLand };
  const ChangeRow toStop{kStop, kStopLoop};
  return {
      {kStopLoop, kStop, -1, 24, 4, kWalkerStand, 0, 0, kStopLoop, 0,
       {{kWalk, kWalkLoop}, {kRun, kRunLoop}, {kClaw, kClawOnce}, {kLook, kLookLoop}, {kSlash, kSlashOnce},
        {kAimShard, kAimShardHold}, {kAimBomb, kAimBombHold}, {kFly, kTakeOff}}, {}},
      {kWalkLoop, kWalk, -1, 32, 4, kWalkerWalk, 18, 18, kWalkLoop, 0, {toStop, {kLook, kLookLoop}}, {}},
      {kRunLoop, kRun, -1, 16, 2, kWalkerRun, 56, 56, kRunLoop, 0, {toStop, {kRunClaw, kRunClawOnce}}, {}},
      {kClawOnce, kClaw, -1, 20, 4, kWalkerClaw, 30, 0, kStopLoop, 0, {}, {}},
      {kLookLoop, kLook, -1, 32, 4, kWalkerLook, 0, 0, kLookLoop, 0, {toStop, {kWalk, kWalkLoop}}, {}},
      {kRunClawOnce, kRunClaw, -1, 16, 2, kWalkerRunClaw, 50, 30, kRunLoop, 0, {}, {}},
      {kSlashOnce, kSlash, -1, 20, 4, kWalkerSlash, 20, 0, kStopLoop, 0, {}, {}},
      {kAimShardHold, kAimShard, -1, 12, 3, kWalkerAim, 0, 0, kAimShardHold, 10, {{kFire, kFireOnce}, {kStop, kLower}}, {}},
      {kAimBombHold, kAimBomb, -1, 12, 3, kWalkerAim, 0, 0, kAimBombHold, 10, {{kFire, kFireOnce}, {kStop, kLower}}, {}},
      {kFireOnce, kFire, -1, 12, 3, kWalkerFire, 0, 0, kRecoverOnce, 0, {}, {}},
      {kRecoverOnce, kRecover, -1, 8, 4, kWalkerRecover, 0, 0, kStopLoop, 0, {}, {}},
      {kLower, kStop, -1, 8, 4, kWalkerRecover, 0, 0, kStopLoop, 0, {}, {}},
      {kTakeOff, kFly, -1, 12, 3, kWingTakeOff, 0, 30, kFlyLoop, 0, {}, {}},
      {kFlyLoop, kFly, -1, 16, 4, kWingBeat, 40, 40, kFlyLoop, 0, {{kStop, kLand}}, {}},
      {kLand, kStop, -1, 12, 3, kWingLand, 20, 0, kStopLoop, 0, {}, {}},
  };
}

// A wing part of the mutant: a membrane along x between two chords.
RigPart Membrane(int side, int8_t parent, int8_t segment, int32_t jx, int32_t jy, int32_t jz, int length, int root,
                 int outer, int sweep, Skin skin) {
  const auto len = static_cast<int16_t>(length);
  const int16_t r = static_cast<int16_t>(root), o = static_cast<int16_t>(outer), s = static_cast<int16_t>(-sweep);
  ShapePiece p = side < 0 ? Piece(0, static_cast<int16_t>(-len), 0, {0, s}, {4, o}, {0, 0}, {6, r}, skin)
                          : Piece(0, 0, len, {0, 0}, {6, r}, {0, s}, {4, o}, skin);
  return {Role::kWing, parent, static_cast<int8_t>(side < 0 ? 0 : 1), segment, {jx, jy, jz}, {p}};
}

}  // namespace

bool AddWingedMutantModel(LevelDesc& level, const CoatTextures&, std::string& error) {
  const HideTextures hides = AddFlyingPage(level);
  const Skin skin = Textured(hides[Hide::kMutantSkin]), wing = Textured(hides[Hide::kMutantWing]);
  const Skin amber = Textured(hides[Hide::kAmberGrowth]);
  const Skin claw = Painted(RampColour(kRampStone, 3)), mouth = Painted(RampColour(kRampRed, 3));
  const uint8_t eye = RampColour(kRampGold, 15);
  auto limb = [&](Role role, int8_t parent, int8_t l, int8_t segment, int32_t jx, int32_t jy, ShapeMesh shape) {
    return RigPart{role, parent, l, segment, {jx, jy, 0}, std::move(shape)};
  };
  // A crystal: a four-sided spike from its base toward (dx, dy, dz).
  auto crystal = [&](int x, int y, int z, int length, int width) {
    return Piece(1, static_cast<int16_t>(y - length), static_cast<int16_t>(y), {static_cast<int16_t>(x), static_cast<int16_t>(z)},
                 {3, 3}, {static_cast<int16_t>(x), static_cast<int16_t>(z)},
                 {static_cast<int16_t>(width), static_cast<int16_t>(width)}, amber);
  };
  RigPlan plan;
  plan.type = WingedMutant;
  plan.height = kHipHeight;
  plan.parts = {
      {Role::kBody, -1, 0, 0, {}, {AlongY(-60, 50, 0, 0, 110, 70, 95, 60, skin)}},
      {Role::kBody, 0, 0, 0, {0, -60, 0}, {AlongY(-430, -250, 10, 0, 175, 95, 130, 80, skin), AlongY(-250, 0, 0, 0, 130, 80, 100, 68, skin)}},
      {Role::kNeck, 1, 0, 0, {0, -430, 20}, {AlongY(-90, 0, 10, 0, 42, 40, 52, 48, skin)}},
      {Role::kHead, 2, 0, 0, {0, -90, 10},
       {AlongY(-190, -60, 0, 10, 62, 70, 70, 78, skin), AlongY(-60, 0, 20, 40, 60, 62, 40, 40, skin),
        Dot(-28, -120, 76, 12, 7, 6, eye), Dot(28, -120, 76, 12, 7, 6, eye),
        Piece(2, 50, 82, {0, -28}, {34, 6}, {0, -28}, {26, 4}, mouth), crystal(-40, -180, -10, 70, 18),
        crystal(36, -185, -20, 90, 20)}},
      limb(Role::kLeg, 1, 0, 0, -180, -400, {AlongY(0, 240, 0, 0, 50, 50, 38, 40, skin), crystal(-10, 10, -10, 110, 34)}),
      limb(Role::kLeg, 4, 0, 1, 0, 240, {AlongY(0, 220, 0, 0, 38, 40, 30, 32, skin)}),
      limb(Role::kLeg, 5, 0, 2, 0, 220, {AlongY(0, 70, 0, 0, 34, 30, 40, 24, skin), AlongY(70, 150, -12, 0, 8, 6, 2, 2, claw),
                                         AlongY(70, 160, 12, 20, 8, 6, 2, 2, claw), AlongY(70, 150, 36, 0, 8, 6, 2, 2, claw)}),
      limb(Role::kLeg, 1, 1, 0, 180, -400, {AlongY(0, 240, 0, 0, 50, 50, 38, 40, skin)}),
      limb(Role::kLeg, 7, 1, 1, 0, 240, {AlongY(0, 220, 0, 0, 38, 40, 34, 36, skin)}),
      limb(Role::kLeg, 8, 1, 2, 0, 220, {AlongY(0, 60, 0, 0, 36, 32, 40, 30, skin), AlongY(40, 280, -35, -35, 26, 26, 12, 12, amber)}),
      {Role::kBody, 9, 0, 0, {0, 50, 0}, {AlongY(0, 100, -27, -20, 8, 6, 2, 2, claw), AlongY(0, 90, 0, 20, 8, 6, 2, 2, claw)}},
      {Role::kBody, 1, 0, 0, {-130, -420, -30}, {crystal(0, 0, 0, 140, 40), crystal(40, 10, -30, 90, 26)}},
      {Role::kBody, 1, 0, 0, {0, -330, -80}, {crystal(-30, 0, 0, 120, 34), crystal(30, 20, -10, 150, 30), crystal(0, 120, -10, 80, 24)}},
      {Role::kBody, 1, 0, 0, {0, -140, -70}, {crystal(-25, 0, 0, 80, 24), crystal(25, 10, 0, 70, 22)}},
      {Role::kBody, 1, 0, 0, {90, -420, 40}, {AlongY(0, 220, 0, 20, 38, 30, 16, 16, amber), crystal(-30, 40, 30, 60, 20)}},
  };
  // The wings from the shoulder blades: three parts each, the outer two swept.
  for (int side : {-1, 1}) {
    const auto first = static_cast<int8_t>(plan.parts.size());
    plan.parts.push_back(Membrane(side, 1, 0, side * 90, -380, -90, 260, 110, 150, 40, wing));
    plan.parts.push_back(Membrane(side, first, 1, side * 260, 0, -20, 300, 150, 120, 120, wing));
    plan.parts.push_back(Membrane(side, static_cast<int8_t>(first + 1), 2, side * 300, 0, -120, 260, 120, 10, 160, wing));
  }
  for (int leg : {2, 3}) {
    const int side = leg == 2 ? -1 : 1;
    const auto first = static_cast<int8_t>(plan.parts.size());
    plan.parts.push_back(limb(Role::kLeg, 0, static_cast<int8_t>(leg), 0, side * 70, 30,
                              {AlongY(0, 220, 0, 0, 60, 64, 44, 46, skin)}));
    plan.parts.push_back(limb(Role::kLeg, first, static_cast<int8_t>(leg), 1, 0, 220, {AlongY(0, 210, 0, -6, 42, 44, 30, 32, skin)}));
    plan.parts.push_back(limb(Role::kLeg, static_cast<int8_t>(first + 1), static_cast<int8_t>(leg), 2, 0, 210,
                              {AlongZ(-40, 130, 10, 24, 34, 20, 30, 8, skin, skin), AlongY(20, 40, 130, 150, 6, 4, 2, 2, claw)}));
  }
  plan.clips = WingClips({.beat = 8000, .legLength = kHipHeight, .stride = 5000, .hover = 60, .foldFlap = -13000, .foldTip = -2000,
                          .foldSweep = 15000});  // folded down its back like a cloak
  plan.anims = MutantRows();
  if (!AddRigModel(level, plan, error)) return false;
  // The wingless mutants load through records of their own that name the
  // winged mutant's meshes and animations; the game hides their wings.
  const ModelDesc winged = level.models.back();
  for (int copy : {ShootingMutant, WalkingMutant}) {
    ModelDesc record = winged;
    record.type = copy;
    level.models.push_back(record);
  }
  return true;
}

}  // namespace skel::content
