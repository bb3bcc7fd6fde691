// The flying boss (type 33): the Ruins' amber made flesh, a winged figure of
// cracked amber with a crest and a tail. Its chest (3) turns on the hips to
// bank and aim; the right arm (4) ends in the crystal it fires bombs and
// shards from. It flies and drops bombs, lands to bombard, and once badly
// hurt drops to the floor and kneels, invulnerable, before it rises to hover
// and fire shards; killed, it falls on its back and the creature code lets
// it go.
#include "content/creature_models.h"
#include "content/flying.h"
#include "content/four_legged.h"
#include "items/objects.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// Serves both as the rig's height and as the leg length the wing clips pose with, so changing it
// moves both together.
constexpr int kHipHeight = 420;

std::vector<AnimRow> BossRows() {
  enum : int16_t { kStand = 1, kFly = 2, kHover = 3, kAim = 4, kRest = 5, kBombard = 6, kLand = 7, kShardAim = 8,
                   kDead = 9 };
  // Each value equals its row's position in the vector returned below, and each row's first field
  // repeats it, so the two orders are kept together.
  enum : int16_t { kStandLoop, kTakeOff, kFlyLoop, kTouchDown, kAimHold, kLower, kDrop, kRestLoop, kBombardOnce,
                   kShardAimLoop, kDie, kHoverLoop, kRise };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  // toDead is in every row except the death row; toRest is only in the grounded rows and in kDrop,
  // so from flight the way to rest is state kLand, which plays kDrop, and then kRest.
  const ChangeRow toDead{kDead, kDie}, toRest{kRest, kRestLoop};
  // Worked path: kStandLoop takes kFly to kTakeOff, which runs on into kFlyLoop; kLand picks
  // kDrop, which loops until kRest picks kRestLoop; kShardAim there picks kRise, which runs on
  // into kShardAimLoop, and that loop swaps with kHoverLoop.
  return {
      {kStandLoop, kStand, -1, 24, 4, kWalkerStand, 0, 0, kStandLoop, 0,
       {{kFly, kTakeOff}, {kAim, kAimHold}, toRest, toDead}, {}},
      {kTakeOff, kFly, -1, 12, 3, kWingTakeOff, 0, 30, kFlyLoop, 0, {{kLand, kDrop}, toDead}, {}},
      {kFlyLoop, kFly, -1, 16, 4, kWingBeat, 44, 44, kFlyLoop, 0, {{kStand, kTouchDown}, {kLand, kDrop}, toDead}, {}},
      {kTouchDown, kStand, -1, 12, 3, kWingLand, 20, 0, kStandLoop, 0, {toRest, toDead}, {}},
      {kAimHold, kAim, -1, 12, 3, kWalkerAim, 0, 0, kAimHold, 10,
       {{kStand, kLower}, {kBombard, kBombardOnce}, toRest, toDead}, {}},
      {kLower, kStand, -1, 8, 4, kWalkerRecover, 0, 0, kStandLoop, 0, {toRest, toDead}, {}},
      {kDrop, kLand, -1, 8, 2, kWingFall, 0, 0, kDrop, 0, {toRest, toDead}, {}},
      {kRestLoop, kRest, -1, 32, 8, kWalkerKneel, 0, 0, kRestLoop, 0, {{kShardAim, kRise}, toDead}, {}},
      {kBombardOnce, kBombard, -1, 18, 3, kWalkerFire, 60, 0, kAimHold, 10, {toRest, toDead}, {}},  // it lunges as it hurls
      {kShardAimLoop, kShardAim, -1, 16, 4, kWingGlide, 0, 0, kShardAimLoop, 0, {{kHover, kHoverLoop}, toDead}, {}},
      {kDie, kDead, -1, 24, 4, kWingDead, 0, 0, kDie, 23, {}, kDies},
      {kHoverLoop, kHover, -1, 16, 4, kWingBeat, 16, 16, kHoverLoop, 0, {{kShardAim, kShardAimLoop}, toDead}, {}},
      {kRise, kShardAim, -1, 12, 3, kWingTakeOff, 0, 0, kShardAimLoop, 0, {toDead}, {}},
  };
}

// Builds one wing segment as a single piece hung from parent at the joint (jx, jy, jz); side < 0
// gives the left wing.
RigPart Pinion(int side, int8_t parent, int8_t segment, int32_t jx, int32_t jy, int32_t jz, int length, int root,
               int outer, int sweep, Skin skin) {
  const auto len = static_cast<int16_t>(length);
  // sweep is negated, so the sweeps 50, 140 and 200 passed below end up as -50, -140 and -200.
  const int16_t r = static_cast<int16_t>(root), o = static_cast<int16_t>(outer), s = static_cast<int16_t>(-sweep);
  // The left piece spans -length..0 with its two end pairs swapped, the right spans 0..length, so
  // the two wings mirror each other.
  ShapePiece p = side < 0 ? Piece(0, static_cast<int16_t>(-len), 0, {0, s}, {5, o}, {0, 0}, {8, r}, skin)
                          : Piece(0, 0, len, {0, 0}, {8, r}, {0, s}, {5, o}, skin);
  return {Role::kWing, parent, static_cast<int8_t>(side < 0 ? 0 : 1), segment, {jx, jy, jz}, {p}};
}

}  // namespace

