// The creature rig (see creature_rig.h): bone flags from the part tree, key
// poses blended with an eased step, and the angles each role takes.
#include "content/creature_rig.h"

#include <algorithm>
#include <cmath>

namespace skel::content {

using namespace levelkit;

namespace {

// Used only for the cosine easing in ClipAt.
constexpr double kPi = 3.14159265358979323846;

// Linear blend rounded to nearest: Mix(0, 1000, 0.25) gives 250. For t in 0..1 the result stays
// between a and b, so the cast cannot overflow.
int16_t Mix(int16_t a, int16_t b, double t) { return static_cast<int16_t>(std::lround(a + (b - a) * t)); }

// Every field takes the same t, so a pose moves all its parts together between two keys.
KeyPose Blend(const KeyPose& a, const KeyPose& b, double t) {
  KeyPose p;
  p.lift = Mix(a.lift, b.lift, t);
  p.shift = Mix(a.shift, b.shift, t);
  p.pitch = Mix(a.pitch, b.pitch, t);
  p.roll = Mix(a.roll, b.roll, t);
  for (int l = 0; l < kLegs; ++l) {
    p.legs[l] = Mix(a.legs[l], b.legs[l], t);
    p.knees[l] = Mix(a.knees[l], b.knees[l], t);
  }
  p.neck = Mix(a.neck, b.neck, t);
  p.head = Mix(a.head, b.head, t);
  p.jaw = Mix(a.jaw, b.jaw, t);
  p.tail = Mix(a.tail, b.tail, t);
  p.sway = Mix(a.sway, b.sway, t);
  for (int l = 0; l < kArms; ++l) {
    p.arms[l] = Mix(a.arms[l], b.arms[l], t);
    p.elbows[l] = Mix(a.elbows[l], b.elbows[l], t);
    p.spread[l] = Mix(a.spread[l], b.spread[l], t);
  }
  p.twist = Mix(a.twist, b.twist, t);
  p.flap = Mix(a.flap, b.flap, t);
  p.tip = Mix(a.tip, b.tip, t);
  p.sweep = Mix(a.sweep, b.sweep, t);
  return p;
}

// Where the clip stands at frame `frame` of `frames`: eased between keys.
KeyPose ClipAt(const Clip& clip, int frame, int frames) {
  // AddRigModel rejects clips without keys, so keys[0] always exists here.
  const int count = static_cast<int>(clip.keys.size());
  if (count == 1 || frames <= 1) return clip.keys[0];
  // A loop divides by frames, so its last frame falls short of wrapping back to key 0. A one-shot
  // divides by frames - 1, so its last frame lands exactly on its last key.
  const double t = clip.loop ? double(frame) / frames : double(frame) / (frames - 1);
  const double s = t * (clip.loop ? count : count - 1);
  // Clamps i once frame reaches frames. For a one-shot with 5 keys over 16 frames, frame 15 gives
  // s = 4, so i = j = 4, the last key.
  const int i = std::min(static_cast<int>(s), count - 1);
  const int j = clip.loop ? (i + 1) % count : std::min(i + 1, count - 1);
  // Eases in and out. A loop of 6 keys over 24 frames, at frame 5, gives s = 1.25, i = 1, j = 2
  // and eased ≈ 0.146.
  const double eased = (1 - std::cos(kPi * (s - i))) / 2;
  return Blend(clip.keys[i], clip.keys[j], eased);
}

// Used to spread the neck, tail and wing angles over their segments.
int ChainLength(const std::vector<RigPart>& parts, Role role) {
  return static_cast<int>(std::count_if(parts.begin(), parts.end(), [&](const RigPart& p) { return p.role == role; }));
}

}  // namespace

bool RigBones(const std::vector<RigPart>& parts, std::vector<BonePlan>& bones, std::string& error) {
  bones.clear();
  std::vector<int> stack;  // parts whose matrices were pushed
  // Mesh 0 gets no bone, so bone n describes part n + 1.
  for (size_t i = 1; i < parts.size(); ++i) {
    const int parent = parts[i].parent;
    BonePlan bone;
    if (parent < 0 || static_cast<size_t>(parent) >= i) {
      error = "part " + std::to_string(i) + " names a parent after it";
      return false;
    }
    // A part that does not follow its parent directly must return to a parent matrix saved
    // earlier. That parent must be on top of the stack.
    if (parent != static_cast<int>(i) - 1) {
      if (stack.empty() || stack.back() != parent) {
        error = "part " + std::to_string(i) + " is not in depth-first order";
        return false;
      }
      stack.pop_back();
      bone.flags |= kBonePop;
    }
    // The parent's matrix is saved only if a later sibling will need it. For example, a rat's jaw
    // pushes the head because both ears follow it.
    const bool moreChildren = std::any_of(parts.begin() + static_cast<std::ptrdiff_t>(i) + 1, parts.end(),
                                          [&](const RigPart& p) { return p.parent == parent; });
    if (moreChildren) {
      stack.push_back(parent);
      bone.flags |= kBonePush;
    }
    std::copy(parts[i].joint, parts[i].joint + 3, bone.offset);
    bones.push_back(bone);
  }
  return true;
}

Pose RigPose(const RigPlan& plan, const Clip& clip, int frame, int frames) {
  const KeyPose k = ClipAt(clip, frame, frames);
  // Taking at least 1 avoids dividing by zero when a creature has no neck or tail.
  const int necks = std::max(1, ChainLength(plan.parts, Role::kNeck));
  const int tails = std::max(1, ChainLength(plan.parts, Role::kTail));
  // Counts the outer wing parts on one side. Six wing parts give 3 per side, of which 2 are outer.
  const int wingParts = std::max(1, ChainLength(plan.parts, Role::kWing) / 2 - 1);
  Pose p;
  // Up is negative y. A height of 100 with lift 0 puts mesh 0 at -100, and a positive lift lowers
  // it.
  p.offset[1] = static_cast<int16_t>(-plan.height + k.lift);
  p.offset[2] = k.shift;
  // One zeroed triple per part. Parts that no case below sets, such as ears and extra kBody parts,
  // stay at zero.
  p.angles.assign(plan.parts.size(), {0, 0, 0});
  for (size_t i = 0; i < plan.parts.size(); ++i) {
    const RigPart& part = plan.parts[i];
    auto& a = p.angles[i];
    switch (part.role) {
      case Role::kBody:
        if (i == 0) a = {k.pitch, 0, k.roll};
        break;
      case Role::kNeck:
        // Integer share: a neck of 3000 over 2 segments gives 1500 each.
        a[0] = static_cast<int16_t>(k.neck / necks);
        if (part.segment == 0) a[1] = k.twist;
        break;
      case Role::kHead: a[0] = k.head; break;
      case Role::kJaw: a[0] = static_cast<int16_t>(-k.jaw); break;
      case Role::kEar: break;
      case Role::kTail:
        a[0] = static_cast<int16_t>(-k.tail / tails);
        // The sway share grows toward the tip. With 10 segments and a sway of 1000, segment 0 gets
        // 100 and segment 9 gets 1000.
        a[1] = static_cast<int16_t>(k.sway * (part.segment + 1) / tails);
        break;
      case Role::kLeg: {
        // The upper part swings from the vertical (the body's pitch taken
        // back), the lower part bends, a foot stays level.
        const int l = part.limb;
        if (part.segment == 0) a[0] = static_cast<int16_t>(k.legs[l] - k.pitch);
        if (part.segment == 1) a[0] = k.knees[l];
        if (part.segment == 2) a[0] = static_cast<int16_t>(-(k.legs[l] + k.knees[l]));
        break;
      }
      case Role::kArm: {
        // The left arm spreads toward -x, the right toward +x.
        const int l = part.limb;
        if (part.segment == 0) a = {k.arms[l], 0, static_cast<int16_t>(l == 0 ? k.spread[l] : -k.spread[l])};
        if (part.segment == 1) a[0] = k.elbows[l];
        break;
      }
      case Role::kWing: {
        // Mirrored: the same key raises both wings and sweeps both back.
        const int side = part.limb == 0 ? 1 : -1;
        if (part.segment == 0) {
          a[1] = static_cast<int16_t>(-side * k.sweep);
          a[2] = static_cast<int16_t>(side * k.flap);
        } else {
          a[2] = static_cast<int16_t>(side * k.tip / wingParts);
        }
        break;
      }
    }
  }
  return p;
}

bool AddRigModel(LevelDesc& level, const RigPlan& plan, std::string& error) {
  ModelPlan m;
  m.type = plan.type;
  if (!RigBones(plan.parts, m.bones, error)) return false;
  for (const AnimRow& row : plan.anims) {
    // This check gives ClipAt a clip with at least one key for every row.
    if (row.pose < 0 || static_cast<size_t>(row.pose) >= plan.clips.size() || plan.clips[row.pose].keys.empty()) {
      error = "animation " + std::to_string(row.number) + " names no clip";
      return false;
    }
  }
  // One bounds entry and one shared mesh per part, in part order, so mesh numbers equal part
  // indices.
  for (const RigPart& part : plan.parts) {
    m.meshes.push_back(ShapeBounds(part.shape));
    m.sharedMeshes.push_back(AddShapeMesh(level, part.shape));
  }
  // The table lays out frames, changes and commands; the rig poses the keys.
  const PoseMaker unposed = [](int16_t, int, int) { return Pose{}; };
  // The table is built with empty poses. The loop below then fills each animation's keys, matching
  // m.anims to plan.anims by position.
  if (!AddAnimTable(plan.anims, unposed, m, error)) return false;
  for (size_t n = 0; n < plan.anims.size(); ++n) {
    const AnimRow& row = plan.anims[n];
    AnimPlan& a = m.anims[n];
    for (size_t k = 0; k < a.keys.size(); ++k) {
      // Key k sits at frame k * rate, clamped to the last frame. With rate 4 and 16 frames, keys
      // fall on 0, 4, 8 and 12, and a fifth key would be clamped to 15.
      const int frame = std::min(static_cast<int>(k) * row.rate, row.frames - 1);
      a.keys[k] = RigPose(plan, plan.clips[row.pose], frame, row.frames);
    }
  }
  // A negative result from AddModel becomes an error naming the type.
  if (AddModel(level, m) < 0) {
    error = "type " + std::to_string(plan.type) + " does not fit the model builder";
    return false;
  }
  return true;
}

}  // namespace skel::content
