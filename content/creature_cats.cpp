// The big cats (lion 12, lioness 13, panther 14): one body of 22 meshes in
// three coats (sand with a dark mane, spotted ochre, dusk grey). The neck
// (19) and head (20) turn, the jaw (21) carries the bite point. The lion and
// lioness also walk and roar; the panther only stops, runs, pounces and
// bites, so its deaths come at +4 and +5 instead of +7 and +8.
#include "content/creature_models.h"
#include "content/creature_voices.h"
#include "content/four_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// These states are shared by both row lists; the panther's list has no rows for kWalk or kRoar.
enum CatState : int16_t { kStop = 1, kWalk = 2, kRun = 3, kPounce = 4, kDeath = 5, kRoar = 6, kBite = 7 };

// Nine rows, enumerated in list order. Running stops through kHalt, which lasts 8 frames and slows
// from 20 to 0, instead of going straight to kStopLoop. A run can also turn into a pounce, which
// slows from 60 to 10 and ends standing. Walk, roar and bite are entered only from standing. The
// two death rows differ only in clip; each loops on itself with 23 beside its 24 frames and the
// deactivate command.
std::vector<AnimRow> LionRows() {
  enum : int16_t { kStopLoop, kWalkLoop, kRunLoop, kPounceOnce, kRoarOnce, kBiteOnce, kHalt, kDieLeft, kDieRight };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  return {
      {kStopLoop, kStop, -1, 24, 4, kClipStand, 0, 0, kStopLoop, 0,
       {{kWalk, kWalkLoop}, {kRun, kRunLoop}, {kRoar, kRoarOnce}, {kBite, kBiteOnce}}, {}},
      {kWalkLoop, kWalk, -1, 28, 4, kClipWalk, 14, 14, kWalkLoop, 0, {{kStop, kStopLoop}}, {}},
      {kRunLoop, kRun, -1, 16, 2, kClipRun, 70, 70, kRunLoop, 0, {{kStop, kHalt}, {kPounce, kPounceOnce}}, {}},
      {kPounceOnce, kPounce, -1, 20, 4, kClipPounce, 60, 10, kStopLoop, 0, {}, {}},
      {kRoarOnce, kRoar, -1, 32, 4, kClipRoar, 0, 0, kStopLoop, 0, {}, {}},
      {kBiteOnce, kBite, -1, 16, 4, kClipBite, 0, 0, kStopLoop, 0, {}, {}},
      {kHalt, kStop, -1, 8, 4, kClipHalt, 20, 0, kStopLoop, 0, {}, {}},
      {kDieLeft, kDeath, -1, 24, 4, kClipDieLeft, 0, 0, kDieLeft, 23, {}, kDies},
      {kDieRight, kDeath, -1, 24, 4, kClipDieRight, 0, 0, kDieRight, 23, {}, kDies},
  };
}

// Six rows with no walk, roar or halt. The death rows therefore fall at 4 and 5 against the lion's
// 7 and 8, and a running panther stops straight into kStopLoop.
std::vector<AnimRow> PantherRows() {
  enum : int16_t { kStopLoop, kRunLoop, kPounceOnce, kBiteOnce, kDieLeft, kDieRight };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  return {
      {kStopLoop, kStop, -1, 24, 4, kClipStand, 0, 0, kStopLoop, 0, {{kRun, kRunLoop}, {kBite, kBiteOnce}}, {}},
      {kRunLoop, kRun, -1, 16, 2, kClipRun, 70, 70, kRunLoop, 0, {{kStop, kStopLoop}, {kPounce, kPounceOnce}}, {}},
      {kPounceOnce, kPounce, -1, 20, 4, kClipPounce, 60, 10, kStopLoop, 0, {}, {}},
      {kBiteOnce, kBite, -1, 16, 4, kClipBite, 0, 0, kStopLoop, 0, {}, {}},
      {kDieLeft, kDeath, -1, 24, 4, kClipDieLeft, 0, 0, kDieLeft, 23, {}, kDies},
      {kDieRight, kDeath, -1, 24, 4, kClipDieRight, 0, 0, kDieRight, 23, {}, kDies},
  };
}

