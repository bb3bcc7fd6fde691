// LineOfSight and its two walks over small rooms built in code: clear sight,
// walls, steps, slopes and ceilings that cut it, a portal into a second
// room, and the exact point where a blocked line ends.
#include <gtest/gtest.h>

#include "world/fixture.h"
#include "world/los.h"

namespace skel::test {
namespace {

constexpr int32_t kMid = 512;  // middle of a sector

// One room, 6 x 6 sectors, floor 0, ceiling -8 clicks (-2048).
LevelDesc OpenRoom() {
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, 6, 6, 0, -8));
  return level;
}

// The open room with column i = 3 changed by `shape` on every interior row.
template <typename Shape>
LevelDesc RoomWithColumn(Shape shape) {
  LevelDesc level = OpenRoom();
  for (int j = 1; j <= 4; ++j) shape(level, CellOf(level, 0, 3, j));
  return level;
}

RoomPoint Point(int32_t x, int32_t y, int32_t z, int16_t room = 0) {
  RoomPoint p;
  p.x = x;
  p.y = y;
  p.z = z;
  p.room = room;
  return p;
}

void ExpectPoint(const RoomPoint& actual, const RoomPoint& expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
  EXPECT_EQ(actual.room, expected.room);
}

TEST(LineOfSight, ClearAcrossAFlatRoomInEveryDirection) {
  InstalledLevel world(OpenRoom());
  const RoomPoint corners[] = {Point(At(0, 1, 100), -512, At(0, 1, 100)), Point(At(0, 4, 900), -1500, At(0, 1, 50)),
                               Point(At(0, 4, 1000), -100, At(0, 4, 1000)), Point(At(0, 1, 3), -1900, At(0, 4, 700))};
  for (const RoomPoint& a : corners) {
    for (const RoomPoint& b : corners) {
      SCOPED_TRACE(testing::Message() << "(" << a.x << "," << a.z << ") to (" << b.x << "," << b.z << ")");
      RoomPoint target = b;
      target.room = kNone;
      EXPECT_EQ(LineOfSight(&a, &target), 1);
      ExpectPoint(target, b);
    }
  }
}

TEST(LineOfSight, WallCutsTheLineAtTheFirstEdgeOfTheWall) {
  auto wall = [](LevelDesc&, FloorCellDesc& cell) {
    cell.floor = kWallClicks;
    cell.ceiling = kWallClicks;
  };
  InstalledLevel world(RoomWithColumn(wall));
  {
    SCOPED_TRACE("straight along x");
    const RoomPoint start = Point(At(0, 1, kMid), -512, At(0, 2, kMid));
    RoomPoint target = Point(At(0, 4, kMid), -512, At(0, 2, kMid));
    EXPECT_EQ(LineOfSight(&start, &target), 0);
    ExpectPoint(target, Point(3071, -512, At(0, 2, kMid)));
  }
  {
    // dx = 3072, dz = 2048: the z walk runs first and stops at z = 3071 inside
    // the wall (-1) at x = 1536 + 766 + 1536; the x walk then runs to that
    // point with z per 1024 of x = 1535 * 1024 / 2302 = 682 and stops at the
    // crossing into the wall, z = 1536 + (682 * 511 >> 10) + 682.
    SCOPED_TRACE("diagonal");
    const RoomPoint start = Point(1536, -512, 1536);
    RoomPoint target = Point(4608, -512, 3584);
    EXPECT_EQ(LineOfSight(&start, &target), 0);
    ExpectPoint(target, Point(3071, -512, 2558));

    RoomPoint zOnly = Point(4608, -512, 3584);
    EXPECT_EQ(StepLineAlongZ(&start, &zOnly), -1);
    ExpectPoint(zOnly, Point(3838, -512, 3071));
  }
  {
    SCOPED_TRACE("from the far side");
    const RoomPoint start = Point(At(0, 4, kMid), -512, At(0, 2, kMid));
    RoomPoint target = Point(At(0, 1, kMid), -512, At(0, 2, kMid));
    EXPECT_EQ(LineOfSight(&start, &target), 0);
    ExpectPoint(target, Point(4096, -512, At(0, 2, kMid)));
  }
}

