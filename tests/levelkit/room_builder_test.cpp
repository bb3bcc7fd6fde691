// The room builder where rooms meet: portals on both sides of a door and of
// an opening, walls that leave no gap on any sector edge, no face drawn
// twice, floor data for slopes and doors, and refused plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "levelkit/levelkit_fixture.h"
#include "levelkit/room_builder.h"
#include "levelkit/texture_pages.h"
#include "levelsrc/level_source.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

using namespace levelkit;

std::set<std::array<int32_t, 3>> PortalCorners(const LevelDesc& level, int room, const PortalDesc& p) {
  std::set<std::array<int32_t, 3>> s;
  for (const auto& c : p.corners) s.insert({level.rooms[room].x + c[0], c[1], level.rooms[room].z + c[2]});
  return s;
}

const PortalDesc* PortalTo(const LevelDesc& level, int room, int to) {
  for (const PortalDesc& p : level.rooms[room].portals) {
    if (p.room == to) return &p;
  }
  return nullptr;
}

TEST(RoomBuilderTest, DoorHasMatchingPortalsOnBothSides) {
  const LevelDesc level = BuildPlans(TwoRoomsOneDoorAndARoomAbove());
  const PortalDesc* ab = PortalTo(level, 0, 1);
  const PortalDesc* ba = PortalTo(level, 1, 0);
  ASSERT_NE(ab, nullptr);
  ASSERT_NE(ba, nullptr);
  EXPECT_EQ(PortalCorners(level, 0, *ab), PortalCorners(level, 1, *ba));
  // Normals point into their own rooms: A lies west of the door, B east.
  EXPECT_EQ(ab->normal[0], -1);
  EXPECT_EQ(ba->normal[0], 1);
  // The door is the shared part: B's floor (-256) up to B's ceiling (-1536)
  // at world x 4096, z 2048..3072.
  for (const auto& c : PortalCorners(level, 0, *ab)) {
    EXPECT_EQ(c[0], 4096);
    EXPECT_TRUE(c[1] == -256 || c[1] == -1536) << c[1];
    EXPECT_TRUE(c[2] == 2048 || c[2] == 3072) << c[2];
  }
}

TEST(RoomBuilderTest, OpeningHasMatchingPortalsAboveAndBelow) {
  const LevelDesc level = BuildPlans(TwoRoomsOneDoorAndARoomAbove());
  const PortalDesc* up = PortalTo(level, 0, 2);
  const PortalDesc* down = PortalTo(level, 2, 0);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(PortalCorners(level, 0, *up), PortalCorners(level, 2, *down));
  EXPECT_EQ(up->normal[1], 1);
  EXPECT_EQ(down->normal[1], -1);
  const FloorCellDesc& below = level.rooms[0].cells[2 * 5 + 2];
  const FloorCellDesc& above = level.rooms[2].cells[2 * 5 + 2];
  EXPECT_EQ(below.roomAbove, 2);
  EXPECT_EQ(above.roomBelow, 0);
  EXPECT_EQ(below.ceiling, above.floor);
}

