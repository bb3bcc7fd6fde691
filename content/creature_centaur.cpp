// The centaur (type 23): a guardian of stone and amber, the horse half of
// basalt and the rider of carved sandstone. Its right arm is a cannon
// (mesh 13) that fires from its muzzle; it rears to strike with its front
// hooves (the right one is mesh 5); the rider's chest (11) turns and tilts
// to aim. Animation 7 is the statue it stands as until it wakes: held still
// to frame 36, where the statue starts it, then coming to life.
#include "content/creature_models.h"
#include "content/four_legged.h"
#include "content/two_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

enum CentaurState : int16_t { kStop = 1, kFire = 2, kRun = 3, kAim = 4, kKick = 6 };
enum CentaurAnim : int16_t { kStopLoop, kRunLoop, kRaiseOnce, kAimLoop, kFireOnce, kKickOnce, kSpare, kStatue };
enum CentaurClip : int16_t { kCStand, kCRun, kCRaise, kCAim, kCFire, kCKick, kCStatue, kCCount };

constexpr int kQuarter = 16384;

KeyPose WithArms(KeyPose k, int cannon, int left, int elbow) {
  k.arms[kRightArm] = static_cast<int16_t>(cannon);
  k.arms[kLeftArm] = static_cast<int16_t>(left);
  k.elbows[kLeftArm] = static_cast<int16_t>(elbow);
  return k;
}

std::vector<Clip> CentaurClips(const Build& b) {
  const std::vector<Clip> q = QuadClips(b);
  std::vector<Clip> c(kCCount);
  c[kCStand] = q[kClipStand];
  for (KeyPose& k : c[kCStand].keys) k = WithArms(k, 2500, 1500, 3000);
  c[kCRun] = q[kClipRun];
  for (KeyPose& k : c[kCRun].keys) k = WithArms(k, 7000, 4000, 9000);
  const KeyPose rest = c[kCStand].keys[0];
  KeyPose aim = WithArms(rest, kQuarter, 3000, 6000);
  aim.neck = 600;
  c[kCRaise] = {{rest, WithArms(rest, 9000, 2500, 5000), aim}, false};
  KeyPose steady = aim;
  steady.arms[kRightArm] = kQuarter + 200, steady.lift = 3;
  c[kCAim] = {{aim, steady}, true};
  KeyPose recoil = WithArms(aim, kQuarter + 3500, 3000, 6000);
  recoil.neck = 1800, recoil.shift = -20;
  c[kCFire] = {{aim, recoil, aim, aim}, false};
  // Rear, strike down with the front hooves, come down again.
  std::vector<KeyPose> kick = q[kClipRear].keys;
  for (const Clip* part : {&q[kClipSwipe], &q[kClipLower]}) kick.insert(kick.end(), part->keys.begin() + 1, part->keys.end());
  for (KeyPose& k : kick) k = WithArms(k, 6000, 9000, 8000);
  c[kCKick] = {kick, false};
  // The statue: reared, the cannon raised high; still until it wakes.
  KeyPose statue = WithArms(q[kClipRear].keys.back(), 22000, 12000, 6000);
  statue.neck = 1500;
  KeyPose waking = q[kClipRear].keys[1];
  waking = WithArms(waking, 9000, 5000, 4000);
  c[kCStatue] = {{statue, statue, statue, statue, statue, statue, waking, rest}, false};
  return c;
}

std::vector<AnimRow> CentaurRows() {
  const std::vector<ChangeRow> stopChanges = {{kRun, kRunLoop}, {kAim, kRaiseOnce}, {kKick, kKickOnce}};
  return {
      {kStopLoop, kStop, -1, 24, 4, kCStand, 0, 0, kStopLoop, 0, stopChanges, {}},
      {kRunLoop, kRun, -1, 20, 2, kCRun, 60, 60, kRunLoop, 0, {{kStop, kStopLoop}}, {}},
      {kRaiseOnce, kAim, -1, 12, 3, kCRaise, 0, 0, kAimLoop, 0, {{kFire, kFireOnce, kLast}, {kStop, kStopLoop, kLast}}, {}},
      // The aim is held a while before each shot.
      {kAimLoop, kAim, -1, 24, 4, kCAim, 0, 0, kAimLoop, 0, {{kFire, kFireOnce, 16}, {kStop, kStopLoop}}, {}},
      {kFireOnce, kFire, -1, 24, 4, kCFire, 0, 0, kAimLoop, 0, {}, {}},
      {kKickOnce, kKick, -1, 40, 4, kCKick, 0, 0, kStopLoop, 0, {}, {}},
      {kSpare, kStop, -1, 2, 1, kCStand, 0, 0, kStopLoop, 0, stopChanges, {}},
      {kStatue, kStop, -1, 60, 4, kCStatue, 0, 0, kStopLoop, 0, {}, {}},
  };
}

}  // namespace

