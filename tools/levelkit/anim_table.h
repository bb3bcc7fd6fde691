// Animation sets from a table: one row per animation, written the way the
// animation data is specified (number, state, frames, speed, where it goes
// next, the state changes it offers, its commands), turned into the
// AnimPlans of a ModelPlan. Frames, ranges and command frames in a row count
// from the animation's own first frame; animations are named by number
// within the set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelkit/model_builder.h"

namespace skel::levelkit {

// Range ends: kLast is the animation's last frame.
constexpr int16_t kLast = -1;

// A change to `state` through animation `anim` (at its frame linkFrame) over
// frames low..high. The default is the whole animation; {state, anim, kLast}
// offers it on the last frame only, so the animation plays out first.
struct ChangeRow {
  int16_t state = 0;
  int16_t anim = 0;
  int16_t low = 0;
  int16_t high = kLast;
  int16_t linkFrame = 0;
};

// One animation command with its operands: move (dx, dy, dz), jump
// (vertical, horizontal), hands free, deactivate, sound (frame, effect),
// flip effect (frame, effect).
struct CommandRow {
  int16_t op = 0;
  int16_t a = 0, b = 0, c = 0;
};
CommandRow MoveCommand(int16_t dx, int16_t dy, int16_t dz);
CommandRow JumpCommand(int16_t vertical, int16_t horizontal);
CommandRow HandsFreeCommand();
CommandRow DeactivateCommand();
CommandRow SoundCommand(int16_t frame, int16_t effect);
CommandRow FlipEffectCommand(int16_t frame, int16_t effect);

struct AnimRow {
  int16_t number = 0;       // must equal the row's place in the table
  int16_t state = 0;
  int16_t firstFrame = -1;  // model frame number; -1 right after the previous row
  int16_t frames = 1;       // frame count
  int16_t rate = 1;         // frames per key frame
  int16_t pose = 0;         // the set's pose kind
  int16_t speed = 0;        // units per frame at the first frame
  int16_t speedEnd = 0;     // and at the last (the change is spread evenly)
  int16_t nextAnim = 0;
  int16_t nextFrame = 0;
  std::vector<ChangeRow> changes;  // changes to one state are merged in row order
  std::vector<CommandRow> commands;
};

// The pose of key frame `key` of `keys` for a pose kind of the set.
using PoseMaker = Pose (*)(int16_t kind, int key, int keys);

// Makes `rows` the model's animations. False with a reason when
// a row is out of place, its frames overlap the row before, or a range,
// link, next frame or command frame lies outside the animation it names.
bool AddAnimTable(const std::vector<AnimRow>& rows, PoseMaker poses, ModelPlan& model, std::string& error);

}  // namespace skel::levelkit
