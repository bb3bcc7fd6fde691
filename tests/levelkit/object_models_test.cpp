// The object models: each type the object code runs has a model with the
// meshes it names, and its animations take the states the code asks for in
// the order it asks (a door opens and shuts, a lever toggles and
// deactivates, a block is pushed and pulled a cell, a tile shakes, falls and
// lands), with the frame counts, speeds and bounds the code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "content/object_models.h"
#include "levelkit/levelkit_fixture.h"

namespace skel::test {
namespace {

using levelkit::AnimDesc;
using levelkit::LevelDesc;
using levelkit::ModelDesc;

constexpr int16_t kDeactivate = 4;
constexpr int32_t kUnit = 65536;  // speeds are 16.16

const LevelDesc& Objects() {
  static const LevelDesc level = [] {
    LevelDesc l;
    std::string error;
    EXPECT_TRUE(content::AddObjectModels(l, error)) << error;
    return l;
  }();
  return level;
}

const ModelDesc* Model(int type) {
  const auto& models = Objects().models;
  const auto it = std::find_if(models.begin(), models.end(), [&](const ModelDesc& m) { return m.type == type; });
  return it == models.end() ? nullptr : &*it;
}

int AnimCount(const ModelDesc& m) {
  const auto& models = Objects().models;
  const auto next = std::find_if(models.begin(), models.end(), [&](const ModelDesc& o) { return o.firstAnim > m.firstAnim; });
  return (next == models.end() ? static_cast<int>(Objects().anims.size()) : next->firstAnim) - m.firstAnim;
}

// The animation a change to `state` leads to from `anim`, or -1.
int ChangeTo(int anim, int16_t state) {
  const LevelDesc& level = Objects();
  const AnimDesc& a = level.anims.at(static_cast<size_t>(anim));
  for (int c = a.firstChange; c < a.firstChange + a.changeCount; ++c) {
    const auto& change = level.stateChanges.at(static_cast<size_t>(c));
    if (change.wantedState == state && change.rangeCount > 0) return level.ranges.at(static_cast<size_t>(change.firstRange)).linkAnim;
  }
  return -1;
}

bool Deactivates(int anim) {
  const LevelDesc& level = Objects();
  const AnimDesc& a = level.anims.at(static_cast<size_t>(anim));
  return std::find(level.commands.begin() + a.firstCommand, level.commands.begin() + a.firstCommand + a.commandCount,
                   kDeactivate) != level.commands.begin() + a.firstCommand + a.commandCount;
}

// One step of what the code does: it asks for `wanted`; the animation it
// gets carries `state` and deactivates the item at its end or not.
struct Step {
  int16_t wanted, state;
  bool deactivates;
};

struct Case {
  const char* name;
  std::vector<int> types;
  int meshes;               // at least
  std::vector<Step> steps;  // followed from the first animation
  bool backToRest;          // the last one leads back to the first
};

TEST(ObjectModelsTest, AnimationsTakeTheStatesTheCodeAsksFor) {
  const Case cases[] = {
      {"doors, trapdoors, drawbridge", {57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 41}, 1,
       {{1, 1, false}, {0, 1, false}}, true},
      {"levers", {55, 56}, 2, {{1, 1, true}, {0, 0, true}}, true},
      {"push blocks", {48, 49, 50, 51}, 1, {{2, 2, true}}, true},
      {"crumbling tile", {35}, 1, {{1, 1, false}, {2, 2, false}, {3, 3, true}}, false},
      {"falling ceilings", {53, 54}, 1, {{1, 1, false}, {2, 2, true}}, false},
      {"swinging blade", {36}, 1, {{2, 2, false}, {0, 0, false}}, true},
      {"boulder", {38}, 1, {{1, 1, false}}, false},
      {"dart emitter", {40}, 1, {{1, 1, false}, {0, 0, false}}, true},
      {"slamming jaws", {42}, 2, {{1, 1, false}, {0, 0, false}}, true},
      {"hammer handle and head", {44, 45}, 1, {{1, 1, false}, {2, 2, false}}, false},
      {"still models", {37, 39, 43, 68, 69, 70, 118, 119, 120, 121, 122, 123, 124, 125, 137, 138, 139, 140}, 1, {}, true},
      {"ring keys and puzzle pieces", {114, 115, 116, 117, 133, 134, 135, 136}, 1, {}, true},
      {"moving bar and cogs", {47, 74, 75, 76}, 1, {{1, 1, false}, {0, 0, false}}, true},
      {"rolling block", {52}, 1, {{1, 1, true}, {0, 0, true}}, true},
      {"moving cabin", {162}, 1, {{1, 1, false}, {2, 2, false}, {3, 3, false}}, false},
      {"mutant pods", {163, 181}, 24, {{1, 1, false}}, false},
      {"lightning emitter", {46}, 7, {}, true},
      {"artefacts, holder, statue, lava wedge", {145, 146, 147, 161, 180}, 1, {}, true},
  };
  for (const Case& c : cases) {
    for (int type : c.types) {
      SCOPED_TRACE(std::string(c.name) + ", type " + std::to_string(type));
      const ModelDesc* m = Model(type);
      ASSERT_NE(m, nullptr);
      EXPECT_GE(m->meshCount, c.meshes);
      int anim = m->firstAnim;
      EXPECT_EQ(Objects().anims.at(static_cast<size_t>(anim)).state, 0);
      for (const Step& s : c.steps) {
        int next = ChangeTo(anim, s.wanted);
        if (next < 0) next = ChangeTo(Objects().anims.at(static_cast<size_t>(anim)).nextAnim, s.wanted);
        ASSERT_GE(next, 0) << "no way to state " << s.wanted;
        anim = next;
        EXPECT_EQ(Objects().anims.at(static_cast<size_t>(anim)).state, s.state);
        EXPECT_EQ(Deactivates(anim), s.deactivates);
      }
      if (c.backToRest) {
        const int next = Objects().anims.at(static_cast<size_t>(anim)).nextAnim;
        EXPECT_TRUE(next == m->firstAnim || ChangeTo(anim, 0) == m->firstAnim) << "does not come back to rest";
      }
    }
  }
}

TEST(ObjectModelsTest, FrameCountsSpeedsAndBoundsTheCodeRelies) {
  const LevelDesc& level = Objects();
  auto anim = [&](int type, int offset) -> const AnimDesc& {
    return level.anims.at(static_cast<size_t>(Model(type)->firstAnim + offset));
  };
  auto frames = [](const AnimDesc& a) { return a.lastFrame - a.firstFrame + 1; };
  // A push or pull carries the block one cell in step with the player's 32 frames.
  for (int type : {48, 49, 50, 51}) {
    SCOPED_TRACE("block " + std::to_string(type));
    const AnimDesc& push = anim(type, ChangeTo(Model(type)->firstAnim, 2) - Model(type)->firstAnim);
    const AnimDesc& pull = anim(type, ChangeTo(Model(type)->firstAnim, 3) - Model(type)->firstAnim);
    EXPECT_EQ(frames(push), 32);
    EXPECT_EQ(push.speed * 32 / kUnit, 1024);
    EXPECT_EQ(pull.speed * 32 / kUnit, -1024);
    EXPECT_EQ(pull.state, 3);
  }
  // The hammer's head follows the handle animation for animation, frame for
  // frame, and strikes after frame 30.
  ASSERT_EQ(AnimCount(*Model(44)), AnimCount(*Model(45)));
  for (int n = 0; n < AnimCount(*Model(44)); ++n) {
    EXPECT_EQ(frames(anim(44, n)), frames(anim(45, n))) << "animation " << n;
    EXPECT_EQ(anim(44, n).state, anim(45, n).state) << "animation " << n;
  }
  EXPECT_GT(frames(anim(44, ChangeTo(ChangeTo(Model(44)->firstAnim, 1), 2) - Model(44)->firstAnim)), 30);
  EXPECT_GT(anim(38, 1).speed, 0);  // the boulder rolls
  EXPECT_GT(anim(39, 0).speed, 0);  // the dart flies
  // Key-frame boxes: the crumbling tile's top is its floor, 512 above its
  // origin; a block is a cell wide and a cell high.
  auto box = [&](int type) {
    const size_t at = static_cast<size_t>(Model(type)->frameOffset / 2);
    std::array<int16_t, 6> b{};
    for (int k = 0; k < 6; ++k) b[static_cast<size_t>(k)] = static_cast<int16_t>(level.frames.at(at + static_cast<size_t>(k)));
    return b;
  };
  EXPECT_EQ(box(35)[2], -512);
  EXPECT_EQ(box(48), (std::array<int16_t, 6>{-512, 512, -1024, 0, -512, 512}));
}

// What the rarer objects need beyond a change per state: the cabin's last
// stage comes by itself (the code removes the cabin there), the three-stage
// object starts in state 1 and plays each stage out, and the rolling block
// moves a whole cell each way.
TEST(ObjectModelsTest, CabinThreeStagesAndRollingBlock) {
  const LevelDesc& level = Objects();
  auto at = [&](int anim) -> const AnimDesc& { return level.anims.at(static_cast<size_t>(anim)); };
  auto frames = [](const AnimDesc& a) { return a.lastFrame - a.firstFrame + 1; };
  int anim = Model(162)->firstAnim;
  for (int16_t stage = 1; stage <= 3; ++stage) {
    int next = ChangeTo(anim, stage);
    if (next < 0) next = ChangeTo(at(anim).nextAnim, stage);
    ASSERT_GE(next, 0) << "cabin: no way to stage " << stage;
    anim = next;
  }
  EXPECT_EQ(at(at(anim).nextAnim).state, 4) << "the cabin's last stage does not end in state 4";

  const ModelDesc* seal = Model(182);
  ASSERT_NE(seal, nullptr);
  EXPECT_EQ(at(seal->firstAnim).state, 1);
  const int stage2 = ChangeTo(seal->firstAnim, 2);
  ASSERT_GE(stage2, 0);
  EXPECT_EQ(at(stage2).state, 2);
  EXPECT_LT(ChangeTo(stage2, 3), 0) << "stage 2 must play out before 3";
  const int falling = at(stage2).nextAnim;
  const int stage3 = ChangeTo(falling, 3);
  ASSERT_GE(stage3, 0);
  EXPECT_EQ(at(stage3).state, 3);
  const auto& fall = level.ranges.at(static_cast<size_t>(
      level.stateChanges.at(static_cast<size_t>(at(falling).firstChange)).firstRange));
  EXPECT_EQ(fall.lowFrame, at(falling).lastFrame) << "stage 3 is offered before the fall has played";

  const int out = ChangeTo(Model(52)->firstAnim, 1);
  const int back = ChangeTo(at(out).nextAnim, 0);
  ASSERT_GE(back, 0);
  EXPECT_EQ(at(out).speed / kUnit * frames(at(out)), 1024);
  EXPECT_EQ(at(back).speed / kUnit * frames(at(back)), -1024);
}

// A hold that offers a change spans two frames, or the change is never taken.
TEST(ObjectModelsTest, HoldsThatOfferAChangeSpanTwoFrames) {
  EXPECT_EQ(OneFrameHoldsWithChanges(Objects()), std::vector<int>{});
}

TEST(ObjectModelsTest, DecorationStaticsAndTheTorchFlame) {
  LevelDesc level;
  level.animatedTextures = {1, 1, 7, 8};  // a level's own range (water) comes first and stays
  std::string error;
  ASSERT_TRUE(content::AddObjectModels(level, error)) << error;
  for (int number = content::kStaticWallTorch; number < content::kStaticDecorEnd; ++number) {
    SCOPED_TRACE("static " + std::to_string(number));
    const auto it = std::find_if(level.staticTypes.begin(), level.staticTypes.end(),
                                 [&](const levelkit::StaticTypeDesc& s) { return s.number == number; });
    ASSERT_NE(it, level.staticTypes.end());
    EXPECT_TRUE(it->flags & 2);  // drawn
    EXPECT_LT(static_cast<size_t>(it->mesh), level.meshPointers.size());
    EXPECT_LT(it->visibility[0], it->visibility[1]);
    EXPECT_LT(it->visibility[2], it->visibility[3]);
    EXPECT_LE(it->visibility[3], 0);  // stands on its floor
    EXPECT_LT(it->visibility[4], it->visibility[5]);
  }
  // The water range, then one range per flame texture, each cycling through
  // four records of the same corners on the four flame frames.
  const auto& a = level.animatedTextures;
  ASSERT_GE(a.size(), 4u);
  EXPECT_GT(a[0], 1);
  EXPECT_EQ(std::vector<uint16_t>(a.begin() + 1, a.begin() + 4), (std::vector<uint16_t>{1, 7, 8}));
  size_t at = 4;
  for (int range = 1; range < a[0]; ++range) {
    SCOPED_TRACE("range " + std::to_string(range));
    ASSERT_LT(at, a.size());
    ASSERT_EQ(a[at], 3);
    const auto& first = level.objectTextures.at(a[at + 1]);
    for (int f = 1; f < 4; ++f) {
      const auto& frame = level.objectTextures.at(a[at + 1 + static_cast<size_t>(f)]);
      EXPECT_EQ(frame.page, first.page);
      EXPECT_EQ(frame.attribute, 1);  // see-through round the flame
      EXPECT_EQ(frame.uv[0][0] - first.uv[0][0], f * 64 * 256);  // the next frame's tile, same corner
      EXPECT_EQ(frame.uv[0][1], first.uv[0][1]);
    }
    at += 5;
  }
  EXPECT_EQ(at, a.size());
}

}  // namespace
}  // namespace skel::test
