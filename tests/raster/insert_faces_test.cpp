// The face routines: outside and back-face tests, screen and near-plane
// clipping, depth keys, and the affine / perspective-correct switch.
#include <vector>

#include "raster_fixture.h"
#include "shell/settings.h"

namespace skel::testing {
namespace {

// Every texel of the page is colour 5, so any textured pixel reads 5 whatever it samples. Texture
// 0 is opaque over 8 x 8 texels and texture 1 is its transparent twin. With a count of 2, texture
// number 2 lies outside the table, which the bad-index test relies on.
class InsertFacesTest : public RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    std::fill(page_.begin(), page_.end(), uint8_t{5});
    // Corners are 8.8 texel coordinates: 8 * 256 is 8 texels.
    objectTextures[0] = {kTextureOpaque, 0, {{0, 0}, {8 * 256, 0}, {8 * 256, 8 * 256}, {0, 8 * 256}}};
    objectTextures[1] = objectTextures[0];
    objectTextures[1].attribute = kTextureTransparent;
    objectTextureCount = 2;
  }

  // Record types queued so far, in queue order.
  static std::vector<int> Types() {
    std::vector<int> types;
    // Word 0 of each queued record is its type.
    for (int i = 0; i < polyList.sortCount; ++i) types.push_back(polyList.sortList[i].record[0]);
    return types;
  }
  // The vertex count and points of the only record (a polygon type).
  static const int16_t* OnlyRecord() {
    // EXPECT rather than ASSERT because the helper returns a value; callers ASSERT on the null it
    // gives for any other count.
    EXPECT_EQ(polyList.sortCount, 1);
    return polyList.sortCount == 1 ? polyList.sortList[0].record : nullptr;
  }

  // A screen square of vertices 0..3, clockwise, at a depth.
  static void Square(int x0, int y0, int x1, int y1, int depth) {
    // With x0 < x1 and y0 < y1 (y running down), the order 0, 1, 2, 3 is clockwise on screen and
    // so faces the camera.
    SetVertex(0, x0, y0, depth);
    SetVertex(1, x1, y0, depth);
    SetVertex(2, x1, y1, depth);
    SetVertex(3, x0, y1, depth);
  }
};

TEST_F(InsertFacesTest, ColourQuadIsDrawnAndItsMirrorImageIsNot) {
  Square(10, 10, 20, 20, 1000);
  // A quad face is four vertex indices then a colour or texture word; the back face lists the same
  // corners in reverse, so it winds the other way and is culled.
  const int16_t front[] = {0, 1, 2, 3, 7};
  const int16_t back[] = {3, 2, 1, 0, 8};
  // The routine returns the word after the faces it read: 5 per quad.
  EXPECT_EQ(InsertColourQuads(front, 1), front + 5);
  InsertColourQuads(back, 1);
  ASSERT_EQ(Types(), std::vector<int>{kPolyShaded});
  Draw();
  // 10 x 10 = 100 pixels; colour 7 reaches the frame through ColourShades[7 * 32].
  EXPECT_EQ(Count(ColourShades[7 * 32]), 100);
}

// The first three corners lie on y = 10 and enclose no area, yet the face must still be queued.
TEST_F(InsertFacesTest, CollinearFirstThreeVerticesAreDrawn) {
  SetVertex(0, 10, 10, 1000);
  SetVertex(1, 20, 10, 1000);
  SetVertex(2, 30, 10, 1000);
  SetVertex(3, 20, 30, 1000);
  const int16_t face[] = {0, 1, 2, 3, 7};
  InsertColourQuads(face, 1);
  EXPECT_EQ(polyList.sortCount, 1);
}

TEST_F(InsertFacesTest, FaceWhollyOutsideOneSideIsDropped) {
  // Every x is negative, so the whole face lies left of the window.
  Square(-30, 10, -10, 20, 1000);
  const int16_t face[] = {0, 1, 2, 3, 0};
  InsertRoomQuads(face, 1);
  InsertQuads(face, 1);
  EXPECT_EQ(polyList.sortCount, 0);
}

TEST_F(InsertFacesTest, BadVertexIndexOrTextureNumberDropsTheFace) {
  Square(10, 10, 20, 20, 1000);
  // Three faces: vertex 1500, texture 2 (beyond objectTextureCount) and vertex -1; all three are
  // consumed (15 words) and none queued.
  const int16_t faces[] = {0, 1, 2, 1500, 0, 0, 1, 2, 3, 2, 0, 1, 2, -1, 0};
  EXPECT_EQ(InsertRoomQuads(faces, 3), faces + 15);
  EXPECT_EQ(polyList.sortCount, 0);
}

