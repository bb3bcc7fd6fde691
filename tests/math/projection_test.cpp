// The view window and the projection rule: focal length, screen positions of
// known points, clip codes at the window edges, the near limit and distance
// shading.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "math/math.h"
#include "math/matrix.h"
#include "math/view.h"

namespace skel {
namespace {

// Each test starts from an empty matrix stack and a 320 by 200 window, so the focal length is 190
// and the centre is (160, 100) unless a test changes them.
class ProjectionTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetMatrixStack();
    // The arguments are left, top, width, height, near and far distance, field of view in degrees,
    // row pitch and frame buffer, in the order the next test checks them one by one.
    SetViewWindow(0, 0, 320, 200, 10, 20480, 80, 320, nullptr);
  }
  // A top matrix that passes coordinates through unscaled, so tests choose
  // view coordinates directly.
  static void UseRawView() { *matrixStack.top = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}}; }
};

// Derived values: the frame origin skips 25 rows of pitch 640 and then 40 columns; the max and
// clip edges are size minus one; the centre is half the size; near and far z are scaled by 16384,
// while farDistance keeps the far limit unscaled.
TEST_F(ProjectionTest, SetViewWindowFillsEveryValue) {
  uint8_t frame[640 * 480];
  // Moving the stack top off entry 0 first lets the last check show that SetViewWindow puts it
  // back to the first entry.
  PushMatrix();
  SetViewWindow(40, 25, 240, 150, 10, 20480, 80, 640, frame);
  const ViewWindow& w = viewWindow;
  EXPECT_EQ(w.frameOrigin, frame + 25 * 640 + 40);
  EXPECT_EQ(w.width, 240);
  EXPECT_EQ(w.height, 150);
  EXPECT_EQ(w.xMax, 239);
  EXPECT_EQ(w.yMax, 149);
  EXPECT_EQ(w.centreX, 120);
  EXPECT_EQ(w.centreY, 75);
  EXPECT_EQ(w.pitch, 640);
  EXPECT_EQ(w.nearZ, 10 * 16384);
  EXPECT_EQ(w.farZ, 20480 * 16384);
  EXPECT_EQ(w.farDistance, 20480);
  EXPECT_EQ(w.clipLeft, 0);
  EXPECT_EQ(w.clipTop, 0);
  EXPECT_EQ(w.clipRight, 239);
  EXPECT_EQ(w.clipBottom, 149);
  EXPECT_EQ(matrixStack.top, &matrixStack.entries[0]);
}

// SetFieldOfView takes angle units of 65536 per turn, and a width of 640 at 80 degrees gives 381,
// about twice the 190 of the 320-wide window.
TEST_F(ProjectionTest, FocalLengthFollowsWidthAndFieldOfView) {
  EXPECT_EQ(viewWindow.focalLength, 190);  // 320 wide, 80 degrees
  SetViewWindow(0, 0, 640, 480, 10, 20480, 80, 640, nullptr);
  EXPECT_EQ(viewWindow.focalLength, 381);
  SetFieldOfView(14560);  // 80 degrees as an angle
  EXPECT_EQ(viewWindow.focalLength, 381);
  SetFieldOfView(16384);  // 90 degrees: focal = half the width
  EXPECT_EQ(viewWindow.focalLength, 320);
  for (int degrees : {20, 45, 60, 80, 100, 120}) {
    SCOPED_TRACE(degrees);
    SetViewWindow(0, 0, 320, 200, 10, 20480, degrees, 320, nullptr);
    // One degree is about 182 angle units, so half the field is degrees * 91 units, and pi / 32768
    // radians per unit turns that into radians: 80 degrees gives 7280 units, about 0.698 rad, and
    // 160 / tan of that is about 190.7.
    const double half = degrees * 91 * 3.141592653589793 / 32768;
    const double exact = 160 / std::tan(half);
    // The sine table steps by 16 angle units (0.00154 rad) and the angle is
    // truncated to a step; cot's slope is 1 / sin^2, so narrow fields lose more.
    const double tolerance = 1 + 160 * 0.00154 / (std::sin(half) * std::sin(half));
    EXPECT_NEAR(viewWindow.focalLength, exact, tolerance);
  }
}

