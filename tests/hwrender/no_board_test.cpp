// Without a board every board call is harmless and the face routines still
// walk their lists, so the drawing code runs the same either way.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "host/host.h"
#include "hwrender/hw_faces.h"
#include "hwrender/hw_overlays.h"
#include "hwrender/hw_state.h"
#include "math/view.h"
#include "raster/poly_list.h"

namespace skel {
namespace {

TEST(NoBoard, CallsDoNothingAndReadBackFails) {
  ASSERT_FALSE(host::BoardPresent());
  uint32_t pixel = 0;
  EXPECT_FALSE(host::BoardReadFront(&pixel));
  EXPECT_FALSE(host::BoardLoadTexture(0, 1, 1, &pixel, false));
  host::BoardVertex v[3];
  host::BoardDrawPolygon(v, 3);
  host::BoardSwap();
  EXPECT_FALSE(host::BoardPresent());
}

TEST(NoBoard, FaceRoutinesReturnPastTheirLists) {
  ResetHwRenderer();
  const int16_t quads[2 * 5] = {0, 1, 2, 3, 0, 4, 5, 6, 7, 0};
  const int16_t triangles[3 * 4] = {0, 1, 2, 0, 0, 1, 2, 0, 9999, 1, 2, 0};
  EXPECT_EQ(HwTexturedQuads(quads, 2), quads + 10);
  EXPECT_EQ(HwColourQuads(quads, 2), quads + 10);
  EXPECT_EQ(HwTexturedTriangles(triangles, 3), triangles + 12);
  EXPECT_EQ(HwColourTriangles(triangles, 3), triangles + 12);
  EXPECT_EQ(HwTexturedQuads(quads, 0), quads);
}

// Room geometry is drawn with bias 0, the meshes after it with -16, until a
// shadow sets 0 for the rest of the room.
TEST(NoBoard, DepthBiasThroughARoom) {
  ResetHwRenderer();
  const int16_t none[1] = {0};
  ProjectedVertex shadow[8] = {};
  const int32_t corners[8][2] = {{10, 0}, {20, 0}, {30, 10}, {30, 20}, {20, 30}, {10, 30}, {0, 20}, {0, 10}};
  for (int k = 0; k < 8; ++k) {
    shadow[k].screenX = corners[k][0];
    shadow[k].screenY = corners[k][1];
    shadow[k].viewZ = 1000 * 16384;
  }
  struct Step {
    const char* what;
    int32_t bias;
  };
  auto room = [&] { HwRoomQuads(none, 0); };
  auto mesh = [&] { HwTexturedTriangles(none, 0); };
  auto colour = [&] { HwColourQuads(none, 0); };
  auto shade = [&] { HwShadow(shadow, kShadowLevel); };
  const std::pair<std::function<void()>, Step> steps[] = {
      {mesh, {"player before any room", 0}},  {room, {"room geometry", 0}},
      {mesh, {"item after the geometry", -16}}, {colour, {"coloured mesh", -16}},
      {shade, {"a shadow", 0}},                {mesh, {"item after the shadow", 0}},
      {room, {"next room", 0}},                {colour, {"its first mesh", -16}},
  };
  for (const auto& [run, step] : steps) {
    SCOPED_TRACE(step.what);
    run();
    EXPECT_EQ(hwRenderer.depthBias, step.bias);
  }
}

}  // namespace
}  // namespace skel
