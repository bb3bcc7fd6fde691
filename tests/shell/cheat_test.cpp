// The gesture watcher: the whole gesture gives its reward, a broken or short
// one gives nothing.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/game_loop.h"

namespace skel {
namespace {

// One tick of what the watcher sees: the animation state, the facing angle and the fall value. In
// the cases below, a jump counts only once `fall` is non-zero.
struct Step {
  int16_t anim;
  Angle yRot;
  int16_t fall;
};

// Resets the watcher, feeds every step, and returns the last reward seen, so a later reward
// replaces an earlier one.
CheatResult Watch(const std::vector<Step>& steps) {
  ResetCheatWatcher();
  CheatResult last = CheatResult::kNone;
  for (const Step& step : steps) {
    const CheatResult result = CheatStep(step.anim, step.yRot, step.fall);
    if (result != CheatResult::kNone) last = result;
  }
  return last;
}

// Step back, stand, step back, stand, then turning on the spot in
// `turnState` by `perTick` per tick for `ticks` ticks, stand, jump prepare.
std::vector<Step> Gesture(int16_t turnState, int perTick, int ticks) {
  std::vector<Step> steps = {{2, 0, 0}, {16, 0, 0}, {16, 0, 0}, {2, 0, 0}, {16, 0, 0}, {2, 0, 0}};
  int32_t yRot = 0;
  steps.push_back({turnState, 0, 0});
  // The facing is summed in 32 bits and cast to Angle at each tick, so the watcher sees the
  // wrapped value. 120 ticks of 1000 total 120000, while the 66-tick near miss totals 66000.
  for (int i = 0; i < ticks; ++i) {
    yRot += perTick;
    steps.push_back({turnState, static_cast<Angle>(yRot), 0});
  }
  steps.push_back({2, static_cast<Angle>(yRot), 0});
  steps.push_back({15, static_cast<Angle>(yRot), 0});
  return steps;
}

std::vector<Step> Then(std::vector<Step> steps, std::initializer_list<Step> more) {
  steps.insert(steps.end(), more);
  return steps;
}

// Turning in state 6 clockwise, then state 3 on the ground and then falling, gives the
// level-complete reward.
TEST(CheatWatcher, ForwardJumpCompletesTheLevel) {
  EXPECT_EQ(Watch(Then(Gesture(6, 1000, 120), {{3, 0, 0}, {3, 0, 5}})), CheatResult::kCompleteLevel);
}

// Turning in state 7 with -1000 per tick, then state 25 with fall 1, gives the weapons.
TEST(CheatWatcher, BackJumpAfterAnAnticlockwiseTurnGivesWeapons) {
  EXPECT_EQ(Watch(Then(Gesture(7, -1000, 120), {{25, 0, 0}, {25, 0, 1}})), CheatResult::kAllWeapons);
}

// Each case differs from the winning gesture in one way: too short a turn, a walking state before
// the jump, no fall, or jump state 28.
TEST(CheatWatcher, NearMissesGiveNothing) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"turn of one full turn only", Then(Gesture(6, 1000, 66), {{3, 0, 5}})},
      {"walking in between", Then(Gesture(6, 1000, 120), {{0, 0, 0}, {3, 0, 5}})},
      {"still on the ground", Then(Gesture(6, 1000, 120), {{3, 0, 0}})},
      {"up jump", Then(Gesture(6, 1000, 120), {{28, 0, 5}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Watch(c.steps), CheatResult::kNone);
  }
}

// After the first reward, the watcher starts over, so a second full gesture ending in state 25
// wins again, and Watch reports that later reward.
TEST(CheatWatcher, StartsAgainAfterAReward) {
  std::vector<Step> twice = Then(Gesture(6, 1000, 120), {{3, 0, 5}});
  const std::vector<Step> again = Then(Gesture(6, 1000, 120), {{25, 0, 5}});
  twice.insert(twice.end(), again.begin(), again.end());
  EXPECT_EQ(Watch(twice), CheatResult::kAllWeapons);
}

}  // namespace
}  // namespace skel
