// Animation tables into AnimPlans (see anim_table.h): frame layout, state
// changes grouped by state, speeds in 16.16, command words with absolute
// frame numbers, and the checks that keep every link inside its animation.
#include "levelkit/anim_table.h"

namespace skel::levelkit {

// Each builder packs its op code (1 move, 2 jump, 3 hands free, 4 deactivate, 5 sound, 6 flip
// effect) and its operands into a, b, c; operands it does not take stay 0.
CommandRow MoveCommand(int16_t dx, int16_t dy, int16_t dz) { return {1, dx, dy, dz}; }
CommandRow JumpCommand(int16_t vertical, int16_t horizontal) { return {2, vertical, horizontal, 0}; }
CommandRow HandsFreeCommand() { return {3, 0, 0, 0}; }
CommandRow DeactivateCommand() { return {4, 0, 0, 0}; }
CommandRow SoundCommand(int16_t frame, int16_t effect) { return {5, frame, effect, 0}; }
CommandRow FlipEffectCommand(int16_t frame, int16_t effect) { return {6, frame, effect, 0}; }

namespace {

// The number of operand words written after each op code, indexed by op; entry 0 is never read
// because CheckRow rejects op 0. A sound command (op 5) becomes three words: 5, its frame, its
// effect.
constexpr int kOperands[] = {0, 3, 2, 0, 0, 2, 2};

std::string Where(const AnimRow& row) { return "animation " + std::to_string(row.number) + ": "; }

bool FrameIn(const AnimRow& row, int frame) { return frame >= 0 && frame < row.frames; }

// kLast turns into the row's last frame, so with frames = 10 it resolves to 9; any other value
// passes through unchanged and is range-checked by the caller.
int16_t Resolve(const AnimRow& row, int16_t frame) { return frame == kLast ? static_cast<int16_t>(row.frames - 1) : frame; }

bool CheckRow(const std::vector<AnimRow>& rows, size_t n, std::string& error) {
  const AnimRow& row = rows[n];
  auto fail = [&](const std::string& why) {
    error = Where(row) + why;
    return false;
  };
  // Links name animations by table index, so row n must carry number n.
  if (row.number != static_cast<int16_t>(n)) return fail("out of place (row " + std::to_string(n) + ")");
  if (row.frames < 1 || row.rate < 1) return fail("needs at least one frame and a rate of 1 or more");
  // A link holds when its animation exists in this table and its frame lies inside that
  // animation's own frame count.
  auto linkOk = [&](int16_t anim, int16_t frame) {
    return anim >= 0 && static_cast<size_t>(anim) < rows.size() && FrameIn(rows[anim], frame);
  };
  if (!linkOk(row.nextAnim, row.nextFrame)) return fail("its next frame lies outside its next animation");
  for (const ChangeRow& c : row.changes) {
    const int16_t low = Resolve(row, c.low), high = Resolve(row, c.high);
    if (!FrameIn(row, low) || !FrameIn(row, high) || low > high) {
      return fail("the change to state " + std::to_string(c.state) + " has frames outside it");
    }
    // The game steps the frame before it looks for a change, so a range of
    // the first frame alone is never seen.
    if (high < 1) return fail("the change to state " + std::to_string(c.state) + " is never seen: it ends on frame 0");
    if (!linkOk(c.anim, c.linkFrame)) {
      return fail("the change to state " + std::to_string(c.state) + " links outside animation " +
                  std::to_string(c.anim));
    }
  }
  for (const CommandRow& c : row.commands) {
    // Limiting op to 1..6 also keeps kOperands[c.op] in range when AddAnimTable encodes the
    // command.
    if (c.op < 1 || c.op > 6) return fail("has command " + std::to_string(c.op));
    if ((c.op == 5 || c.op == 6) && !FrameIn(row, c.a)) return fail("has a command on a frame outside it");
  }
  return true;
}

}  // namespace

// Every row is checked and given its model frame number before model.anims is cleared, so a
// failing table leaves the model's animations as they were.
bool AddAnimTable(const std::vector<AnimRow>& rows, PoseMaker poses, ModelPlan& model, std::string& error) {
  std::vector<int16_t> first;
  int frame = 0;
  for (size_t n = 0; n < rows.size(); ++n) {
    if (!CheckRow(rows, n, error)) return false;
    const AnimRow& row = rows[n];
    // An explicit firstFrame may leave a gap but may not start before the previous animation ends.
    // For example, rows of 10 and 5 frames with no firstFrame start at 0 and 10; a third row
    // asking for firstFrame 12 is refused because frame is already 15.
    if (row.firstFrame >= 0 && row.firstFrame < frame) {
      error = Where(row) + "first frame " + std::to_string(row.firstFrame) + " overlaps the animation before";
      return false;
    }
    if (row.firstFrame >= 0) frame = row.firstFrame;
    first.push_back(static_cast<int16_t>(frame));
    frame += row.frames;
  }
  model.anims.clear();
  for (size_t n = 0; n < rows.size(); ++n) {
    const AnimRow& row = rows[n];
    AnimPlan a;
    a.state = row.state;
    a.frameRate = row.rate;
    a.frameCount = row.frames;
    a.firstFrame = first[n];
    const int keys = KeyFramesFor(row.frames, row.rate);
    for (int k = 0; k < keys; ++k) a.keys.push_back(poses(row.pose, k, keys));
    a.speed = int32_t{row.speed} * 65536;
    // The change is spread over frames - 1 steps, so the last frame reaches speedEnd: speed 0,
    // speedEnd 30 over 11 frames gives 30 * 65536 / 10 = 196608, that is 3.0 per frame. A
    // one-frame animation leaves speedChange at its default.
    if (row.frames > 1) a.speedChange = (int32_t{row.speedEnd} - row.speed) * 65536 / (row.frames - 1);
    a.nextAnim = row.nextAnim;
    a.nextFrame = row.nextFrame;
    for (const ChangeRow& c : row.changes) {
      ChangePlan* plan = nullptr;
      for (ChangePlan& p : a.changes) {
        if (p.wantedState == c.state) plan = &p;
      }
      if (plan == nullptr) {
        a.changes.push_back({c.state, {}});
        // The pointer is taken right after push_back and used before anything else is added to
        // a.changes, so it stays valid.
        plan = &a.changes.back();
      }
      plan->ranges.push_back({Resolve(row, c.low), Resolve(row, c.high), c.anim, c.linkFrame});
    }
    for (const CommandRow& c : row.commands) {
      // The frame operand of sound and flip effect commands becomes a model frame number: a sound
      // on frame 3 of an animation whose first frame is 40 is written as 43.
      const int16_t operands[3] = {c.op == 5 || c.op == 6 ? static_cast<int16_t>(first[n] + c.a) : c.a, c.b, c.c};
      a.commands.push_back(c.op);
      // Only as many operands as the op takes are appended, so commands differ in length;
      // commandCount counts commands, not words.
      a.commands.insert(a.commands.end(), operands, operands + kOperands[c.op]);
    }
    a.commandCount = static_cast<int16_t>(row.commands.size());
    model.anims.push_back(std::move(a));
  }
  return true;
}

}  // namespace skel::levelkit
