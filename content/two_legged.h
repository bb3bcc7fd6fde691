// The two-legged family: figures that stand upright on two legs with arms
// hanging from a chest (the ape, the mummy, the gunmen, the skateboarder, the
// giant, and the centaur's rider). The parts they are made of, and the
// family's key poses for each kind of animation, scaled by the figure's
// build. The per-type files put the parts in the mesh order their creature
// code expects and choose the cloth, the guns and the animation table.
#pragma once

#include <cstdint>
#include <vector>

#include "content/creature_rig.h"
#include "levelkit/shape_mesh.h"

namespace skel::content {

// Legs of a figure (rig leg numbers) and its arms (rig arm numbers).
constexpr int8_t kLeftLeg = 2, kRightLeg = 3, kLeftArm = 0, kRightArm = 1;

// Proportions of one figure, in world units (angles in 65536ths of a turn).
struct Figure {
  int hip = 460;         // hip joints above the floor, standing
  int hipWidth = 55;     // each hip joint from the middle
  int torso = 330;       // waist joint up to the shoulders
  int chest = 105;       // shoulder joints from the middle
  int upperArm = 170;
  int forearm = 150;
  int stride = 5000;     // walking swing of a thigh
  int runStride = 8500;
  int lean = 0;          // the whole figure bent forward at the hips (+), arms still hanging
  uint8_t aimArms = 3;   // arms raised to aim: bit 0 the left, bit 1 the right
};

// The family's clips, in this order; AnimRow::pose names them.
enum FigureClip : int16_t {
  kFigStand, kFigWalk, kFigRun, kFigRaise, kFigAim, kFigShoot, kFigLook, kFigDieBack, kFigDieForward,
  kFigSlam, kFigLunge, kFigGrab, kFigHold, kFigThump, kFigRoar, kFigJump, kFigKnuckleRun, kFigTurnLeft,
  kFigTurnRight, kFigFall, kFigTopple, kFigCount
};
std::vector<Clip> FigureClips(const Figure& figure);

// A figure's cloth: what covers each part.
struct Outfit {
  levelkit::Skin skin, face, hair, top, sleeves, hands, legs, boots, belt;
};

// Appends a part and returns its mesh number.
int8_t AddPart(RigPlan& plan, Role role, int parent, int limb, int segment, int x, int y, int z,
               const levelkit::ShapeMesh& shape);

// The standard parts, each on its joint: hips (the root; coat tails down to
// `height` below the hip joints when it is more than 20), a chest above
// them, a head on the chest, a leg of `segments` parts (1: one piece, 2:
// thigh and shin with the foot, 3: thigh, shin, foot) and an arm (upper arm,
// forearm; the hand is the type's own part, since guns sit in it).
int8_t AddHips(RigPlan& plan, const Figure& f, const Outfit& o, int height);
int8_t AddChest(RigPlan& plan, int parent, const Figure& f, const Outfit& o);
int8_t AddHead(RigPlan& plan, int parent, const Figure& f, const Outfit& o, int size);
int8_t AddLeg(RigPlan& plan, const Figure& f, const Outfit& o, int side, int segments);
int8_t AddArm(RigPlan& plan, int chest, const Figure& f, const Outfit& o, int side);
// A hand (a mitt hanging from the wrist), optionally with a pistol whose
// muzzle is at (x, y, z) in the hand's axes.
levelkit::ShapeMesh Hand(const Outfit& o, int size);
levelkit::ShapeMesh HandWithGun(const Outfit& o, int size, int x, int y, int z);

}  // namespace skel::content
