// The portal walk: what a portal lets through, how it narrows the rectangle
// of the room behind it, and which rooms stay out of the draw list.
#include <gtest/gtest.h>

#include <algorithm>

#include "raster/poly_list.h"
#include "render3d/draw_rooms.h"
#include "render3d/scene_fixture.h"

namespace skel::test {
namespace {

constexpr int16_t kTowardsCamera[3] = {0, 0, -1};  // into a room seen from -z

// A square portal in the plane z, spanning x0..x1 and y0..y1 (all world = room-relative).
struct Square {
  int16_t c[4][3];
};
Square PortalAt(int16_t z, int16_t x0, int16_t x1, int16_t y0, int16_t y1) {
  return {{{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}};
}

bool Listed(int16_t room) {
  return std::find(DrawList, DrawList + drawListCount, room) != DrawList + drawListCount;
}

struct Rect {
  int left, right, top, bottom;
};
Rect RectOf(int16_t room) {
  const RoomData& r = rooms[room];
  return {r.left, r.right, r.top, r.bottom};
}

// Room 0 sees room 1 through a 1024-unit square 2048 ahead; room 1 sees room 2
// through a portal 4096 ahead that reaches further right than the first one.
std::vector<RoomBuild> ThreeRooms() {
  std::vector<RoomBuild> rooms(3);
  rooms[0].AddPortal(1, kTowardsCamera, PortalAt(2048, -512, 512, -512, 512).c);
  rooms[1].AddPortal(2, kTowardsCamera, PortalAt(4096, 0, 2048, -512, 512).c);
  return rooms;
}

TEST(PortalTest, PortalNarrowsTheNextRoomsRectangle) {
  Scene scene;
  scene.SetRooms(ThreeRooms());
  scene.AimAlongZ();
  FindVisibleRooms(0);
  ASSERT_EQ(drawListCount, 3);
  EXPECT_EQ(DrawList[0], 0);
  EXPECT_EQ(DrawList[1], 1);
  EXPECT_EQ(DrawList[2], 2);
  // Focal length 190 at 320 wide: at 2048 units d = 176602, so 512 units
  // project to 47 pixels from the centre (160, 100).
  const Rect r1 = RectOf(1);
  EXPECT_EQ(r1.left, 113);
  EXPECT_EQ(r1.right, 207);
  EXPECT_EQ(r1.top, 53);
  EXPECT_EQ(r1.bottom, 147);
  // At 4096 units the second portal spans x 160..255 and y 77..123; cut to room 1's rectangle.
  const Rect r2 = RectOf(2);
  EXPECT_EQ(r2.left, 160);
  EXPECT_EQ(r2.right, 207);
  EXPECT_EQ(r2.top, 77);
  EXPECT_EQ(r2.bottom, 123);
}

TEST(PortalTest, ResolutionChangeDoesNotWidenTheNextFramesRectangles) {
  Scene scene;
  std::vector<RoomBuild> builds(2);
  builds[0].AddPortal(1, kTowardsCamera, PortalAt(2048, 512, 1024, -512, 512).c);
  scene.SetRooms(builds);  // empty rectangles sized for 320 wide
  FindVisibleRooms(0);
  std::vector<uint8_t> big(640 * 480);
  SetViewWindow(0, 0, 640, 480, 10, 20480, 80, 640, big.data());
  scene.AimAlongZ();
  FindVisibleRooms(0);
  // At 640 wide the focal length is 381: the portal spans x 415..510, right
  // of where a 320-wide empty rectangle starts.
  const Rect r1 = RectOf(1);
  EXPECT_EQ(r1.left, 415);
  EXPECT_EQ(r1.right, 510);
}

TEST(PortalTest, RoomSeenThroughTwoPortalsIsListedOnceWithTheUnion) {
  Scene scene;
  std::vector<RoomBuild> builds(2);
  builds[0].AddPortal(1, kTowardsCamera, PortalAt(2048, -1024, -512, -512, 512).c);
  builds[0].AddPortal(1, kTowardsCamera, PortalAt(2048, 512, 1024, -256, 256).c);
  scene.SetRooms(builds);
  scene.AimAlongZ();
  FindVisibleRooms(0);
  ASSERT_EQ(drawListCount, 2);
  const Rect r = RectOf(1);
  // 1024 units at 2048 ahead project 95 pixels from the centre.
  EXPECT_EQ(r.left, 160 - 95);
  EXPECT_EQ(r.right, 160 + 95);
  EXPECT_EQ(r.top, 100 - 47);
  EXPECT_EQ(r.bottom, 100 + 47);
}

struct ClosedCase {
  const char* name;
  int16_t normal[3];
  Square corners;
};

TEST(PortalTest, ClosedPortalsListNothing) {
  const ClosedCase cases[] = {
      {"faces away", {0, 0, 1}, PortalAt(2048, -512, 512, -512, 512)},
      {"plane through the camera", {1, 0, 0}, {{{0, -512, 1000}, {0, -512, 3000}, {0, 512, 3000}, {0, 512, 1000}}}},
      {"behind the camera", {0, 0, 1}, PortalAt(-2048, -512, 512, -512, 512)},
      {"beyond the far distance", {0, 0, -1}, PortalAt(30000, -512, 512, -512, 512)},
      {"outside the window", {0, 0, -1}, PortalAt(2048, 6000, 7000, -512, 512)},
  };
  for (const ClosedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    std::vector<RoomBuild> builds(2);
    builds[0].AddPortal(1, c.normal, c.corners.c);
    scene.SetRooms(builds);
    scene.AimAlongZ();
    FindVisibleRooms(0);
    EXPECT_EQ(drawListCount, 1);
    EXPECT_FALSE(Listed(1));
  }
}

TEST(PortalTest, PortalCrossingTheCameraPlaneOpensToTheWindowEdge) {
  Scene scene;
  std::vector<RoomBuild> builds(2);
  // Two corners behind the camera, both edges that cross pass on the right.
  const int16_t normal[3] = {-2000, 0, 200};
  builds[0].AddPortal(1, normal,
                      Square{{{100, -512, -1000}, {300, -512, 1000}, {300, 512, 1000}, {100, 512, -1000}}}.c);
  scene.SetRooms(builds);
  scene.AimAlongZ();
  FindVisibleRooms(0);
  ASSERT_TRUE(Listed(1));
  const Rect r = RectOf(1);
  EXPECT_EQ(r.right, kWidth - 1);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.bottom, kHeight - 1);
  // The front corners, 300 units right at 1000 ahead, project to x 217.
  EXPECT_EQ(r.left, 217);
}

TEST(PortalTest, RoomBehindAClosedPortalIsNotDrawn) {
  struct Case {
    const char* name;
    int16_t x0, x1;  // the portal from room 1 into room 2
    bool drawn;
  };
  const Case cases[] = {
      {"inside room 1's rectangle", 0, 2048, true},
      {"outside room 1's rectangle", 3000, 4000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    std::vector<RoomBuild> builds(3);
    builds[0].AddPortal(1, kTowardsCamera, PortalAt(2048, -512, 512, -512, 512).c);
    builds[1].AddPortal(2, kTowardsCamera, PortalAt(4096, c.x0, c.x1, -512, 512).c);
    // Room 1: a far wall of colour 20; room 2: a nearer wall of colour 40.
    builds[1].AddQuad(PortalAt(8000, -8000, 8000, -8000, 8000).c, 1);
    builds[2].AddQuad(PortalAt(6000, -8000, 8000, -8000, 8000).c, 3);
    scene.SetRooms(builds);
    scene.AimAlongZ();
    DrawScene(0);
    const Scene::Coverage wall1 = scene.Cover(kTextureColours[1]);
    const Scene::Coverage wall2 = scene.Cover(kTextureColours[3]);
    EXPECT_EQ(wall2.count > 0, c.drawn);
    // Everything drawn lies within room 1's rectangle (113..207 x 53..147).
    EXPECT_GE(wall1.left, 113);
    EXPECT_LE(wall1.right, 208);
    EXPECT_GE(wall1.top, 53);
    EXPECT_LE(wall1.bottom, 148);
    EXPECT_GT(wall1.count + wall2.count, 90 * 90);
    if (c.drawn) {
      EXPECT_GE(wall2.left, 160);
      EXPECT_LE(wall2.right, 208);
      EXPECT_GE(wall2.top, 77);
      EXPECT_LE(wall2.bottom, 124);
    }
  }
}

TEST(PortalTest, DrawListStopsAtItsSize) {
  Scene scene;
  // A chain of 120 rooms, each seeing the next through the same portal.
  std::vector<RoomBuild> builds(120);
  for (int i = 0; i + 1 < 120; ++i) {
    builds[i].AddPortal(static_cast<int16_t>(i + 1), kTowardsCamera, PortalAt(2048, -512, 512, -512, 512).c);
  }
  scene.SetRooms(builds);
  scene.AimAlongZ();
  FindVisibleRooms(0);
  EXPECT_EQ(drawListCount, kDrawListSize);
  EXPECT_FALSE(Listed(kDrawListSize));
}

}  // namespace
}  // namespace skel::test