TEST_F(InsertFacesTest, FacesCrossingTheWindowAreClippedToTheBounds) {
  Square(-20, -10, 80, 70, 1000);
  const int16_t face[] = {0, 1, 2, 3, 7};
  InsertColourQuads(face, 1);
  Draw();
  EXPECT_TRUE(GuardIntact());
  // Clipped at 0 .. xMax, 0 .. yMax; the far column and row stay empty.
  EXPECT_EQ(Count(ColourShades[7 * 32]), (kWidth - 1) * (kHeight - 1));
}

TEST_F(InsertFacesTest, RoomClipBoundsNarrowTheFace) {
  // The float clip bounds and the window's integer clip edges are set to the same rectangle. Left
  // and top are inside and right and bottom outside: 24 x 12 = 288 pixels.
  polyClip = {16.0f, 40.0f, 8.0f, 20.0f};
  viewWindow.clipLeft = 16;
  viewWindow.clipRight = 40;
  viewWindow.clipTop = 8;
  viewWindow.clipBottom = 20;
  Square(0, 0, 60, 40, 1000);
  const int16_t face[] = {0, 1, 2, 3, 0};
  InsertRoomQuads(face, 1);
  Draw();
  EXPECT_EQ(Count(5), (40 - 16) * (20 - 8));
  EXPECT_EQ(Pixel(16, 8), 5);
  EXPECT_EQ(Pixel(15, 8), 0);
  EXPECT_EQ(Pixel(39, 19), 5);
}

// Depths 1000, 2000, 3000 and 6000: a room face keys on the farthest (6000), mesh faces on the
// mean (12000 / 4 = 3000), each times 16384.
TEST_F(InsertFacesTest, DepthKeysFarthestForRoomsMeanForMeshes) {
  SetVertex(0, 10, 10, 1000);
  SetVertex(1, 20, 10, 2000);
  SetVertex(2, 20, 20, 3000);
  SetVertex(3, 10, 20, 6000);
  const int16_t face[] = {0, 1, 2, 3, 0};
  InsertRoomQuads(face, 1);
  InsertQuads(face, 1);
  InsertClippedQuads(face, 1);
  ASSERT_EQ(polyList.sortCount, 3);
  EXPECT_EQ(polyList.sortList[0].key, 6000 * 16384);
  EXPECT_EQ(polyList.sortList[1].key, 3000 * 16384);
  EXPECT_EQ(polyList.sortList[2].key, 3000 * 16384);
}

