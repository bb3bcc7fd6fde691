// The player's animations in the generated levels: every link and range
// stays inside its animation, the animations the player code jumps into
// start at the frames it names and carry the state it expects, the frames
// it compares lie in the right animations, every state offers the changes
// the code asks for (an interaction loops until it is reached), and the
// take-offs, climbs and interactions carry their commands.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/game.h"
#include "content/player_anims.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

using levelkit::AnimDesc;
using levelkit::LevelDesc;

const LevelDesc& Level(int number) {
  static std::map<int, LevelDesc> levels;
  auto it = levels.find(number);
  if (it == levels.end()) {
    std::string error;
    it = levels.emplace(number, LevelDesc{}).first;
    EXPECT_TRUE(content::BuildLevel(test::kLevelSources, number, it->second, error)) << error;
  }
  return it->second;
}

bool FrameIn(const AnimDesc& a, int frame) { return frame >= a.firstFrame && frame <= a.lastFrame; }

// Commands of an animation as (opcode, operands).
std::vector<std::vector<int16_t>> Commands(const LevelDesc& level, const AnimDesc& a) {
  static constexpr int kOperands[] = {0, 3, 2, 0, 0, 2, 2};
  std::vector<std::vector<int16_t>> out;
  size_t at = a.firstCommand;
  for (int c = 0; c < a.commandCount; ++c) {
    const int16_t op = level.commands.at(at++);
    std::vector<int16_t> command = {op};
    for (int k = 0; k < kOperands[op]; ++k) command.push_back(level.commands.at(at++));
    out.push_back(command);
  }
  return out;
}

bool HasCommand(const LevelDesc& level, int anim, int16_t op) {
  for (const auto& c : Commands(level, level.anims[anim])) {
    if (c[0] == op) return true;
  }
  return false;
}

// The range through which a change to `state` leaves frame `frame` of `anim`.
const levelkit::AnimRangeDesc* ChangeRange(const LevelDesc& level, int anim, int state, int frame) {
  const AnimDesc& a = level.anims[anim];
  for (int c = a.firstChange; c < a.firstChange + a.changeCount; ++c) {
    const auto& change = level.stateChanges[c];
    if (change.wantedState != state) continue;
    for (int r = change.firstRange; r < change.firstRange + change.rangeCount; ++r) {
      const auto& range = level.ranges[r];
      if (frame >= range.lowFrame && frame <= range.highFrame) return &range;
    }
  }
  return nullptr;
}

// The animation that change leads to, or -1.
int ChangeTo(const LevelDesc& level, int anim, int state, int frame) {
  const auto* range = ChangeRange(level, anim, state, frame);
  return range != nullptr ? range->linkAnim : -1;
}

bool Offers(const LevelDesc& level, int anim, int state) {
  const AnimDesc& a = level.anims[anim];
  for (int f = a.firstFrame; f <= a.lastFrame; ++f) {
    if (ChangeTo(level, anim, state, f) >= 0) return true;
  }
  return false;
}

class PlayerAnimsTest : public ::testing::TestWithParam<int> {
 protected:
  const LevelDesc& level() const { return Level(GetParam()); }
};

TEST_P(PlayerAnimsTest, LinksRangesAndCommandsStayInsideTheirAnimations) {
  const LevelDesc& l = level();
  ASSERT_GE(l.anims.size(), size_t(content::kPlayerAnimCount));
  ASSERT_EQ(l.models[0].type, 0);
  ASSERT_EQ(l.models[0].firstAnim, 0);
  ASSERT_EQ(l.anims[0].firstFrame, 0);
  int previousLast = -1;
  for (int n = 0; n < content::kPlayerAnimCount; ++n) {
    SCOPED_TRACE("animation " + std::to_string(n));
    const AnimDesc& a = l.anims[n];
    ASSERT_LE(a.firstFrame, a.lastFrame);
    EXPECT_GT(a.firstFrame, previousLast) << "frames shared with the animation before";
    previousLast = a.lastFrame;
    ASSERT_GE(a.nextAnim, 0);
    ASSERT_LT(a.nextAnim, content::kPlayerAnimCount);
    EXPECT_TRUE(FrameIn(l.anims[a.nextAnim], a.nextFrame));
    for (int c = a.firstChange; c < a.firstChange + a.changeCount; ++c) {
      const auto& change = l.stateChanges.at(c);
      for (int r = change.firstRange; r < change.firstRange + change.rangeCount; ++r) {
        const auto& range = l.ranges.at(r);
        EXPECT_TRUE(FrameIn(a, range.lowFrame) && FrameIn(a, range.highFrame)) << "range " << r;
        ASSERT_GE(range.linkAnim, 0);
        ASSERT_LT(range.linkAnim, content::kPlayerAnimCount);
        EXPECT_TRUE(FrameIn(l.anims[range.linkAnim], range.linkFrame)) << "range " << r;
      }
    }
    for (const auto& c : Commands(l, a)) {
      if (c[0] == 5 || c[0] == 6) {
        EXPECT_TRUE(FrameIn(a, c[1])) << "command on frame " << c[1];
      }
      if (c[0] == 5) {
        EXPECT_GE(l.sampleMap.at(c[2]), 0) << "sound " << c[2] << " has no sample";
      }
    }
  }
}

