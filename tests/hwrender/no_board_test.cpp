// Without a board every board call is harmless and the face routines still
// walk their lists, so the drawing code runs the same either way.
#include <gtest/gtest.h>

#include "host/host.h"
#include "hwrender/hw_faces.h"
#include "hwrender/hw_state.h"
#include "math/view.h"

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

}  // namespace
}  // namespace skel
