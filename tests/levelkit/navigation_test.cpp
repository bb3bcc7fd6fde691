// Navigation data of built levels: boxes cover every walkable sector exactly
// once, overlap lists are symmetric and well ended, and zones put two boxes
// together exactly when a walker or climber can get from one to the other.
#include <gtest/gtest.h>

#include <algorithm>

#include <deque>

#include "content/game.h"
#include "levelkit/levelkit_fixture.h"
#include "levelkit/navigation.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

using namespace levelkit;

struct NamedLevel {
  const char* name;
  LevelDesc (*make)();
};

LevelDesc Fixture() { return BuildPlans(TwoRoomsOneDoorAndARoomAbove()); }
LevelDesc Generated(int number) {
  LevelDesc level;
  std::string error;
  EXPECT_TRUE(content::BuildLevel(test::kLevelSources, number, level, error)) << error;
  return level;
}

const NamedLevel kLevels[] = {
    {"fixture", Fixture},
    {"level 2", [] { return Generated(content::kPlayableLevel); }},
    {"training", [] { return Generated(content::kTrainingLevel); }},
    {"title", [] { return Generated(content::kTitleLevel); }},
};

class NavigationTest : public ::testing::TestWithParam<NamedLevel> {
 protected:
  void SetUp() override { level = GetParam().make(); }
  LevelDesc level;

  std::vector<int> Neighbours(int box) const {
    std::vector<int> out;
    for (size_t k = level.boxes[box].overlapWord & 0x3fff; k < level.overlaps.size(); ++k) {
      out.push_back(level.overlaps[k] & 0x7fff);
      if (level.overlaps[k] & 0x8000) break;
    }
    return out;
  }
};

// A room and its flipped version stand at the same place, so each may hold
// a box over the same sector: there a sector has one box of each version.
TEST_P(NavigationTest, BoxesCoverEveryWalkableSectorOnce) {
  std::vector<bool> flipPaired(level.rooms.size(), false);
  for (size_t r = 0; r < level.rooms.size(); ++r) {
    const int16_t f = level.rooms[r].flipRoom;
    if (f < 0) continue;
    flipPaired[r] = true;
    flipPaired[static_cast<size_t>(f)] = true;
  }
  int walkable = 0;
  for (size_t r = 0; r < level.rooms.size(); ++r) {
    const RoomDesc& room = level.rooms[r];
    for (int i = 0; i < room.xSectors; ++i) {
      for (int j = 0; j < room.zSectors; ++j) {
        const FloorCellDesc& c = room.cells[size_t(i) * room.zSectors + j];
        if (c.floor == -127) continue;
        ASSERT_LT(c.box, level.boxes.size()) << "open sector without a box";
        if (c.roomBelow != 255) continue;
        ++walkable;
        const int32_t x = room.x + i * 1024 + 512, z = room.z + j * 1024 + 512;
        std::vector<size_t> holders;
        for (size_t b = 0; b < level.boxes.size(); ++b) {
          const BoxDesc& box = level.boxes[b];
          if (x >= box.xMin && x <= box.xMax && z >= box.zMin && z <= box.zMax && box.floorY == c.floor * 256) {
            holders.push_back(b);
          }
        }
        EXPECT_NE(std::find(holders.begin(), holders.end(), size_t(c.box)), holders.end())
            << "sector at " << x << ", " << z << " not in its own box";
        EXPECT_LE(holders.size(), flipPaired[r] ? 2u : 1u) << "sector at " << x << ", " << z;
      }
    }
  }
  int64_t area = 0;
  for (const BoxDesc& b : level.boxes) area += int64_t(b.xMax + 1 - b.xMin) * (b.zMax + 1 - b.zMin) / (1024 * 1024);
  EXPECT_EQ(area, walkable) << "boxes cover sectors that are not walkable";
}

TEST_P(NavigationTest, OverlapsAreSymmetricAndEnded) {
  ASSERT_FALSE(level.overlaps.empty());
  EXPECT_TRUE(level.overlaps.back() & 0x8000);
  for (int a = 0; a < static_cast<int>(level.boxes.size()); ++a) {
    EXPECT_EQ(level.boxes[a].overlapWord & 0xc000, 0);
    for (int b : Neighbours(a)) {
      ASSERT_LT(b, static_cast<int>(level.boxes.size()));
      if (b == a) continue;  // a box with no neighbour lists itself
      const auto back = Neighbours(b);
      EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << " lists " << b;
    }
  }
}

TEST_P(NavigationTest, ZonesAgreeWithReachability) {
  const struct {
    ZoneArray zone, flipped;
    int step;
  } kinds[] = {{kGroundZone, kFlipGroundZone, kWalkStep}, {kGround2Zone, kFlipGround2Zone, kClimbStep},
               {kFlyZone, kFlipFlyZone, 1 << 20}};
  const int count = static_cast<int>(level.boxes.size());
  for (const auto& kind : kinds) {
    const auto& zones = level.zones[kind.zone];
    ASSERT_EQ(zones.size(), level.boxes.size());
    EXPECT_EQ(level.zones[kind.flipped], zones);
    for (int from = 0; from < count; ++from) {
      // Breadth-first search over the overlaps within the step.
      std::vector<bool> seen(count, false);
      std::deque<int> queue{from};
      seen[from] = true;
      while (!queue.empty()) {
        const int h = queue.front();
        queue.pop_front();
        for (int g : Neighbours(h)) {
          if (!seen[g] && std::abs(level.boxes[g].floorY - level.boxes[h].floorY) <= kind.step) {
            seen[g] = true;
            queue.push_back(g);
          }
        }
      }
      for (int to = 0; to < count; ++to) {
        EXPECT_EQ(seen[to], zones[from] == zones[to]) << "boxes " << from << " and " << to << " step " << kind.step;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, NavigationTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST(NavigationFixtureTest, DoorJoinsTheRoomsAndAStepSplitsWalkersFromClimbers) {
  const LevelDesc level = Fixture();
  // A's floor is 0 and B's one click up: walkers pass. The room above sits
  // eight clicks up with a hole down into A: only flyers join it.
  auto boxAt = [&](int room, int i, int j) { return level.rooms[room].cells[size_t(i) * 5 + j].box; };
  const auto& ground = level.zones[kGroundZone];
  const auto& fly = level.zones[kFlyZone];
  EXPECT_EQ(ground[boxAt(0, 3, 2)], ground[boxAt(1, 2, 2)]);
  EXPECT_NE(ground[boxAt(0, 3, 2)], ground[boxAt(2, 1, 1)]);
  EXPECT_EQ(fly[boxAt(0, 3, 2)], fly[boxAt(2, 1, 1)]);
  // The sector over the hole names the box of the floor beneath it.
  EXPECT_EQ(boxAt(2, 2, 2), boxAt(0, 2, 2));
}

}  // namespace
}  // namespace skel::test
