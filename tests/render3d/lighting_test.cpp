// Mesh lighting against the strongest light, and the blob shadow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "items/objects.h"
#include "math/matrix.h"
#include "math/view.h"
#include "raster/poly_list.h"
#include "render3d/draw_objects.h"
#include "render3d/scene_fixture.h"

namespace skel::test {
namespace {

TEST(LightingTest, NormalsFacingTheLightAreBrighterByTheLightsExcess) {
  Scene scene;
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.AimAlongZ();
  // The light sits at the camera; the mesh 2048 ahead faces it with vertex 0
  // and turns away from it with vertex 1.
  RoomLight light{0, 0, 0, 2000, 30000};
  rooms[0].ambient = 5000;
  rooms[0].lights = &light;
  rooms[0].lightCount = 1;
  // The second group lists one normal per vertex: -z toward the light at the camera, +z away from
  // it, and +x side-on.
  const std::vector<int16_t> mesh = {0, 0, 0, 300, 0,
                                     3, -100, -100, 0, 100, -100, 0, 100, 100, 0,
                                     3, 0, 0, -16384, 0, 0, 16384, 16384, 0, 0,
                                     0, 0, 0, 0};
  PushMatrix();
  TranslateWorld(0, 0, 2048);
  LightModel(0, 0, 2048, 0);
  ASSERT_NE(lightDivisor, 0);
  // Worked numbers: inverse is 3191, f is 900000000 >> 12 = 219726, and the distance term is 1024.
  // So best is 439452000 / 220750 = 1990, plus 3191, giving 5181. Excess is 5181 - 8372 / 2 = 995.
  const int32_t inverse = 8191 - 5000;
  const int32_t f = (30000 * 30000) >> 12;
  const int32_t best = static_cast<int32_t>(2000LL * f / ((2048 * 2048 >> 12) + f)) + inverse;
  const int32_t excess = best - (inverse + best) / 2;
  DrawMesh(mesh.data(), 1);
  PopMatrix();
  // A lower shade is brighter, so the vertex facing the light sits below ambientShade by the
  // excess. The tolerance of 2 allows for rounding in the normal maths.
  EXPECT_LE(std::abs(VertexBuffer[0].shade - (ambientShade - excess)), 2);
  EXPECT_LE(std::abs(VertexBuffer[1].shade - (ambientShade + excess)), 2);
  EXPECT_LE(std::abs(VertexBuffer[2].shade - ambientShade), 2);  // side-on
  // rooms is global and light lives on this stack, so the room must not keep the pointer.
  rooms[0].lights = nullptr;
  rooms[0].lightCount = 0;
}

TEST(LightingTest, DistanceDarkensTheAmbient) {
  Scene scene;
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.AimAlongZ();
  rooms[0].ambient = 1000;
  PushMatrix();
  TranslateWorld(0, 0, 15000);
  LightModel(0, 0, 15000, 0);
  // Depth beyond 12288 adds to the shade: 1000 + 2712 = 3712.
  EXPECT_EQ(ambientShade, 1000 + 15000 - 12288);
  LightStaticMesh(4096 + 200);
  // An argument above 4096 replaces the ambient with its excess, 200, and the same depth term
  // follows.
  EXPECT_EQ(ambientShade, 200 + 15000 - 12288);
  PopMatrix();
}

TEST(LightingTest, ItemWithShadowSizeQueuesADarkeningPolygon) {
  Scene scene;
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.SetSquareModel(7, 256, 50);
  scene.AimAlongZ();
  GameItem& item = scene.AddItem(7, 0, 0, 0, 3000, 4096);
  item.floorY = 500;  // the floor below the camera's eye
  ResetSortList();
  objects[7].shadow = 0;
  DrawAnimatedModel(&item);
  // The same item is drawn without and then with a shadow size, so the shadow shows as exactly one
  // extra record.
  const int withoutShadow = polyList.sortCount;
  ResetSortList();
  objects[7].shadow = 128;
  DrawAnimatedModel(&item);
  ASSERT_EQ(polyList.sortCount, withoutShadow + 1);
  bool darkened = false;
  for (int i = 0; i < polyList.sortCount; ++i) {
    const int16_t* r = polyList.sortList[i].record;
    // Only the last darken record decides the result. It must carry the shadow level and at least
    // three points.
    if (r[0] == kPolyDarken) darkened = r[1] == kShadowLevel && r[2] >= 3;
  }
  EXPECT_TRUE(darkened);
}

}  // namespace
}  // namespace skel::test