TEST_F(InsertFacesTest, PerspectiveSwitchByDistanceAndDetail) {
  struct Case {
    const char* name;
    int32_t detail;
    int depth;
    int texture;
    std::vector<int> types;  // room, clipped mesh, whole mesh
  };
  // From these cases: whole-mesh faces stay affine at every detail level, and a transparent
  // texture raises each type by one (0 to 1, 2 to 3).
  const Case cases[] = {
      {"near, medium", kPerspectiveMedium, 2000, 0, {2, 2, 0}},
      {"far, medium", kPerspectiveMedium, 4000, 0, {0, 0, 0}},
      {"far, high", kPerspectiveHigh, 4000, 0, {2, 2, 0}},
      {"near, low", kPerspectiveOff, 100, 0, {0, 0, 0}},
      {"near transparent", kPerspectiveMedium, 2000, 1, {3, 3, 1}},
      {"far transparent", kPerspectiveMedium, 4000, 1, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is emptied per case so Types() sees only this case's three records.
    ResetSortList();
    detailDepth = c.detail;
    Square(10, 10, 20, 20, c.depth);
    const int16_t face[] = {0, 1, 2, 3, static_cast<int16_t>(c.texture)};
    InsertRoomQuads(face, 1);
    InsertClippedQuads(face, 1);
    InsertQuads(face, 1);
    EXPECT_EQ(Types(), c.types);
  }
}

// At depth 2000 with the default detail the room face is perspective; with perspective off the
// same face is affine, and both fill the 20 x 20 = 400 pixels.
TEST_F(InsertFacesTest, PerspectiveAndAffineRecordsFillTheSamePixels) {
  Square(10, 10, 30, 30, 2000);
  const int16_t face[] = {0, 1, 2, 3, 0};
  InsertRoomQuads(face, 1);
  ASSERT_EQ(Types(), std::vector<int>{kPolyPerspective});
  Draw();
  EXPECT_EQ(Count(5), 400);
  detailDepth = kPerspectiveOff;
  Clear(0);
  InsertRoomQuads(face, 1);
  ASSERT_EQ(Types(), std::vector<int>{kPolyTextured});
  Draw();
  EXPECT_EQ(Count(5), 400);
}

// A wall seen at a slant, from 30 to 200 units away; its texture's column
// number is its colour, so each pixel shows which u it sampled.
class SlantedWallTest : public InsertFacesTest {
 protected:
  // Each texel's colour is its column u, and texture 0 spans 64 columns, so a pixel's value is the
  // u it sampled. The wall runs from x = -20 at z = 30 to x = 60 at z = 200.
  void SetUp() override {
    InsertFacesTest::SetUp();
    for (int v = 0; v < 256; ++v) {
      for (int u = 0; u < 256; ++u) page_[v * 256 + u] = static_cast<uint8_t>(u);
    }
    objectTextures[0] = {kTextureOpaque, 0, {{0, 0}, {64 * 256, 0}, {64 * 256, 8 * 256}, {0, 8 * 256}}};
    ProjectView(0, -20, -10, 30);
    ProjectView(1, 60, -10, 200);
    ProjectView(2, 60, 10, 200);
    ProjectView(3, -20, 10, 30);
  }
  // The true u (texels) seen at screen column x of the centre row.
  static double TrueU(int x) {
    const double f = viewWindow.focalLength;
    const double s = x - viewWindow.centreX;
    // A point at fraction t along the wall has x = -20 + 80t and z = 30 + 170t. Setting the screen
    // offset s = f * x / z and solving gives t = (30s + 20f) / (80f - 170s).
    const double t = (s * 30 + 20 * f) / (80 * f - 170 * s);
    return 64 * t;
  }
};

TEST_F(SlantedWallTest, PerspectiveRecordIsTrueEvery16PixelsAndLinearBetween) {
  const int16_t face[] = {0, 1, 2, 3, 0};
  InsertRoomQuads(face, 1);
  ASSERT_EQ(Types(), std::vector<int>{kPolyPerspective});
  // No column number reaches 255, so 255 marks pixels the face left untouched.
  Clear(255);
  Draw();
  const int y = viewWindow.centreY;
  int start = 0;
  while (start < kWidth && Pixel(start, y) == 255) ++start;
  int end = start;
  while (end < kWidth && Pixel(end, y) != 255) ++end;
  ASSERT_GT(end - start, 32);
  // At the span ends the division is exact (within a pixel's worth of u,
  // as the row starts at the edge, not the pixel); between them u is linear.
  for (int a = start; a + 16 < end; a += 16) {
    const int b = a + 16;
    for (int x : {a, b}) {
      // The tolerance widens by how fast u changes across neighbouring pixels.
      const double slope = TrueU(x + 1) - TrueU(x - 1);
      EXPECT_NEAR(Pixel(x, y), TrueU(x), 1.0 + slope) << "x " << x;
    }
    for (int x = a + 1; x < b; ++x) {
      // Between two exact points u must follow the straight line joining them.
      const double linear = Pixel(a, y) + (Pixel(b, y) - Pixel(a, y)) * (x - a) / 16.0;
      EXPECT_NEAR(Pixel(x, y), linear, 1.0) << "x " << x;
    }
  }
}

// An affine record interpolates u linearly in screen x. The near end of the wall takes more screen
// than the far end, so the true u lags behind.
TEST_F(SlantedWallTest, AffineRecordIsLinearOnTheScreen) {
  detailDepth = kPerspectiveOff;
  const int16_t face[] = {0, 1, 2, 3, 0};
  InsertRoomQuads(face, 1);
  ASSERT_EQ(Types(), std::vector<int>{kPolyTextured});
  Draw();
  const int y = viewWindow.centreY;
  const int x0 = VertexBuffer[0].screenX;
  const int x1 = VertexBuffer[1].screenX;
  const int mid = (x0 + x1) / 2;
  // Halfway across the screen is halfway through the texture, far from
  // where the true coordinate lies.
  EXPECT_NEAR(Pixel(mid, y), 64.0 * (mid - x0) / (x1 - x0), 2.0);
  // At mid-screen the linear u is more than 10 texels past the true one.
  EXPECT_GT(Pixel(mid, y) - TrueU(mid), 10.0);
}

// A triangle face is three vertex indices and a word, 4 in all. The two triangles split the square
// along the 0-2 diagonal, and each of four routines queues two, giving 8 records.
TEST_F(InsertFacesTest, TriangleRoutinesReadFourWordsPerFace) {
  Square(10, 10, 20, 20, 1000);
  const int16_t faces[] = {0, 1, 2, 0, 0, 2, 3, 1};
  EXPECT_EQ(InsertRoomTriangles(faces, 2), faces + 8);
  EXPECT_EQ(InsertTriangles(faces, 2), faces + 8);
  EXPECT_EQ(InsertClippedTriangles(faces, 2), faces + 8);
  EXPECT_EQ(InsertColourTriangles(faces, 2), faces + 8);
  EXPECT_EQ(polyList.sortCount, 8);
  Draw();
  // If the diagonal left gaps, fewer than 100 pixels would read 5.
  EXPECT_EQ(Count(5), 100);  // the two halves meet without a gap
}

// A floor under the camera running from behind it to 200 units ahead.
class NearPlaneTest : public InsertFacesTest {
 protected:
  // A floor at y = 20 from z = 200 ahead to z = -50 behind; vertices 2 and 3 are behind the
  // camera.
  void SetUp() override {
    InsertFacesTest::SetUp();
    ProjectView(0, -30, 20, 200);
    ProjectView(1, 30, 20, 200);
    ProjectView(2, 30, 20, -50);
    ProjectView(3, -30, 20, -50);
  }
};

TEST_F(NearPlaneTest, RoomQuadIsCutAtTheNearPlaneAndTheBounds) {
  ASSERT_EQ(VertexBuffer[2].clip, kClipBehind);
  ASSERT_EQ(VertexBuffer[0].clip, 0);
  const int16_t face[] = {0, 1, 2, 3, 0};
  InsertRoomQuads(face, 1);
  const int16_t* record = OnlyRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record[0], kPolyPerspective);
  // The key is the farthest unclipped vertex.
  EXPECT_EQ(polyList.sortList[0].key, 200 * 16384);
  const int n = record[2];
  EXPECT_GE(n, 4);
  for (int k = 0; k < n; ++k) {
    // The header is type, word and count; each perspective vertex takes 9 words: x, y, shade, then
    // three floats in 6 words.
    const int16_t* v = record + 3 + k * 9;
    EXPECT_GE(v[0], 0);
    EXPECT_LE(v[0], kWidth - 1);
    // No cut vertex may rise above the far edge's screen row.
    EXPECT_GE(v[1], VertexBuffer[0].screenY);
    EXPECT_LE(v[1], kHeight - 1);
  }
  Draw();
  EXPECT_TRUE(GuardIntact());
  // From the far edge's row down to the bottom, and wider at the bottom.
  const int top = VertexBuffer[0].screenY;
  EXPECT_EQ(Pixel(kWidth / 2, top - 1), 0);
  EXPECT_EQ(Pixel(kWidth / 2, top + 1), 5);
  EXPECT_EQ(Pixel(0, kHeight - 2), 5);
  EXPECT_EQ(Pixel(kWidth - 2, kHeight - 2), 5);
  // At the far edge's row the floor is narrow, so the left column stays empty.
  EXPECT_EQ(Pixel(0, top + 1), 0);
}