TEST_P(PlayerAnimsTest, ForcedAnimationsStartAtTheirFramesWithTheirStates) {
  using namespace content;
  struct Forced {
    int anim;
    std::vector<int> frames;  // the first one is the animation's first frame
    int state;
  };
  const Forced kForced[] = {
      {2, {58}, kStand},         {3, {74}, kStand},          {11, {185}, kStand},      {24, {358}, kStand},
      {28, {448}, kJumpUp},      {32, {481}, kFallFast},     {34, {492}, kJumpForward}, {42, {614}, kClimbUp},
      {50, {759}, kClimbUp},     {53, {800}, kWallSmash},    {54, {815}, kWallSmash},  {55, {830}, kRun},
      {56, {837}, kRun},         {57, {844}, kWalk},         {58, {858}, kWalk},       {59, {874}, kWalk},
      {60, {887}, kWalk},        {61, {899}, kWalkBack},     {62, {930}, kWalkBack},   {70, {1133}, kSlide},
      {93, {1473}, kFallBack},   {96, {1493, 1505, 1514}, kHang},                      {104, {1677}, kSlideBack},
      {108, {1736}, kWaterIdle}, {111, {1849}, kClimbOutOfWater},                      {112, {1895}, kDive},
      {114, {1937}, kSurfaceIdle}, {119, {2041}, kDive},     {139, {3561}, kScripted}, {146, {3857}, kRoll},
      {149, {3887}, kDeath},     {150, {3974}, kHang},
  };
  for (const Forced& f : kForced) {
    SCOPED_TRACE("animation " + std::to_string(f.anim));
    const AnimDesc& a = level().anims[f.anim];
    EXPECT_EQ(a.firstFrame, f.frames[0]);
    for (int frame : f.frames) EXPECT_TRUE(FrameIn(a, frame)) << frame;
    EXPECT_EQ(a.state, f.state);
  }
  // Flinches read key frames 0..34 straight from the animation's frames.
  for (int anim = 125; anim <= 128; ++anim) {
    const AnimDesc& a = level().anims[anim];
    EXPECT_EQ(a.frameRate, 1);
    EXPECT_GE(a.lastFrame - a.firstFrame + 1, 35) << anim;
  }
}

TEST_P(PlayerAnimsTest, ComparedFramesLieInAnimationsOfTheirStates) {
  using namespace content;
  const LevelDesc& l = level();
  auto stateAt = [&](int frame) {
    for (int n = 0; n < kPlayerAnimCount; ++n) {
      if (FrameIn(l.anims[n], frame)) return int(l.anims[n].state);
    }
    return -1;
  };
  struct Span {
    int from, to, state;
  };
  for (const Span& s : {Span{0, 21, kRun}, Span{22, 57, kWalk}, Span{964, 993, kWalkBack}, Span{2091, 2092, kBlockReady},
                        Span{3443, 3443, kPickUp}, Span{2970, 2970, kPickUp}, Span{3372, 3372, kUsePuzzle}}) {
    for (int f = s.from; f <= s.to; ++f) EXPECT_EQ(stateAt(f), s.state) << "frame " << f;
  }
  EXPECT_TRUE(FrameIn(l.anims[0], 0) && FrameIn(l.anims[0], 21));
  EXPECT_TRUE(FrameIn(l.anims[1], 22) && FrameIn(l.anims[1], 57));
  // The vault jump-up sets frame 185 and steps once: the change is on 186.
  const int jumpUp = ChangeTo(l, 11, kJumpUp, 186);
  ASSERT_GE(jumpUp, 0);
  EXPECT_EQ(l.anims[jumpUp].state, kJumpUp);
  // Walking and running move her; the walk stops on the foot that is down.
  EXPECT_GT(l.anims[0].speed >> 16, l.anims[1].speed >> 16);
  EXPECT_GT(l.anims[1].speed >> 16, 0);
  for (int f = 22; f <= 57; ++f) EXPECT_EQ(ChangeTo(l, 1, kStand, f), f >= 29 && f <= 47 ? 3 : 2) << f;
}

