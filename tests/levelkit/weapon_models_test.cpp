// The weapon models of the generated game levels: player-shaped (15 meshes)
// with their own holsters, hands, back or aiming face and the player's other
// meshes shared, the arm key frames the weapon code counts through stored
// one after another from the model's frame offset, and the gun flash.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/game.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

using levelkit::LevelDesc;
using levelkit::ModelDesc;

const ModelDesc* Model(const LevelDesc& level, int type) {
  const auto it = std::find_if(level.models.begin(), level.models.end(), [&](const ModelDesc& m) { return m.type == type; });
  return it == level.models.end() ? nullptr : &*it;
}

// The x angle of `mesh` in key frame `key` of a 15-mesh model, in 1/1024 turns.
int XAngle(const LevelDesc& level, const ModelDesc& model, int key, int mesh) {
  const size_t at = size_t(model.frameOffset / 2) + size_t(key) * (10 + 2 * 15) + 10 + 2 * mesh;
  const uint32_t packed = level.frames.at(at) | uint32_t(level.frames.at(at + 1)) << 16;
  return (packed >> 20) & 1023;
}

class WeaponModelsTest : public ::testing::TestWithParam<int> {};

TEST_P(WeaponModelsTest, SwapMeshesAndArmFramesAreWhereTheWeaponCodeLooks) {
  LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(test::kLevelSources, GetParam(), level, error)) << error;
  const ModelDesc* player = Model(level, 0);
  ASSERT_NE(player, nullptr);
  struct Case {
    int type;
    std::vector<int> own;  // meshes it does not share with the player
    int armKeys;           // consecutive key frames from its frame offset
  };
  for (const Case& c : {Case{1, {1, 4, 10, 13}, 33}, Case{2, {7, 10, 13}, 127}, Case{3, {1, 4, 10, 13}, 1},
                        Case{4, {1, 4, 10, 13, 14}, 1}}) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    const ModelDesc* m = Model(level, c.type);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->meshCount, 15);
    for (int mesh = 0; mesh < 15; ++mesh) {
      const bool own = std::find(c.own.begin(), c.own.end(), mesh) != c.own.end();
      const bool shared = level.meshPointers[m->firstMesh + mesh] == level.meshPointers[player->firstMesh + mesh];
      EXPECT_NE(own, shared) << "mesh " << mesh;
    }
    const auto& anim = level.anims.at(m->firstAnim);
    EXPECT_EQ(int32_t(anim.frameOffset), m->frameOffset);
    EXPECT_EQ(anim.frameRate, 1);
    EXPECT_GE(anim.lastFrame - anim.firstFrame + 1, c.armKeys);
  }
  // Pistol arms: lowered at 0, aimed forward at 4, kicked up at 24 and back at 32.
  const ModelDesc& pistols = *Model(level, 1);
  constexpr int kRightArm = 8, kLeftArm = 11, kQuarter = 256;
  EXPECT_LT(XAngle(level, pistols, 0, kRightArm), kQuarter / 4);
  EXPECT_EQ(XAngle(level, pistols, 4, kRightArm), kQuarter);
  EXPECT_EQ(XAngle(level, pistols, 4, kLeftArm), kQuarter);
  EXPECT_GT(XAngle(level, pistols, 24, kRightArm), kQuarter);
  EXPECT_EQ(XAngle(level, pistols, 32, kRightArm), kQuarter);
  // Shotgun: the hand reaches over the shoulder to the back at 23 and 101.
  const ModelDesc& shotgun = *Model(level, 2);
  EXPECT_GT(XAngle(level, shotgun, 23, kRightArm), 2 * kQuarter * 3 / 4);
  EXPECT_EQ(XAngle(level, shotgun, 101, kRightArm), XAngle(level, shotgun, 23, kRightArm));
  EXPECT_EQ(XAngle(level, shotgun, 126, kRightArm), 0);
  ASSERT_NE(Model(level, 166), nullptr);  // the gun flash
}

INSTANTIATE_TEST_SUITE_P(GameLevels, WeaponModelsTest,
                         ::testing::Values(content::kPlayableLevel, content::kTrainingLevel));

}  // namespace
}  // namespace skel::test