// A zero or full-turn field would give no usable cotangent; both come out as focal length 1, and
// projection still works with it.
TEST_F(ProjectionTest, DegenerateFieldsOfViewKeepAUsableFocalLength) {
  SetFieldOfView(0);
  EXPECT_EQ(viewWindow.focalLength, 1);
  SetFieldOfView(65536);
  EXPECT_EQ(viewWindow.focalLength, 1);
  UseRawView();
  ProjectedVertex v;
  // d = near z / 1: a point 200 and 150 near-distances off the axis.
  EXPECT_EQ(ProjectVertex(viewWindow.nearZ * 200, viewWindow.nearZ * 150, viewWindow.nearZ, v),
            kClipRight | kClipBottom);
  // 160 + 200 and 100 + 150 fall outside 320 by 200, which is why the right and bottom clip bits
  // are set.
  EXPECT_EQ(v.screenX, 360);
  EXPECT_EQ(v.screenY, 250);
}

TEST_F(ProjectionTest, KnownPointsProjectLikeAPinholeCamera) {
  // With the view at the origin and all angles zero, view coordinates are the world ones scaled by
  // 16384, as the first three checks in the loop confirm.
  BuildViewMatrix({{0, 0, 0}, 0, 0, 0});
  struct Case {
    int32_t x, y, z;
  };
  const Case cases[] = {{0, 0, 1000}, {100, 50, 1000}, {-300, 200, 2500}, {37, -41, 150}, {1000, 0, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
    ProjectedVertex v;
    ProjectVertex(c.x, c.y, c.z, v);
    EXPECT_EQ(v.viewX, c.x * 16384);
    EXPECT_EQ(v.viewY, c.y * 16384);
    EXPECT_EQ(v.viewZ, c.z * 16384);
    // The integer quotient of view z by the focal length loses a little.
    EXPECT_NEAR(v.screenX, 160 + 190.0 * c.x / c.z, 1.0 + std::abs(c.x) * 0.01 / c.z * 190);
    EXPECT_NEAR(v.screenY, 100 + 190.0 * c.y / c.z, 1.0 + std::abs(c.y) * 0.01 / c.z * 190);
  }
  ProjectedVertex centre;
  EXPECT_EQ(ProjectVertex(0, 0, 1000, centre), 0);
  EXPECT_EQ(centre.screenX, 160);
  EXPECT_EQ(centre.screenY, 100);
  ProjectedVertex exact;
  // 1638400 / 86231 is 19 and 819200 / 86231 is 9, so the point lands on (179, 109).
  ProjectVertex(100, 50, 1000, exact);  // d = 16384000 / 190 = 86231
  EXPECT_EQ(exact.screenX, 160 + 1638400 / 86231);
  EXPECT_EQ(exact.screenY, 100 + 819200 / 86231);
}

// From each eye position, AimView points the view at a target, and the target must then project
// within 2 pixels of the centre with clip code 0.
TEST_F(ProjectionTest, AimedTargetLandsInTheWindowCentre) {
  const int32_t aims[][6] = {{0, 0, 0, 0, 0, 5000},        {1000, -500, 2000, 4000, -1500, 7000},
                             {0, 0, 0, -3000, 800, -3000},  {5000, 5000, 5000, 5100, 4000, 5100},
                             {-100, 0, 300, -9000, 0, 300}};
  for (const auto& a : aims) {
    SCOPED_TRACE(testing::Message() << a[3] << " " << a[4] << " " << a[5]);
    AimView(a[0], a[1], a[2], a[3], a[4], a[5], 0);
    // The translation goes onto a pushed copy and is popped afterwards, so each case leaves the
    // matrix AimView built unchanged.
    PushMatrix();
    TranslateWorld(a[3], a[4], a[5]);
    ProjectedVertex v;
    EXPECT_EQ(ProjectVertex(0, 0, 0, v), 0);
    EXPECT_NEAR(v.screenX, 160, 2);
    EXPECT_NEAR(v.screenY, 100, 2);
    PopMatrix();
  }
}

TEST_F(ProjectionTest, ClipCodesAtTheWindowEdges) {
  UseRawView();
  // view z = 190 * 1000 gives d = 1000: screen = centre + view / 1000.
  const int32_t z = 190000;
  struct Case {
    const char* name;
    int32_t x, y;
    uint16_t clip;
    int32_t screenX, screenY;
  };
  // The screen position is the centre plus view / 1000, truncated toward zero, so -160999 still
  // gives 0 while -161000 gives -1. In the last two cases the offset of about 2000000 is clamped
  // to ±32760, and the clip bit is kept.
  const Case cases[] = {
      {"left edge", -160000, 0, 0, 0, 100},
      {"truncated towards zero", -160999, 0, 0, 0, 100},
      {"one left", -161000, 0, kClipLeft, -1, 100},
      {"right edge", 159000, 0, 0, 319, 100},
      {"one right", 160000, 0, kClipRight, 320, 100},
      {"top edge", 0, -100000, 0, 160, 0},
      {"one above", 0, -101000, kClipTop, 160, -1},
      {"bottom edge", 0, 99000, 0, 160, 199},
      {"one below", 0, 100000, kClipBottom, 160, 200},
      {"top left corner outside", -161000, -101000, kClipLeft | kClipTop, -1, -1},
      {"bottom right corner outside", 160000, 100000, kClipRight | kClipBottom, 320, 200},
      {"clamped right", 2000000000, 0, kClipRight, 32760, 100},
      {"clamped above", 0, -2000000000, kClipTop, 160, -32760},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectedVertex v;
    EXPECT_EQ(ProjectVertex(c.x, c.y, z, v), c.clip);
    // The code is both returned and stored in the vertex.
    EXPECT_EQ(v.clip, c.clip);
    EXPECT_EQ(v.screenX, c.screenX);
    EXPECT_EQ(v.screenY, c.screenY);
  }
}

// Clip bits are tested against clipLeft..clipRight and clipTop..clipBottom rather than the window
// size, and a point on the rectangle's corner (100, 50) is still inside.
TEST_F(ProjectionTest, ClipCodesFollowANarrowedClipRectangle) {
  UseRawView();
  viewWindow.clipLeft = 100;
  viewWindow.clipTop = 50;
  viewWindow.clipRight = 200;
  viewWindow.clipBottom = 150;
  ProjectedVertex v;
  EXPECT_EQ(ProjectVertex(-60000, -50000, 190000, v), 0);  // (100, 50)
  EXPECT_EQ(ProjectVertex(-61000, 0, 190000, v), kClipLeft);
  EXPECT_EQ(ProjectVertex(41000, 51000, 190000, v), kClipRight | kClipBottom);
  EXPECT_EQ(v.screenX, 201);  // outside the rectangle but within 16 bits: not moved
}

TEST_F(ProjectionTest, NearLimitAndBehindTheCamera) {
  UseRawView();
  const int32_t nearZ = viewWindow.nearZ;
  ProjectedVertex v;
  // These values show whether ProjectVertex writes the screen fields at all.
  v.screenX = v.screenY = 12345;
  EXPECT_EQ(ProjectVertex(0, 0, nearZ, v), 0);
  EXPECT_EQ(v.screenX, 160);
  v.screenX = v.screenY = 12345;
  // x is far off to the left, yet only kClipBehind comes back, because a point nearer than nearZ
  // stops before any edge test or screen position.
  EXPECT_EQ(ProjectVertex(-100000000, 0, nearZ - 1, v), kClipBehind);
  EXPECT_EQ(v.clip, kClipBehind);
  EXPECT_EQ(v.screenX, 12345);  // not computed
  EXPECT_EQ(v.screenY, 12345);

  BuildViewMatrix({{0, 0, 0}, 0, 0, 0});
  EXPECT_EQ(ProjectVertex(0, 0, -500, v), kClipBehind);
  // World z 9 scales to 9 * 16384, one unit short of the near limit of 10.
  EXPECT_EQ(ProjectVertex(0, 0, 9, v), kClipBehind);
  EXPECT_EQ(ProjectVertex(0, 0, 10, v), 0);
  BuildViewMatrix({{0, 0, 0}, 0, -32768, 0});  // turned round: +z is behind
  EXPECT_EQ(ProjectVertex(0, 0, 500, v), kClipBehind);
  EXPECT_EQ(ProjectVertex(0, 0, -500, v), 0);
}

// DepthCue takes whole units of view z (z / 16384, so 12288 * 16384 + 16383 still counts as
// 12288), subtracts 12288 and floors the result at 0; at the far limit of 20480 it reaches 8192.
TEST_F(ProjectionTest, DepthCueStartsAt12288Units) {
  EXPECT_EQ(DepthCue(0), 0);
  EXPECT_EQ(DepthCue(-5 * 16384), 0);
  EXPECT_EQ(DepthCue(12288 * 16384), 0);
  EXPECT_EQ(DepthCue(12288 * 16384 + 16383), 0);
  EXPECT_EQ(DepthCue(12289 * 16384), 1);
  EXPECT_EQ(DepthCue(20000 * 16384), 20000 - 12288);
  EXPECT_EQ(DepthCue(20480 * 16384), 8192);
}

}  // namespace
}  // namespace skel