TEST(LineOfSight, PortalCarriesTheLineIntoTheNextRoom) {
  // Room 1 starts two sectors further along x: room 0's column 3 opens into
  // room 1's column 1 and room 1's column 0 back into room 0's column 2.
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, 4, 4, 0, -8));
  level.rooms.push_back(MakeRoom(2048, 0, 4, 4, 0, -8));
  for (int j = 1; j <= 2; ++j) {
    FloorCellDesc& out = CellOf(level, 0, 3, j);
    out.floorIndex = AddFloorList(level, {0x8001, 1});
    out.floor = 0;
    out.ceiling = -8;
    FloorCellDesc& back = CellOf(level, 1, 0, j);
    back.floorIndex = AddFloorList(level, {0x8001, 0});
    back.floor = 0;
    back.ceiling = -8;
  }
  InstalledLevel world(level);

  const RoomPoint start = Point(1536, -512, 1536, 0);
  RoomPoint target = Point(4608, -512, 2560, 0);
  EXPECT_EQ(LineOfSight(&start, &target), 1);
  ExpectPoint(target, Point(4608, -512, 2560, 1));

  // And back, ending in room 0.
  const RoomPoint back = Point(4608, -700, 2560, 1);
  RoomPoint home = Point(1200, -300, 1400, 1);
  EXPECT_EQ(LineOfSight(&back, &home), 1);
  ExpectPoint(home, Point(1200, -300, 1400, 0));

  // Beyond room 1's far wall the line stops on its last open edge, in room 1.
  RoomPoint past = Point(6000, -512, 1536, 0);
  EXPECT_EQ(LineOfSight(&start, &past), 0);
  ExpectPoint(past, Point(5119, -512, 1536, 1));
}

struct HeightCase {
  const char* name;
  int8_t floor;
  int8_t ceiling;
  uint16_t slope;  // floor slope word, 0 none
  int32_t startY;
  int32_t targetY;
  int expected;
  int32_t endX;  // where the target ends along x
};

// Column 3 changed, column 4 at the column's far height; the line runs along
// x from sector 1 to sector 4 at row 2.
TEST(LineOfSight, StepsSlopesAndCeilingsAlongTheLine) {
  const HeightCase cases[] = {
      {"step of two clicks blocks a low line", -2, -8, 0, -256, -256, 0, 3071},
      {"the same step lets a higher line pass", -2, -8, 0, -768, -768, 1, At(0, 4, kMid)},
      // Floor -1 click rising from -1 at x = 3072 to -256 at x = 4095.
      {"a rising slope stops a level line near the floor", -1, -8, 0x0001, -100, -100, 0, 4095},
      {"a line climbing over the slope passes", -1, -8, 0x0001, -100, -400, 1, At(0, 4, kMid)},
      {"a low ceiling blocks a high line", 0, -1, 0, -512, -512, 0, 3071},
      {"a line below that ceiling passes", 0, -1, 0, -200, -100, 1, At(0, 4, kMid)},
  };
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDesc level = OpenRoom();
    for (int j = 1; j <= 4; ++j) {
      FloorCellDesc& cell = CellOf(level, 0, 3, j);
      cell.floor = c.floor;
      cell.ceiling = c.ceiling;
      if (c.slope != 0) cell.floorIndex = AddFloorList(level, {0x8002, c.slope});
      FloorCellDesc& next = CellOf(level, 0, 4, j);
      next.floor = c.floor;
      next.ceiling = c.ceiling;
    }
    InstalledLevel world(level);
    const RoomPoint start = Point(At(0, 1, kMid), c.startY, At(0, 2, kMid));
    RoomPoint target = Point(At(0, 4, kMid), c.targetY, At(0, 2, kMid));
    EXPECT_EQ(LineOfSight(&start, &target), c.expected);
    EXPECT_EQ(target.x, c.endX);
    EXPECT_EQ(target.z, At(0, 2, kMid));
    EXPECT_EQ(target.room, 0);
  }
}

