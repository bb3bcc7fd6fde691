// FindFloorCell, PortalRoom and WaterSurfaceHeight over the test world:
// portals both ways, rooms above and below, points outside a room, water
// columns, and levels whose links form cycles.
#include <gtest/gtest.h>

#include "world/each_source.h"

namespace skel::test {
namespace {

struct FindCase {
  const char* name;
  int16_t startRoom;
  int32_t x, y, z;
  int16_t room;  // expected room
  int i, j;      // expected cell of that room
};

const FindCase kFinds[] = {
    {"flat centre of room 0", 0, At(0, 1, 512), 0, At(0, 1, 512), 0, 1, 1},
    {"sector corner of room 0", 0, At(0, 2, 0), 0, At(0, 2, 0), 0, 2, 2},
    {"through the portal into room 1", 0, At(0, 7, 512), 0, At(0, 1, 512), 1, 1, 1},
    {"far into room 1 from room 0", 0, At(kRoom1X, 2, 1023), 0, At(0, 1, 0), 1, 2, 1},
    {"back through the portal into room 0", 1, At(kRoom1X, 0, 512), 0, At(0, 1, 512), 0, 6, 1},
    {"down into the water", 1, At(kRoom1X, 1, 512), 300, At(0, 1, 512), 3, 1, 1},
    {"down through two water rooms", 1, At(kRoom1X, 1, 512), 1100, At(0, 1, 512), 4, 1, 1},
    {"from room 0 across and down", 0, At(0, 7, 10), 1100, At(0, 1, 10), 4, 1, 1},
    {"up from the deep water to the dry room", 4, At(kRoom1X, 1, 512), 0, At(0, 1, 512), 1, 1, 1},
    {"on the water surface stays below", 1, At(kRoom1X, 1, 512), 256, At(0, 1, 512), 3, 1, 1},
    {"on the deep room's top goes into it", 1, At(kRoom1X, 1, 512), 1024, At(0, 1, 512), 4, 1, 1},
    {"at the surface from below stays in the water", 4, At(kRoom1X, 1, 512), 256, At(0, 1, 512), 3, 1, 1},
    {"up into room 2", 1, At(kRoom1X, 2, 512), -3000, At(0, 2, 512), 2, 2, 2},
    {"at room 2's floor falls into room 1", 2, At(kRoom1X, 2, 512), -2048, At(0, 2, 512), 1, 2, 2},
    {"before z: row 0, corner avoided", 0, -5000, 0, -5000, 0, 1, 0},
    {"before z: row 0 keeps its column", 0, At(0, 3, 7), 0, -1, 0, 3, 0},
    {"beyond z: last row, corner avoided", 0, 100000, 0, 100000, 0, 6, 3},
    {"beyond x in a middle row: last column", 0, 100000, 0, At(0, 2, 0), 0, 7, 2},
};

class TestWorldRooms : public EachSource {};
SKEL_EACH_SOURCE(TestWorldRooms);

TEST_P(TestWorldRooms, FindFloorCell) {
  for (const FindCase& c : kFinds) {
    SCOPED_TRACE(c.name);
    int16_t room = c.startRoom;
    const FloorCell* cell = FindFloorCell(c.x, c.y, c.z, &room);
    EXPECT_EQ(room, c.room);
    EXPECT_EQ(cell, &rooms[c.room].cells[c.i * rooms[c.room].zSectors + c.j]);
  }
}

TEST_P(TestWorldRooms, HeightsAcrossThePortal) {
  // Walking along z = 1.5 sectors from room 0's flat floor to room 1's.
  struct Step {
    int32_t x;
    int16_t room;
    int32_t floor;
    int32_t ceiling;
  };
  const Step steps[] = {
      {At(0, 5, 1023), 0, 1023, kCeiling0},  // x -4 slope at fx 1023
      {At(0, 6, 0), 0, 255, kCeiling0},      // z +2 x -2 at fx 0, fz 512
      // The portal column is room 1's (1, 1), over the water: its floor is
      // the bed of the deep water room.
      {At(0, 7, 0), 1, 8 * kClickSize, -8 * kClickSize},
      {At(kRoom1X, 2, 512), 1, kClickSize, -8 * kClickSize},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    int16_t room = 0;
    int32_t z = At(0, 1, 512);
    const FloorCell* cell = FindFloorCell(s.x, 0, z, &room);
    EXPECT_EQ(room, s.room);
    EXPECT_EQ(GetHeight(cell, s.x, 0, z), s.floor);
    EXPECT_EQ(GetCeiling(cell, s.x, 0, z), s.ceiling);
  }
}

TEST(PortalRoom, FollowsTheEntryOrder) {
  struct Case {
    const char* name;
    std::initializer_list<uint16_t> list;
    int16_t room;
  };
  const Case cases[] = {
      {"portal alone", {0x8001, 3}, 3},
      {"after a floor slope", {0x0002, 0x0101, 0x8001, 3}, 3},
      {"after both slopes", {0x0002, 0x0101, 0x0003, 0x0202, 0x8001, 3}, 3},
      {"after a ceiling slope", {0x0003, 0x0202, 0x8001, 3}, 3},
      {"slope ending the list", {0x8002, 0x0101, 0x8001, 3}, kNoRoom},
      {"trigger first", {0x0004, 0x0000, 0x8000, 0x8001, 3}, kNoRoom},
      {"no portal", {0x8005}, kNoRoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDesc desc = TestWorld();
    uint16_t index = AddFloorList(desc, c.list);
    InstalledLevel level(desc);
    FloorCell live{index, 0, kNoRoom, 0, kNoRoom, 0};
    EXPECT_EQ(PortalRoom(&live), c.room);
  }
  FloorCell none{};
  EXPECT_EQ(PortalRoom(&none), kNoRoom);
}

struct WaterCase {
  const char* name;
  int16_t room;
  int i, j;  // sector of room 1's grid (all the stacked rooms share it)
  int32_t surface;
};

const WaterCase kWater[] = {
    {"in the top water room", 3, 1, 1, kClickSize},
    {"in the deep water room", 4, 1, 1, kClickSize},
    {"in the dry room above the water", 1, 1, 1, kClickSize},
    {"dry room over a dry room", 2, 2, 2, kNoHeight},
    {"dry column", 1, 2, 1, kNoHeight},
};

TEST_P(TestWorldRooms, WaterSurfaceHeight) {
  for (const WaterCase& c : kWater) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WaterSurfaceHeight(At(kRoom1X, c.i, 512), 0, At(0, c.j, 512), c.room), c.surface);
  }
  EXPECT_EQ(WaterSurfaceHeight(At(0, 1, 512), 0, At(0, 1, 512), 0), kNoHeight);
}

// Two rooms whose portals send a point back and forth, and two rooms each
// below the other: the walks end all the same.
TEST(FindFloorCell, CyclesInTheLevelEnd) {
  LevelDesc desc;
  desc.rooms.push_back(MakeRoom(0, 0, 4, 4, 0, -8));
  desc.rooms.push_back(MakeRoom(0, 0, 4, 4, 0, -8));
  CellOf(desc, 0, 1, 1).floorIndex = AddFloorList(desc, {0x8001, 1});
  CellOf(desc, 1, 1, 1).floorIndex = AddFloorList(desc, {0x8001, 0});
  CellOf(desc, 0, 2, 2).roomBelow = 1;
  CellOf(desc, 1, 2, 2).roomBelow = 0;
  CellOf(desc, 0, 2, 1).roomAbove = 1;
  CellOf(desc, 1, 2, 1).roomAbove = 0;
  InstalledLevel level(desc);

  int16_t room = 0;
  FindFloorCell(At(0, 1, 512), 0, At(0, 1, 512), &room);
  EXPECT_TRUE(room == 0 || room == 1);

  room = 0;
  const FloorCell* cell = FindFloorCell(At(0, 2, 512), 5000, At(0, 2, 512), &room);
  EXPECT_EQ(GetHeight(cell, At(0, 2, 512), 5000, At(0, 2, 512)), 0);
  room = 0;
  cell = FindFloorCell(At(0, 2, 512), -5000, At(0, 1, 512), &room);
  EXPECT_EQ(GetCeiling(cell, At(0, 2, 512), -5000, At(0, 1, 512)), -8 * kClickSize);
}

}  // namespace
}  // namespace skel::test
