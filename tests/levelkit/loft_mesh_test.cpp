// Lofted meshes: rings joined by quads and closed by fans, every face seen
// from outside, texture corners inside the part's tile, unit normals, and
// a sphere and bounds that hold every vertex.
#include <gtest/gtest.h>

#include <cmath>

#include "levelkit/loft_mesh.h"
#include "levelkit/levelkit_fixture.h"

namespace skel::levelkit {
namespace {

using test::MeshRead;
using test::ReadMesh;

LoftPart Limb(int sides) {
  LoftPart p;
  p.sides = sides;
  p.tile.page = 0, p.tile.x = 64, p.tile.y = 128;
  p.rings = {{0, 10, 0, 30, 40}, {100, 10, 5, 25, 30}, {200, 10, 0, 15, 20}};
  return p;
}

TEST(LoftMeshTest, PartsBecomeClosedMeshesSeenFromOutside) {
  LoftPart cone = Limb(6);
  cone.rings.back().rx = cone.rings.back().rz = 0;  // closes to a point: no cap there
  struct Case {
    const char* name;
    LoftShape shape;
    int vertices;
    int counts[4];
  };
  const Case cases[] = {
      {"round limb", {Limb(8)}, 3 * 8 + 2, {16, 16, 0, 0}},
      {"cone", {cone}, 3 * 6 + 1, {12, 6, 0, 0}},
      {"block", {LoftBlock(-20, -40, 0, 60, 10, 30, 77)}, 6 * 4, {0, 0, 6, 0}},
      {"limb and block", {Limb(8), LoftBlock(0, 0, 0, 8, 8, 8, 5)}, 26 + 24, {16, 16, 6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDesc level;
    const int16_t mesh = AddLoftMesh(level, c.shape);
    const MeshRead m = ReadMesh(level, mesh);
    ASSERT_EQ(static_cast<int>(m.vertices.size()), c.vertices);
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    for (int list = 0; list < 4; ++list) EXPECT_EQ(m.counts[list], c.counts[list]) << "face list " << list;
    // Every part here is convex, so a face seen from outside has its corner
    // order's right-handed normal pointing at the part's inside.
    const MeshShape bounds = LoftBounds(c.shape);
    for (const test::MeshFace& f : m.faces) {
      const auto &a = m.vertices.at(f.v[0]), &b = m.vertices.at(f.v[1]), &d = m.vertices.at(f.v[2]);
      const BoxPart* box = nullptr;
      for (const BoxPart& candidate : bounds) {
        bool inside = true;
        for (const int v : f.v) {
          for (int k = 0; k < 3; ++k) inside &= m.vertices[v][k] >= candidate.min[k] && m.vertices[v][k] <= candidate.max[k];
        }
        if (inside) box = &candidate;
      }
      ASSERT_NE(box, nullptr) << "a face outside every part's bounds";
      double inside[3];
      for (int k = 0; k < 3; ++k) inside[k] = (box->min[k] + box->max[k]) / 2.0 - a[k];
      const double u[3] = {double(b[0] - a[0]), double(b[1] - a[1]), double(b[2] - a[2])};
      const double v[3] = {double(d[0] - a[0]), double(d[1] - a[1]), double(d[2] - a[2])};
      const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
      EXPECT_GT(n[0] * inside[0] + n[1] * inside[1] + n[2] * inside[2], 0);
      if (!f.textured) continue;
      const ObjectTextureDesc& t = level.objectTextures.at(f.look);
      for (size_t k = 0; k < f.v.size(); ++k) {
        EXPECT_GE(t.uv[k][0], 64 * 256);
        EXPECT_LT(t.uv[k][0], 128 * 256);
        EXPECT_GE(t.uv[k][1], 128 * 256);
        EXPECT_LT(t.uv[k][1], 192 * 256);
      }
    }
    for (const auto& n : m.normals) {
      EXPECT_NEAR(std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1] + double(n[2]) * n[2]), 16384, 16);
    }
    for (const auto& p : m.vertices) {
      double d2 = 0;
      for (int k = 0; k < 3; ++k) d2 += double(p[k] - m.centre[k]) * (p[k] - m.centre[k]);
      EXPECT_LE(std::sqrt(d2), m.radius + 1);
    }
  }
}

TEST(LoftMeshTest, RingCornersLieOnTheirEllipse) {
  LevelDesc level;
  const MeshRead m = ReadMesh(level, AddLoftMesh(level, {Limb(8)}));
  // Ring 1: centre (10, 100, 5), half widths 25 and 30; first corner at the back.
  EXPECT_EQ(m.vertices[8], (std::array<int, 3>{10, 100, 5 - 30}));
  EXPECT_EQ(m.vertices[12], (std::array<int, 3>{10, 100, 5 + 30}));
  EXPECT_EQ(m.vertices[10], (std::array<int, 3>{10 + 25, 100, 5}));
  for (int k = 0; k < 8; ++k) {
    const auto& p = m.vertices[8 + k];
    const double e = std::pow((p[0] - 10) / 25.0, 2) + std::pow((p[2] - 5) / 30.0, 2);
    EXPECT_NEAR(e, 1, 0.05) << "corner " << k;
  }
}

}  // namespace
}  // namespace skel::levelkit
