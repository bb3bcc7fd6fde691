// Vexa's look in the generated game levels: her meshes are textured from a
// page of her own (not the room tiles), each limb reaches the joint of the
// limb it carries so no gap opens in any pose, the swapped-in weapon meshes
// add their guns to her own shapes, and the aiming face is a face of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/game.h"
#include "content/player_model.h"
#include "levelkit/levelkit_fixture.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

using levelkit::LevelDesc;
using levelkit::ModelDesc;

const ModelDesc& Model(const LevelDesc& level, int type) {
  const auto it = std::find_if(level.models.begin(), level.models.end(), [&](const ModelDesc& m) { return m.type == type; });
  EXPECT_NE(it, level.models.end()) << "type " << type;
  return *it;
}

MeshRead MeshOf(const LevelDesc& level, int type, int mesh) { return ReadMesh(level, Model(level, type).firstMesh + mesh); }

std::set<int> PagesOf(const LevelDesc& level, const MeshRead& m) {
  std::set<int> pages;
  for (const MeshFace& f : m.faces) {
    if (f.textured) pages.insert(level.objectTextures.at(f.look).page);
  }
  return pages;
}

int CountColoured(const MeshRead& m) {
  return static_cast<int>(std::count_if(m.faces.begin(), m.faces.end(), [](const MeshFace& f) { return !f.textured; }));
}

class PlayerLookTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(content::BuildLevel(test::kLevelSources, GetParam(), level, error)) << error;
  }
  LevelDesc level;
};

TEST_P(PlayerLookTest, EveryMeshIsTexturedFromHerOwnPage) {
  std::set<int> pages;
  for (int mesh = 0; mesh < content::kPlayerMeshCount; ++mesh) {
    SCOPED_TRACE("mesh " + std::to_string(mesh));
    const MeshRead m = MeshOf(level, 0, mesh);
    EXPECT_EQ(CountColoured(m), 0);
    EXPECT_GT(m.counts[0], 0);
    const std::set<int> own = PagesOf(level, m);
    pages.insert(own.begin(), own.end());
  }
  ASSERT_EQ(pages.size(), 1u);
  // The room tiles are on the level's first page; hers is a page apart.
  EXPECT_NE(*pages.begin(), 0);
  EXPECT_LT(*pages.begin(), static_cast<int>(level.texturePages.size()));
}

TEST_P(PlayerLookTest, LimbsReachTheJointsTheyCarry) {
  // Each limb hangs down its own y axis to the next joint; its mesh must
  // span from above its own joint to below the next one.
  struct Case {
    const char* name;
    int mesh;
    int joint;  // y of the joint it carries, from its bone
  };
  const Case cases[] = {
      {"left thigh", content::kMeshThighL, 180}, {"left shin", content::kMeshShinL, 170},
      {"right thigh", content::kMeshThighR, 180}, {"right shin", content::kMeshShinR, 170},
      {"right arm", content::kMeshArmR, 160},    {"right forearm", content::kMeshForearmR, 140},
      {"left arm", content::kMeshArmL, 160},     {"left forearm", content::kMeshForearmL, 140},
  };
  const ModelDesc& player = Model(level, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(level.bones.at(static_cast<size_t>(player.firstBone + 4 * c.mesh + 2)), c.joint);
    const MeshRead m = MeshOf(level, 0, c.mesh);
    int top = 1 << 20, bottom = -(1 << 20);
    for (const auto& v : m.vertices) top = std::min(top, v[1]), bottom = std::max(bottom, v[1]);
    EXPECT_LE(top, 0);
    EXPECT_GE(bottom, c.joint);
  }
}

TEST_P(PlayerLookTest, WeaponMeshesAddTheirGunsToHerShapes) {
  struct Case {
    const char* name;
    int type, mesh;
    bool gun;   // adds flat-coloured gun faces
  };
  const Case cases[] = {
      {"pistol in the left holster", 1, content::kMeshThighL, true},
      {"pistol in the right hand", 1, content::kMeshHandR, true},
      {"magnum in the right holster", 3, content::kMeshThighR, true},
      {"uzi in the left hand", 4, content::kMeshHandL, true},
      {"shotgun on the back", 2, content::kMeshTorso, true},
      {"aiming face", 4, content::kMeshHead, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshRead hers = MeshOf(level, 0, c.mesh), swapped = MeshOf(level, c.type, c.mesh);
    EXPECT_EQ(swapped.counts[0], hers.counts[0]);  // her own textured shape
    EXPECT_EQ(PagesOf(level, swapped), PagesOf(level, hers));
    EXPECT_EQ(CountColoured(swapped) > 0, c.gun);
    if (c.gun) continue;
    // Same shape, other texture corners: another picture on the same page.
    std::set<uint16_t> herLooks, itsLooks;
    for (const MeshFace& f : hers.faces) herLooks.insert(f.look);
    for (const MeshFace& f : swapped.faces) itsLooks.insert(f.look);
    EXPECT_NE(herLooks, itsLooks);
    EXPECT_EQ(swapped.vertices, hers.vertices);
  }
}

INSTANTIATE_TEST_SUITE_P(GameLevels, PlayerLookTest, ::testing::Values(content::kPlayableLevel, content::kTrainingLevel));

}  // namespace
}  // namespace skel::test
