// Object drawing over scenes built in code: a model standing where its item
// is, culling by its box, the shade it gets, blended key frames, and the
// skeleton queries.
#include <gtest/gtest.h>

#include "math/matrix.h"
#include "raster/poly_list.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "render3d/scene_fixture.h"

namespace skel::test {
namespace {

constexpr int16_t kModel = 7;
constexpr uint8_t kModelColour = 50;

// One room with no geometry of its own.
Scene& EmptyRoomScene(Scene& scene) {
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.SetSquareModel(kModel, 256, kModelColour);
  scene.AimAlongZ();
  return scene;
}

TEST(ObjectTest, SquareModelAppearsWhereItsItemStands) {
  struct Case {
    const char* name;
    int32_t x, y, z;
    int left, top, right, bottom;  // half-open pixel box
  };
  // Each corner projects on its own: at 2048 ahead d = 176602, so x 256 is
  // 23 pixels, 768 is 71 and 1280 is 118; at 4096 ahead d = 353204.
  const Case cases[] = {
      {"straight ahead", 0, 0, 2048, 137, 77, 183, 123},
      {"to the right", 1024, 0, 2048, 231, 77, 278, 123},
      {"above and farther", 0, -1024, 4096, 149, 41, 171, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    EmptyRoomScene(scene).AddItem(kModel, 0, c.x, c.y, c.z, 4096);
    DrawScene(0);
    const Scene::Coverage cover = scene.Cover(kModelColour);
    EXPECT_EQ(cover.left, c.left);
    EXPECT_EQ(cover.top, c.top);
    EXPECT_EQ(cover.right, c.right);
    EXPECT_EQ(cover.bottom, c.bottom);
    EXPECT_EQ(cover.count, (c.right - c.left) * (c.bottom - c.top));
  }
}

TEST(ObjectTest, HiddenItemsAndMeshesAreNotDrawn) {
  struct Case {
    const char* name;
    uint16_t status;
    uint32_t meshes;
    int32_t z;
    bool drawn;
  };
  const Case cases[] = {
      {"visible", 0, 0xffffffff, 2048, true},
      {"invisible status", 6, 0xffffffff, 2048, false},
      {"mesh bit 0 clear", 0, 0xfffffffe, 2048, false},
      {"behind the camera", 0, 0xffffffff, -2048, false},
      {"beyond the far distance", 0, 0xffffffff, 21000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    GameItem& item = EmptyRoomScene(scene).AddItem(kModel, 0, 0, 0, c.z, 4096);
    item.status = c.status;
    item.shownMeshes = c.meshes;
    DrawScene(0);
    EXPECT_EQ(scene.Cover(kModelColour).count > 0, c.drawn);
  }
}

TEST(ObjectTest, ModelIsClippedToItsRoomsRectangleOnlyByItsBox) {
  // A model in a room seen through a narrow portal is culled against that
  // room's rectangle, but its faces are cut at the window, not at the portal.
  Scene scene;
  std::vector<RoomBuild> builds(2);
  const int16_t normal[3] = {0, 0, -1};
  const int16_t corners[4][3] = {{-100, -100, 2048}, {100, -100, 2048}, {100, 100, 2048}, {-100, 100, 2048}};
  builds[0].AddPortal(1, normal, corners);
  scene.SetRooms(builds);
  scene.SetSquareModel(kModel, 256, kModelColour);
  scene.AimAlongZ();
  scene.AddItem(kModel, 1, 0, 0, 2048, 4096);
  DrawScene(0);
  EXPECT_EQ(scene.Cover(kModelColour).count, 46 * 46);
}

TEST(ObjectTest, BoundsVisibility) {
  struct Case {
    const char* name;
    int16_t box[6];
    int expected;
  };
  const Case cases[] = {
      {"wholly inside", {-100, 100, -100, 100, 1000, 1200}, 1},
      {"straddles the left edge", {-3000, -1000, -100, 100, 1000, 1200}, -1},
      {"partly behind the camera", {-100, 100, -100, 100, -500, 500}, -1},
      {"wholly left", {-9000, -8000, -100, 100, 1000, 1200}, 0},
      {"wholly behind", {-100, 100, -100, 100, -1200, -1000}, 0},
  };
  Scene scene;
  EmptyRoomScene(scene);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetBoundsVisibility(c.box), c.expected);
  }
}

TEST(ObjectTest, RoomWithoutLightsGivesItsAmbientAndNoDirection) {
  Scene scene;
  EmptyRoomScene(scene);
  rooms[0].ambient = 3000;
  LightModel(0, 0, 2048, 0);
  EXPECT_EQ(ambientShade, 3000);
  EXPECT_EQ(lightDivisor, 0);
}

TEST(ObjectTest, LightAsStrongAsTheAmbientGivesNoDirection) {
  Scene scene;
  EmptyRoomScene(scene);
  RoomLight light{0, 0, 3000, 0, 1024};  // intensity 0: brightness equals the ambient's inverse
  rooms[0].ambient = 5000;
  rooms[0].lights = &light;
  rooms[0].lightCount = 1;
  LightModel(0, 0, 2048, 0);
  EXPECT_EQ(lightDivisor, 0);
  EXPECT_EQ(ambientShade, 5000);
  rooms[0].lights = nullptr;
  rooms[0].lightCount = 0;
}

TEST(ObjectTest, StrongestLightSetsDivisorAndAmbient) {
  Scene scene;
  EmptyRoomScene(scene);
  // At the light's own position: b = intensity + inverse.
  RoomLight light{0, 0, 2048, 2000, 1024};
  rooms[0].ambient = 6000;
  rooms[0].lights = &light;
  rooms[0].lightCount = 1;
  LightModel(0, 0, 2048, 0);
  const int32_t inverse = 8191 - 6000, best = 2000 + inverse, average = (inverse + best) / 2;
  EXPECT_EQ(ambientShade, 8191 - average);
  EXPECT_EQ(lightDivisor, 67108864 / (best - average));
  rooms[0].lights = nullptr;
  rooms[0].lightCount = 0;
}

TEST(ObjectTest, FractionOneOfRateTwoAveragesTheMatrices) {
  ResetMatrixStack();
  PushMatrix();
  Matrix3x4& top = *matrixStack.top;
  for (int e = 0; e < 12; ++e) top.m[e] = e * 10;
  interpolationTop = &interpolationStack[0];
  for (int e = 0; e < 12; ++e) interpolationTop->m[e] = -e * 10 + 5;
  interpolationFraction = 1;
  interpolationRate = 2;
  BlendMatrix();
  for (int e = 0; e < 12; ++e) EXPECT_EQ(top.m[e], 5 / 2) << "element " << e;
  PopMatrix();
}

TEST(ObjectTest, BodySpheresFollowTheItem) {
  Scene scene;
  GameItem& item = EmptyRoomScene(scene).AddItem(kModel, 0, 3000, -200, 5000, 4096);
  item.pose.yRot = 16384;
  BodySphere spheres[kMaxBodySpheres];
  ASSERT_EQ(CollectBodySpheres(&item, spheres, 1), 1);
  EXPECT_EQ(spheres[0].x, 3000);
  EXPECT_EQ(spheres[0].y, -200);
  EXPECT_EQ(spheres[0].z, 5000);
  EXPECT_EQ(spheres[0].radius, 256);
  // A point 100 units along the model's own x, turned a quarter: -z in the world.
  Vec3 point{100, 0, 0};
  JointWorldPosition(&item, &point, 0);
  EXPECT_EQ(point.x, 3000);
  EXPECT_EQ(point.z, 5000 - 100);
  EXPECT_EQ(matrixStack.top, &matrixStack.entries[0]);
}

}  // namespace
}  // namespace skel::test
