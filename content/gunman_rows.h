// The animation table shared by the gunmen and the skateboarder: stand,
// walk, run, raise the guns, hold the aim, fire, look about and die, at the
// numbers each type's code expects; numbers in between are short stands.
#pragma once

#include <cstdint>
#include <vector>

#include "levelkit/anim_table.h"

namespace skel::content {

struct GunmanNumbers {
  int16_t stand, walk, run, raise, aim, shoot, look, death;
};

// How the guns are used: the frames of one shot and the frames it holds its
// aim before the next (the code fires once per shot animation, so these set
// how often it fires), and the effect its gun makes as it fires.
struct GunmanPace {
  int16_t shot = 12;
  int16_t aim = 16;
  int16_t sound = 8;  // the pistols
};

// Poses are the two-legged family's clips; `walkClip` and `runClip` name the
// ones used for moving, at `walk` and `run` units a frame.
std::vector<levelkit::AnimRow> GunmanRows(const GunmanNumbers& n, const GunmanPace& pace, int16_t walkClip,
                                          int16_t runClip, int16_t walk, int16_t run);

}  // namespace skel::content
