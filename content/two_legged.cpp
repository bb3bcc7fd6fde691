// The two-legged family's parts and key poses (see two_legged.h).
#include "content/two_legged.h"

#include <algorithm>
#include <cmath>

#include "content/four_legged.h"
#include "levelkit/palette.h"

namespace skel::content {

using namespace levelkit;

namespace {

constexpr double kPi = 3.14159265358979323846;
// A quarter turn: Rad maps 32768 to pi, so 16384 is pi/2.
constexpr int kQuarter = 16384;

// Rounds to the nearest whole unit before narrowing; for example, 0.15 times a 4000 stride gives
// 600.
int16_t S(double v) { return static_cast<int16_t>(std::lround(v)); }
double Rad(double angle) { return angle * kPi / 32768; }

// Takes the pose by value and returns the changed copy, so calls nest, as in Arms(Legs(stand,
// ...), ...), without altering stand.
KeyPose Legs(KeyPose k, double left, double right, double leftKnee, double rightKnee) {
  k.legs[kLeftLeg] = S(left), k.legs[kRightLeg] = S(right);
  k.knees[kLeftLeg] = S(leftKnee), k.knees[kRightLeg] = S(rightKnee);
  return k;
}

KeyPose Arms(KeyPose k, double left, double right, double leftElbow, double rightElbow) {
  k.arms[kLeftArm] = S(left), k.arms[kRightArm] = S(right);
  k.elbows[kLeftArm] = S(leftElbow), k.elbows[kRightArm] = S(rightElbow);
  return k;
}

// Gives both arms the same spread. A negative value brings them inward, as Grab's closing pose
// does.
KeyPose Spread(KeyPose k, double both) {
  k.spread[kLeftArm] = k.spread[kRightArm] = S(both);
  return k;
}

// Lying flat after a fall backward (+1) or forward (-1): the hips pivot
// down to the floor, the legs lie along the body.
KeyPose Flat(const Figure& f, int way) {
  // way flips every sign, so one routine serves both falls. Positive lift lowers the hips, as
  // Dip's height loss shows, so this leaves them 55 above the floor. For example, f.hip 400 with
  // way +1 gives lift 345 and shift -160.
  KeyPose k;
  k.pitch = S(way * kQuarter);
  k.lift = S(f.hip - 55);
  k.shift = S(-way * f.hip * 0.4);
  k = Legs(k, way * (kQuarter - 1200), way * (kQuarter - 400), -way * 800, -way * 1600);
  return Spread(Arms(k, way * 1500, -way * 1000, 1000, 2500), 5000);
}

// The hip height lost when both thighs swing apart by `swing`.
int16_t Dip(const Figure& f, double swing) { return S(f.hip * 0.9 * (1 - std::cos(Rad(swing)))); }

// Builds one Clip per kFig slot. Each Clip holds its keys and a flag that is set on the cycles
// (stand, walk, run, aim, look, knuckle run, turns, fall) and clear on the one-off clips. Any slot
// not assigned here stays default-constructed.
std::vector<Clip> Clips(const Figure& f) {
  const double s = f.stride, r = f.runStride;
  std::vector<Clip> c(kFigCount);
  // The rest pose that the clips start from: arms down, elbows bent 1200, spread 700.
  const KeyPose stand = Spread(Arms({}, 0, 0, 1200, 1200), 700);
  KeyPose breath = stand;
  // Breathing: the hips sink 3 while the neck and head tilt opposite ways.
  breath.lift = 3, breath.neck = 200, breath.head = -300;
  c[kFigStand] = {{stand, breath}, true};

  // Walk: contact, passing, contact on the other foot, passing; arms swing against the legs.
  {
    // The contact keys swing one thigh to +s and the other to -s. The passing keys k1 and k3
    // mirror each other, with the back knee folded 7000.
    KeyPose k0 = Arms(Legs(stand, s, -s, -600, -2200), -0.5 * s, 0.5 * s, 1500, 2500);
    KeyPose k1 = Arms(Legs(stand, -0.3 * s, 0.4 * s, -500, -7000), 0, 0, 1500, 1500);
    KeyPose k2 = Arms(Legs(stand, -s, s, -2200, -600), 0.5 * s, -0.5 * s, 2500, 1500);
    KeyPose k3 = Arms(Legs(stand, 0.4 * s, -0.3 * s, -7000, -500), 0, 0, 1500, 1500);
    // Contacts lower the hips by Dip and passing keys raise them 4. For example, hip 400 and
    // stride 4000 give 360 * (1 - cos(0.3835 rad)) = 26.
    k0.lift = k2.lift = Dip(f, s);
    k1.lift = k3.lift = -4;
    // The body twists opposite ways on the two contacts, by 0.15 of the stride.
    k0.twist = S(0.15 * s), k2.twist = S(-0.15 * s);
    c[kFigWalk] = {{k0, k1, k2, k3}, true};
  }
  // Run: longer strides, a lean, bent elbows pumping.
  {
    KeyPose base = stand;
    // A forward pitch of -1400, with the head tilted 1200 the other way.
    base.pitch = -1400, base.neck = -600, base.head = 1200;
    KeyPose k0 = Arms(Legs(base, r, -0.7 * r, -1500, -6000), -0.6 * r, 0.7 * r, 9000, 9000);
    KeyPose k1 = Arms(Legs(base, 0.1 * r, 0.2 * r, -3000, -12000), 0, 0, 9000, 9000);
    KeyPose k2 = Arms(Legs(base, -0.7 * r, r, -6000, -1500), 0.7 * r, -0.6 * r, 9000, 9000);
    KeyPose k3 = Arms(Legs(base, 0.2 * r, 0.1 * r, -12000, -3000), 0, 0, 9000, 9000);
    // Run contacts dip only 60 % of Dip for the run stride, and the passing keys raise the hips
    // 30.
    k0.lift = k2.lift = S(Dip(f, r) * 0.6);
    k1.lift = k3.lift = -30;
    k0.twist = S(0.12 * r), k2.twist = S(-0.12 * r);
    c[kFigRun] = {{k0, k1, k2, k3}, true};
  }
  // Aim: the chosen arms straight out ahead, the others low; a shot kicks them up.
  {
    // Bit 1 of aimArms picks the left arm and bit 2 the right. With neither bit set, both arms
    // stay low at 1500.
    const bool left = (f.aimArms & 1) != 0, right = (f.aimArms & 2) != 0;
    // An aiming arm swings a quarter turn to point straight ahead with its elbow straight. An arm
    // that isn't aiming hangs at 1500.
    KeyPose aim = Arms(Legs(stand, 1500, -1200, -1500, -600), left ? kQuarter : 1500, right ? kQuarter : 1500, 0, 0);
    aim.spread[kLeftArm] = S(left ? -600 : 1500), aim.spread[kRightArm] = S(right ? -600 : 1500);
    aim.neck = 150;
    KeyPose half = Arms(stand, left ? 9000 : 800, right ? 9000 : 800, left ? 5000 : 1200, right ? 5000 : 1200);
    // Raise ends on aim, which is the first key of Aim and Shoot, so those clips follow it without
    // a jump.
    c[kFigRaise] = {{stand, half, aim}, false};
    KeyPose drift = aim;
    // Only the aiming arms drift, the left by +250 and the right by -200, with a slight dip of the
    // hips.
    drift.arms[kLeftArm] = S(aim.arms[kLeftArm] + (left ? 250 : 0));
    drift.arms[kRightArm] = S(aim.arms[kRightArm] - (right ? 200 : 0));
    drift.lift = 2;
    c[kFigAim] = {{aim, drift}, true};
    KeyPose kick = aim;
    // The recoil lifts each aiming arm 3000 past level and bends its elbow 2500.
    if (left) kick.arms[kLeftArm] = S(kQuarter + 3000), kick.elbows[kLeftArm] = 2500;
    if (right) kick.arms[kRightArm] = S(kQuarter + 3000), kick.elbows[kRightArm] = 2500;
    kick.neck = 900, kick.head = -500, kick.shift = -10;
    c[kFigShoot] = {{aim, kick, aim, aim}, false};
  }
  {
    // Named rr because r already holds the run stride.
    KeyPose l = stand, rr = stand;
    l.twist = 5000, l.head = 600, rr.twist = -5000, rr.head = -400;
    c[kFigLook] = {{stand, l, l, stand, rr, rr}, true};
  }
  // Deaths: struck, knees giving, down.
  {
    // hit and going lead into Flat, which is given twice, so the clip ends on two identical lying
    // keys.
    KeyPose hit = Arms(Legs(stand, -800, 600, -2500, -1500), 5000, 7000, 3000, 2000);
    hit.pitch = 2200, hit.neck = 1500, hit.head = 2500;
    KeyPose going = Legs(hit, 6000, 7500, -9000, -11000);
    // Partway down, the hips sink 0.45 of their height and shift by -0.25 of it.
    going.pitch = 7000, going.lift = S(f.hip * 0.45), going.shift = S(-f.hip * 0.25);
    c[kFigDieBack] = {{stand, hit, going, Flat(f, 1), Flat(f, 1)}, false};
    KeyPose buckle = Arms(Legs(stand, 3000, 2000, -9000, -7000), 3000, 2000, 4000, 6000);
    buckle.pitch = -3000, buckle.neck = -2500, buckle.lift = S(f.hip * 0.2);
    // Kneeling: the knees fold 15000 and the hips sink half their height.
    KeyPose knees = Legs(buckle, 2000, 2000, -15000, -15000);
    knees.pitch = -6000, knees.lift = S(f.hip * 0.5), knees.shift = S(f.hip * 0.1);
    c[kFigDieForward] = {{stand, buckle, knees, Flat(f, -1), Flat(f, -1)}, false};
  }
  // Slam: both fists raised high and brought down in front.
  {
    KeyPose up = Arms(Legs(stand, 600, -600, -1000, -1000), 28000, 28000, 3000, 3000);
    up.neck = 1800, up.head = 1500, up.lift = -6, up.jaw = 5000;
    KeyPose down = Arms(Legs(stand, 4000, -1500, -6000, -3000), 9000, 9000, 0, 0);
    down.neck = -5000, down.pitch = -1500, down.lift = S(f.hip * 0.12), down.shift = S(f.hip * 0.15), down.jaw = 2000;
    // The raised pose and the lowered pose are each held for two keys before the clip returns to
    // stand.
    c[kFigSlam] = {{stand, up, up, down, down, stand}, false};
  }
  // Lunge: a crouch and a charge with the shoulder.
  {
    KeyPose crouch = Arms(Legs(stand, 5000, 5000, -9000, -9000), -4000, -4000, 3000, 3000);
    crouch.lift = S(f.hip * 0.2), crouch.neck = -2000;
    KeyPose hit = Spread(Arms(Legs(stand, 7000, -5000, -3000, -1000), 11000, 11000, 1000, 1000), 3500);
    hit.pitch = -4000, hit.shift = S(f.hip * 0.4), hit.lift = S(f.hip * 0.1), hit.neck = -1000;
    c[kFigLunge] = {{stand, crouch, hit, hit, stand}, false};
  }
  // Grab: arms wide ahead, then closing round what they caught.
  {
    KeyPose reach = Spread(Arms(Legs(stand, 3500, -1500, -3000, -1000), 13000, 13000, 0, 0), 5500);
    reach.neck = -1800, reach.shift = S(f.hip * 0.15);
    // close keeps reach's legs and lean but pulls the arms inward to -1500 and bends the elbows
    // 4000.
    KeyPose close = Spread(reach, -1500);
    close.elbows[kLeftArm] = close.elbows[kRightArm] = 4000;
    c[kFigGrab] = {{stand, reach, reach, close, close}, false};
    KeyPose lift = Spread(Arms(stand, 24000, 24000, 2500, 2500), 1000);
    lift.neck = 1500, lift.head = 2000, lift.jaw = 6000;
    KeyPose shake = lift;
    shake.arms[kLeftArm] = shake.arms[kRightArm] = 26000, shake.twist = 1500;
    // Hold starts from close, the last key of Grab.
    c[kFigHold] = {{close, lift, shake, lift}, false};
  }
  // Thump: fists beating the chest in turn, mouth open.
  {
    KeyPose a = Spread(Arms(stand, 11000, 5000, 13000, 6000), -2500);
    a.neck = 1200, a.head = 1500, a.jaw = 5000;
    // b swaps a's arm and elbow values between the sides, so the fists alternate.
    KeyPose b = Spread(Arms(a, 5000, 11000, 6000, 13000), -2500);
    c[kFigThump] = {{stand, a, b, a, b, stand}, false};
  }
  {
    KeyPose roar = Spread(Arms(Legs(stand, 1500, -1000, -2500, -1000), 6000, 6000, 4000, 4000), 9000);
    roar.neck = 2500, roar.head = 3500, roar.jaw = 8000, roar.lift = 10;
    KeyPose roar2 = roar;
    // roar2 differs in jaw, twist and left spread, so the middle keys are not all alike.
    roar2.jaw = 6500, roar2.twist = 1200, roar2.spread[kLeftArm] = 10500;
    c[kFigRoar] = {{stand, roar, roar2, roar, stand}, false};
  }
  // Jump: crouch, spring with the arms flung up, land with bent knees.
  {
    KeyPose crouch = Arms(Legs(stand, 6000, 6000, -11000, -11000), -5000, -5000, 2000, 2000);
    crouch.lift = S(f.hip * 0.3), crouch.pitch = -1500;
    KeyPose air = Arms(Legs(stand, 2500, 4000, -3000, -6000), 20000, 20000, 1500, 1500);
    // Negative lift raises the hips by half their height at the top of the jump.
    air.lift = S(-f.hip * 0.5);
    KeyPose land = Arms(Legs(stand, 4500, 4500, -8000, -8000), 4000, 4000, 4000, 4000);
    land.lift = S(f.hip * 0.22);
    c[kFigJump] = {{stand, crouch, air, land, stand}, false};
  }
  // Knuckle run: bent low, the long arms reaching ahead to the ground in turn.
  {
    KeyPose base = stand;
    base.pitch = -5000, base.neck = -1500, base.head = 4000;
    KeyPose k0 = Arms(Legs(base, 0.7 * r, -0.6 * r, -2000, -4000), 7000, 2000, 0, 0);
    KeyPose k1 = Arms(Legs(base, 0.1 * r, 0.1 * r, -4000, -7000), 4500, 4500, 0, 0);
    KeyPose k2 = Arms(Legs(base, -0.6 * r, 0.7 * r, -4000, -2000), 2000, 7000, 0, 0);
    KeyPose k3 = Arms(Legs(base, 0.1 * r, 0.1 * r, -7000, -4000), 4500, 4500, 0, 0);
    // The hips sink 20 on the reaching keys and rise 20 on the keys between.
    k0.lift = k2.lift = 20, k1.lift = k3.lift = -20;
    c[kFigKnuckleRun] = {{k0, k1, k2, k3}, true};
  }
  // Turns on the spot: still for a while, then a heavy step of one foot.
  for (int side : {1, -1}) {
    KeyPose shift = stand;
    shift.roll = S(side * 700);
    KeyPose step = side > 0 ? Legs(shift, 5000, 0, -9000, 0) : Legs(shift, 0, 5000, 0, -9000);
    step.twist = S(side * 2500);
    KeyPose plant = stand;
    plant.lift = 12, plant.twist = S(side * 1200);
    const std::vector<KeyPose> early = {stand, stand, stand, shift, step, plant, stand, stand};
    const std::vector<KeyPose> late = {stand, stand, stand, stand, shift, step, plant, stand};
    c[side > 0 ? kFigTurnLeft : kFigTurnRight] = {side > 0 ? early : late, true};
  }
  {
    KeyPose fall = Spread(Arms(Legs(stand, 4000, 2500, -6000, -4000), 15000, 15000, 2000, 2000), 4000);
    fall.neck = 1200;
    KeyPose flail = Spread(Arms(Legs(fall, 2500, 4000, -4000, -6000), 17000, 13000, 2000, 2000), 5000);
    c[kFigFall] = {{fall, flail}, true};
  }
  // Topple: rigid as a plank, over forward from the feet.
  {
    std::vector<KeyPose> keys;
    // The samples are spaced unevenly, so the fall speeds up. 1.0 appears twice, so the last two
    // keys match.
    for (double t : {0.0, 0.1, 0.35, 0.7, 1.0, 1.0}) {
      const double a = t * kQuarter;
      KeyPose k = stand;
      // Pitch and both legs turn by the same angle, so the body stays straight. shift and lift
      // swing the hips round the feet; for example, hip 400 at t 1 gives shift 400 and lift 350.
      k.pitch = S(-a);
      k.legs[kLeftLeg] = k.legs[kRightLeg] = S(-a);
      k.shift = S(f.hip * std::sin(Rad(a)));
      k.lift = S((f.hip - 50) * (1 - std::cos(Rad(a))));
      keys.push_back(k);
    }
    c[kFigTopple] = {keys, false};
  }
  return c;
}

}  // namespace

// The lean is applied after the clips are built, so it reaches every key, the lying ones included.
std::vector<Clip> FigureClips(const Figure& f) {
  std::vector<Clip> clips = Clips(f);
  if (f.lean != 0) {
    // Bent at the hips with the arms still hanging (the legs keep to the
    // vertical by themselves).
    for (Clip& clip : clips) {
      for (KeyPose& k : clip.keys) {
        // Adding the lean to the head and to every arm entry cancels the extra pitch for them. For
        // example, lean 2000 on stand turns pitch 0 into -2000 and each arm 0 into 2000.
        k.pitch = S(k.pitch - f.lean);
        k.head = S(k.head + f.lean);
        for (int16_t& a : k.arms) a = S(a + f.lean);
      }
    }
  }
  return clips;
}

// Returns the new part's index, which children pass as their parent; -1 marks a root. The index is
// stored as int8_t, so it holds for up to 128 parts.
int8_t AddPart(RigPlan& plan, Role role, int parent, int limb, int segment, int x, int y, int z, const ShapeMesh& shape) {
  plan.parts.push_back({role, static_cast<int8_t>(parent), static_cast<int8_t>(limb), static_cast<int8_t>(segment),
                        {x, y, z}, shape});
  return static_cast<int8_t>(plan.parts.size() - 1);
}

// The hips must be the first part added: they are the root (parent -1), and AddLeg hangs both legs
// on part 0. The piece above the belt is added only when height is over 20.
int8_t AddHips(RigPlan& plan, const Figure& f, const Outfit& o, int height) {
  const int w = f.hipWidth + 35;
  ShapeMesh hips = {AlongY(-70, 10, 0, 0, w, 55, w + 5, 55, o.legs), AlongY(-80, -55, 0, 0, w + 6, 58, w + 6, 58, o.belt)};
  if (height > 20) hips.push_back(AlongY(10, height, 0, -10, w + 8, 60, w + 30, 62, o.top));
  return AddPart(plan, Role::kBody, -1, 0, 0, 0, 0, 0, hips);
}

// Sits 60 above its parent. Its pieces are the upper chest widening to f.chest, the waist
// narrowing to the hip width, and a skin-coloured neck on top.
int8_t AddChest(RigPlan& plan, int parent, const Figure& f, const Outfit& o) {
  const int w = f.hipWidth + 35;
  ShapeMesh chest = {AlongY(-f.torso, -f.torso / 3, 5, 0, f.chest, 62, w + 12, 55, o.top),
                     AlongY(-f.torso / 3, 0, 0, 0, w + 12, 55, w, 52, o.top),
                     AlongY(-f.torso - 50, -f.torso + 5, 0, 0, 28, 30, 30, 32, o.skin)};
  return AddPart(plan, Role::kNeck, parent, 0, 0, 0, -60, 0, chest);
}

// Placed 40 above the top of the torso. The front face takes the outfit's face, and the top and
// back take its hair.
int8_t AddHead(RigPlan& plan, int parent, const Figure& f, const Outfit& o, int size) {
  ShapePiece head = AlongY(-size * 2, 0, 4, 0, size * 3 / 4, size * 4 / 5, size * 2 / 3, size * 3 / 4, o.skin);
  head.faces[kFaceFront] = o.face;
  head.faces[kFaceTop] = head.faces[kFaceBack] = o.hair;
  return AddPart(plan, Role::kHead, parent, 0, 0, 0, -f.torso - 40, 0, {head});
}

int8_t AddLeg(RigPlan& plan, const Figure& f, const Outfit& o, int side, int segments) {
  const int limb = side < 0 ? kLeftLeg : kRightLeg;
  // foot, thigh and shin always sum to f.hip, because shin takes the remainder. For example, hip
  // 400 gives foot 33, thigh 190 and shin 177.
  const int foot = std::max(30, f.hip / 12), thigh = (f.hip - foot) * 52 / 100, shin = f.hip - foot - thigh;
  const int w = std::max(24, f.hipWidth * 7 / 10);
  const ShapePiece upper = AlongY(0, thigh, 0, 0, w, w + 6, w * 4 / 5, w * 4 / 5 + 2, o.legs);
  const ShapePiece lower = AlongY(0, shin, 0, 0, w * 4 / 5, w * 4 / 5 + 2, w * 3 / 5, w * 2 / 3, o.boots);
  const ShapePiece boot = AlongZ(-w, w * 3, 0, foot / 4, w * 3 / 5 + 2, foot / 2, w * 3 / 5, foot / 3, o.boots, o.boots);
  // Moves a copy of a piece down by dy: pieces along y shift their from and to, others shift both
  // centres' y.
  auto at = [](ShapePiece p, int dy) {
    for (int16_t* c : {&p.from, &p.to}) *c = static_cast<int16_t>(*c + (p.axis == 1 ? dy : 0));
    if (p.axis != 1) p.centre0[1] = static_cast<int16_t>(p.centre0[1] + dy), p.centre1[1] = static_cast<int16_t>(p.centre1[1] + dy);
    return p;
  };
  const int x = side * f.hipWidth;
  // With one segment, a single part holds the thigh, shin and boot, each shifted down inside it.
  // With two, the thigh part carries a shin part that holds the boot. With three, there are
  // separate thigh, shin and boot parts. Each branch returns the lowest part's index.
  if (segments == 1) return AddPart(plan, Role::kLeg, 0, limb, 0, x, 0, 0, {upper, at(lower, thigh), at(boot, thigh + shin + foot / 2)});
  const int8_t top = AddPart(plan, Role::kLeg, 0, limb, 0, x, 0, 0, {upper});
  if (segments == 2) return AddPart(plan, Role::kLeg, top, limb, 1, 0, thigh, 0, {lower, at(boot, shin + foot / 2)});
  const int8_t mid = AddPart(plan, Role::kLeg, top, limb, 1, 0, thigh, 0, {lower});
  return AddPart(plan, Role::kLeg, mid, limb, 2, 0, shin, 0, {at(boot, foot / 2)});
}

int8_t AddArm(RigPlan& plan, int chest, const Figure& f, const Outfit& o, int side) {
  const int limb = side < 0 ? kLeftArm : kRightArm;
  const int w = std::max(18, f.chest * 3 / 10);
  // The upper arm hangs f.chest to the side and 30 below the top of the torso. The forearm hangs
  // from it at f.upperArm, and the forearm's index is returned.
  const int8_t upper = AddPart(plan, Role::kArm, chest, limb, 0, side * f.chest, -f.torso + 30, 0,
                               {AlongY(-10, f.upperArm, 0, 0, w + 4, w + 4, w * 4 / 5, w * 4 / 5, o.sleeves)});
  return AddPart(plan, Role::kArm, upper, limb, 1, 0, f.upperArm, 0,
                 {AlongY(0, f.forearm, 0, 0, w * 4 / 5, w * 4 / 5, w * 2 / 3, w * 2 / 3, o.sleeves)});
}

ShapeMesh Hand(const Outfit& o, int size) {
  return {AlongY(0, size, 0, 5, size * 2 / 5, size / 3, size * 9 / 20, size / 4, o.hands)};
}

ShapeMesh HandWithGun(const Outfit& o, int size, int x, int y, int z) {
  const Skin metal = Painted(RampColour(kRampMetal, 3)), grip = Painted(RampColour(kRampWood, 3));
  ShapeMesh hand = Hand(o, size);
  const auto gx = static_cast<int16_t>(x), gz = static_cast<int16_t>(z);
  const auto mid = static_cast<int16_t>(size * 3 / 5);
  // The metal piece runs down the hand's y axis to y. It starts at 3/5 of the hand or 20 short of
  // y, whichever is smaller, so it is always at least 20 long.
  hand.push_back(Piece(1, static_cast<int16_t>(std::min<int>(y - 20, mid)), static_cast<int16_t>(y), {gx, gz}, {9, 12},
                       {gx, gz}, {8, 10}, metal));
  const int lo = std::min(0, x), hi = std::max(0, x);
  // The wooden piece bridges from the hand's centre line to the gun's x, 3/5 of the way down the
  // hand. It is left out when the two are 4 or less apart; for example, x 0 gives none.
  if (hi - lo > 4) {
    hand.push_back(Piece(0, static_cast<int16_t>(lo), static_cast<int16_t>(hi), {mid, gz}, {14, 11}, {mid, gz}, {14, 11}, grip));
  }
  return hand;
}

}  // namespace skel::content
