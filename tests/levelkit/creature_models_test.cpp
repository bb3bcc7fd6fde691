// The creature models of the gallery level, against what each creature's
// code assumes: the mesh count its touch masks and bite points reach, the
// death animations it jumps to by offset (their state, and command 4 at
// their end so the code can let the creature go), a state for every state
// it asks for; and the rig's bone flags, which must match the part tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/creature_rig.h"
#include "content/gallery.h"
#include "items/objects.h"
#include "levelkit/levelkit_fixture.h"

namespace skel::test {
namespace {

using levelkit::LevelDesc;

const LevelDesc& Gallery() {
  static const LevelDesc level = [] {
    LevelDesc l;
    std::string error;
    EXPECT_TRUE(content::BuildGalleryLevel(l, error)) << error;
    return l;
  }();
  return level;
}

constexpr int kNoDeathAnimation = -1;  // killed, it blows apart

struct ModelCase {
  const char* name;
  int type;
  int meshes;
  std::vector<int> deaths;   // animation offsets the code jumps to on death
  int deathState;
  std::vector<int> states;   // states the code asks for
};

const ModelCase kModels[] = {
    {"wolf", Wolf, 15, {20, 21, 22}, 11, {1, 2, 3, 5, 6, 7, 8, 9, 12}},
    {"bear", Bear, 18, {}, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"lion", Lion, 22, {7, 8}, 5, {1, 2, 3, 4, 6, 7}},
    {"lioness", Lioness, 22, {7, 8}, 5, {1, 2, 3, 4, 6, 7}},
    {"panther", Panther, 22, {4, 5}, 5, {1, 3, 4, 7}},
    {"rat", Rat, 26, {8}, 5, {1, 2, 3, 4, 6}},
    {"water rat", WaterRat, 26, {2}, 3, {1, 2}},
    {"crocodile", Crocodile, 10, {11}, 7, {1, 2, 3, 5}},
    {"water crocodile", WaterCrocodile, 10, {4}, 3, {1, 2}},
    {"raptor", Raptor, 24, {9, 10, 11}, 5, {1, 2, 3, 4, 6, 7, 8}},
    {"tyrant", Tyrant, 14, {}, 5, {1, 2, 3, 6, 7, 8}},
    {"ape", Ape, 16, {7, 8}, 5, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
    {"mummy", Mummy, 15, {}, 2, {1}},
    {"gunman1", Gunman1, 15, {15}, 5, {1, 2, 3, 4, 6, 7}},
    {"gunman2", Gunman2, 15, {12}, 5, {1, 2, 3, 4, 6, 7}},
    {"gunman3", Gunman3, 13, {7}, 5, {1, 2, 3, 4, 6, 7}},
    {"gunman4", Gunman4, 16, {14}, 5, {1, 2, 3, 4, 6, 7}},
    {"giant mutant", GiantMutant, 32, {13}, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},
    {"centaur", Centaur, 17, {}, kNoDeathAnimation, {1, 2, 3, 4, 6}},
    {"skateboarder", Skateboarder, 15, {13}, 5, {1, 2, 3, 4, 6, 7}},
    {"bat", Bat, 8, {}, 5, {1, 2, 3, 4}},
    {"flying boss", FlyingBoss, 15, {}, 9, {1, 2, 3, 4, 5, 6, 7, 8}},
};

const levelkit::ModelDesc& ModelOf(const LevelDesc& level, int type) {
  const auto model = std::find_if(level.models.begin(), level.models.end(), [&](const auto& m) { return m.type == type; });
  if (model == level.models.end()) throw std::runtime_error("no model of type " + std::to_string(type));
  return *model;
}

TEST(CreatureModelsTest, CarryWhatTheirCodeAssumes) {
  const LevelDesc& level = Gallery();
  for (const ModelCase& c : kModels) {
    SCOPED_TRACE(c.name);
    const auto model = std::find_if(level.models.begin(), level.models.end(), [&](const auto& m) { return m.type == c.type; });
    ASSERT_NE(model, level.models.end());
    EXPECT_EQ(model->meshCount, c.meshes);
    const int first = model->firstAnim;
    int count = 0;
    for (const auto& other : level.models) {
      if (other.firstAnim > first) count = count == 0 ? other.firstAnim - first : std::min(count, other.firstAnim - first);
    }
    if (count == 0) count = static_cast<int>(level.anims.size()) - first;
    std::vector<int> states;
    for (int n = first; n < first + count; ++n) {
      const auto& a = level.anims[static_cast<size_t>(n)];
      states.push_back(a.state);
      EXPECT_GE(a.nextAnim, first);
      EXPECT_LT(a.nextAnim, first + count);
      if (a.state == c.deathState) {
        ASSERT_EQ(a.commandCount, 1) << "death animation +" << n - first;
        EXPECT_EQ(level.commands[static_cast<size_t>(a.firstCommand)], 4);
        EXPECT_EQ(a.nextAnim, n) << "a death holds its last frame";
      }
    }
    for (int d : c.deaths) {
      ASSERT_LT(d, count);
      EXPECT_EQ(level.anims[static_cast<size_t>(first + d)].state, c.deathState) << "death +" << d;
    }
    for (int s : c.states) EXPECT_NE(std::find(states.begin(), states.end(), s), states.end()) << "state " << s;
    if (c.deathState != kNoDeathAnimation) {
      EXPECT_NE(std::find(states.begin(), states.end(), c.deathState), states.end());
    }
  }
}

// The game draws the skateboard with the rider's animation and frame
// numbers, so the board's animations must be the rider's, frame for frame.
TEST(CreatureModelsTest, TheBoardRunsWithItsRider) {
  const LevelDesc& level = Gallery();
  const levelkit::ModelDesc& rider = ModelOf(level, Skateboarder);
  const levelkit::ModelDesc& board = ModelOf(level, Skateboard);
  const int count = board.firstAnim - rider.firstAnim;
  ASSERT_GT(count, 13) << "the board's animations follow the rider's, one for each";
  ASSERT_LE(board.firstAnim + count, static_cast<int>(level.anims.size()));
  for (int n = 0; n < count; ++n) {
    SCOPED_TRACE("animation +" + std::to_string(n));
    const auto& r = level.anims[static_cast<size_t>(rider.firstAnim + n)];
    const auto& b = level.anims[static_cast<size_t>(board.firstAnim + n)];
    EXPECT_EQ(b.firstFrame, r.firstFrame);
    EXPECT_EQ(b.lastFrame, r.lastFrame);
    EXPECT_EQ(b.frameRate, r.frameRate);
    EXPECT_EQ(b.nextAnim - board.firstAnim, r.nextAnim - rider.firstAnim);
    EXPECT_EQ(b.nextFrame, r.nextFrame);
  }
}

// A centaur statue starts its centaur at frame 36 of animation +7, where it
// stands still until the statue breaks.
TEST(CreatureModelsTest, TheCentaurHasItsStatuePose) {
  const LevelDesc& level = Gallery();
  const levelkit::ModelDesc& centaur = ModelOf(level, Centaur);
  const auto& statue = level.anims[static_cast<size_t>(centaur.firstAnim + 7)];
  EXPECT_GE(statue.lastFrame - statue.firstFrame + 1, 37);
  EXPECT_EQ(statue.nextAnim, centaur.firstAnim) << "woken, it goes on standing";
}

// Each creature stands in the gallery, woken by an item action in the floor
// in front of it; its name is on a plaque static in the same room.
TEST(CreatureModelsTest, EveryModelStandsInTheGallery) {
  const LevelDesc& level = Gallery();
  for (const ModelCase& c : kModels) {
    SCOPED_TRACE(c.name);
    const auto item = std::find_if(level.items.begin(), level.items.end(), [&](const auto& i) { return i.type == c.type; });
    ASSERT_NE(item, level.items.end());
    EXPECT_EQ(item->flags & 0x3e00, 0) << "awake from the start";
  }
}

// The winged mutant blows apart instead of dying in an animation, and the
// wingless mutants are it: their records name its meshes and animations, and
// the wings they hide are meshes 15-20.
TEST(CreatureModelsTest, TheWinglessMutantsAreTheWingedOne) {
  const LevelDesc& level = Gallery();
  auto model = [&](int type) {
    const auto m = std::find_if(level.models.begin(), level.models.end(), [&](const auto& o) { return o.type == type; });
    EXPECT_NE(m, level.models.end()) << "type " << type;
    return m == level.models.end() ? levelkit::ModelDesc{} : *m;
  };
  const levelkit::ModelDesc winged = model(WingedMutant);
  EXPECT_EQ(winged.meshCount, 27);
  for (int copy : {ShootingMutant, WalkingMutant}) {
    SCOPED_TRACE(copy);
    const levelkit::ModelDesc m = model(copy);
    EXPECT_EQ(m.firstMesh, winged.firstMesh);
    EXPECT_EQ(m.firstAnim, winged.firstAnim);
    EXPECT_EQ(m.meshCount, winged.meshCount);
  }
  std::vector<int> states;
  for (size_t n = static_cast<size_t>(winged.firstAnim); n < level.anims.size(); ++n) {
    if (std::any_of(level.models.begin(), level.models.end(),
                    [&](const auto& o) { return o.firstAnim == static_cast<int>(n) && o.firstAnim != winged.firstAnim; })) {
      break;
    }
    states.push_back(level.anims[n].state);
  }
  for (int s : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) {
    EXPECT_NE(std::find(states.begin(), states.end(), s), states.end()) << "state " << s;
  }
}

// A hold that offers a change spans two frames, or the change is never taken.
TEST(CreatureModelsTest, HoldsThatOfferAChangeSpanTwoFrames) {
  EXPECT_EQ(OneFrameHoldsWithChanges(Gallery()), std::vector<int>{});
}

struct BoneCase {
  const char* name;
  std::vector<int8_t> parents;
  std::vector<int32_t> flags;  // empty: refused
};

TEST(CreatureRigTest, BoneFlagsFollowThePartTree) {
  constexpr int32_t kPop = levelkit::kBonePop, kPush = levelkit::kBonePush;
  const BoneCase cases[] = {
      {"a chain", {-1, 0, 1, 2}, {0, 0, 0}},
      {"two children of the root", {-1, 0, 0}, {kPush, kPop}},
      {"a leg, then a tail from the root", {-1, 0, 1, 0, 3}, {kPush, 0, kPop, 0}},
      {"three children, the middle one with a child", {-1, 0, 0, 2, 0}, {kPush, kPop | kPush, 0, kPop}},
      {"a head with ears and a jaw", {-1, 0, 1, 1, 1}, {0, kPush, kPop | kPush, kPop}},
      {"a part before its parent", {-1, 2, 0}, {}},
      {"a branch no longer on the stack", {-1, 0, 1, 0, 2}, {}},
  };
  for (const BoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<content::RigPart> parts;
    for (int8_t p : c.parents) {
      content::RigPart part;
      part.parent = p;
      part.joint[2] = 100;
      parts.push_back(part);
    }
    std::vector<levelkit::BonePlan> bones;
    std::string error;
    const bool ok = content::RigBones(parts, bones, error);
    EXPECT_EQ(ok, !c.flags.empty()) << error;
    if (!ok) continue;
    ASSERT_EQ(bones.size(), c.flags.size());
    for (size_t i = 0; i < bones.size(); ++i) {
      EXPECT_EQ(bones[i].flags, c.flags[i]) << "bone " << i;
      EXPECT_EQ(bones[i].offset[2], 100);
    }
  }
}

// Wings are mirrored: one key raises, bends and sweeps back both; the inner
// part takes the flap and sweep, the outer parts share the bend of the tip.
TEST(CreatureRigTest, WingsAreMirrored) {
  using content::Role;
  content::RigPlan plan;
  plan.parts = {{Role::kBody, -1, 0, 0, {}, {}},
                {Role::kWing, 0, 0, 0, {-50, 0, 0}, {}},
                {Role::kWing, 1, 0, 1, {-200, 0, 0}, {}},
                {Role::kWing, 0, 1, 0, {50, 0, 0}, {}},
                {Role::kWing, 3, 1, 1, {200, 0, 0}, {}}};
  const content::Clip clip{{{.flap = 1000, .tip = 600, .sweep = 300}}, false};
  const levelkit::Pose pose = content::RigPose(plan, clip, 0, 1);
  ASSERT_EQ(pose.angles.size(), 5u);
  EXPECT_EQ(pose.angles[1], (std::array<int16_t, 3>{0, -300, 1000}));
  EXPECT_EQ(pose.angles[2], (std::array<int16_t, 3>{0, 0, 600}));
  EXPECT_EQ(pose.angles[3], (std::array<int16_t, 3>{0, 300, -1000}));
  EXPECT_EQ(pose.angles[4], (std::array<int16_t, 3>{0, 0, -600}));
}

}  // namespace
}  // namespace skel::test
