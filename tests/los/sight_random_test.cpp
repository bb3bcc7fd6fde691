// Seeded random checks of LineOfSight: sight agrees both ways where it must
// (open space of equal height, one sector, a wall across the way), and in
// rough worlds with slopes, walls, a portal and a floor-data list cut short
// by the end of the array every answer stays on the segment, names a room
// of the level, and no walk reads a floor-data word past the array.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "los/guarded_world.h"
#include "world/los.h"

namespace skel::test {
namespace {

constexpr int32_t kRoom1X = 6 * kSectorSize;  // room 1's column 1 lies over room 0's column 7
constexpr int kTrials = 3000;

// Rooms 0 (8 x 8 sectors) and 1 (6 x 8) side by side, joined along rows
// 1..6 by a portal column in each. Interior cells from `cell`.
template <typename CellMaker>
LevelDesc TwoRooms(CellMaker cell) {
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, 8, 8, 0, -8));
  level.rooms.push_back(MakeRoom(kRoom1X, 0, 6, 8, 0, -8));
  for (int r = 0; r < 2; ++r) {
    RoomDesc& room = level.rooms[size_t(r)];
    for (int i = 1; i < room.xSectors - 1; ++i) {
      for (int j = 1; j < room.zSectors - 1; ++j) cell(level, CellOf(level, r, i, j));
    }
  }
  for (int j = 1; j <= 6; ++j) {
    CellOf(level, 0, 7, j).floorIndex = AddFloorList(level, {0x8001, 1});
    CellOf(level, 1, 0, j).floorIndex = AddFloorList(level, {0x8001, 0});
  }
  return level;
}

// The room whose interior holds x.
int16_t RoomAt(int32_t x) { return x < kRoom1X + kSectorSize ? 0 : 1; }

struct Segment {
  RoomPoint a;
  RoomPoint b;
};

class RandomSight : public ::testing::Test {
 protected:
  int32_t Uniform(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(rng_); }

  RoomPoint OpenPoint(int32_t lowY, int32_t highY) {
    RoomPoint p;
    p.x = Uniform(kSectorSize, kRoom1X + 5 * kSectorSize - 1);
    p.z = Uniform(kSectorSize, 7 * kSectorSize - 1);
    p.y = Uniform(lowY, highY);
    p.room = RoomAt(p.x);
    return p;
  }

  std::mt19937 rng_{20261212};
};

TEST_F(RandomSight, OpenSpaceOfOneHeightIsSeenBothWays) {
  GuardedWorld world(TwoRooms([](LevelDesc&, FloorCellDesc&) {}));
  for (int n = 0; n < kTrials; ++n) {
    const Segment s{OpenPoint(-2047, -1), OpenPoint(-2047, -1)};
    RoomPoint there = s.b;
    RoomPoint back = s.a;
    ASSERT_EQ(LineOfSight(&s.a, &there), 1) << n;
    ASSERT_EQ(LineOfSight(&s.b, &back), 1) << n;
    ASSERT_EQ(there.room, s.b.room) << n;
    ASSERT_EQ(back.room, s.a.room) << n;
    ASSERT_TRUE(there.x == s.b.x && there.y == s.b.y && there.z == s.b.z) << n;
  }
}

TEST_F(RandomSight, PointsOfOneSectorSeeEachOtherBetweenFloorAndCeiling) {
  // Every interior sector has its own flat height; both points in one sector.
  std::mt19937 heights(7);
  GuardedWorld world(TwoRooms([&](LevelDesc&, FloorCellDesc& cell) {
    cell.floor = static_cast<int8_t>(-int(heights() % 4));
    cell.ceiling = static_cast<int8_t>(-5 - int(heights() % 4));
  }));
  for (int n = 0; n < kTrials; ++n) {
    RoomPoint a = OpenPoint(0, 0);
    RoomPoint b = a;
    b.x = (a.x & ~1023) + Uniform(0, 1023);
    b.z = (a.z & ~1023) + Uniform(0, 1023);
    int16_t room = a.room;
    const FloorCell* cell = FindFloorCell(a.x, 0, a.z, &room);
    const int32_t floor = GetHeight(cell, a.x, 0, a.z);
    const int32_t ceiling = GetCeiling(cell, a.x, 0, a.z);
    a.y = Uniform(ceiling, floor);
    b.y = Uniform(ceiling, floor);
    RoomPoint there = b;
    RoomPoint back = a;
    ASSERT_EQ(LineOfSight(&a, &there), 1) << n;
    ASSERT_EQ(LineOfSight(&b, &back), 1) << n;
  }
}

