// The creature rig: a model described as parts (body, neck, head, jaw,
// ears, tail, legs, wings) in mesh order, each a shape mesh on a joint of its
// parent, and an animation table whose poses come from a few key poses per
// animation, interpolated. A key pose says what the body and each role do
// (legs swing and bend, the neck and head pitch, the jaw opens, the tail
// lifts and sways); the rig turns it into the angles of every mesh, so one
// set of key poses serves every creature of a family.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelkit/anim_table.h"
#include "levelkit/level_desc.h"
#include "levelkit/shape_mesh.h"

namespace skel::content {

enum class Role : uint8_t { kBody, kNeck, kHead, kJaw, kEar, kTail, kLeg, kArm, kWing };

// Legs by number: 0 front left, 1 front right, 2 rear left, 3 rear right
// (a two-legged creature walks on 2 and 3 and holds 0 and 1 as arms).
constexpr int kLegs = 4;
// Arms (role kArm) by number: 0 left, 1 right. They hang from their parent
// (a chest) and move with it, where front legs keep to the vertical.
constexpr int kArms = 2;

struct RigPart {
  Role role = Role::kBody;
  int8_t parent = -1;       // mesh number of the parent; -1 for mesh 0 only
  int8_t limb = 0;          // legs and arms: their number; wings: 0 left, 1 right; tails and necks: unused
  int8_t segment = 0;       // legs: 0 upper, 1 lower, 2 foot; arms: 0 upper, 1 lower; wings: 0 inner,
                            // then outward; tails and necks: from the root
  int32_t joint[3] = {0, 0, 0};  // from the parent's joint (mesh 0: unused)
  levelkit::ShapeMesh shape;
};

// Angles in 65536ths of a turn; lengths in world units.
struct KeyPose {
  int16_t lift = 0;           // body lowered (+) or raised (-)
  int16_t shift = 0;          // body moved forward
  int16_t pitch = 0;          // body nose up (+)
  int16_t roll = 0;           // body rolled onto its right side (+)
  int16_t legs[kLegs] = {};   // upper part of each leg swung forward (+)
  int16_t knees[kLegs] = {};  // lower part of each leg: tip forward (+) or back (-)
  int16_t neck = 0;           // spread over the neck segments, up (+)
  int16_t head = 0;           // up (+)
  int16_t jaw = 0;            // open (+)
  int16_t tail = 0;           // raised (+), spread over the tail
  int16_t sway = 0;           // tail swung to the left (+), more toward the tip
  int16_t arms[kArms] = {};   // upper arm swung forward (+) from hanging
  int16_t elbows[kArms] = {}; // forearm bent forward (+)
  int16_t spread[kArms] = {}; // upper arm raised out to its side (+)
  int16_t twist = 0;          // the first neck segment turned to the left (+)
  int16_t flap = 0;           // inner part of each wing raised (+) from level
  int16_t tip = 0;            // the outer parts raised (+) against the inner, spread over them
  int16_t sweep = 0;          // wings swept back (+)
};

// The key poses of one animation; a loop returns to its first key.
struct Clip {
  std::vector<KeyPose> keys;
  bool loop = false;
};

struct RigPlan {
  int32_t type = 0;
  int16_t height = 0;                 // mesh 0's joint above the floor when standing
  std::vector<RigPart> parts;         // mesh 0 first
  std::vector<Clip> clips;            // AnimRow::pose names a clip
  std::vector<levelkit::AnimRow> anims;
};

// Bone flags for parts in mesh order: the parent of each part must be the
// part before it or one still open on the matrix stack (a depth-first
// order). False with a reason otherwise.
bool RigBones(const std::vector<RigPart>& parts, std::vector<levelkit::BonePlan>& bones, std::string& error);

// The pose of frame `frame` of an animation of `frames` frames playing `clip`.
levelkit::Pose RigPose(const RigPlan& plan, const Clip& clip, int frame, int frames);

// Adds the meshes and the model with its animations. False with a reason
// when the parts, the table or a clip number is bad.
bool AddRigModel(levelkit::LevelDesc& level, const RigPlan& plan, std::string& error);

}  // namespace skel::content
