// Animation tables: rows become animations with their frames laid out in
// order (pinned or following on), changes grouped by state with relative
// frames made absolute, speeds spread over the frames, command frames made
// absolute; rows that point outside what they name are refused.
#include <gtest/gtest.h>

#include "levelkit/anim_table.h"

namespace skel::levelkit {
namespace {

Pose PoseOf(int16_t kind, int key, int) {
  Pose p;
  p.offset[0] = kind;
  p.offset[1] = static_cast<int16_t>(key);
  return p;
}

ModelPlan OneMeshModel() {
  ModelPlan m;
  BoxPart b;
  b.max[0] = b.max[1] = b.max[2] = 10;
  m.meshes = {{b}};
  return m;
}

std::vector<AnimRow> ThreeRows() {
  return {
      {0, 2, 0, 10, 3, 7, 0, 0, 0, 0, {{1, 1}, {1, 2, kLast}, {5, 2, 2, 4, 1}}, {}},
      {1, 1, -1, 5, 1, 8, 20, 8, 0, 0, {}, {SoundCommand(2, 30), MoveCommand(0, -512, 100), HandsFreeCommand()}},
      {2, 5, 40, 4, 4, 9, 0, 0, 2, 3, {{2, 0, 0, kLast, 9}}, {FlipEffectCommand(kLast, 3)}},
  };
}

TEST(AnimTableTest, LaysOutFramesChangesSpeedsAndCommands) {
  ModelPlan m = OneMeshModel();
  std::string error;
  std::vector<AnimRow> rows = ThreeRows();
  rows[2].commands = {FlipEffectCommand(3, 3)};
  ASSERT_TRUE(AddAnimTable(rows, PoseOf, m, error)) << error;
  ASSERT_EQ(m.anims.size(), 3u);
  EXPECT_EQ(m.anims[0].firstFrame, 0);
  EXPECT_EQ(m.anims[1].firstFrame, 10);  // follows on
  EXPECT_EQ(m.anims[2].firstFrame, 40);  // pinned, leaving a gap
  // Key frames: 10 frames at rate 3 read 4 (0, 3, 6, 9); 4 at rate 4 read 2.
  EXPECT_EQ(m.anims[0].keys.size(), 4u);
  EXPECT_EQ(m.anims[0].keys[3].offset[1], 3);
  EXPECT_EQ(m.anims[0].keys[0].offset[0], 7);
  EXPECT_EQ(m.anims[2].keys.size(), 2u);
  // Two changes to state 1 merge into one change with two ranges.
  ASSERT_EQ(m.anims[0].changes.size(), 2u);
  ASSERT_EQ(m.anims[0].changes[0].ranges.size(), 2u);
  EXPECT_EQ(m.anims[0].changes[0].ranges[0].high, 9);
  EXPECT_EQ(m.anims[0].changes[0].ranges[1].low, 9);
  EXPECT_EQ(m.anims[0].changes[0].ranges[1].linkAnim, 2);
  EXPECT_EQ(m.anims[0].changes[1].ranges[0].linkFrame, 1);
  // Speed 20 down to 8 over five frames: -3 units a frame.
  EXPECT_EQ(m.anims[1].speed, 20 * 65536);
  EXPECT_EQ(m.anims[1].speedChange, -3 * 65536);
  const std::vector<int16_t> words = {5, 12, 30, 1, 0, -512, 100, 3};
  EXPECT_EQ(m.anims[1].commands, words);
  EXPECT_EQ(m.anims[1].commandCount, 3);
  EXPECT_EQ(m.anims[2].commands, (std::vector<int16_t>{6, 43, 3}));
  // And the model builder accepts the result, numbering frames the same way.
  LevelDesc level;
  ASSERT_EQ(AddModel(level, m), 0);
  EXPECT_EQ(level.anims[2].firstFrame, 40);
  EXPECT_EQ(level.anims[2].lastFrame, 43);
  EXPECT_EQ(level.anims[2].nextFrame, 43);
  EXPECT_EQ(level.ranges[0].lowFrame, 0);
  EXPECT_EQ(level.ranges[1].highFrame, 9);
}

TEST(AnimTableTest, RefusesRowsThatPointOutside) {
  struct Case {
    const char* what;
    void (*spoil)(std::vector<AnimRow>&);
  };
  const Case kCases[] = {
      {"row out of place", [](std::vector<AnimRow>& r) { r[1].number = 4; }},
      {"frames overlap", [](std::vector<AnimRow>& r) { r[2].firstFrame = 12; }},
      {"next frame past the end", [](std::vector<AnimRow>& r) { r[1].nextFrame = 10; }},
      {"next animation missing", [](std::vector<AnimRow>& r) { r[0].nextAnim = 3; }},
      {"range past the end", [](std::vector<AnimRow>& r) { r[0].changes[0].high = 10; }},
      {"range backwards", [](std::vector<AnimRow>& r) { r[0].changes[2].low = 5; }},
      {"link frame outside", [](std::vector<AnimRow>& r) { r[0].changes[1].linkFrame = 4; }},
      {"link animation missing", [](std::vector<AnimRow>& r) { r[0].changes[1].anim = -1; }},
      {"command frame outside", [](std::vector<AnimRow>& r) { r[1].commands[0].a = 5; }},
      {"unknown command", [](std::vector<AnimRow>& r) { r[1].commands[0].op = 9; }},
      {"no frames", [](std::vector<AnimRow>& r) { r[1].frames = 0; }},
      // The game steps the frame before it looks for a change.
      {"change on frame 0 alone", [](std::vector<AnimRow>& r) { r[0].changes[0].high = 0; }},
      {"change on a one-frame animation", [](std::vector<AnimRow>& r) { r[0].frames = 1; r[0].changes.resize(1); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<AnimRow> rows = ThreeRows();
    rows[2].commands.clear();
    c.spoil(rows);
    ModelPlan m = OneMeshModel();
    std::string error;
    EXPECT_FALSE(AddAnimTable(rows, PoseOf, m, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(m.anims.empty());
  }
}

TEST(AnimTableTest, ModelBuilderRefusesKeysThatDoNotFitTheFrames) {
  ModelPlan m = OneMeshModel();
  AnimPlan a;
  a.frameCount = 10;
  a.frameRate = 3;
  a.keys.resize(3);  // 10 frames at rate 3 need 4
  m.anims = {a};
  LevelDesc level;
  EXPECT_EQ(AddModel(level, m), -1);
  EXPECT_TRUE(level.meshPointers.empty());
  m.anims[0].keys.resize(4);
  EXPECT_EQ(AddModel(level, m), 0);
  EXPECT_EQ(level.anims[0].lastFrame, 9);
}

TEST(AnimTableTest, ModelBuilderSharesMeshesAlreadyInTheLevel) {
  ModelPlan m = OneMeshModel();
  m.anims = {AnimPlan{}};
  m.anims[0].keys.resize(1);
  LevelDesc level;
  ASSERT_EQ(AddModel(level, m), 0);
  m.sharedMeshes = {0};
  ASSERT_EQ(AddModel(level, m), 1);
  ASSERT_EQ(level.meshPointers.size(), 2u);
  EXPECT_EQ(level.meshPointers[1], level.meshPointers[0]);
  EXPECT_EQ(level.models[1].firstMesh, 1);
  const size_t words = level.meshData.size();
  m.sharedMeshes = {5};  // not in the level
  EXPECT_EQ(AddModel(level, m), -1);
  EXPECT_EQ(level.meshData.size(), words);
  EXPECT_EQ(level.models.size(), 2u);
}

}  // namespace
}  // namespace skel::levelkit