// The y range a vertical face covers on the vertical line at horizontal
// coordinate t of its plane (h picks x or z); empty when it misses the line.
bool RangeAt(const WorldFace& f, int h, double t, double& lo, double& hi) {
  lo = 1e9;
  hi = -1e9;
  for (size_t k = 0; k < f.points.size(); ++k) {
    const auto& p = f.points[k];
    const auto& q = f.points[(k + 1) % f.points.size()];
    const double hp = p[h], hq = q[h];
    if ((hp - t) * (hq - t) > 0 || hp == hq) continue;
    const double y = p[1] + (q[1] - p[1]) * (t - hp) / (hq - hp);
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  return lo <= hi;
}

// Every edge of every open sector is closed from ceiling to floor by wall
// faces, portals and the opening into the same room's neighbour.
void ExpectNoGaps(const std::vector<RoomPlan>& plans, const LevelDesc& level) {
  constexpr int kEdges[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int r = 0; r < static_cast<int>(plans.size()); ++r) {
    const RoomPlan& plan = plans[r];
    const auto faces = RoomFaces(level, r);
    for (int i = 1; i < plan.xSize - 1; ++i) {
      for (int j = 1; j < plan.zSize - 1; ++j) {
        const SectorPlan& s = plan.At(i, j);
        if (s.wall) continue;
        for (const auto& e : kEdges) {
          // Edge plane: x = const (h = z) or z = const (h = x).
          const int plane = e[0] ? 0 : 2, h = e[0] ? 2 : 0;
          const int32_t at = (e[0] ? plan.x + i + (e[0] > 0) : plan.z + j + (e[1] > 0)) * 1024;
          const double t = (e[0] ? plan.z + j : plan.x + i) * 1024 + 512;
          auto midY = [&](const SectorPlan& p, bool ceiling, int side) {
            // Mid-edge height: the mean of the edge's two corners.
            int total = 0;
            for (int k = 0; k < 2; ++k) {
              const int cx = e[0] ? side : k, cz = e[0] ? k : side;
              total += ceiling ? CeilingCornerY(p, cx, cz) : FloorCornerY(p, cx, cz);
            }
            return total / 2.0;
          };
          const int mySide = e[0] ? (e[0] > 0) : (e[1] > 0);
          const double top = midY(s, true, mySide), bottom = midY(s, false, mySide);
          std::vector<std::pair<double, double>> covered;
          for (const WorldFace& f : faces) {
            if (!std::all_of(f.points.begin(), f.points.end(), [&](const auto& p) { return p[plane] == at; })) continue;
            double lo, hi;
            if (RangeAt(f, h, t, lo, hi)) covered.push_back({lo, hi});
          }
          for (const PortalDesc& p : level.rooms[r].portals) {
            if (p.normal[1] != 0) continue;
            const int32_t origin[3] = {level.rooms[r].x, 0, level.rooms[r].z};
            if (p.corners[0][plane] + origin[plane] != at) continue;
            int32_t hlo = 1 << 30, hhi = -(1 << 30), ylo = 1 << 30, yhi = -(1 << 30);
            for (const auto& c : p.corners) {
              hlo = std::min(hlo, c[h] + origin[h]);
              hhi = std::max(hhi, c[h] + origin[h]);
              ylo = std::min<int32_t>(ylo, c[1]);
              yhi = std::max<int32_t>(yhi, c[1]);
            }
            if (hlo <= t && t <= hhi) covered.push_back({ylo, yhi});
          }
          const SectorPlan& n = plan.At(i + e[0], j + e[1]);
          if (!n.wall) {
            const double nTop = midY(n, true, 1 - mySide), nBottom = midY(n, false, 1 - mySide);
            covered.push_back({std::max(top, nTop), std::min(bottom, nBottom)});
          }
          std::sort(covered.begin(), covered.end());
          double reach = top;
          for (const auto& [lo, hi] : covered) {
            if (lo > reach + 1) break;
            reach = std::max(reach, hi);
          }
          EXPECT_GE(reach + 1, bottom) << "gap in room " << r << " sector (" << i << ", " << j << ") edge ("
                                       << e[0] << ", " << e[1] << ") below y " << reach;
        }
      }
    }
  }
}

// Two faces are the same when they cover the same points and face the same
// way; a ceiling and the floor of the room above may share their corners. A
// flipped room stands where its room stands and is drawn instead of it, so
// its faces are compared only among themselves.
void ExpectNoDuplicateFaces(const LevelDesc& level) {
  std::vector<bool> alternate(level.rooms.size(), false);
  for (const RoomDesc& room : level.rooms) {
    if (room.flipRoom >= 0) alternate[static_cast<size_t>(room.flipRoom)] = true;
  }
  std::set<std::pair<std::vector<std::array<int32_t, 3>>, std::array<int, 3>>> seen;
  for (int r = 0; r < static_cast<int>(level.rooms.size()); ++r) {
    std::set<std::pair<std::vector<std::array<int32_t, 3>>, std::array<int, 3>>> own;
    auto& faces = alternate[static_cast<size_t>(r)] ? own : seen;
    for (WorldFace f : RoomFaces(level, r)) {
      std::array<int64_t, 3> n{0, 0, 0};
      for (size_t k = 0; k < f.points.size(); ++k) {
        const auto& a = f.points[k];
        const auto& b = f.points[(k + 1) % f.points.size()];
        n[0] += int64_t(a[1] - b[1]) * (a[2] + b[2]);
        n[1] += int64_t(a[2] - b[2]) * (a[0] + b[0]);
        n[2] += int64_t(a[0] - b[0]) * (a[1] + b[1]);
      }
      const std::array<int, 3> facing{(n[0] > 0) - (n[0] < 0), (n[1] > 0) - (n[1] < 0), (n[2] > 0) - (n[2] < 0)};
      std::sort(f.points.begin(), f.points.end());
      EXPECT_TRUE(faces.insert({f.points, facing}).second) << "face drawn twice, room " << r;
    }
  }
}

TEST(RoomBuilderTest, FixtureRoomsHaveNoGapsAndNoDuplicateFaces) {
  const auto plans = TwoRoomsOneDoorAndARoomAbove();
  const LevelDesc level = BuildPlans(plans);
  ExpectNoGaps(plans, level);
  ExpectNoDuplicateFaces(level);
}

TEST(RoomBuilderTest, LevelTwoRoomsHaveNoGapsAndNoDuplicateFaces) {
  std::vector<RoomPlan> plans;
  std::string error;
  ASSERT_TRUE(levelsrc::ReadSourceRooms(std::string(kLevelSources) + "/level2.toml", plans, error)) << error;
  ExpectNoGaps(plans, BuildPlans(plans));
  // Built whole, so the flipped rooms are known.
  LevelDesc level;
  ASSERT_TRUE(levelsrc::BuildLevelSource(std::string(kLevelSources) + "/level2.toml", level, error)) << error;
  ExpectNoDuplicateFaces(level);
}

TEST(RoomBuilderTest, FloorDataHoldsSlopesAndDoors) {
  const LevelDesc level = BuildPlans(TwoRoomsOneDoorAndARoomAbove());
  const FloorCellDesc& sloped = level.rooms[0].cells[1 * 5 + 3];
  ASSERT_NE(sloped.floorIndex, 0);
  // The slope first, then the pad trigger with its end bits.
  EXPECT_EQ(level.floorData[sloped.floorIndex], 0x0002);
  EXPECT_EQ(level.floorData[sloped.floorIndex + 1], 0x0100);  // z slope 1, x slope 0
  EXPECT_EQ(level.floorData[sloped.floorIndex + 2], 0x8104);
  EXPECT_EQ(level.floorData[sloped.floorIndex + 3], 0x3e00);
  EXPECT_EQ(level.floorData[sloped.floorIndex + 4], 0x8000 | 7 << 10);
  const FloorCellDesc& door = level.rooms[0].cells[4 * 5 + 2];
  ASSERT_NE(door.floorIndex, 0);
  EXPECT_EQ(level.floorData[door.floorIndex], 0x8001);
  EXPECT_EQ(level.floorData[door.floorIndex + 1], 1);
  EXPECT_EQ(door.floor, kWallClicks);
  // B's wall facing the door leads back into A.
  const FloorCellDesc& back = level.rooms[1].cells[0 * 5 + 2];
  ASSERT_NE(back.floorIndex, 0);
  EXPECT_EQ(level.floorData[back.floorIndex + 1], 0);
}

TEST(RoomBuilderTest, CornerHeightsFollowTheFloorQueries) {
  // The floor query's slope rule at the sector's near (0) and far (1023)
  // offsets; the mesh corners sit at 0 and 1024.
  auto query = [](int8_t slope, int f) {
    return slope < 0 ? -((slope * f) >> 2) : (slope * (1023 - f)) >> 2;
  };
  for (int8_t zs : {-3, -1, 0, 1, 2}) {
    SectorPlan s;
    s.floor = 2;
    s.floorSlopeZ = zs;
    SCOPED_TRACE(int(zs));
    EXPECT_NEAR(FloorCornerY(s, 0, 0), 512 + query(zs, 0), 3);
    EXPECT_NEAR(FloorCornerY(s, 0, 1), 512 + query(zs, 1023), 3);
  }
}

TEST(RoomBuilderTest, RefusesDoorsAndOpeningsThatLeadNowhere) {
  struct Case {
    const char* name;
    void (*spoil)(std::vector<RoomPlan>&);
    const char* message;
  };
  const Case cases[] = {
      {"door into the void", [](std::vector<RoomPlan>& p) { p[0].At(0, 2).door = true; }, "door leads nowhere"},
      {"opening without a room below", [](std::vector<RoomPlan>& p) { p[2].At(3, 3).openBelow = true; p[0].At(3, 3).ceiling = -7; },
       "opening without a room beneath"},
      {"door in a corner", [](std::vector<RoomPlan>& p) { p[0].At(4, 4).door = true; }, "door not on a border wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto plans = TwoRoomsOneDoorAndARoomAbove();
    c.spoil(plans);
    LevelDesc level;
    const MaterialTiles tiles = AddMaterialPage(level);
    std::string error;
    EXPECT_FALSE(BuildRooms(plans, tiles, level, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// A plate is listed so that it is seen from its facing side, and each of its
// corners keeps the texture corner it was given, whichever way it faces.
TEST(RoomBuilderTest, PlatesFaceTheirSideAndKeepTheirTextureCorners) {
  std::vector<RoomPlan> plans = TwoRoomsOneDoorAndARoomAbove();
  for (int facing : {1, -1}) {
    RoomPlate plate;
    const int32_t corners[4][3] = {{1000, -900, 2048}, {2000, -900, 2048}, {2000, -700, 2048}, {1000, -700, 2048}};
    std::copy(&corners[0][0], &corners[0][0] + 12, &plate.corners[0][0]);
    plate.facing[2] = facing;
    plate.texture.page = facing > 0 ? 70 : 71;  // marks the plate's textures
    for (int k = 0; k < 4; ++k) plate.texture.uv[k][0] = static_cast<uint16_t>(k);
    plans[0].plates.push_back(plate);
  }
  const LevelDesc level = BuildPlans(plans);
  const std::vector<uint16_t>& w = level.rooms[0].meshWords;
  const size_t vertices = w[0], quads = w[1 + vertices * 4];
  int found = 0;
  for (size_t q = 0; q < quads; ++q) {
    const uint16_t* face = &w[2 + vertices * 4 + q * 5];
    const ObjectTextureDesc& t = level.objectTextures[face[4]];
    if (t.page != 70 && t.page != 71) continue;
    ++found;
    const int facing = t.page == 70 ? 1 : -1;
    SCOPED_TRACE(facing);
    int64_t nz = 0;
    for (int k = 0; k < 4; ++k) {
      const uint16_t* a = &w[1 + face[k] * 4];
      const uint16_t* b = &w[1 + face[(k + 1) % 4] * 4];
      nz += int64_t(static_cast<int16_t>(a[0]) - static_cast<int16_t>(b[0])) *
            (static_cast<int16_t>(a[1]) + static_cast<int16_t>(b[1]));
      // Texture corner u = k was given at plate corner k.
      const int corner = t.uv[k][0];
      EXPECT_EQ(static_cast<int16_t>(a[0]), (corner == 0 || corner == 3) ? 1000 : 2000);
      EXPECT_EQ(static_cast<int16_t>(a[1]), corner < 2 ? -900 : -700);
    }
    EXPECT_LE(nz * facing, 0) << "drawn from the wrong side";
  }
  EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace skel::test
