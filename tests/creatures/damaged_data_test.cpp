// Damaged navigation data: overlap lists that do not end, name boxes past
// the table or start past the overlap array never take the search beyond
// its tables.
#include <gtest/gtest.h>

#include "creatures/boxes.h"
#include "creatures/nav_fixture.h"
#include "level/level_data.h"

namespace skel::test {
namespace {

// Three boxes in a row: floors 0, -1, 0 clicks.
LevelDesc Row() {
  levelkit::RoomPlan room = PlanRoom(8, 3, 0);
  room.At(3, 1).floor = room.At(4, 1).floor = -1;
  return BuildNavLevel({room});
}

class DamagedDataTest : public ::testing::Test {
 protected:
  DamagedDataTest() : world(Row()) {
    first = world.BoxAt(1, 1);
    middle = world.BoxAt(3, 1);
    last = world.BoxAt(5, 1);
  }
  NavWorld world;
  int16_t first = 0, middle = 0, last = 0;
};

TEST_F(DamagedDataTest, UnendedListStopsAtTheEndOfTheOverlaps) {
  ASSERT_EQ(boxCount, 3);
  // The last list loses its end mark; past the table lies an entry that
  // would join the last box to the first.
  std::vector<uint16_t> entries(overlaps, overlaps + overlapCount);
  entries.back() &= kOverlapBoxMask;
  const auto count = static_cast<int32_t>(entries.size());
  entries.push_back(static_cast<uint16_t>(first | kOverlapEnd));
  world.SetOverlaps(entries, count);
  int16_t lastListed = 0;
  for (int16_t b = 1; b < boxCount; ++b) {
    if ((boxes[b].overlapWord & kOverlapIndexMask) > (boxes[lastListed].overlapWord & kOverlapIndexMask)) lastListed = b;
  }
  ASSERT_NE(lastListed, middle) << "the guard must name a box the last list does not";
  TestRoute t;
  t.route.wantedBox = lastListed;
  SearchToEnd(t.route, kSearchStepsPerFrame);
  const int16_t other = lastListed == last ? first : last;
  EXPECT_EQ(t.nodes[other].exitBox, middle) << "reached only through the middle box";
}

TEST_F(DamagedDataTest, EntriesNamingMissingBoxesAreSkipped) {
  std::vector<uint16_t> entries(overlaps, overlaps + overlapCount);
  for (uint16_t& e : entries) {
    if ((e & kOverlapBoxMask) == middle) e = static_cast<uint16_t>((e & kOverlapEnd) | 0x7000);
  }
  world.SetOverlaps(entries, static_cast<int32_t>(entries.size()));
  TestRoute t;
  t.route.wantedBox = middle;
  EXPECT_GE(SearchToEnd(t.route, kSearchStepsPerFrame), 1);
  EXPECT_EQ(t.nodes[first].exitBox, middle);
  EXPECT_EQ(t.nodes[last].exitBox, middle);
  EXPECT_EQ(t.nodes[middle].exitBox, kNone);
}

TEST_F(DamagedDataTest, ListStartingPastTheOverlapsHasNoNeighbours) {
  boxes[last].overlapWord = static_cast<uint16_t>((boxes[last].overlapWord & ~kOverlapIndexMask) | kOverlapIndexMask);
  TestRoute t;
  t.route.wantedBox = last;
  SearchToEnd(t.route, kSearchStepsPerFrame);
  EXPECT_EQ(t.nodes[middle].visit, 0);
  EXPECT_EQ(t.nodes[first].visit, 0);
  EXPECT_EQ(t.route.queueHead, kNone);
}

// Overlap tables of random words (lists without ends, boxes that do not
// exist, starts past the table) and random targets: every search ends,
// queues only real boxes once, and links only real boxes.
TEST_F(DamagedDataTest, RandomOverlapWordsKeepTheSearchInsideItsTables) {
  uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<uint16_t>(seed >> 16);
  };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    std::vector<uint16_t> entries(1 + next() % 6);
    for (uint16_t& e : entries) e = static_cast<uint16_t>(next() % 4 == 0 ? next() : (next() % 3) | (next() & kOverlapEnd));
    const auto count = static_cast<int32_t>(entries.size());
    entries.push_back(static_cast<uint16_t>(0x7fff));  // beyond the table
    world.SetOverlaps(entries, count);
    for (int16_t b = 0; b < boxCount; ++b) boxes[b].overlapWord = static_cast<uint16_t>(next() % (count + 2));
    for (int16_t b = 0; b < boxCount; ++b) world.zoneStore[levelkit::kGroundZone][b] = 0;
    TestRoute t;
    for (int search = 0; search < 4; ++search) {
      t.route.wantedBox = static_cast<int16_t>(next() % boxCount);
      EXPECT_LE(SearchToEnd(t.route, 1 + next() % 4), boxCount + 1);
      for (int16_t b = 0; b < boxCount; ++b) {
        EXPECT_TRUE(t.nodes[b].exitBox == kNone || IsBox(t.nodes[b].exitBox));
        EXPECT_EQ(t.nodes[b].nextInQueue, kNone);
      }
    }
  }
}

}  // namespace
}  // namespace skel::test