// Its skins come from the flying page added here rather than the coats passed in; the result and
// any error are those of AddRigModel.
bool AddFlyingBossModel(LevelDesc& level, const CoatTextures&, std::string& error) {
  const HideTextures hides = AddFlyingPage(level);
  const Skin flesh = Textured(hides[Hide::kAmberFlesh]), wing = Textured(hides[Hide::kAmberWing]);
  const Skin crystal = Textured(hides[Hide::kAmberGrowth]);
  const uint8_t eye = RampColour(kRampTorch, 15), dark = RampColour(kRampWood, 1);
  RigPlan plan;
  plan.type = FlyingBoss;
  plan.height = kHipHeight;
  // Both legs hang from part 0 at x = side * 80, so they sit 160 apart.
  auto leg = [&](int side) {
    return RigPart{Role::kLeg, 0, static_cast<int8_t>(side < 0 ? 2 : 3), 0, {side * 80, 20, 0},
                   {AlongY(0, 250, 0, 20, 60, 62, 40, 42, flesh), AlongY(250, 400, 20, 0, 40, 42, 22, 26, flesh),
                    AlongZ(-30, 110, 400, 410, 30, 14, 20, 6, flesh, flesh)}};
  };
  // Parents are positions in this list: hips 0, legs 1 and 2, chest 3, right arm 4, left arm 5,
  // head 6; reordering here shifts every parent index, including the wings that hang from 3.
  plan.parts = {
      {Role::kBody, -1, 0, 0, {}, {AlongY(-80, 40, 0, 0, 105, 70, 90, 62, flesh)}},
      leg(-1),
      leg(1),
      {Role::kBody, 0, 0, 0, {0, -80, 0}, {AlongY(-400, -220, 15, 0, 185, 100, 135, 85, flesh), AlongY(-220, 0, 0, 0, 135, 85, 100, 66, flesh)}},
      {Role::kLeg, 3, 1, 0, {190, -360, 0},
       {AlongY(0, 150, 0, 0, 44, 44, 36, 36, flesh), AlongY(150, 200, 0, 0, 36, 36, 40, 40, flesh),
        AlongY(200, 260, 7, 7, 26, 26, 6, 6, crystal)}},
      {Role::kLeg, 3, 0, 0, {-190, -360, 0}, {AlongY(0, 150, 0, 0, 44, 44, 36, 36, flesh), AlongY(150, 230, 0, 10, 36, 36, 30, 20, flesh)}},
      {Role::kHead, 3, 0, 0, {0, -400, 25},
       {AlongY(-60, 0, 0, 0, 40, 40, 50, 46, flesh), AlongY(-200, -60, 10, 30, 56, 62, 58, 64, flesh),
        AlongZ(60, 110, -130, -110, 30, 26, 12, 10, flesh, flesh), Dot(-26, -150, 88, 12, 6, 6, eye),
        Dot(26, -150, 88, 12, 6, 6, eye), Dot(0, -100, 92, 20, 4, 4, dark),
        AlongY(-330, -190, -40, 0, 6, 10, 30, 40, crystal)}},
  };
  // Each side chains three segments, the root on the chest and each next one on the previous, so
  // the left wing takes parts 7 to 9 and the right 10 to 12.
  for (int side : {-1, 1}) {
    // Read before the push, so it is the index the root segment is about to take.
    const auto first = static_cast<int8_t>(plan.parts.size());
    plan.parts.push_back(Pinion(side, 3, 0, side * 100, -370, -90, 300, 130, 170, 50, wing));
    plan.parts.push_back(Pinion(side, first, 1, side * 300, 0, -25, 340, 170, 140, 140, wing));
    plan.parts.push_back(Pinion(side, static_cast<int8_t>(first + 1), 2, side * 340, 0, -140, 300, 140, 12, 200, wing));
  }
  // A tail of two parts behind the hips.
  plan.parts.push_back({Role::kTail, 0, 0, 0, {0, 10, -60}, {AlongZ(0, -220, 0, 40, 44, 40, 30, 26, flesh, flesh)}});
  // The parent is read before this push, so it is the first tail part, index 13.
  plan.parts.push_back({Role::kTail, static_cast<int8_t>(plan.parts.size() - 1), 0, 1, {0, 40, -220},
                        {AlongZ(0, -200, 0, 30, 30, 26, 4, 6, flesh, flesh), AlongY(-60, 0, -190, -190, 4, 4, 20, 30, crystal)}});
  // legLength uses the same hip height as plan.height.
  plan.clips = WingClips({.beat = 7000, .legLength = kHipHeight, .stride = 4000, .hover = 60, .foldFlap = -10000, .foldTip = 6000,
                          .foldSweep = 12000});
  plan.anims = BossRows();
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
