// The clippers on their own: near-plane crossing points, and the screen
// clipper reaching its largest vertex count.
#include "raster/clip.h"
#include "raster_fixture.h"

namespace skel::testing {
namespace {

using ClipTest = RasterTest;

NearVertex Near(float x, float y, float z, float shade, float u, float v) {
  NearVertex n{};
  n.viewX = x * 16384;
  n.viewY = y * 16384;
  n.viewZ = z * 16384;
  const float d = static_cast<float>(static_cast<int32_t>(n.viewZ) / viewWindow.focalLength);
  n.screen = {z >= 10 ? n.viewX / d + viewWindow.centreX : 0.0f,
              z >= 10 ? n.viewY / d + viewWindow.centreY : 0.0f,
              shade, z >= 10 ? kWScale / n.viewZ : 0.0f, u, v};
  return n;
}

TEST_F(ClipTest, QuadWithTwoVerticesBehindBecomesFrontPairAndTwoCrossings) {
  // Near plane at z = 10; vertices 0, 1 at z = 110, vertices 2, 3 at z = -90.
  const NearVertex quad[4] = {Near(-20, 5, 110, 0, 0, 0), Near(20, 5, 110, 0, 2560, 0),
                              Near(20, 5, -90, 2000, 2560, 2560), Near(-20, 5, -90, 2000, 0, 2560)};
  ClipVertex out[kMaxClipVertices];
  ASSERT_EQ(ClipNearPlane(quad, 4, out), 4);
  // The walk starts on the edge from the last vertex to the first: the
  // crossing on edge 3-0, the front pair, then the crossing on edge 1-2.
  EXPECT_FLOAT_EQ(out[1].x, quad[0].screen.x);
  EXPECT_FLOAT_EQ(out[2].x, quad[1].screen.x);
  const float focal = static_cast<float>(viewWindow.focalLength);
  // Halfway along each edge: shade and v are half of the far end's.
  EXPECT_FLOAT_EQ(out[3].x, focal * 20 / 10 + viewWindow.centreX);
  EXPECT_FLOAT_EQ(out[3].y, focal * 5 / 10 + viewWindow.centreY);
  EXPECT_FLOAT_EQ(out[3].shade, 1000);
  EXPECT_FLOAT_EQ(out[3].u, 2560);
  EXPECT_FLOAT_EQ(out[3].v, 1280);
  EXPECT_FLOAT_EQ(out[3].w, kWScale / (10 * 16384.0f));
  EXPECT_FLOAT_EQ(out[0].x, -focal * 20 / 10 + viewWindow.centreX);
  EXPECT_FLOAT_EQ(out[0].u, 0);
  EXPECT_FLOAT_EQ(out[0].v, 1280);
}

TEST_F(ClipTest, NothingLeftWhenAllButOneVertexIsBehind) {
  const NearVertex triangle[3] = {Near(0, 0, 50, 0, 0, 0), Near(10, 0, -50, 0, 0, 0),
                                  Near(0, 10, -50, 0, 0, 0)};
  ClipVertex out[kMaxClipVertices];
  EXPECT_EQ(ClipNearPlane(triangle, 3, out), 3);
  const NearVertex behind[3] = {Near(0, 0, 5, 0, 0, 0), Near(10, 0, -50, 0, 0, 0),
                                Near(0, 10, -50, 0, 0, 0)};
  EXPECT_EQ(ClipNearPlane(behind, 3, out), 0);
}

TEST_F(ClipTest, EachBoundAddsOneVertexUpToNine) {
  // A pentagon with one corner past each of the four bounds.
  ClipVertex v[kMaxClipVertices] = {{30, 8, 0, 1, 0, 0},    {42, 20, 0, 1, 0, 0},
                                    {38.5f, 28.5f, 0, 1, 0, 0}, {30, 32, 0, 1, 0, 0},
                                    {18, 20, 0, 1, 0, 0}};
  const int n = ClipToBounds(v, 5, PolyClipBounds{20, 40, 10, 30});
  ASSERT_EQ(n, 9);
  for (int k = 0; k < n; ++k) {
    EXPECT_GE(v[k].x, 20);
    EXPECT_LE(v[k].x, 40);
    EXPECT_GE(v[k].y, 10);
    EXPECT_LE(v[k].y, 30);
  }
}

TEST_F(ClipTest, PerspectiveValuesFollowOneOverDepth) {
  // An edge from w = 4 (u = 0) to w = 1 (u = 256): at the halfway screen
  // point u * w and w are halfway, so u = (0 + 256) / 2 / 2.5.
  ClipVertex v[kMaxClipVertices] = {{0, 0, 0, 4, 0, 0}, {20, 0, 0, 1, 256, 0}, {20, 20, 0, 1, 256, 0}};
  const int n = ClipToBounds(v, 3, PolyClipBounds{10, 100, -100, 100});
  ASSERT_EQ(n, 4);
  bool found = false;
  for (int k = 0; k < n; ++k) {
    if (v[k].x == 10 && v[k].y == 0) {
      found = true;
      EXPECT_FLOAT_EQ(v[k].w, 2.5f);
      EXPECT_FLOAT_EQ(v[k].u, 128.0f / 2.5f);
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace skel::testing
