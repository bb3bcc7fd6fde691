// Interpolated key frames, effects, the lightning bolt's segments and the
// cut-scene room list over scenes built in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "items/effects.h"
#include "items/objects.h"
#include "raster/board_hooks.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "render3d/scene_fixture.h"
#include "render3d/sprites.h"

namespace skel::test {
namespace {

// Colour 50 differs from the texture colours 10..40, so Cover counts only the model's pixels.
constexpr int16_t kModel = 7;
constexpr uint8_t kColour = 50;

// The expected left columns are 137 on key frame 0, 160 halfway at rate 2, and 149 at frame 1 of
// rate 4, between the two key frames.
TEST(InterpolationTest, ItemBetweenKeyFramesIsDrawnBetweenThem) {
  struct Case {
    const char* name;
    int16_t rate;
    int16_t frame;
    int left;  // first column of the square, 256 units half-width at 2048 ahead
  };
  // Second key frame moves the mesh 512 units right (47 pixels at 2048 ahead).
  const Case cases[] = {
      {"on the first key frame", 2, 0, 137},
      {"halfway, rate 2", 2, 1, 137 + 23},
      {"a quarter of the way, rate 4", 4, 1, 160 - 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.SetRooms(std::vector<RoomBuild>(1));
    scene.SetSquareModel(kModel, 256, kColour);
    scene.AddSecondKeyFrame(c.rate, 512);
    scene.AimAlongZ();
    // The item stands 2048 ahead of the camera, where the square's 256 half-width sets the first
    // column.
    GameItem& item = scene.AddItem(kModel, 0, 0, 0, 2048, 4096);
    item.frame = c.frame;
    DrawScene(0);
    EXPECT_EQ(scene.Cover(kColour).left, c.left);
  }
}

// A negative meshCount of -3 marks the splash as a sprite sequence. Frame -2 selects sprite
// firstMesh - frame = 1 + 2 = 3, so four sprite textures are loaded.
TEST(EffectTest, SpriteSequenceFrameAndUnloadedType) {
  Scene scene;
  scene.AimAlongZ();
  for (int i = 0; i < 4; ++i) spriteTextures[i] = SpriteTexture{0, 0, 256 * 8, 256 * 8, -32, -32, 32, 32};
  spriteTextureCount = 4;
  ObjectClass& splash = objects[Splash];
  splash.meshCount = -3;
  splash.firstMesh = 1;
  EffectItem fx;
  fx.objectType = Splash;
  fx.pose.pos = {0, 0, 3000};
  fx.frame = -2;
  fx.shade = 100;

  ResetSortList();
  RenderEffect(fx);
  // Without kObjectLoaded the effect queues nothing.
  EXPECT_EQ(polyList.sortCount, 0) << "type not loaded";

  splash.flags = kObjectLoaded;
  ResetSortList();
  RenderEffect(fx);
  ASSERT_EQ(polyList.sortCount, 1);
  const int16_t* record = polyList.sortList[0].record;
  EXPECT_EQ(record[0], kPolySprite);
  EXPECT_EQ(record[5], 3);     // first sprite 1 minus frame -2
  EXPECT_EQ(record[6], 4096);  // sprite effects are drawn at shade 4096
}

// Positions are given times 16384. The segment queues a shaded ribbon in boltColour and a centre
// line whose sort key is two below the ribbon's.
TEST(LightningTest, SegmentQueuesRibbonAndCentreLine) {
  Scene scene;
  scene.AimAlongZ();
  boltColour = 33;
  boltCentreColour = 44;
  ResetSortList();
  SetPolyClipToWindow();
  const int32_t z = 2048 * 16384;
  DrawBoltSegment(0, -100 * 16384, z, 0, 100 * 16384, z, 20);
  ASSERT_EQ(polyList.sortCount, 2);
  const SortEntry* ribbon = &polyList.sortList[0];
  const SortEntry* line = &polyList.sortList[1];
  // Queue order is not checked, so the entries are swapped until the shaded one is called ribbon.
  if (ribbon->record[0] != kPolyShaded) std::swap(ribbon, line);
  EXPECT_EQ(ribbon->record[0], kPolyShaded);
  EXPECT_EQ(ribbon->record[1], 33);
  EXPECT_EQ(line->record[0], kPolyLine);
  EXPECT_EQ(line->key, ribbon->key - 2);
}

// With the board drawing, a segment goes to it as its two projected ends and
// nothing is queued; the board clips it, so the off-screen guard does not apply.
std::vector<int32_t> beamArgs;
// Every board hook is a stub, except TakeBeam, which records its eight arguments for comparison.
const int16_t* NoFaces(const int16_t* faces, int) { return faces; }
bool NoSprite(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return false; }
bool NoShadow(const ProjectedVertex*, int) { return false; }
bool NoBox(int32_t, int32_t, int32_t, int32_t) { return false; }
void TakeBeam(int32_t x1, int32_t y1, int32_t z1, int32_t w1, int32_t x2, int32_t y2, int32_t z2, int32_t w2) {
  beamArgs = {x1, y1, z1, w1, x2, y2, z2, w2};
}
const BoardFaceRoutines kBeamTaker{NoFaces, NoFaces,  NoFaces,  NoFaces, NoFaces,
                                   NoFaces, NoSprite, NoShadow, NoBox,   TakeBeam};

// Each end projects as x / d + centreX and y / d + centreY, with d = z / focalLength, and the
// width becomes 20 * 16384 / d. A far-off end is still handed over unchanged.
TEST(LightningTest, OnTheBoardASegmentIsABeamAndNothingIsQueued) {
  Scene scene;
  scene.AimAlongZ();
  ResetSortList();
  SetPolyClipToWindow();
  const ViewWindow& w = viewWindow;
  const int32_t z1 = 2048 * 16384, z2 = 1024 * 16384;
  const int32_t d1 = z1 / w.focalLength, d2 = z2 / w.focalLength;
  const struct {
    const char* name;
    int32_t x2;
  } cases[] = {{"on screen", 0}, {"one end far off screen", 100000 * 16384}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    beamArgs.clear();
    boardFaces = &kBeamTaker;
    DrawBoltSegment(0, -100 * 16384, z1, c.x2, 100 * 16384, z2, 20);
    // The hook is removed right after the call so later drawing goes through the sort list again.
    boardFaces = nullptr;
    EXPECT_EQ(polyList.sortCount, 0);
    EXPECT_EQ(beamArgs, (std::vector<int32_t>{w.centreX, -100 * 16384 / d1 + w.centreY, z1, 20 * 16384 / d1,
                                              c.x2 / d2 + w.centreX, 100 * 16384 / d2 + w.centreY, z2,
                                              20 * 16384 / d2}));
  }
}

TEST(LightningTest, SegmentFarOffScreenIsNotDrawnAtAll) {
  Scene scene;
  scene.AimAlongZ();
  ResetSortList();
  SetPolyClipToWindow();
  // One end projects 16000 or more pixels away: nothing, not even in part.
  const int32_t z = 1000 * 16384;
  // At 1000 ahead an x of 100000 projects far outside the window, so neither part is queued.
  DrawBoltSegment(0, 0, z, 100000 * 16384, 0, z, 20);
  EXPECT_EQ(polyList.sortCount, 0);
}

TEST(CutsceneTest, PrepareCutsceneRoomsLeavesOutAlternates) {
  Scene scene;
  std::vector<RoomBuild> builds(5);
  scene.SetRooms(builds);
  // Room 1 names room 3 as its flip room, so room 3 drops out of the list, leaving 0, 1, 2 and 4.
  rooms[1].flipRoom = 3;
  PrepareCutsceneRooms();
  ASSERT_EQ(drawListCount, 4);
  EXPECT_EQ(DrawList[0], 0);
  EXPECT_EQ(DrawList[1], 1);
  EXPECT_EQ(DrawList[2], 2);
  EXPECT_EQ(DrawList[3], 4);
}

TEST(CutsceneTest, CutsceneDrawsListedRoomsThroughTheWholeWindow) {
  Scene scene;
  std::vector<RoomBuild> builds(2);
  const int16_t wall[4][3] = {{-8000, -8000, 3000}, {8000, -8000, 3000}, {8000, 8000, 3000}, {-8000, 8000, 3000}};
  // The 16000-unit wall at 3000 ahead uses texture 2, colour 30, and overfills the window, while
  // room 0 stays empty.
  builds[1].AddQuad(wall, 2);
  scene.SetRooms(builds);
  scene.AimAlongZ();
  PrepareCutsceneRooms();
  DrawCutsceneScene();
  // Every pixel, the last column and row included.
  EXPECT_EQ(scene.Cover(kTextureColours[2]).count, kWidth * kHeight);
}

}  // namespace
}  // namespace skel::test
