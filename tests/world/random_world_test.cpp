// A seeded property test: random levels of rooms joined by portals and
// stacked above each other, with random floor data (slopes, portals,
// triggers with item and camera actions, deadly floors, and a last list cut
// short by the end of the array), and the sample game's levels. The floor
// data sits right before a page the process may not read, so any read past
// its end crashes the test. For random points of random rooms, the room
// FindFloorCell finds must hold the point in a sector that is no portal and
// whose rooms above and below do not hold the point's height, and the height
// queries must stay in the floor data.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "content/game.h"
#include "world/fixture.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

 private:
  std::mt19937 engine_;
};

uint16_t SlopeWord(Random& r) {
  return static_cast<uint16_t>((uint8_t(int8_t(r.Between(-5, 5))) << 8) | uint8_t(int8_t(r.Between(-5, 5))));
}

// One sector's list: entries in the order slopes, portal, trigger, deadly.
std::vector<uint16_t> RandomList(Random& r, int portalTo) {
  std::vector<std::pair<uint16_t, std::vector<uint16_t>>> entries;
  if (r.Chance(40)) entries.push_back({kFloorSlope, {SlopeWord(r)}});
  if (r.Chance(30)) entries.push_back({kCeilingSlope, {SlopeWord(r)}});
  if (portalTo >= 0) entries.push_back({kFloorPortal, {uint16_t(portalTo)}});
  if (r.Chance(30)) {
    std::vector<uint16_t> data{uint16_t(r.Between(0, 0x3fff))};
    int type = r.Between(0, 8);
    if (type >= 2 && type <= 4) data.push_back(uint16_t(r.Between(0, 300)));
    int actions = r.Between(1, 4);
    for (int a = 0; a < actions; ++a) {
      int kind = r.Chance(50) ? 0 : r.Between(1, 10);
      data.push_back(uint16_t((kind << 10) | r.Between(0, 1023)));
      if (kind == 1) data.push_back(uint16_t(r.Between(0, 0x3fff)));
    }
    data.back() |= kFloorEnd;
    entries.push_back({uint16_t(kFloorTrigger | (type << 8)), data});
  }
  if (r.Chance(15)) entries.push_back({kFloorDeadly, {}});
  std::vector<uint16_t> words;
  for (size_t e = 0; e < entries.size(); ++e) {
    uint16_t function = entries[e].first;
    if (e + 1 == entries.size()) function |= kFloorEnd;
    words.push_back(function);
    words.insert(words.end(), entries[e].second.begin(), entries[e].second.end());
  }
  return words;
}

uint16_t Append(LevelDesc& level, const std::vector<uint16_t>& words) {
  if (words.empty()) return 0;
  if (level.floorData.empty()) level.floorData.push_back(0);
  auto index = static_cast<uint16_t>(level.floorData.size());
  level.floorData.insert(level.floorData.end(), words.begin(), words.end());
  return index;
}

