// The animation engine on a small synthetic model: frame advance, the wrap to
// the next animation, state changes inside and outside their ranges, every
// command kind (sounds and flip effects through recorders), speed curves,
// falling, MoveItemLocal and the key-frame lookups.
#include <gtest/gtest.h>

#include "world/test_world.h"

namespace skel::test {
namespace {

// Animation 0: frames 0..9, state 1, speed 2 + 1 per frame, then 1 at 20.
//   To state 2: frames 3..5 -> anim 2 at 42, or (a second record) 7..8 -> 2 at 45.
//   To state 4: any frame -> anim 3 at 60.
//   Commands: move (100, -10, 0) at the end; sound 77 at frame 4.
// Animation 1: frames 20..29, state 3, loops; flip effect 3 at frame 25,
//   effect 40 (outside the table) at 26.
// Animation 2: frames 40..49, state 2, then 0 at 0; deactivates at the end,
//   an unknown opcode, sound 12 at frame 40, hands-free.
// Animation 3: frames 60..61, state 4, loops; jump (-30 down, 25 along).
const int16_t kCommands[] = {
    1, 100, -10, 0, 5, 4, 77,  // animation 0: words 0..6
    6, 25, 3, 6, 26, 40,       // animation 1: words 7..12
    4, 9, 5, 40, 12, 3,        // animation 2: words 13..18
    2, -30, 25,                // animation 3: words 19..21
};

struct SoundCall {
  int16_t sound;
  Vec3 position;
  uint16_t flags;
};
std::vector<SoundCall> sounds;
void RecordSound(int16_t sound, const Vec3* position, uint16_t flags) { sounds.push_back({sound, *position, flags}); }
std::vector<GameItem*> effects;
void RecordEffect(GameItem* item) { effects.push_back(item); }

class Animation : public ::testing::Test {
 protected:
  Animation() : level_(TestWorld()) {
    animData_[0] = {nullptr, 1, 1, 2 << 16, 1 << 16, 0, 9, 1, 20, 3, 0, 2, 0};
    animData_[1] = {nullptr, 1, 3, 0, 0, 20, 29, 1, 20, 0, 0, 2, 7};
    animData_[2] = {nullptr, 1, 2, 0, 0, 40, 49, 0, 0, 0, 0, 4, 13};
    animData_[3] = {nullptr, 1, 4, 0, 0, 60, 61, 3, 60, 0, 0, 1, 19};
    changes_[0] = {2, 1, 0};
    changes_[1] = {2, 1, 1};
    changes_[2] = {4, 1, 2};
    ranges_[0] = {3, 5, 2, 42};
    ranges_[1] = {7, 8, 2, 45};
    ranges_[2] = {0, 9, 3, 60};
    anims = animData_;
    animCount = 4;
    animChanges = changes_;
    animChangeCount = 3;
    animRanges = ranges_;
    animRangeCount = 3;
    animCommands = const_cast<int16_t*>(kCommands);
    animCommandCount = static_cast<int32_t>(std::size(kCommands));
    playEffectSound = RecordSound;
    flipEffects[3] = RecordEffect;
    sounds.clear();
    effects.clear();

    item_.room = 3;  // a water room: its flags go with the sound
    item_.anim = 0;
    item_.frame = 0;
    item_.currentState = item_.targetState = 1;
    item_.pose.pos = {1000, 2000, 3000};
  }
  ~Animation() override {
    ResetAnimationTables();
    playEffectSound = nullptr;
    flipEffects[3] = nullptr;
  }

