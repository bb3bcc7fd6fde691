// Room vertices (distance darkening, the far bit, the underwater shimmer),
// the water tables, texture animation, sprites and the nearest colour.
#include <gtest/gtest.h>

#include "level/level_data.h"
#include "math/math.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "render3d/draw_rooms.h"
#include "render3d/scene_fixture.h"
#include "render3d/sprites.h"

namespace skel::test {
namespace {

// A room mesh of one vertex straight ahead at `distance` with stored shade.
std::vector<int16_t> OneVertex(int16_t distance, int16_t shade) { return {1, 0, 0, distance, shade, 0, 0, 0}; }

// Each case draws one vertex at its depth. Past 12288 the stored shade gains (depth - 12288),
// clamped to 8191; for example, 16000 gives 1000 + 3712 = 4712. The far clip bit is expected only
// beyond 20480, the same number the fixture passes to SetViewWindow.
TEST(RoomMeshTest, DistanceDarkeningAndFarBit) {
  struct Case {
    const char* name;
    int16_t distance;
    int16_t stored;
    int16_t shade;
    bool far;
  };
  // At 20480 the shade is 0 + (20480 - 12288) = 8192, one over the cap, so 8191 is expected
  // without the far bit.
  const Case cases[] = {
      {"near: unchanged", 12288, 1000, 1000, false},
      {"depth-cued", 16000, 1000, 1000 + 16000 - 12288, false},
      {"capped", 20000, 8000, 8191, false},
      {"at the far distance: cued, not far", 20480, 0, 8192 - 1, false},
      {"one beyond: darkest and far", 20481, 0, 8191, true},
  };
  Scene scene;
  // One empty room installs a room array, while the mesh under test is handed to DrawRoomMesh
  // directly.
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.AimAlongZ();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The words are vertex count 1, then x, y, z and shade, then zero quads, triangles and
    // sprites, the same layout Scene::SetRooms builds.
    const std::vector<int16_t> mesh = OneVertex(c.distance, c.stored);
    // The sort list is emptied per case so queued polygons do not pile up across cases.
    ResetSortList();
    DrawRoomMesh(mesh.data(), static_cast<int32_t>(mesh.size()));
    EXPECT_EQ(VertexBuffer[0].shade, c.shade);
    EXPECT_EQ((VertexBuffer[0].clip & kClipFar) != 0, c.far);
  }
}

// Stored 8000 plus 20000 - 12288 = 7712 already passes 8191, so the expected value puts the
// shimmer inside the clamp rather than after it.
TEST(RoomMeshTest, ShimmerIsAddedBeforeTheCap) {
  Scene scene;
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.AimAlongZ();
  InitWaterTables();
  // waterShadeFlag is global, so it is cleared again at the end to keep later tests unshimmered.
  waterShadeFlag = 1;
  // With phase 0 the shimmer index reduces to shimmerPhase[1], as used below.
  wibblePhase = 0;
  const std::vector<int16_t> mesh = OneVertex(20000, 8000);
  DrawRoomMesh(mesh.data(), static_cast<int32_t>(mesh.size()));
  // Vertex 0 of 1 takes shimmer phase entry 1.
  const int32_t shimmer = shimmerShade[(shimmerPhase[1] + 0) & 31];
  const int32_t expected = std::clamp(8000 + (20000 - 12288) + shimmer, 0, 8191);
  EXPECT_EQ(VertexBuffer[0].shade, expected);
  waterShadeFlag = 0;
}

// The cases are 1600 vertices, more than the buffer holds; a count of 5 vertices needing 20 words
// with only 4 present; and 9 quads needing 45 words with 5 present. None may queue anything.
TEST(RoomMeshTest, DamagedRoomMeshIsNotDrawn) {
  Scene scene;
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.AimAlongZ();
  struct Case {
    const char* name;
    std::vector<int16_t> words;
  };
  const Case cases[] = {
      {"more vertices than the buffer holds", {1600, 0, 0, 0, 0}},
      {"vertex count past the words", {5, 0, 0, 100, 0}},
      {"quad count past the words", {1, 0, 0, 100, 0, 9, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSortList();
    DrawRoomMesh(c.words.data(), static_cast<int32_t>(c.words.size()));
    EXPECT_EQ(polyList.sortCount, 0);
  }
}

// The three tables are rebuilt from FixedSin at steps of 2048 per entry, and entries 8 and 24 are
// pinned to +2 and -2.
TEST(WaterTest, TablesFollowTheSine) {
  InitWaterTables();
  for (int i = 0; i < kWaterTableSize; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(wibbleOffset[i], (FixedSin(i * 2048) * 2) >> 14);
    EXPECT_EQ(shimmerShade[i], (FixedSin(i * 2048) * 768) >> 14);
    EXPECT_GE(shimmerPhase[i], -511);
    EXPECT_LE(shimmerPhase[i], 512);
  }
  EXPECT_EQ(wibbleOffset[8], 2);
  EXPECT_EQ(wibbleOffset[24], -2);
}

// Entering from above sets both effects. Leaving into a dry room drops only the shimmer, and a
// second leave with 0 drops the wobble too.
TEST(WaterTest, WaterRoomsShimmerAndDryRoomsWobbleFromBelow) {
  paletteUnderwater = 0;
  EnterUnderwaterView(0);  // water room seen from above
  EXPECT_EQ(waterShadeFlag, 1);
  EXPECT_EQ(wibbleFlag, 1);
  LeaveUnderwaterView(1);  // dry room seen from under water
  EXPECT_EQ(waterShadeFlag, 0);
  EXPECT_EQ(wibbleFlag, 1);
  LeaveUnderwaterView(0);
  EXPECT_EQ(wibbleFlag, 0);
}

// The range list is {range count 1, then 2, then textures 0, 1, 3}, so the count word is one less
// than the three members; texture 2 is outside the range and keeps page 102.
TEST(TextureCycleTest, RangesRotateEveryTenTicks) {
  ResetTextureTables();
  for (int k = 0; k < 4; ++k) objectTextures[k].page = static_cast<uint16_t>(100 + k);
  std::vector<int16_t> ranges = {1, 2, 0, 1, 3};  // one range of three: 0, 1, 3
  animatedTextureRanges = ranges.data();
  animatedTextureWordCount = static_cast<int32_t>(ranges.size());
  textureCycleTicks = 0;
  wibblePhase = 0;
  // Ten ticks leave the pages alone but advance wibblePhase by 5.
  CycleTextures(10);
  EXPECT_EQ(objectTextures[0].page, 100);  // 10 ticks are not past 10
  EXPECT_EQ(wibblePhase, 5);
  // The eleventh tick rotates the range: 0 takes 1's page, 1 takes 3's, and 3 takes 0's.
  CycleTextures(1);
  EXPECT_EQ(objectTextures[0].page, 101);
  EXPECT_EQ(objectTextures[1].page, 103);
  EXPECT_EQ(objectTextures[3].page, 100);
  EXPECT_EQ(objectTextures[2].page, 102);
  // The ranges point into a local vector, so the globals are cleared before it goes away.
  animatedTextureRanges = nullptr;
  animatedTextureWordCount = 0;
  ResetTextureTables();
}

// The sprite shade follows the room rule, 300 + (20000 - 12288) = 8012. At 20200 it would be 300 +
// 7912 = 8212, past 8191, so nothing is queued.
TEST(SpriteTest, DistanceDarkensAndFarIsNotDrawn) {
  struct Case {
    const char* name;
    int32_t distance;
    bool drawn;
    int16_t shade;
  };
  const Case cases[] = {
      {"near", 5000, true, 300},
      {"at 20000 the shade rises by 7712", 20000, true, 300 + 7712},
      {"darker than darkest is not drawn", 20200, false, 0},
      {"beyond the far distance", 20481, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.AimAlongZ();
    spriteTextures[0] = SpriteTexture{0, 0, 256 * 16, 256 * 16, -64, -64, 64, 64};
    spriteTextureCount = 1;
    ResetSortList();
    DrawSprite(0, 0, c.distance, 0, 300);
    // ASSERT stops the case before reading a record that was never queued.
    ASSERT_EQ(polyList.sortCount, c.drawn ? 1 : 0);
    if (c.drawn) {
      const int16_t* record = polyList.sortList[0].record;
      EXPECT_EQ(record[0], kPolySprite);
      EXPECT_EQ(record[6], c.shade);
    }
  }
}

// At scale 65536 the 16 by 8 sprite at (100, 50) spans to (116, 58), its own size, with sort key
// 0.
TEST(SpriteTest, OverlayAtScaleOneCoversItsOwnPixels) {
  Scene scene;
  spriteTextures[0] = SpriteTexture{0, 0, 16 * 256, 8 * 256, 0, 0, 16, 8};
  spriteTextureCount = 1;
  ResetSortList();
  DrawOverlaySprite(100, 50, 65536, 0, 4096);
  ASSERT_EQ(polyList.sortCount, 1);
  const int16_t* r = polyList.sortList[0].record;
  EXPECT_EQ(r[1], 100);
  EXPECT_EQ(r[2], 50);
  EXPECT_EQ(r[3], 116);
  EXPECT_EQ(r[4], 58);
  EXPECT_EQ(polyList.sortList[0].key, 0);
}

// Palette red is i & 63, so red 63 appears at indices 63, 127, 191 and 255. The expectations match
// 8-bit inputs quartered against the 0..63 entries: 40 gives 10, and 255 gives 63.
TEST(ColourTest, FindNearestColourTakesTheFirstNearest) {
  for (int i = 0; i < 256; ++i) {
    gamePalette[i * 3] = static_cast<uint8_t>(i & 63);
    gamePalette[i * 3 + 1] = 0;
    gamePalette[i * 3 + 2] = 0;
  }
  EXPECT_EQ(FindNearestColour(0, 0, 0), 0);
  EXPECT_EQ(FindNearestColour(255, 0, 0), 63);  // 63 also at 127, 191, 255: the first wins
  EXPECT_EQ(FindNearestColour(40, 0, 0), 10);
  // Entry 5 becomes (5, 0, 63), an exact match for (20, 0, 255) after quartering.
  gamePalette[5 * 3 + 2] = 63;
  EXPECT_EQ(FindNearestColour(20, 0, 255), 5);
}

}  // namespace
}  // namespace skel::test