// A row of columns along x joined by portals; each column a ground room and
// sometimes a room stacked on it, open to it through some sectors.
LevelDesc RandomLevel(Random& r) {
  LevelDesc level;
  const int columns = r.Between(2, 5);
  const uint16_t zSectors = uint16_t(r.Between(3, 7));
  std::vector<int> ground;
  int32_t x = r.Between(-8, 8) * kSectorSize;
  const int32_t z = r.Between(-8, 8) * kSectorSize;
  for (int c = 0; c < columns; ++c) {
    uint16_t xSectors = uint16_t(r.Between(3, 7));
    ground.push_back(int(level.rooms.size()));
    level.rooms.push_back(MakeRoom(x, z, xSectors, zSectors, int8_t(r.Between(-4, 4)), int8_t(r.Between(-14, -6))));
    if (r.Chance(30)) level.rooms.back().flags = kRoomWater;
    x += (xSectors - 2) * kSectorSize;  // the next room's wall lies over this one's last interior column
  }
  const int groundCount = int(level.rooms.size());
  for (int c = 0; c < groundCount; ++c) {
    RoomDesc& g = level.rooms[size_t(c)];
    for (int i = 1; i < g.xSectors - 1; ++i) {
      for (int j = 1; j < g.zSectors - 1; ++j) {
        FloorCellDesc& cell = g.cells[size_t(i) * zSectors + j];
        cell.floor = int8_t(r.Between(-4, 4));
        cell.ceiling = int8_t(cell.floor - r.Between(4, 10));
      }
    }
    for (int j = 1; j < zSectors - 1; ++j) {
      if (c + 1 < groundCount && r.Chance(70)) g.cells[size_t(g.xSectors - 1) * zSectors + j].floorIndex = 1;
      if (c > 0 && r.Chance(70)) g.cells[size_t(j)].floorIndex = 1;  // column 0
    }
  }
  // Stacked rooms share their ground room's footprint.
  for (int c = 0; c < groundCount; ++c) {
    if (!r.Chance(50)) continue;
    const RoomDesc g = level.rooms[size_t(c)];
    int upper = int(level.rooms.size());
    level.rooms.push_back(MakeRoom(g.x, g.z, g.xSectors, g.zSectors, -20, -30));
    if (r.Chance(30)) level.rooms.back().flags = kRoomWater;
    for (int i = 1; i < g.xSectors - 1; ++i) {
      for (int j = 1; j < g.zSectors - 1; ++j) {
        if (!r.Chance(40)) continue;
        FloorCellDesc& below = CellOf(level, c, i, j);
        FloorCellDesc& above = CellOf(level, upper, i, j);
        below.roomAbove = uint8_t(upper);
        above.roomBelow = uint8_t(c);
        above.floor = below.ceiling;
        above.ceiling = int8_t(below.ceiling - r.Between(2, 8));
      }
    }
  }
  // Floor data for every sector; the portal marks set above become lists.
  for (int room = 0; room < int(level.rooms.size()); ++room) {
    RoomDesc& desc = level.rooms[size_t(room)];
    for (int i = 0; i < desc.xSectors; ++i) {
      for (int j = 0; j < desc.zSectors; ++j) {
        FloorCellDesc& cell = desc.cells[size_t(i) * desc.zSectors + j];
        int portalTo = -1;
        if (cell.floorIndex == 1) portalTo = i == 0 ? room - 1 : room + 1;
        bool border = i == 0 || j == 0 || i == desc.xSectors - 1 || j == desc.zSectors - 1;
        if (portalTo < 0 && border) {
          cell.floorIndex = 0;
          continue;
        }
        cell.floorIndex = Append(level, RandomList(r, portalTo));
      }
    }
  }
  // A last list cut short by the end of the array, on some interior sector.
  std::vector<uint16_t> cut = {uint16_t(kFloorSlope), SlopeWord(r), uint16_t(kFloorTrigger), 0x0000, 0x0400};
  cut.resize(size_t(r.Between(1, int(cut.size()))));
  CellOf(level, 0, 1, 1).floorIndex = Append(level, cut);
  return level;
}