bool AddCentaurModel(LevelDesc& level, const CoatTextures& coats, std::string& error) {
  const Skin basalt = Textured(coats[Coat::kBasalt]), stone = Textured(coats[Coat::kCarvedStone]);
  const Skin amber = Textured(coats[Coat::kAmber]), hoof = Painted(RampColour(kRampFrame, 1));
  const Build build{.legLength = 560, .hipBack = 360, .halfWidth = 160, .stride = 2800, .gallop = 6500, .rearPitch = 10000};
  RigPlan plan;
  plan.type = 23;
  plan.height = build.legLength;
  AddPart(plan, Role::kBody, -1, 0, 0, 0, 0, 0,
          {AlongZ(-460, -60, 0, 0, 130, 150, 150, 160, basalt, basalt), AlongZ(-60, 420, 0, -20, 150, 160, 120, 150, basalt, basalt)});
  const int legAt[4][3] = {{-95, 70, 330}, {95, 70, 330}, {-100, 70, -370}, {100, 70, -370}};
  for (int l = 0; l < kLegs; ++l) {
    const int8_t upper = AddPart(plan, Role::kLeg, 0, l, 0, legAt[l][0], legAt[l][1], legAt[l][2],
                                 {AlongY(0, 250, l < 2 ? 0 : 25, 0, 50, l < 2 ? 60 : 85, 34, 38, basalt)});
    if (l == 1) {
      const int8_t lower = AddPart(plan, Role::kLeg, upper, l, 1, 0, 250, 0, {AlongY(0, 200, 0, 0, 30, 32, 26, 28, basalt)});
      AddPart(plan, Role::kLeg, lower, l, 2, 0, 200, 0, {AlongY(0, 40, 8, 10, 34, 40, 40, 48, hoof)});
    } else {
      AddPart(plan, Role::kLeg, upper, l, 1, 0, 250, 0,
              {AlongY(0, 200, 0, 0, 30, 32, 26, 28, basalt), AlongY(200, 240, 8, 10, 34, 40, 40, 48, hoof)});
    }
  }
  const Figure rider{.hip = 0, .torso = 330, .chest = 115, .upperArm = 170, .forearm = 160};
  const Outfit o{stone, stone, stone, stone, stone, stone, stone, stone, amber};
  const int8_t waist = AddPart(plan, Role::kBody, 0, 0, 0, 0, -120, 300, {AlongY(-60, 40, 0, 0, 105, 90, 130, 120, stone)});
  const int8_t chest = AddChest(plan, waist, rider, o);
  plan.parts[chest].shape.push_back(AlongY(-250, -140, 60, 60, 60, 6, 60, 6, amber));  // an amber plate on the breast
  const uint8_t glow = RampColour(kRampGold, 15);
  AddPart(plan, Role::kHead, chest, 0, 0, 0, -rider.torso - 40, 0,
          {AlongY(-170, 0, 5, 0, 62, 66, 56, 60, stone), AlongY(-200, -150, 0, 0, 40, 50, 66, 70, amber),
           Dot(-24, -100, 64, 12, 6, 4, glow), Dot(24, -100, 64, 12, 6, 4, glow)});
  // The cannon arm, its muzzle at (11, 415, 41).
  AddPart(plan, Role::kArm, chest, kRightArm, 0, rider.chest, -rider.torso + 30, 0,
          {AlongY(-30, 180, 0, 10, 40, 40, 34, 36, stone), Piece(1, 120, 415, {11, 41}, {30, 30}, {11, 41}, {26, 26}, basalt),
           Piece(1, 150, 230, {11, 41}, {40, 40}, {11, 41}, {40, 40}, amber)});
  const int8_t fore = AddArm(plan, chest, rider, o, -1);
  plan.parts[fore].shape.push_back(AlongY(rider.forearm, rider.forearm + 70, 0, 5, 28, 20, 30, 16, stone));
  AddPart(plan, Role::kTail, 0, 0, 0, 0, -60, -460, {AlongZ(-200, 0, 60, 0, 20, 30, 40, 50, amber, amber)});
  plan.clips = CentaurClips(build);
  plan.anims = CentaurRows();
  return AddRigModel(level, plan, error);
}

}  // namespace skel::content