  InstalledLevel level_;
  AnimData animData_[4];
  StateChange changes_[3];
  AnimRange ranges_[3];
  GameItem item_;
};

TEST_F(Animation, FrameAdvancesAndSpeedFollowsTheCurve) {
  item_.touchedMeshes = 0xff;
  item_.status = kItemHit | kItemCollidable;
  for (int16_t frame = 1; frame <= 9; ++frame) {
    SCOPED_TRACE(frame);
    int32_t z = item_.pose.pos.z;
    AdvanceAnimation(&item_);
    EXPECT_EQ(item_.frame, frame);
    EXPECT_EQ(item_.anim, 0);
    EXPECT_EQ(item_.speed, 2 + frame);
    EXPECT_EQ(item_.pose.pos.z - z, 2 + frame) << "facing +z";
  }
  EXPECT_EQ(item_.pose.pos.x, 1000);
  EXPECT_EQ(item_.touchedMeshes, 0u);
  EXPECT_EQ(item_.status, kItemCollidable);
}

TEST_F(Animation, WrapsToTheNextAnimationRunningItsEndCommands) {
  item_.frame = 9;
  item_.targetState = 1;
  AdvanceAnimation(&item_);
  EXPECT_EQ(item_.anim, 1);
  EXPECT_EQ(item_.frame, 20);
  EXPECT_EQ(item_.currentState, 3);
  EXPECT_EQ(item_.targetState, 3) << "the target state follows the new animation";
  EXPECT_EQ(item_.pose.pos, (Vec3{1100, 1990, 3000})) << "move command, then speed 0";
  EXPECT_EQ(item_.speed, 0);
}

struct ChangeCase {
  const char* name;
  int16_t frameBefore;
  int16_t target;
  int16_t anim;
  int16_t frame;
  int16_t state;
};

const ChangeCase kChanges[] = {
    {"first frame of the range", 2, 2, 2, 42, 2},
    {"last frame of the range", 4, 2, 2, 42, 2},
    {"between the ranges", 5, 2, 0, 6, 1},
    {"second record with the same state", 6, 2, 2, 45, 2},
    {"past both ranges", 8, 2, 0, 9, 1},
    {"another wanted state", 8, 4, 3, 60, 4},
    {"target equals current: no change", 3, 1, 0, 4, 1},
};

TEST_F(Animation, StateChangesInsideAndOutsideTheirRanges) {
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    item_.anim = 0;
    item_.frame = c.frameBefore;
    item_.currentState = 1;
    item_.targetState = c.target;
    item_.viaState = c.state;
    AdvanceAnimation(&item_);
    EXPECT_EQ(item_.anim, c.anim);
    EXPECT_EQ(item_.frame, c.frame);
    EXPECT_EQ(item_.currentState, c.state);
    EXPECT_EQ(item_.targetState, c.target) << "a switch leaves the target alone";
    EXPECT_EQ(item_.viaState, c.anim == 0 ? c.state : 0) << "reaching the via state clears it";
  }
}

TEST_F(Animation, SoundCommandFiresOnItsExactFrameOnly) {
  item_.frame = 2;
  AdvanceAnimation(&item_);
  EXPECT_TRUE(sounds.empty());
  Vec3 before = item_.pose.pos;
  AdvanceAnimation(&item_);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].sound, 77);
  EXPECT_EQ(sounds[0].position, before) << "played before the frame's move";
  EXPECT_EQ(sounds[0].flags, kRoomWater);

  // Animation 2 names frame 40, but a state change enters it at 42.
  item_.targetState = 2;
  AdvanceAnimation(&item_);
  ASSERT_EQ(item_.anim, 2);
  EXPECT_EQ(item_.frame, 42);
  EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(Animation, FlipEffectCommandFiresWithTheItem) {
  item_.anim = 1;
  item_.frame = 23;
  item_.currentState = item_.targetState = 3;
  AdvanceAnimation(&item_);
  EXPECT_TRUE(effects.empty());
  AdvanceAnimation(&item_);
  EXPECT_EQ(effects, std::vector<GameItem*>{&item_});
  AdvanceAnimation(&item_);  // frame 26: effect 40 has no routine and does nothing
  EXPECT_EQ(effects.size(), 1u);
  EXPECT_EQ(item_.frame, 26);
}

TEST_F(Animation, DeactivateAndUnknownCommandsAtTheEnd) {
  item_.anim = 2;
  item_.frame = 49;
  item_.currentState = item_.targetState = 2;
  SetItemStatus(item_, kStatusActive);
  AdvanceAnimation(&item_);
  EXPECT_EQ(GetItemStatus(item_), kStatusDeactivated);
  EXPECT_EQ(item_.anim, 0);
  EXPECT_EQ(item_.frame, 0);
  EXPECT_EQ(item_.currentState, 1);
  EXPECT_TRUE(sounds.empty()) << "the every-frame sound of animation 2 is skipped at its end";
}