// What tells the three cats apart: type number, coat, whether the mane skin is used, size in
// percent, and which row list and colouring to take.
struct CatLook {
  int type;
  Coat coat;
  bool mane;
  int scale;  // percent of the lion's size
  bool panther;
};

// Scales v by a percentage with integer arithmetic that truncates toward zero: Sc(-380, 92) is
// -34960 / 100 = -349.
int Sc(int v, int scale) { return v * scale / 100; }

// Sizes pass through s, so the lioness (92) and the panther (85) are shrunk copies of the lion;
// stride and gallop in the build stay unscaled. The fixed parents 19 and 20 below depend on the
// push order: body 0, three parts per leg 1–12, tail 13–17, second body piece 18, neck 19, head 20
// and jaw 21.
bool AddCat(LevelDesc& level, const CoatTextures& coats, const CatLook& look, std::string& error) {
  const int k = look.scale;
  auto s = [&](int v) { return Sc(v, k); };
  const Skin fur = Textured(coats[look.coat]);
  // Without a mane, the mane skin falls back to the coat, so pieces coloured with it simply show
  // the coat on the lioness and the panther.
  const Skin mane = look.mane ? Textured(coats[Coat::kMane]) : fur;
  // The panther is one colour underneath; the other two cats get a pale belly.
  const Skin belly = look.panther ? fur : Textured(coats[Coat::kPaleHide]);
  const uint8_t eye = RampColour(kRampGold, 14), nose = RampColour(look.panther ? kRampGrey : kRampRed, 3);
  const Build build{.legLength = s(370), .hipBack = s(300), .halfWidth = s(95), .stride = 3000, .gallop = 7500, .tailCarriage = -5000};
  RigPlan plan;
  plan.type = look.type;
  // For the panther this is 390 * 85 / 100 = 331.
  plan.height = static_cast<int16_t>(s(390));
  plan.parts.push_back({Role::kBody, -1, 0, 0, {}, {AlongZ(s(-380), s(-60), s(-5), 0, s(72), s(80), s(88), s(95), fur, belly),
                                                    AlongZ(s(-60), s(260), 0, s(10), s(88), s(95), s(80), s(105), fur, belly)}});
  // The front pair sits at z +200 and the hind pair at −300, mirrored in x.
  const int32_t legAt[4][3] = {{s(-62), s(30), s(200)}, {s(62), s(30), s(200)}, {s(-62), s(30), s(-300)}, {s(62), s(30), s(-300)}};
  for (int l = 0; l < kLegs; ++l) {
    const bool front = l < 2;
    const auto leg = static_cast<int8_t>(l);
    plan.parts.push_back({Role::kLeg, 0, leg, 0, {legAt[l][0], legAt[l][1], legAt[l][2]},
                          {AlongY(0, s(190), front ? 0 : s(20), 0, s(32), front ? s(42) : s(62), s(24), s(26), fur)}});
    // The lower leg hangs s(190) below the thigh and the foot s(150) below that, matching each
    // piece's length.
    const auto upper = static_cast<int8_t>(plan.parts.size() - 1);
    plan.parts.push_back({Role::kLeg, upper, leg, 1, {0, s(190), 0}, {AlongY(0, s(150), 0, 0, s(22), s(24), s(18), s(20), fur)}});
    plan.parts.push_back({Role::kLeg, static_cast<int8_t>(upper + 1), leg, 2, {0, s(150), 0},
                          {AlongZ(s(-25), s(55), s(15), s(20), s(28), s(15), s(24), s(10), fur, fur)}});
  }
  // Five tail segments are chained end to end. The first hangs from the body's rear at z s(-380).
  // Each later one hangs from the previous part, whose index is size − 1 before the push, at
  // s(-130), which is one segment's length.
  const int tails = 5;
  for (int t = 0; t < tails; ++t) {
    const auto parent = static_cast<int8_t>(t == 0 ? 0 : plan.parts.size() - 1);
    // Only the lion's last segment takes the mane skin and gets s(10) more in its last two sizes,
    // a tuft: at full scale 16 − 8 + 10 = 18 against 8 without.
    const Skin tip = (t == tails - 1 && look.mane) ? mane : fur;
    plan.parts.push_back({Role::kTail, parent, 0, static_cast<int8_t>(t),
                          {0, t == 0 ? s(-60) : 0, t == 0 ? s(-380) : s(-130)},
                          {AlongZ(0, s(-130), 0, 0, s(18 - t * 2), s(18 - t * 2), s(16 - t * 2) + (t == tails - 1 && look.mane ? s(10) : 0),
                                  s(16 - t * 2) + (t == tails - 1 && look.mane ? s(10) : 0), tip, tip)}});
  }
  // Second body piece at the shoulders. It is larger with a mane (110 to 135 against 84 to 96),
  // and then it is mane-coloured underneath as well.
  plan.parts.push_back({Role::kBody, 0, 0, 0, {0, s(-30), s(200)},
                        {AlongZ(s(-100), s(120), 0, s(-10), s(look.mane ? 110 : 84), s(look.mane ? 120 : 96),
                                s(look.mane ? 130 : 80), s(look.mane ? 135 : 96), mane, look.mane ? mane : belly)}});
  plan.parts.push_back({Role::kNeck, 0, 0, 0, {0, s(-60), s(250)}, {AlongZ(0, s(150), 0, s(-30), s(55), s(65), s(50), s(58), look.mane ? mane : fur, fur)}});
  // The head shape is skull, muzzle, nose, two eyes and two ear pieces at x ∓s(40) spanning y
  // s(-95) to s(-45).
  ShapeMesh head = {AlongZ(s(-30), s(110), 0, 0, s(62), s(58), s(58), s(50), fur, fur),
                    AlongZ(s(110), s(175), s(10), s(18), s(44), s(36), s(32), s(26), fur, fur),
                    Dot(0, s(2), s(177), s(14), s(10), s(4), nose), Dot(s(-34), s(-24), s(100), s(9), s(7), s(6), eye),
                    Dot(s(34), s(-24), s(100), s(9), s(7), s(6), eye),
                    Piece(1, static_cast<int16_t>(s(-95)), static_cast<int16_t>(s(-45)), {static_cast<int16_t>(s(-40)), 0},
                          {static_cast<int16_t>(s(6)), static_cast<int16_t>(s(5))}, {static_cast<int16_t>(s(-40)), 0},
                          {static_cast<int16_t>(s(18)), static_cast<int16_t>(s(10))}, fur),
                    Piece(1, static_cast<int16_t>(s(-95)), static_cast<int16_t>(s(-45)), {static_cast<int16_t>(s(40)), 0},
                          {static_cast<int16_t>(s(6)), static_cast<int16_t>(s(5))}, {static_cast<int16_t>(s(40)), 0},
                          {static_cast<int16_t>(s(18)), static_cast<int16_t>(s(10))}, fur)};
  // The lion adds a mane ring around the back of the head as a seventh piece.
  if (look.mane) head.push_back(AlongZ(s(-60), s(40), s(-10), 0, s(100), s(100), s(90), s(95), mane, mane));
  // The head is parented to 19, the neck, and so becomes index 20.
  plan.parts.push_back({Role::kHead, 19, 0, 0, {0, s(-40), s(140)}, head});
  // The jaw, index 21, hangs from the head at index 20.
  plan.parts.push_back({Role::kJaw, 20, 0, 0, {0, s(40), s(40)}, {AlongZ(0, s(135), 0, 0, s(40), s(14), s(24), s(10), fur, belly)}});
  plan.clips = QuadClips(build);
  // A cat bites with a lunge from where it stopped.
  plan.clips[kClipBite].keys[2].shift = static_cast<int16_t>(s(260));
  // The panther flag, not the type number, picks the row list.
  plan.anims = WithVoice(plan.type, look.panther ? PantherRows() : LionRows());
  return AddRigModel(level, plan, error);
}

}  // namespace

// Type 12 at full size, with the mane.
bool AddLionModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  return AddCat(level, coats, {12, Coat::kLionCoat, true, 100, false}, error);
}

// Type 13 at 92 percent, without a mane.
bool AddLionessModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  return AddCat(level, coats, {13, Coat::kLionessCoat, false, 92, false}, error);
}

// Type 14 at 85 percent, one colour underneath and using the short row list.
bool AddPantherModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  return AddCat(level, coats, {14, Coat::kPantherCoat, false, 85, true}, error);
}

}  // namespace skel::content