TEST_F(NearPlaneTest, TrianglesCutAtTheNearPlaneCoverWhatTheQuadCovers) {
  const int16_t quad[] = {0, 1, 2, 3, 0};
  InsertRoomQuads(quad, 1);
  Draw();
  const int quadPixels = Count(5);
  ASSERT_GT(quadPixels, kWidth * 10);
  const int16_t triangles[] = {0, 1, 2, 0, 0, 2, 3, 0};
  using Routine = const int16_t* (*)(const int16_t*, int);
  // Both triangle routines must cut at the near plane as the room quad does and fill the same
  // pixel count.
  const Routine routines[] = {InsertRoomTriangles, InsertClippedTriangles};
  for (Routine routine : routines) {
    Clear(0);
    EXPECT_EQ(routine(triangles, 2), triangles + 8);
    EXPECT_EQ(polyList.sortCount, 2);
    Draw();
    EXPECT_EQ(Count(5), quadPixels);
  }
}

// Both the plain and the colour mesh routines drop a face with a vertex behind; only the clipped
// routine cuts and queues it.
TEST_F(NearPlaneTest, MeshFaceReachingBehindIsDrawnOnlyWithNearClipping) {
  const int16_t face[] = {0, 1, 2, 3, 0};
  const int16_t colourFace[] = {0, 1, 2, 3, 9};
  InsertQuads(face, 1);
  InsertColourQuads(colourFace, 1);
  EXPECT_EQ(polyList.sortCount, 0);
  InsertClippedQuads(face, 1);
  EXPECT_EQ(polyList.sortCount, 1);
}