TEST_F(Animation, JumpCommandThenFalling) {
  item_.anim = 3;
  item_.frame = 61;
  item_.currentState = item_.targetState = 4;
  AdvanceAnimation(&item_);
  EXPECT_TRUE(item_.status & kItemFalling);
  EXPECT_EQ(item_.speed, 25) << "the jump's speed is kept while falling";
  EXPECT_EQ(item_.verticalSpeed, -24);
  EXPECT_EQ(item_.pose.pos.y, 2000 - 24);
  EXPECT_EQ(item_.pose.pos.z, 3000 + 25);

  // Falling gains 6 a frame below 128, then 1 (in a looping animation
  // without end commands).
  item_.anim = 1;
  item_.frame = 20;
  item_.currentState = item_.targetState = 3;
  item_.verticalSpeed = 116;
  const int16_t expected[] = {122, 128, 129, 130};
  for (int16_t speed : expected) {
    int32_t y = item_.pose.pos.y;
    AdvanceAnimation(&item_);
    EXPECT_EQ(item_.verticalSpeed, speed);
    EXPECT_EQ(item_.pose.pos.y - y, speed);
    EXPECT_EQ(item_.speed, 25);
  }
}

TEST_F(Animation, MoveItemLocalTurnsWithTheItem) {
  struct Case {
    Angle yRot;
    Vec3 moved;
  };
  const Case cases[] = {
      {0, {100, -5, 50}},
      {16384, {50, -5, -100}},    // facing +x: local z is world x
      {-32768, {-100, -5, -50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yRot);
    item_.pose.pos = {0, 0, 0};
    item_.pose.yRot = c.yRot;
    MoveItemLocal(&item_, 100, -5, 50);
    EXPECT_EQ(item_.pose.pos, c.moved);
  }
}

TEST_F(Animation, ItemWithAnAnimationOutsideTheLevelIsLeftAlone) {
  item_.anim = 4;
  item_.frame = 7;
  AdvanceAnimation(&item_);
  EXPECT_EQ(item_.frame, 7);
  EXPECT_EQ(item_.pose.pos, (Vec3{1000, 2000, 3000}));
}

// Key frames: animation frames 100..107 at rate 3 for a two-mesh model,
// so key frames at 100, 103, 106 and a last one for 107; each 14 words.
class KeyFrames : public ::testing::Test {
 protected:
  KeyFrames() {
    for (int k = 0; k < 4; ++k) {
      int16_t* frame = &frames_[size_t(k) * kSize];
      frame[kBoxMinX] = static_cast<int16_t>(30 * k);
      frame[kBoxMaxX] = static_cast<int16_t>(10 - 10 * k);
      frame[kBoxMinY] = -100;
    }
    anim_ = {frames_.data(), 3, 0, 0, 0, 100, 107, 0, 100, 0, 0, 0, 0};
    anims = &anim_;
    animCount = 1;
    objects[Wolf].meshCount = 2;
    item_.objectType = Wolf;
  }
  ~KeyFrames() override {
    anims = nullptr;
    animCount = 0;
    objects[Wolf] = ObjectClass{};
  }

  static constexpr int kSize = kKeyFrameHeader + 2 * 2;
  std::vector<int16_t> frames_ = std::vector<int16_t>(4 * kSize, 0);
  AnimData anim_;
  GameItem item_;
};

TEST_F(KeyFrames, PairsFractionsAndBounds) {
  struct Case {
    int16_t frame;
    int firstKey;
    int32_t fraction;
    int32_t rate;
    int nearestKey;
    int16_t minX;
    int16_t maxX;
  };
  const Case cases[] = {
      {100, 0, 0, 3, 0, 0, 10},
      {101, 0, 1, 3, 0, 10, 10 - 3},  // -10 / 3 rounds towards zero
      {102, 0, 2, 3, 1, 20, 10 - 6},
      {103, 1, 0, 3, 1, 30, 0},
      {106, 2, 0, 3, 2, 60, -10},
      {107, 2, 1, 1, 3, 90, -20},     // the last pair lies one frame apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    item_.frame = c.frame;
    int16_t* first = nullptr;
    int16_t* second = nullptr;
    int32_t rate = 0;
    EXPECT_EQ(GetKeyFrames(&item_, &first, &second, &rate), c.fraction);
    EXPECT_EQ(first, frames_.data() + c.firstKey * kSize);
    EXPECT_EQ(second, first + kSize);
    EXPECT_EQ(rate, c.rate);
    EXPECT_EQ(GetNearestKeyFrame(&item_), frames_.data() + c.nearestKey * kSize);
    const int16_t* bounds = GetInterpolatedBounds(&item_);
    EXPECT_EQ(bounds[kBoxMinX], c.minX);
    EXPECT_EQ(bounds[kBoxMaxX], c.maxX);
    EXPECT_EQ(bounds[kBoxMinY], -100);
  }
}

}  // namespace
}  // namespace skel::test