// Copies the floor data to the end of a readable page that is followed by
// one that is not.
class GuardedFloorData {
 public:
  explicit GuardedFloorData(const std::vector<uint16_t>& words) {
    page_ = size_t(sysconf(_SC_PAGESIZE));
    size_t bytes = words.size() * sizeof(uint16_t);
    size_t readable = (bytes + page_ - 1) / page_ * page_;
    size_ = readable + page_;
    base_ = static_cast<uint8_t*>(mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    mprotect(base_ + readable, page_, PROT_NONE);
    auto* at = reinterpret_cast<uint16_t*>(base_ + readable - bytes);
    std::memcpy(at, words.data(), bytes);
    floorData = at;
  }
  ~GuardedFloorData() { munmap(base_, size_); }
  GuardedFloorData(const GuardedFloorData&) = delete;
  GuardedFloorData& operator=(const GuardedFloorData&) = delete;

 private:
  size_t page_ = 0;
  size_t size_ = 0;
  uint8_t* base_ = nullptr;
};

int heightCalls = 0;
void NudgeHeight(GameItem*, int32_t, int32_t, int32_t, int16_t* height) {
  ++heightCalls;
  *height = static_cast<int16_t>(*height - 64);
}

bool Holds(const RoomData& room, int32_t x, int32_t z) {
  return x >= room.x && x < room.x + room.xSectors * kSectorSize && z >= room.z &&
         z < room.z + room.zSectors * kSectorSize;
}

struct WalkCounts {
  int points = 0;
  int crossedRooms = 0;
};

// Random points of random rooms of the installed level.
void WalkRandomPoints(Random& r, int points, WalkCounts& counts) {
  for (int p = 0; p < points; ++p) {
    const int16_t start = int16_t(r.Between(0, roomCount - 1));
    const RoomData& s = rooms[start];
    const int32_t x = s.x + r.Between(0, s.xSectors * kSectorSize - 1);
    const int32_t z = s.z + r.Between(0, s.zSectors * kSectorSize - 1);
    const int32_t y = r.Between(-9000, 3000);
    int16_t room = start;
    const FloorCell* cell = FindFloorCell(x, y, z, &room);
    ASSERT_GE(room, 0);
    ASSERT_LT(room, roomCount);
    const RoomData& found = rooms[room];
    ASSERT_TRUE(Holds(found, x, z)) << "point " << x << "," << z << " from room " << start << " found in " << room;
    ASSERT_GE(cell, found.cells);
    ASSERT_LT(cell, found.cells + found.xSectors * found.zSectors);
    ++counts.points;
    counts.crossedRooms += room != start;
    // Not left in a portal sector, and not left where the room above or
    // below holds the point's height.
    EXPECT_EQ(PortalRoom(cell), kNoRoom);
    EXPECT_TRUE(cell->roomBelow == kNoRoom || y < cell->floor * kClickSize);
    EXPECT_TRUE(cell->roomAbove == kNoRoom || cell->ceiling * kClickSize <= y);

    GetHeight(cell, x, y, z);
    if (lastTriggerData != nullptr) {
      EXPECT_GE(lastTriggerData, floorData);
      EXPECT_LT(lastTriggerData, floorData + floorDataCount);
    }
    GetCeiling(cell, x, y, z);
    WaterSurfaceHeight(x, y, z, room);
  }
}

TEST(RandomWorld, FoundRoomHoldsThePointAndQueriesStayInTheFloorData) {
  ThrowOnFatal fatal;
  ClearObjectTable();
  for (int type = 0; type < kObjectTypeCount; type += 3) {
    objects[type].floorHeight = NudgeHeight;
    objects[type].ceilingHeight = NudgeHeight;
  }
  heightCalls = 0;
  WalkCounts counts;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Random r(seed);
    LevelDesc desc = RandomLevel(r);
    InstalledLevel level(desc);
    GuardedFloorData guarded(desc.floorData);
    for (int n = 0; n < kMaxItems; ++n) items[n].objectType = int16_t(r.Between(0, kObjectTypeCount - 1));
    WalkRandomPoints(r, 500, counts);
  }
  EXPECT_EQ(counts.points, 40 * 500);
  EXPECT_GT(counts.crossedRooms, 1000) << "the points crossed portals and rooms above and below";
  EXPECT_GT(heightCalls, 100) << "triggers asked items for heights";
  ClearObjectTable();
}

// The same walk over the rooms of the sample game's levels.
TEST(RandomWorld, SampleGameRooms) {
  ThrowOnFatal fatal;
  ClearObjectTable();
  for (int number : {content::kTrainingLevel, content::kPlayableLevel, content::kTitleLevel}) {
    SCOPED_TRACE(number);
    LevelDesc desc;
    std::string error;
    ASSERT_TRUE(content::BuildLevel(test::kLevelSources, number, desc, error)) << error;
    InstalledLevel level(desc);
    GuardedFloorData guarded(desc.floorData.empty() ? std::vector<uint16_t>{0} : desc.floorData);
    Random r(uint32_t(number) + 100);
    WalkCounts counts;
    WalkRandomPoints(r, 3000, counts);
    EXPECT_EQ(counts.points, 3000);
  }
}

}  // namespace
}  // namespace skel::test