TEST_F(NearPlaneTest, FaceSeenFromBehindIsDropped) {
  // Reversed order winds the floor the other way, so it is culled.
  const int16_t face[] = {3, 2, 1, 0, 0};
  InsertRoomQuads(face, 1);
  EXPECT_EQ(polyList.sortCount, 0);
}

TEST_F(NearPlaneTest, FaceWhollyBehindIsDropped) {
  // With 4 and 5 at z = -10, all four corners are behind.
  ProjectView(4, -30, 20, -10);
  ProjectView(5, 30, 20, -10);
  const int16_t face[] = {4, 5, 2, 3, 0};
  InsertRoomQuads(face, 1);
  EXPECT_EQ(polyList.sortCount, 0);
}

TEST_F(InsertFacesTest, RoomSpritesScaleWithDistanceAndRespectTheClipRectangle) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) page_[r * 256 + c] = 9;
  }
  // The sprite shows the 4 x 4 colour-9 texels at the page's corner and spans -100 .. 100 world
  // units.
  spriteTextures[0] = {0, 0, 4 * 256, 4 * 256, -100, -100, 100, 100};
  spriteTextureCount = 1;
  ProjectView(0, 0, 0, 1000, 4096);
  ProjectView(1, 0, 0, -1000, 4096);       // behind
  ProjectView(2, -100000, 0, 1000, 4096);  // far left of the window
  // Sprites are two words each: the second entry is behind, the third far off-screen, and the
  // fourth names texture 5 past spriteTextureCount, so only the first is queued.
  const int16_t sprites[] = {0, 0, 1, 0, 2, 0, 0, 5};
  EXPECT_EQ(InsertRoomSprites(sprites, 4), sprites + 8);
  ASSERT_EQ(polyList.sortCount, 1);
  EXPECT_EQ(polyList.sortList[0].key, 1000 * 16384);
  const int16_t* r = polyList.sortList[0].record;
  EXPECT_EQ(r[0], kPolySprite);
  // 200 units wide at 1000 units: focal * 200 / 1000 pixels, centred.
  const int half = viewWindow.focalLength * 100 / 1000;
  EXPECT_NEAR(r[3] - r[1], 2 * half, 1);
  EXPECT_NEAR(r[1], kWidth / 2 - half, 1);
  Draw();
  EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), 9);
}

TEST_F(InsertFacesTest, ShadowIsADarkeningPolygonAtTheMeanDepth) {
  const int points[8][2] = {{20, 10}, {30, 10}, {36, 16}, {36, 26}, {30, 32}, {20, 32}, {14, 26}, {14, 16}};
  ProjectedVertex shadow[8];
  for (int k = 0; k < 8; ++k) {
    // Depths 1000 to 1700 in steps of 100 average to 1350, the expected key.
    SetVertex(k, points[k][0], points[k][1], 1000 + 100 * k);
    shadow[k] = VertexBuffer[k];
  }
  // Every colour darkens to 3, so 3 marks each pixel the shadow covered.
  for (int c = 0; c < 256; ++c) ShadeRowTable[kShadowLevel][c] = 3;
  Clear(9);
  InsertShadow(shadow, kShadowLevel);
  const int16_t* r = OnlyRecord();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r[0], kPolyDarken);
  EXPECT_EQ(r[1], kShadowLevel);
  EXPECT_EQ(polyList.sortList[0].key, 1350 * 16384);
  Draw();
  EXPECT_EQ(Pixel(25, 20), 3);
  EXPECT_EQ(Pixel(10, 20), 9);
  // Half off the window: clipped, still nothing outside.
  for (int k = 0; k < 8; ++k) SetVertex(k, points[k][0] - 25, points[k][1], 1000), shadow[k] = VertexBuffer[k];
  InsertShadow(shadow, kShadowLevel);
  Draw();
  EXPECT_TRUE(GuardIntact());
  EXPECT_EQ(Pixel(0, 20), 3);
}

TEST_F(InsertFacesTest, ColourPolygonIsClippedToTheBounds) {
  const ScreenPoint points[] = {{-10, 5, 0}, {100, 5, 0}, {100, 30, 0}, {-10, 30, 0}};
  InsertColourPolygon(points, 4, 7, 0);
  InsertColourPolygon(points, 2, 7, 0);  // too few points
  Draw();
  EXPECT_TRUE(GuardIntact());
  // The polygon spans 25 rows; columns are clipped to 0 .. xMax, leaving kWidth - 1 of them. The
  // two-point call adds nothing.
  EXPECT_EQ(Count(ColourShades[7 * 32]), (kWidth - 1) * 25);
}

}  // namespace
}  // namespace skel::testing