TEST_F(RandomSight, AWallAcrossTheRoomBlocksBothWays) {
  // Room 0's column 4 is wall on every row.
  LevelDesc level = TwoRooms([](LevelDesc&, FloorCellDesc&) {});
  for (int j = 1; j <= 6; ++j) {
    CellOf(level, 0, 4, j).floor = kWallClicks;
    CellOf(level, 0, 4, j).ceiling = kWallClicks;
  }
  GuardedWorld world(level);
  for (int n = 0; n < kTrials; ++n) {
    RoomPoint a = OpenPoint(-2047, -1);
    RoomPoint b = OpenPoint(-2047, -1);
    a.x = Uniform(kSectorSize, 4 * kSectorSize - 1);
    a.room = 0;
    b.x = Uniform(5 * kSectorSize, kRoom1X + 5 * kSectorSize - 1);
    b.room = RoomAt(b.x);
    RoomPoint there = b;
    RoomPoint back = a;
    ASSERT_EQ(LineOfSight(&a, &there), 0) << n;
    ASSERT_EQ(LineOfSight(&b, &back), 0) << n;
    // Each stops on its own side of the wall.
    ASSERT_LT(there.x, 4 * kSectorSize) << n;
    ASSERT_GE(back.x, 5 * kSectorSize) << n;
  }
}

TEST_F(RandomSight, RoughWorldsKeepTheTargetOnTheSegmentAndInTheLevel) {
  // Walls, steps, low ceilings, floor and ceiling slopes, and a few cells
  // whose list is a slope entry cut short by the end of the floor data.
  std::vector<FloorCellDesc*> cutShort;
  std::mt19937 shapes(11);
  auto slopeByte = [&] { return static_cast<uint16_t>(static_cast<uint8_t>(int(shapes() % 7) - 3)); };
  auto slopeWord = [&] {
    const uint16_t z = slopeByte();
    const uint16_t x = slopeByte();
    return static_cast<uint16_t>(z << 8 | x);
  };
  LevelDesc level = TwoRooms([&](LevelDesc& desc, FloorCellDesc& cell) {
    const unsigned kind = shapes() % 10;
    if (kind == 0) {
      cell.floor = kWallClicks;
      cell.ceiling = kWallClicks;
      return;
    }
    cell.floor = static_cast<int8_t>(1 - int(shapes() % 5));
    cell.ceiling = static_cast<int8_t>(-5 - int(shapes() % 6));
    const uint16_t floorSlope = slopeWord();
    const uint16_t ceilingSlope = slopeWord();
    if (kind <= 3) cell.floorIndex = AddFloorList(desc, {0x8002, floorSlope});
    if (kind == 4) cell.floorIndex = AddFloorList(desc, {0x8003, ceilingSlope});
    if (kind == 5) cell.floorIndex = AddFloorList(desc, {0x0002, floorSlope, 0x8003, ceilingSlope});
  });
  const uint16_t tail = AddFloorList(level, {0x0002});
  for (int i = 2; i <= 5; ++i) CellOf(level, 0, i, 3).floorIndex = tail;
  GuardedWorld world(level);

  int clear = 0;
  for (int n = 0; n < kTrials * 3; ++n) {
    const RoomPoint a = OpenPoint(-3000, 600);
    const RoomPoint b = OpenPoint(-3000, 600);
    RoomPoint target = b;
    int result = 0;
    ASSERT_NO_THROW(result = LineOfSight(&a, &target)) << n;
    ASSERT_TRUE(result == 0 || result == 1) << n;
    ASSERT_GE(target.room, 0) << n;
    ASSERT_LT(target.room, roomCount) << n;
    // Rounding at the sector edges may leave the cut a unit outside.
    ASSERT_GE(target.x, std::min(a.x, b.x) - 1) << n;
    ASSERT_LE(target.x, std::max(a.x, b.x) + 1) << n;
    ASSERT_GE(target.y, std::min(a.y, b.y) - 1) << n;
    ASSERT_LE(target.y, std::max(a.y, b.y) + 1) << n;
    ASSERT_GE(target.z, std::min(a.z, b.z) - 1) << n;
    ASSERT_LE(target.z, std::max(a.z, b.z) + 1) << n;
    if (result == 1) {
      ++clear;
      ASSERT_TRUE(target.x == b.x && target.y == b.y && target.z == b.z) << n;
    }
  }
  // The worlds are open enough that both answers occur often.
  EXPECT_GT(clear, kTrials / 10);
  EXPECT_LT(clear, kTrials * 3 - kTrials / 10);
}

}  // namespace
}  // namespace skel::test
