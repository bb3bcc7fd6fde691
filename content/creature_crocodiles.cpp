// The crocodiles (10 on land, 11 in water): one long low body of 10 meshes
// with olive scales and a sand belly, four short splayed legs, a tail in
// three parts, the head (8) that turns and the lower jaw (9) with the bite
// point at its tip. The water form is the same model with its own
// animations: it swims with its tail and floats belly up when killed.
#include "content/creature_models.h"
#include "content/creature_voices.h"
#include "content/four_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

// Rows are pushed so that each row's number equals its position: 4 listed rows, 7 fillers for 4 to
// 10, then the death row at 11, 12 in all. Walk, run and snap each start from standing, and
// walking and running only lead back to it.
std::vector<AnimRow> CrocodileRows() {
  enum : int16_t { kStop = 1, kWalk = 2, kRun = 3, kAttack = 5, kDeath = 7 };
  enum : int16_t { kStopLoop, kWalkLoop, kRunLoop, kSnap, kDie = 11 };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  const std::vector<ChangeRow> stopChanges = {{kWalk, kWalkLoop}, {kRun, kRunLoop}, {kAttack, kSnap}};
  std::vector<AnimRow> rows = {
      {kStopLoop, kStop, -1, 24, 4, kClipStand, 0, 0, kStopLoop, 0, stopChanges, {}},
      {kWalkLoop, kWalk, -1, 32, 4, kClipWalk, 8, 8, kWalkLoop, 0, {{kStop, kStopLoop}}, {}},
      {kRunLoop, kRun, -1, 16, 2, kClipRun, 30, 30, kRunLoop, 0, {{kStop, kStopLoop}}, {}},
      {kSnap, kAttack, -1, 16, 4, kClipBite, 0, 0, kStopLoop, 0, {}, {}},
  };
  // Numbers the crocodile code never asks for: a two-frame stop (a change
  // offered on one frame alone would never be seen).
  for (int16_t n = 4; n < kDie; ++n) rows.push_back({n, kStop, -1, 2, 1, kClipStand, 0, 0, kStopLoop, 0, stopChanges, {}});
  // The death row has 20 frames with 19 beside them, loops on itself and carries the deactivate
  // command.
  rows.push_back({kDie, kDeath, -1, 20, 4, kClipDieRight, 0, 0, kDie, 19, {}, kDies});
  return rows;
}

// Water form: swim at 0, snap at 1, fillers at 2 and 3, and the floating death at 4. The fillers
// stay in the swim state and can still snap. The snap keeps a speed of 12 and returns to swimming.
std::vector<AnimRow> WaterCrocodileRows() {
  enum : int16_t { kSwim = 1, kAttack = 2, kDeath = 3 };
  enum : int16_t { kSwimLoop, kSnap, kDie = 4 };
  const std::vector<CommandRow> kDies = {DeactivateCommand()};
  std::vector<AnimRow> rows = {
      {kSwimLoop, kSwim, -1, 24, 4, kClipSwim, 24, 24, kSwimLoop, 0, {{kAttack, kSnap}}, {}},
      {kSnap, kAttack, -1, 16, 4, kClipSwimBite, 12, 12, kSwimLoop, 0, {}, {}},
  };
  // Each filler's number again equals its position, since exactly rows 0 and 1 precede it.
  for (int16_t n = 2; n < kDie; ++n) rows.push_back({n, kSwim, -1, 2, 1, kClipSwim, 0, 0, kSwimLoop, 0, {{kAttack, kSnap}}, {}});
  rows.push_back({kDie, kDeath, -1, 24, 4, kClipFloat, 0, 0, kDie, 23, {}, kDies});
  return rows;
}

