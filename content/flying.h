// The flying family: creatures with wings on the creature rig (the bat, the
// winged mutant and the flying boss). The wings are rig parts of their own
// role, mirrored left and right; the family's key poses beat them, fold them
// at rest and spread them in a glide, and the winged walkers (the mutant and
// the boss) also stand, walk, strike and aim on two legs with their arms as
// rig legs 0 and 1. The family has its own texture page of membranes,
// fur, pale skin and amber.
#pragma once

#include <cstdint>
#include <vector>

#include "content/creature_rig.h"
#include "levelkit/level_desc.h"

namespace skel::content {

enum class Hide : uint8_t { kBatFur, kBatWing, kMutantSkin, kMutantWing, kAmberGrowth, kAmberFlesh, kAmberWing, kCount };
constexpr int kHideCount = static_cast<int>(Hide::kCount);

struct HideTextures {
  uint16_t texture[kHideCount];
  uint16_t operator[](Hide h) const { return texture[static_cast<int>(h)]; }
};

// The family's page with one whole-tile object texture per hide; a level
// that holds the page already (another flier came first) keeps that one.
HideTextures AddFlyingPage(levelkit::LevelDesc& level);

// The palette colour of hide texel (x, y), 0..63 each.
uint8_t HideTexel(Hide hide, int x, int y);

// Proportions of a flier, in world units and angles.
struct WingBuild {
  int beat = 9000;       // how far a wingbeat raises and lowers the wings
  int legLength = 0;     // hips above the floor when a walker stands (0: it does not walk)
  int stride = 4000;     // walking swing of a leg
  int hover = 150;       // how far a beat lifts the body off its place in flight
  int flightDrop = 0;    // how far the body hangs below its place in flight
  // Folded at rest: the inner wing lowered, the outer parts bent against it,
  // both swept back.
  int foldFlap = -9000;
  int foldTip = 28000;
  int foldSweep = 11000;
};

// The family's clips, in this order; AnimRow::pose names them. The first
// group serves every flier, the second the winged walkers.
enum WingClip : int16_t {
  kWingRest, kWingTakeOff, kWingBeat, kWingGlide, kWingStrike, kWingFall, kWingDead, kWingLand,
  kWalkerStand, kWalkerWalk, kWalkerRun, kWalkerClaw, kWalkerSlash, kWalkerRunClaw, kWalkerLook, kWalkerAim,
  kWalkerFire, kWalkerRecover, kWalkerKneel, kWingClipCount
};
std::vector<Clip> WingClips(const WingBuild& build);

}  // namespace skel::content