TEST_P(PlayerAnimsTest, EveryStateOffersTheChangesTheCodeAsksFor) {
  using namespace content;
  const std::map<int, std::vector<int>> kOffers = {
      {kWalk, {kRun, kStand}},
      {kRun, {kWalk, kStand, kJumpForward, kDeath}},
      {kStand, {kWalk, kRun, kHopBack, kTurnRight, kTurnLeft, kDeath, kJumpPrepare, kWalkBack, kStepRight,
                kStepLeft, kJumpUp, kBlockReady, kPickUp, kSwitchOn, kSwitchOff, kUseKey, kUsePuzzle}},
      {kJumpForward, {kRun, kStand, kDeath, kFallFast, kJumpGrab, kJumpDive}},
      {kHopBack, {kStand}},
      {kTurnRight, {kWalk, kRun, kStand, kTurnFast}},
      {kTurnLeft, {kWalk, kRun, kStand, kTurnFast}},
      {kFallFast, {kDeath}},
      {kHang, {kClimbUp, kShimmyLeft, kShimmyRight, kClimbUpHandstand}},
      {kJumpGrab, {kStand, kDeath, kFallFast}},
      {kWaterIdle, {kSwim, kWaterDeath, kPickUp, kSwitchOn}},
      {kJumpPrepare, {kJumpForward, kFallFast, kJumpBack, kJumpRight, kJumpLeft}},
      {kWalkBack, {kStand}},
      {kSwim, {kSwimDrift, kWaterDeath}},
      {kSwimDrift, {kWaterIdle, kSwim, kWaterDeath}},
      {kTurnFast, {kStand}},
      {kStepRight, {kStand}},
      {kStepLeft, {kStand}},
      {kSlide, {kStand, kJumpForward}},
      {kJumpBack, {kStand, kDeath, kFallFast}},
      {kJumpRight, {kStand, kDeath, kFallFast}},
      {kJumpLeft, {kStand, kDeath, kFallFast}},
      {kJumpUp, {kStand, kDeath, kFallFast}},
      {kFallBack, {kStand, kDeath, kFallFast, kJumpGrab}},
      {kShimmyLeft, {kHang}},
      {kShimmyRight, {kHang}},
      {kSlideBack, {kStand, kJumpBack}},
      {kSurfaceIdle, {kSurfaceSwim, kWaterDeath, kSurfaceBack, kSurfaceLeft, kSurfaceRight}},
      {kSurfaceSwim, {kSurfaceIdle, kWaterDeath}},
      {kDive, {kSwim}},
      {kBlockReady, {kStand, kPushBlock, kPullBlock}},
      {kSurfaceBack, {kSurfaceIdle, kWaterDeath}},
      {kSurfaceLeft, {kSurfaceIdle, kWaterDeath}},
      {kSurfaceRight, {kSurfaceIdle, kWaterDeath}},
      {kJumpDive, {kStand, kDive, kJumpDiveFall}},
      {kJumpDiveFall, {kStand, kDeath, kDive}},
  };
  const LevelDesc& l = level();
  std::set<int> seen;
  for (int n = 0; n < kPlayerAnimCount; ++n) {
    const auto it = kOffers.find(l.anims[n].state);
    if (it == kOffers.end()) continue;
    seen.insert(it->first);
    for (int target : it->second) {
      EXPECT_TRUE(Offers(l, n, target)) << "animation " << n << " (state " << it->first << ") to " << target;
    }
  }
  EXPECT_EQ(seen.size(), kOffers.size()) << "a state the code enters has no animation";
  EXPECT_TRUE(Offers(l, 32, kDeath));  // the player double's drop
  // Climbs, rolls and the climb out of the water end in Stand.
  for (int n = 0; n < kPlayerAnimCount; ++n) {
    const int state = l.anims[n].state;
    if (state == kClimbUp || state == kClimbUpHandstand || state == kClimbOutOfWater || state == kRoll) {
      EXPECT_EQ(l.anims[l.anims[n].nextAnim].state, kStand) << "animation " << n;
    }
  }
}

