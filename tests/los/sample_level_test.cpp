// LineOfSight over the rooms of the sample game's levels: points of one
// sector's column see each other both ways, and random segments through
// portals, walls and stacked rooms end on the segment, in a room of the
// level, without reading past the floor data.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "content/game.h"
#include "los/guarded_world.h"
#include "world/los.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

constexpr int kSegments = 3000;

class SampleLevelSight : public ::testing::TestWithParam<int> {
 protected:
  int32_t Below(int32_t n) { return static_cast<int32_t>(rng_() % static_cast<uint32_t>(n)); }

  // A point in the open space of a random interior sector of a random room,
  // between the floor and ceiling of the sector's whole column.
  RoomPoint OpenPoint() {
    for (;;) {
      const auto room = static_cast<int16_t>(Below(roomCount));
      const RoomData& r = rooms[room];
      if (r.xSectors < 3 || r.zSectors < 3) continue;
      RoomPoint p;
      p.x = r.x + kSectorSize + Below((r.xSectors - 2) * kSectorSize);
      p.z = r.z + kSectorSize + Below((r.zSectors - 2) * kSectorSize);
      if (!ColumnOf(p.x, p.z, room)) continue;
      p.y = ceiling_ + Below(floor_ - ceiling_ + 1);
      p.room = room;
      FindFloorCell(p.x, p.y, p.z, &p.room);
      return p;
    }
  }

  // The floor and ceiling of the column at x, z of room; false for a wall.
  bool ColumnOf(int32_t x, int32_t z, int16_t room) {
    const FloorCell* cell = FindFloorCell(x, 0, z, &room);
    floor_ = static_cast<int16_t>(GetHeight(cell, x, 0, z));
    ceiling_ = static_cast<int16_t>(GetCeiling(cell, x, 0, z));
    return floor_ - ceiling_ >= 16;
  }

  std::mt19937 rng_{static_cast<uint32_t>(GetParam()) + 77};
  int32_t floor_ = 0;
  int32_t ceiling_ = 0;
};

TEST_P(SampleLevelSight, OneColumnBothWaysAndEveryAnswerInTheLevel) {
  ClearObjectTable();
  LevelDesc desc;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(test::kLevelSources, GetParam(), desc, error)) << error;
  GuardedWorld world(desc);

  int checked = 0;
  for (int n = 0; n < kSegments; ++n) {
    const RoomPoint a = OpenPoint();
    RoomPoint b = a;
    b.x = (a.x & ~1023) + Below(1024);
    b.z = (a.z & ~1023) + Below(1024);
    if (!ColumnOf(b.x, b.z, a.room)) continue;
    b.y = ceiling_ + Below(floor_ - ceiling_ + 1);
    RoomPoint there = b;
    RoomPoint back = a;
    ASSERT_EQ(LineOfSight(&a, &there), 1) << n;
    ASSERT_EQ(LineOfSight(&b, &back), 1) << n;
    ++checked;
  }
  EXPECT_GT(checked, kSegments / 2);

  int clear = 0;
  for (int n = 0; n < kSegments; ++n) {
    const RoomPoint a = OpenPoint();
    RoomPoint b = OpenPoint();
    if (n % 2 == 0) {
      b.x = a.x + Below(8192) - 4096;
      b.z = a.z + Below(8192) - 4096;
    }
    RoomPoint target = b;
    int result = 0;
    ASSERT_NO_THROW(result = LineOfSight(&a, &target)) << n;
    ASSERT_GE(target.room, 0) << n;
    ASSERT_LT(target.room, roomCount) << n;
    ASSERT_GE(target.x, std::min(a.x, b.x) - 1) << n;
    ASSERT_LE(target.x, std::max(a.x, b.x) + 1) << n;
    ASSERT_GE(target.z, std::min(a.z, b.z) - 1) << n;
    ASSERT_LE(target.z, std::max(a.z, b.z) + 1) << n;
    if (result == 1) {
      ++clear;
      ASSERT_TRUE(target.x == b.x && target.y == b.y && target.z == b.z) << n;
    }
  }
  EXPECT_GT(clear, 0);
  EXPECT_LT(clear, kSegments);
}

INSTANTIATE_TEST_SUITE_P(Levels, SampleLevelSight,
                         ::testing::Values(content::kTrainingLevel, content::kPlayableLevel, content::kTitleLevel));

}  // namespace
}  // namespace skel::test
