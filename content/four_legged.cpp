// The four-legged family's parts and key poses (see four_legged.h).
#include "content/four_legged.h"

#include <cmath>

namespace skel::content {

using namespace levelkit;

namespace {

int16_t S(double v) { return static_cast<int16_t>(std::lround(v)); }

// A creature lying on its side: rolled, its body joint lowered to its half width.
KeyPose OnSide(const Build& b, int side) {
  // The roll of side * 16384 is half of 32768, which Reared treats as pi, so it is a quarter turn
  // to the given side. With the default build, lift = 280 - 80 = 200: the body joint comes down
  // until the flank rests on the floor.
  KeyPose k;
  k.roll = S(side * 16384);
  k.lift = S(b.legLength - b.halfWidth);
  k.legs[0] = k.legs[1] = 2500;
  k.legs[2] = k.legs[3] = -2500;
  k.knees[0] = k.knees[1] = -2500;
  k.knees[2] = k.knees[3] = 2000;
  k.neck = -1500;
  k.tail = -1500;
  return k;
}

// Sets the four leg swings in the order front-left, front-right, rear-left, rear-right and returns
// the altered copy. Calls can be nested with Knees on a designated-initializer base pose.
KeyPose Legs(KeyPose k, double fl, double fr, double rl, double rr) {
  k.legs[0] = S(fl), k.legs[1] = S(fr), k.legs[2] = S(rl), k.legs[3] = S(rr);
  return k;
}

KeyPose Knees(KeyPose k, double fl, double fr, double rl, double rr) {
  k.knees[0] = S(fl), k.knees[1] = S(fr), k.knees[2] = S(rl), k.knees[3] = S(rr);
  return k;
}

// Rearing: the body pitched up about its joint while the rear feet stay put.
KeyPose Reared(const Build& b, int pitch) {
  // Converts the pitch to radians with 32768 standing for pi. The body then turns about its joint,
  // and lift and shift move the joint so the rear leg joints, hipBack behind it, stay where they
  // were. With the defaults (pitch 13000, hipBack 200), a ≈ 1.246, lift ≈ -190 and shift ≈ -136.
  const double a = pitch * 3.14159265358979323846 / 32768;
  KeyPose k;
  k.pitch = S(pitch);
  k.lift = S(-b.hipBack * std::sin(a));
  k.shift = S(b.hipBack * (std::cos(a) - 1));
  // The neck bends against 70% of the pitch so the head does not tip back as far as the body. At
  // pitch 13000 this gives -9100.
  k.neck = S(-pitch * 0.7);
  k.tail = -2000;
  return k;
}

}  // namespace

ShapePiece AlongZ(int z0, int z1, int y0, int y1, int w0, int h0, int w1, int h1, Skin skin, Skin under) {
  // Axis 2 is z. The underside face is then replaced with its own skin, so a belly can differ from
  // the back.
  ShapePiece p = Piece(2, S(z0), S(z1), {0, S(y0)}, {S(w0), S(h0)}, {0, S(y1)}, {S(w1), S(h1)}, skin);
  p.faces[kFaceBottom] = under;
  return p;
}

ShapePiece AlongY(int y0, int y1, int z0, int z1, int w0, int d0, int w1, int d1, Skin skin) {
  return Piece(1, S(y0), S(y1), {0, S(z0)}, {S(w0), S(d0)}, {0, S(z1)}, {S(w1), S(d1)}, skin);
}

ShapePiece Dot(int x, int y, int z, int hx, int hy, int hz, uint8_t colour) {
  return Piece(2, S(z - hz), S(z + hz), {S(x), S(y)}, {S(hx), S(hy)}, {S(x), S(y)}, {S(hx), S(hy)},
               Painted(colour));
}

std::vector<Clip> QuadClips(const Build& b) {
  const double s = b.stride, g = b.gallop, L = b.legLength;
  std::vector<Clip> c(kClipCount);
  const KeyPose rest{};
  // Two idle keys rock the sway between +1200 and -1200 with a slight rise. The true flag marks
  // the clip as looping.
  c[kClipStand] = {{{.tail = 1500, .sway = 1200}, {.lift = 4, .neck = 200, .tail = 1300, .sway = -1200}}, true};
  {
    // The walk moves diagonal pairs together: front-left with rear-right, then front-right with
    // rear-left. k1 and k3 are the passing keys, where one front and one rear knee bend and the
    // body dips by 8.
    KeyPose k0 = Legs({.tail = 1000, .sway = 700}, s, -s, -s, s);
    KeyPose k1 = Knees({.lift = -8, .tail = 1000}, 0, -4000, -3500, 0);
    KeyPose k2 = Legs({.tail = 1000, .sway = -700}, -s, s, s, -s);
    KeyPose k3 = Knees({.lift = -8, .tail = 1000}, -4000, 0, 0, -3500);
    // The walk clip takes copies of the keys here, so the stalk changes made below do not alter
    // it.
    c[kClipWalk] = {{k0, k1, k2, k3}, true};
    for (KeyPose* k : {&k0, &k1, &k2, &k3}) {
      // The stalk is the walk crouched: lift rises by 0.18 L (42 with the default 280), swings
      // shrink to 70%, and the rear legs are set 2500 forward with knees bent a further 4000. Each
      // key also gets a lowered neck, raised head and dropped tail.
      k->lift = S(k->lift + L * 0.18), k->neck = -1800, k->head = 900, k->tail = -700;
      for (int16_t& leg : k->legs) leg = S(leg * 0.7);
      k->legs[2] = S(k->legs[2] + 2500), k->legs[3] = S(k->legs[3] + 2500);
      k->knees[2] = S(k->knees[2] - 4000), k->knees[3] = S(k->knees[3] - 4000);
    }
    c[kClipStalk] = {{k0, k1, k2, k3}, true};
  }
  // A four-key gallop scaled by gallop. With the default 7000, the first key swings the legs 7000,
  // 5600, -7000 and -5600, with the body pitched up and lowered 30.
  c[kClipRun] = {{Legs({.lift = -30, .pitch = 600, .neck = -400, .tail = 2500, .sway = 600}, g, 0.8 * g, -g, -0.8 * g),
                  Knees(Legs({.pitch = -300, .neck = -400, .tail = 2500}, -0.3 * g, -0.1 * g, -0.4 * g, -0.2 * g),
                        0, 0, -3000, -3000),
                  Knees(Legs({.lift = 10, .pitch = -600, .neck = -400, .tail = 2500, .sway = -600}, -0.6 * g,
                             -0.5 * g, 0.7 * g, 0.6 * g),
                        -5000, -5000, -2000, -2000),
                  Knees(Legs({.lift = -20, .pitch = 200, .neck = -400, .tail = 2500}, 0.3 * g, 0.2 * g, 0.4 * g,
                             0.3 * g),
                        -4000, -3000, 0, 0)},
                 true};
  {
    // Lying down raises the body joint by 0.62 L, which lowers the body, since crouch and the
    // other resting poses also use a positive lift to bring it down. The front legs swing well
    // forward and the rear knees fold hard. The breathing key only adds 6 and some sway.
    KeyPose lie = Knees(Legs({.lift = S(L * 0.62), .neck = -1200, .head = 600, .tail = -2500}, 15000, 15000, 9000, 9000),
                        0, 0, -17000, -17000);
    KeyPose breath = lie;
    breath.lift = S(lie.lift + 6), breath.sway = 1500;
    c[kClipLie] = {{lie, breath}, true};
  }
  {
    KeyPose crouch = Knees(Legs({.lift = S(L * 0.25), .neck = -1500, .head = 1000, .tail = -1500}, 2500, 2500, 6000, 6000),
                           -3000, -3000, -9000, -9000);
    KeyPose twitch = crouch;
    twitch.sway = 2500;
    c[kClipCrouch] = {{crouch, twitch}, true};
  }
  c[kClipBite] = {{rest, {.shift = 40, .neck = 800, .jaw = 4500}, {.shift = 160, .pitch = -400, .neck = -900, .head = -400}, rest}, false};
  c[kClipPounce] = {{Knees(Legs({.lift = S(L * 0.2), .pitch = 500}, 2000, 2000, 5000, 5000), -3000, -3000, -8000, -8000),
                     Legs({.lift = S(-L * 0.5), .pitch = 1500, .neck = 500, .jaw = 5000, .tail = 2500}, 12000, 11000,
                          -11000, -10000),
                     Legs({.lift = S(L * 0.1), .pitch = -800, .jaw = 2000}, 4000, 4000, -3000, -3000), rest},
                    false};
  c[kClipRoar] = {{rest, {.lift = 20, .neck = 3500, .head = 2500, .jaw = 6000}, {.lift = 20, .neck = 3000, .head = 2500, .jaw = 5000}, rest}, false};
  {
    // The rearing keys pass through half the rear pitch. Upright, swipe, lower and fall-forward
    // all start from the same up pose, so their ends line up with the rear clip's last key.
    KeyPose up = Reared(b, b.rearPitch);
    up.legs[0] = up.legs[1] = 6000;
    up.knees[0] = up.knees[1] = -5000;
    KeyPose up2 = up;
    up2.lift = S(up.lift - 10), up2.jaw = 1500;
    c[kClipRear] = {{rest, Reared(b, b.rearPitch / 2), up}, false};
    c[kClipUpright] = {{up, up2}, true};
    KeyPose high = up, low = up;
    high.legs[0] = 14000, high.legs[1] = 4000, high.jaw = 3000;
    low.legs[0] = -2000, low.legs[1] = 10000, low.jaw = 5000, low.shift = S(up.shift + 60);
    c[kClipSwipe] = {{up, high, low, up}, false};
    c[kClipLower] = {{up, Reared(b, b.rearPitch / 2), rest}, false};
    KeyPose flat = Legs({.lift = S(L * 0.7), .pitch = -1500, .neck = -2000, .head = -800}, 14000, 14000, -9000, -9000);
    c[kClipFallForward] = {{up, Reared(b, b.rearPitch / 2), flat, flat}, false};
  }
  c[kClipHalt] = {{Legs({.pitch = -500}, 2500, 2500, 1500, 1500), rest}, false};
  // Loops over side = 1 (right) and -1 (left). The tip key rolls 6000 toward that side, and OnSide
  // lies the creature on the same side for the last two keys.
  for (int side : {1, -1}) {
    KeyPose tip = Legs({.lift = S(L * 0.2), .roll = S(side * 6000), .neck = -800}, 4000, -2000, 2000, -4000);
    c[side > 0 ? kClipDieRight : kClipDieLeft] = {{rest, tip, OnSide(b, side), OnSide(b, side)}, false};
  }
  c[kClipDieFlat] = {{rest, Legs({.lift = S(L * 0.5), .neck = -1500}, 8000, 8000, -8000, -8000),
                      Legs({.lift = S(L * 0.8), .neck = -3000, .head = -1000, .tail = -1000}, 15000, 15000, -15000, -15000),
                      Legs({.lift = S(L * 0.8), .neck = -3000, .head = -1000, .tail = -1000}, 15000, 15000, -15000, -15000)},
                     false};
  c[kClipSwim] = {{Legs({.neck = 600, .sway = 4000}, s, -s, -s, s), Legs({.neck = 600, .sway = -4000}, -s, s, s, -s)}, true};
  c[kClipSwimBite] = {{rest, {.shift = 50, .neck = 1500, .jaw = 6000, .sway = 3000}, {.shift = 100, .neck = -500}, rest}, false};
  c[kClipFloat] = {{rest, Legs({.roll = 16000, .tail = -800}, 5000, 5000, -5000, -5000),
                    Legs({.roll = 31000, .tail = -800}, 9000, 9000, -9000, -9000),
                    Legs({.roll = 31000, .tail = -800}, 9000, 9000, -9000, -9000)},
                   false};
  // Copied before the tail pass below, so it receives the carriage exactly once, like every other
  // clip.
  c[kClipRunBite] = c[kClipBite];
  // Added last, over every key of every clip, so a hanging or raised tail shifts all poses alike.
  // Clips left default-constructed have no keys and are untouched.
  for (Clip& clip : c) {
    for (KeyPose& k : clip.keys) k.tail = S(k.tail + b.tailCarriage);
  }
  return c;
}

std::vector<Clip> StriderClips(const Build& b) {
  const double s = b.stride, g = b.gallop, L = b.legLength;
  std::vector<Clip> c(kClipCount);
  // Standing: thighs forward, shins back, arms folded, tail out behind.
  const KeyPose stance = Knees(Legs({.neck = 0, .tail = 800}, 3000, 3000, 2500, 2500), -4000, -4000, -5000, -5000);
  // Replaces only the rear legs and rear knees. The arms (legs 0 and 1) keep the stance's values
  // unless set afterwards.
  auto with = [&](KeyPose k, double rl, double rr, double kl, double kr) {
    k.legs[2] = S(rl), k.legs[3] = S(rr), k.knees[2] = S(kl), k.knees[3] = S(kr);
    return k;
  };
  KeyPose idle2 = stance;
  idle2.neck = 500, idle2.sway = 1200, idle2.lift = 6;
  c[kClipStand] = {{stance, idle2}, true};
  // One walking cycle on the rear legs: k0 and k2 swing them apart by ±swing, and k1 and k3 lift
  // one knee high (-11000) while the body dips by bob. The neck cancels the pitch and the tail
  // follows it. For the run, pitch -900 gives neck 900 and tail -100.
  auto gait = [&](double swing, int pitch, int bob) {
    KeyPose k0 = with(stance, 2500 + swing, 2500 - swing, -3500, -3000);
    KeyPose k1 = with(stance, 2500, 2500, -5000, -11000);
    KeyPose k2 = with(stance, 2500 - swing, 2500 + swing, -3000, -3500);
    KeyPose k3 = with(stance, 2500, 2500, -11000, -5000);
    k0.sway = 1500, k2.sway = -1500;
    k1.lift = k3.lift = S(-bob);
    k0.legs[0] = 4000, k0.legs[1] = 2000, k2.legs[0] = 2000, k2.legs[1] = 4000;
    // Unlike QuadClips, no tailCarriage is added anywhere in this function.
    for (KeyPose* k : {&k0, &k1, &k2, &k3}) k->pitch = S(pitch), k->neck = S(-pitch), k->tail = S(800 + pitch);
    return Clip{{k0, k1, k2, k3}, true};
  };
  c[kClipWalk] = gait(s, 0, 12);
  c[kClipStalk] = c[kClipWalk];
  c[kClipRun] = gait(g, -900, 30);
  KeyPose bite1 = stance, bite2 = stance;
  bite1.neck = 1200, bite1.jaw = 6000, bite1.shift = 40;
  bite2.neck = -2500, bite2.head = -800, bite2.jaw = 500, bite2.shift = S(L * 0.3);
  c[kClipBite] = {{stance, bite1, bite2, stance}, false};
  c[kClipRunBite] = c[kClipRun];
  // Overwrites the gait's neck on every run key, so the run-bite holds the head down with the jaw
  // open for the whole cycle.
  for (KeyPose& k : c[kClipRunBite].keys) k.jaw = 5000, k.neck = -1500;
  KeyPose roar1 = stance, roar2 = stance;
  roar1.neck = 3000, roar1.head = 3000, roar1.jaw = 8000, roar1.pitch = 800;
  roar2 = roar1, roar2.jaw = 6500, roar2.sway = 2000;
  c[kClipRoar] = {{stance, roar1, roar2, stance}, false};
  KeyPose leap = with(stance, -6000, -5000, 0, 0);
  leap.lift = S(-L * 0.35), leap.pitch = 600, leap.jaw = 6000, leap.legs[0] = leap.legs[1] = 9000, leap.shift = S(L * 0.2);
  KeyPose land = with(stance, 4000, 4000, -8000, -8000);
  land.lift = S(L * 0.15), land.jaw = 2000, land.neck = -1500;
  c[kClipPounce] = {{stance, leap, land, stance}, false};
  for (int side : {1, -1}) {
    KeyPose tip = with(stance, 5000, 5000, -9000, -9000);
    tip.lift = S(L * 0.3), tip.roll = S(side * 5000), tip.neck = -1500;
    c[side > 0 ? kClipDieRight : kClipDieLeft] = {{stance, tip, OnSide(b, side), OnSide(b, side)}, false};
  }
  KeyPose slump = with(stance, 9000, 9000, -16000, -16000);
  slump.lift = S(L * 0.55), slump.neck = -3000, slump.tail = -1500;
  c[kClipDieFlat] = {{stance, slump, OnSide(b, 1), OnSide(b, 1)}, false};
  c[kClipHalt] = {{with(stance, 5000, 500, -6000, -3000), stance}, false};
  // The strider has no poses of its own for these clips, so each one takes a copy of the standing
  // clip and the animation table has a clip at every number.
  for (QuadClip unused : {kClipLie, kClipCrouch, kClipRear, kClipUpright, kClipSwipe, kClipSwim, kClipSwimBite,
                          kClipFloat, kClipLower, kClipFallForward}) {
    c[unused] = c[kClipStand];
  }
  return c;
}

}  // namespace skel::content