// The interactions set a goal and step the animation until the state is
// reached: from standing (and treading water) each must get there at once
// and, with the goal set back to rest, play out and return to rest with
// the hands free (so no change may leave before the end command runs).
TEST_P(PlayerAnimsTest, InteractionsReachTheirStateAndReturnToRest) {
  using namespace content;
  const LevelDesc& l = level();
  struct Case {
    int restAnim, restState, goal;
  };
  for (const Case& c : {Case{11, kStand, kPickUp}, Case{11, kStand, kSwitchOn}, Case{11, kStand, kSwitchOff},
                        Case{11, kStand, kUseKey}, Case{11, kStand, kUsePuzzle}, Case{11, kStand, kBlockReady},
                        Case{108, kWaterIdle, kPickUp}, Case{108, kWaterIdle, kSwitchOn}}) {
    SCOPED_TRACE("goal " + std::to_string(c.goal) + " from animation " + std::to_string(c.restAnim));
    int anim = c.restAnim, frame = l.anims[anim].firstFrame, state = c.restState;
    int goal = c.goal;
    int steps = 0;
    bool handsFree = false;
    auto step = [&] {
      ++frame;
      if (state != goal) {
        if (const auto* range = ChangeRange(l, anim, goal, frame)) {
          anim = range->linkAnim;
          frame = range->linkFrame;
          state = l.anims[anim].state;
        }
      }
      if (frame > l.anims[anim].lastFrame) {
        handsFree |= HasCommand(l, anim, 3);
        const AnimDesc& a = l.anims[anim];
        anim = a.nextAnim;
        frame = a.nextFrame;
        state = l.anims[anim].state;
      }
      ++steps;
    };
    step();
    EXPECT_EQ(state, c.goal) << "one step does not reach the goal";
    if (c.goal == kBlockReady) continue;  // held until pushed, pulled or let go
    goal = c.restState;
    while (state != c.restState && steps < 500) step();
    EXPECT_EQ(state, c.restState);
    EXPECT_TRUE(handsFree) << "the hands stay busy";
  }
}

TEST_P(PlayerAnimsTest, TakeOffsClimbsAndInteractionsCarryTheirCommands) {
  using namespace content;
  const LevelDesc& l = level();
  // Take-offs: the jumps JumpPrepare and Run lead to, and JumpPrepare's own continuation.
  std::vector<int> takeoffs = {l.anims[8].nextAnim};
  for (int state : {kJumpForward, kJumpBack, kJumpRight, kJumpLeft}) takeoffs.push_back(ChangeTo(l, 8, state, l.anims[8].firstFrame));
  takeoffs.push_back(ChangeTo(l, 0, kJumpForward, 0));
  for (int t : takeoffs) {
    ASSERT_GE(t, 0);
    EXPECT_TRUE(HasCommand(l, t, 2)) << "take-off " << t;
    EXPECT_EQ(l.anims[l.anims[t].nextAnim].state, l.anims[t].state) << "take-off " << t;
  }
  EXPECT_EQ(l.anims[l.anims[8].nextAnim].state, kJumpUp);
  // Climbs move the origin onto the ledge: 768 and 512 up for the vaults,
  // the hang pose's reach (the top of its key frame box) from hanging.
  auto moveOf = [&](int anim) {
    for (const auto& c : Commands(l, l.anims[anim])) {
      if (c[0] == 1) return c;
    }
    return std::vector<int16_t>{};
  };
  ASSERT_EQ(moveOf(42).size(), 4u);
  EXPECT_EQ(moveOf(42)[2], -768);
  ASSERT_EQ(moveOf(50).size(), 4u);
  EXPECT_EQ(moveOf(50)[2], -512);
  const int16_t hangTop = static_cast<int16_t>(l.frames[l.anims[96].frameOffset / 2 + 2]);  // min y of the box
  for (int state : {kClimbUp, kClimbUpHandstand}) {
    const int climb = ChangeTo(l, 96, state, 1493);
    ASSERT_GE(climb, 0);
    ASSERT_EQ(moveOf(climb).size(), 4u);
    EXPECT_NEAR(moveOf(climb)[2], hangTop, 16);
    EXPECT_GT(moveOf(climb)[3], 0);
  }
  // Every animation of a hands-busy chain frees the hands at its end.
  for (int n = 0; n < kPlayerAnimCount; ++n) {
    const int s = l.anims[n].state;
    if (s == kClimbUp || s == kClimbUpHandstand || s == kClimbOutOfWater || s == kPickUp || s == kSwitchOn ||
        s == kSwitchOff || s == kUseKey || s == kUsePuzzle || s == kPushBlock || s == kPullBlock) {
      EXPECT_TRUE(HasCommand(l, n, 3)) << "animation " << n;
    }
  }
  const int letGo = ChangeTo(l, 121, kStand, 2091);
  ASSERT_GE(letGo, 0);
  EXPECT_TRUE(HasCommand(l, letGo, 3));
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, PlayerAnimsTest,
                         ::testing::Values(content::kPlayableLevel, content::kTrainingLevel));

}  // namespace
}  // namespace skel::test