// Both forms share this body; only the type and the row list differ. Parts are body 0, one part
// per leg 1–4, tail 5–7, head 8 and jaw 9, and the jaw's fixed parent 8 relies on this order.
bool AddCrocodile(LevelDesc& level, const CoatTextures& coats, int type, std::vector<AnimRow> rows, std::string& error) {
  const Skin scales = Textured(coats[Coat::kCrocScales]), belly = Textured(coats[Coat::kCrocBelly]);
  const uint8_t eye = RampColour(kRampGold, 12), tooth = RampColour(kRampSand, 15);
  const Build build{.legLength = 150, .hipBack = 300, .halfWidth = 110, .stride = 3500, .gallop = 6000};
  RigPlan plan;
  plan.type = type;
  plan.height = 160;
  // The middle body piece spans z −400 to 300, scaled on top and belly-coloured underneath. The
  // first piece covers the hips, and the third is a thin ridge at y −80 along the back.
  ShapePiece back = AlongZ(-400, 300, -10, -10, 120, 70, 130, 75, scales, belly);
  plan.parts.push_back({Role::kBody, -1, 0, 0, {}, {AlongZ(-420, -300, 0, -10, 95, 65, 120, 70, scales, belly), back,
                                                    AlongZ(-350, 250, -80, -80, 40, 14, 40, 14, scales, scales)}});
  const int32_t legAt[4][3] = {{-120, 20, 220}, {120, 20, 220}, {-120, 20, -300}, {120, 20, -300}};
  for (int l = 0; l < kLegs; ++l) {
    // Even legs sit at x −120 and odd ones at +120; side mirrors the splay to match.
    const int side = l % 2 == 0 ? -1 : 1;
    // The leg splays outward from x side*20 at its top to side*50 at y 140.
    ShapePiece leg = Piece(1, 0, 140, {static_cast<int16_t>(side * 20), 0}, {30, 34},
                           {static_cast<int16_t>(side * 50), 10}, {22, 24}, scales);
    ShapePiece foot = AlongZ(-20, 80, 132, 136, 38, 12, 34, 8, scales, belly);
    // Both foot centres are set to side*55, just outside the leg's lower end at side*50.
    foot.centre0[0] = foot.centre1[0] = static_cast<int16_t>(side * 55);
    plan.parts.push_back({Role::kLeg, 0, static_cast<int8_t>(l), 0, {legAt[l][0], legAt[l][1], legAt[l][2]}, {leg, foot}});
  }
  // Each tail part tapers from tailW[t] to tailW[t+1], its height two thirds of its width; part 0
  // goes from 95 by 63 to 70 by 46. Part 0 starts at the body's rear end, z −420, and each later
  // part starts at −tailLen[t−1], the end of the one before.
  const int tailLen[3] = {380, 360, 330};
  const int tailW[4] = {95, 70, 45, 12};
  // The second piece of each part is a crest just above the main piece; for part 0 its y runs from
  // −75 to −54.
  for (int t = 0; t < 3; ++t) {
    plan.parts.push_back({Role::kTail, static_cast<int8_t>(t == 0 ? 0 : plan.parts.size() - 1), 0, static_cast<int8_t>(t),
                          {0, t == 0 ? 0 : 0, t == 0 ? -420 : -tailLen[t - 1]},
                          {AlongZ(0, -tailLen[t], 0, 5, tailW[t], tailW[t] * 2 / 3, tailW[t + 1], tailW[t + 1] * 2 / 3, scales, belly),
                           AlongZ(0, -tailLen[t], -tailW[t] * 2 / 3 - 12, -tailW[t + 1] * 2 / 3 - 8, 8, 14, 6, 10, scales, scales)}});
  }
  // The head hangs on the body. Its snout piece reaches z 590, and two tooth dots run 170 deep at
  // z 380.
  plan.parts.push_back({Role::kHead, 0, 0, 0, {0, -20, 300},
                        {AlongZ(0, 160, -10, -5, 100, 50, 85, 40, scales, belly), AlongZ(160, 590, -5, 0, 80, 26, 40, 18, scales, scales),
                         Dot(-55, -55, 110, 14, 12, 14, eye), Dot(55, -55, 110, 14, 12, 14, eye),
                         Dot(-38, 22, 380, 4, 8, 170, tooth), Dot(38, 22, 380, 4, 8, 170, tooth)}});
  // The jaw is parented to the head at index 8. At 470 long, it ends near the snout's tip.
  plan.parts.push_back({Role::kJaw, 8, 0, 0, {0, 30, 120}, {AlongZ(0, 470, 0, 0, 80, 18, 38, 12, scales, belly)}});
  plan.clips = QuadClips(build);
  plan.anims = WithVoice(plan.type, std::move(rows));
  return AddRigModel(level, plan, error);
}

}  // namespace

bool AddCrocodileModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  return AddCrocodile(level, coats, 10, CrocodileRows(), error);
}

bool AddWaterCrocodileModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  return AddCrocodile(level, coats, 11, WaterCrocodileRows(), error);
}

}  // namespace skel::content
