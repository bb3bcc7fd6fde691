// The four-legged family: the parts every such creature is made of (a body
// that narrows to the hips, tapered legs with paws or claws, a tail in
// segments, a neck, a head with eyes and a jaw), and the family's key poses
// for each kind of animation, scaled by the creature's build. The per-type
// files choose the parts in their mesh order, the coats and the table.
#pragma once

#include <cstdint>
#include <vector>

#include "content/creature_page.h"
#include "content/creature_rig.h"
#include "levelkit/shape_mesh.h"

namespace skel::content {

// A piece along z (from z0 to z1): cross-sections centred at y0 and y1, half
// widths w0 and w1, half heights h0 and h1; the underside in `under`.
levelkit::ShapePiece AlongZ(int z0, int z1, int y0, int y1, int w0, int h0, int w1, int h1, levelkit::Skin skin,
                            levelkit::Skin under);
// A piece hanging down along y (from y0 to y1): centred at z0 and z1, half
// widths w0 and w1, half depths d0 and d1.
levelkit::ShapePiece AlongY(int y0, int y1, int z0, int z1, int w0, int d0, int w1, int d1, levelkit::Skin skin);
// A small box in one colour (eyes, nose, teeth, claws).
levelkit::ShapePiece Dot(int x, int y, int z, int hx, int hy, int hz, uint8_t colour);

// Proportions of one creature of the family, in world units.
struct Build {
  int legLength = 280;     // body joint to floor, standing
  int hipBack = 200;       // rear leg joints behind the body joint
  int halfWidth = 80;      // the body's half width (a creature on its side)
  int stride = 3000;       // walking swing of a leg
  int gallop = 7000;       // running swing
  int tailCarriage = 0;    // added to every key's tail raise (a hanging tail is negative)
  int rearPitch = 13000;   // how far up it rears onto its hind legs
};

// The family's clips, in this order; AnimRow::pose names them.
enum QuadClip : int16_t {
  kClipStand, kClipWalk, kClipRun, kClipStalk, kClipLie, kClipCrouch, kClipBite, kClipPounce, kClipRoar,
  kClipRear, kClipUpright, kClipSwipe, kClipDieLeft, kClipDieRight, kClipDieFlat, kClipSwim, kClipSwimBite,
  kClipFloat, kClipRunBite, kClipLower, kClipFallForward, kClipHalt, kClipCount
};
std::vector<Clip> QuadClips(const Build& build);

// Two-legged walkers of the family (raptor, tyrant): they walk on the rear
// legs with the body level and the tail out behind; the front legs are arms.
// The same clip numbers (swimming and rearing are left standing).
std::vector<Clip> StriderClips(const Build& build);

}  // namespace skel::content