TEST(LineOfSight, SegmentInsideOneSectorIsOnlyClippedByFloorAndCeiling) {
  InstalledLevel world(OpenRoom());
  const RoomPoint start = Point(1536, -512, 1536);
  {
    SCOPED_TRACE("clear");
    RoomPoint target = Point(1900, -1000, 1100);
    EXPECT_EQ(StepLineAlongZ(&start, &target), 1);
    EXPECT_EQ(StepLineAlongX(&start, &target), 1);
    EXPECT_EQ(LineOfSight(&start, &target), 1);
    ExpectPoint(target, Point(1900, -1000, 1100));
  }
  {
    // Through the floor at 0: t = 512 of dy = 1024.
    SCOPED_TRACE("down through the floor");
    RoomPoint target = Point(2000, 512, 1800);
    EXPECT_EQ(LineOfSight(&start, &target), 0);
    ExpectPoint(target, Point(1536 + 464 * 512 / 1024, 0, 1536 + 264 * 512 / 1024));
  }
  {
    // Up through the ceiling at -2048: t = -1536 of dy = -2048.
    SCOPED_TRACE("up through the ceiling");
    RoomPoint target = Point(1100, -2560, 2000);
    EXPECT_EQ(LineOfSight(&start, &target), 0);
    ExpectPoint(target, Point(1536 + (-436) * (-1536) / (-2048), -2048, 1536 + 464 * (-1536) / (-2048)));
  }
  {
    SCOPED_TRACE("the same point");
    RoomPoint target = start;
    target.room = 5;
    EXPECT_EQ(LineOfSight(&start, &target), 1);
    ExpectPoint(target, start);
  }
}

TEST(LineOfSight, StartInsideAWallIsBlockedAtTheFirstEdge) {
  auto step = [](LevelDesc&, FloorCellDesc& cell) { cell.floor = -4; };
  InstalledLevel world(RoomWithColumn(step));
  const RoomPoint start = Point(3300, -512, At(0, 2, kMid));  // under the raised floor at -1024
  RoomPoint target = Point(At(0, 1, kMid), -512, At(0, 2, kMid));
  RoomPoint walked = target;
  EXPECT_EQ(StepLineAlongX(&start, &walked), -1);
  ExpectPoint(walked, Point(3072, -512, At(0, 2, kMid)));
  EXPECT_EQ(LineOfSight(&start, &target), 0);
  ExpectPoint(target, Point(3072, -512, At(0, 2, kMid)));
}

TEST(LineOfSight, EqualRunsWalkAlongZFirst) {
  // A start above a low ceiling is blocked at the first edge of either walk;
  // the second walk then runs to where the first stopped, so the two orders
  // end a unit apart in y, and LineOfSight ends where z-then-x ends.
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, 6, 6, 0, -5));
  InstalledLevel world(level);
  const RoomPoint start = Point(3687, -1890, 1290);
  const RoomPoint end = Point(3687 - 2610, -489, 1290 + 2610);

  RoomPoint zThenX = end;
  EXPECT_EQ(StepLineAlongZ(&start, &zThenX), -1);
  EXPECT_EQ(StepLineAlongX(&start, &zThenX), -1);
  RoomPoint xThenZ = end;
  EXPECT_EQ(StepLineAlongX(&start, &xThenZ), -1);
  EXPECT_EQ(StepLineAlongZ(&start, &xThenZ), 1);
  ExpectPoint(zThenX, Point(3072, -1562, 1905));
  ExpectPoint(xThenZ, Point(3072, -1561, 1905));

  RoomPoint target = end;
  EXPECT_EQ(LineOfSight(&start, &target), 0);
  ExpectPoint(target, zThenX);
}

TEST(LineOfSight, StartInARoomTheLevelLacksSeesNothing) {
  InstalledLevel world(OpenRoom());
  for (int16_t room : {int16_t{-1}, int16_t{1}, int16_t{1000}}) {
    SCOPED_TRACE(room);
    const RoomPoint start = Point(1536, -512, 1536, room);
    RoomPoint target = Point(3000, -512, 2000, 0);
    EXPECT_EQ(LineOfSight(&start, &target), 0);
    ExpectPoint(target, Point(3000, -512, 2000, 0));
    EXPECT_EQ(StepLineAlongZ(&start, &target), 0);
    EXPECT_EQ(StepLineAlongX(&start, &target), 0);
  }
}

}  // namespace
}  // namespace skel::test
