// Models from boxes: packed angles as the engine unpacks them, key frames
// with the posed bounding box, animations numbered per model with ranges
// and follow-ups turned into absolute numbers, faces seen from outside.
#include <gtest/gtest.h>

#include "levelkit/model_builder.h"

namespace skel::levelkit {
namespace {

BoxPart Cube(int16_t half, uint8_t colour) {
  BoxPart b;
  for (int k = 0; k < 3; ++k) {
    b.min[k] = static_cast<int16_t>(-half);
    b.max[k] = half;
  }
  b.colour = colour;
  return b;
}

TEST(ModelBuilderTest, PacksAnglesInTenBitFields) {
  const auto p = PackAngles(16384, -16384, 64);
  const uint32_t packed = p[0] | uint32_t(p[1]) << 16;
  EXPECT_EQ((packed >> 20) & 1023, 256u);  // x: 90 degrees
  EXPECT_EQ((packed >> 10) & 1023, 768u);  // y: 270 degrees
  EXPECT_EQ(packed & 1023, 1u);            // z: one step
  EXPECT_EQ(packed >> 30, 0u);
}

TEST(ModelBuilderTest, BuildsFramesAnimationsAndRanges) {
  LevelDesc level;
  level.anims.resize(3);  // animations of an earlier model
  ModelPlan m;
  m.type = 7;
  m.meshes = {{Cube(100, 5)}, {Cube(50, 6)}};
  m.bones = {{kBonePush, {0, -300, 0}}};
  Pose rest;
  rest.offset[1] = -100;
  Pose turned = rest;
  turned.angles = {{0, 16384, 0}, {0, 0, 0}};
  AnimPlan idle;
  idle.state = 1;
  idle.frameRate = 2;
  idle.keys = {rest, turned, rest};  // frames 0..4
  idle.changes = {{3, {{1, 4, 1, 2}}}};
  idle.commands = {4};
  idle.commandCount = 1;
  AnimPlan walk;
  walk.state = 3;
  walk.keys = {rest, rest, rest};  // frames 5..7
  walk.nextAnim = 0;
  walk.nextFrame = 0;
  m.anims = {idle, walk};
  EXPECT_EQ(AddModel(level, m), 3);

  ASSERT_EQ(level.models.size(), 1u);
  const ModelDesc& model = level.models[0];
  EXPECT_EQ(model.meshCount, 2);
  EXPECT_EQ(model.firstAnim, 3);
  EXPECT_EQ(level.bones, (std::vector<int32_t>{kBonePush, 0, -300, 0}));
  const AnimDesc& a = level.anims[3];
  const AnimDesc& b = level.anims[4];
  EXPECT_EQ(a.firstFrame, 0);
  EXPECT_EQ(a.lastFrame, 4);
  EXPECT_EQ(b.firstFrame, 5);
  EXPECT_EQ(b.lastFrame, 7);
  EXPECT_EQ(b.nextAnim, 3);
  EXPECT_EQ(b.nextFrame, 0);
  ASSERT_EQ(level.ranges.size(), 1u);
  EXPECT_EQ(level.ranges[0].lowFrame, 1);
  EXPECT_EQ(level.ranges[0].highFrame, 4);
  EXPECT_EQ(level.ranges[0].linkAnim, 4);
  EXPECT_EQ(level.ranges[0].linkFrame, 7);
  EXPECT_EQ(level.stateChanges[0].wantedState, 3);
  // Six key frames of 10 + 2 * 2 words.
  EXPECT_EQ(level.frames.size(), 6u * 14u);
  EXPECT_EQ(b.frameOffset, 3u * 14u * 2u);
  // Rest pose box: the child cube 300 above the root, both offset by -100.
  const uint16_t* f = level.frames.data();
  EXPECT_EQ(int16_t(f[0]), -100);
  EXPECT_EQ(int16_t(f[1]), 100);
  EXPECT_EQ(int16_t(f[2]), -450);
  EXPECT_EQ(int16_t(f[3]), 0);
  EXPECT_EQ(int16_t(f[7]), -100);
}

TEST(ModelBuilderTest, BoxFacesAreSeenFromOutside) {
  LevelDesc level;
  const int16_t mesh = AddBoxMesh(level, {Cube(10, 9)});
  const size_t at = level.meshPointers[mesh] / 2;
  const auto& w = level.meshData;
  const int vertices = int16_t(w[at + 5]);
  ASSERT_EQ(vertices, 24);
  auto vertex = [&](int k) {
    return std::array<int, 3>{int16_t(w[at + 6 + 3 * k]), int16_t(w[at + 7 + 3 * k]), int16_t(w[at + 8 + 3 * k])};
  };
  size_t faces = at + 6 + 3 * vertices;
  ASSERT_EQ(int16_t(w[faces]), vertices);  // one normal per vertex
  faces += 1 + 3 * vertices;
  EXPECT_EQ(w[faces], 0);      // textured quads
  EXPECT_EQ(w[faces + 1], 0);  // textured triangles
  ASSERT_EQ(w[faces + 2], 6);  // coloured quads
  for (int q = 0; q < 6; ++q) {
    const uint16_t* f = &w[faces + 3 + q * 5];
    const auto a = vertex(f[0]), b = vertex(f[1]), c = vertex(f[2]);
    // Right-handed normal of the corner order points into the box: the face
    // is drawn from the other side, so it must point away from the centre
    // when negated.
    const std::array<int, 3> u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const std::array<int, 3> n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const int centreSide = n[0] * a[0] + n[1] * a[1] + n[2] * a[2];
    EXPECT_LT(centreSide, 0) << "quad " << q;
    EXPECT_EQ(f[4], 9);
  }
}

}  // namespace
}  // namespace skel::levelkit
