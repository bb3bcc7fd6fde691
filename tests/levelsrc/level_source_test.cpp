// What a level source builds: flip rooms, places found from positions and
// heights taken from the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "levelsrc/level_source.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

levelkit::LevelDesc Build(const std::string& text) {
  const std::string path = (TestScratchDir() / "level.toml").string();
  std::ofstream(path) << text;
  levelkit::LevelDesc level;
  std::string error;
  EXPECT_TRUE(levelsrc::BuildLevelSource(path, level, error)) << error;
  return level;
}

// Room a, its flooded version and room b east of them through a doorway.
constexpr const char* kFlipSource = R"(models = ["player"]

[[room]]
name = "a_flooded"
position = [0, 0]
ceiling = -8
water = true
grid = '''
#####
#...+
#...#
#####
'''

[[room]]
name = "a"
position = [0, 0]
ceiling = -8
flip = "a_flooded"
grid = '''
#####
#...+
#...#
#####
'''

[[room]]
name = "b"
position = [3, 0]
ceiling = -8
legend.s = { floor = 2, floor_slope_x = -2 }
grid = '''
#####
#.s.#
#...#
#####
'''

[[item]]
type = "player"
position = [1536, 0, 1536]

[[item]]
type = "small_medi_pack_pickup"
room = "b"
sector = [2, 2]
)";

TEST(LevelSourceTest, AFlipRoomStandsInForItsRoom) {
  const levelkit::LevelDesc level = Build(kFlipSource);
  ASSERT_EQ(level.rooms.size(), 3u);
  EXPECT_EQ(level.rooms[1].flipRoom, 0);
  EXPECT_EQ(level.rooms[0].flipRoom, -1);
  EXPECT_EQ(level.rooms[2].flipRoom, -1);
  ASSERT_EQ(level.items.size(), 2u);
  EXPECT_EQ(level.items[0].room, 1) << "a place belongs to the room, not to its flipped version";
}

TEST(LevelSourceTest, AnItemStandsOnTheFloorAtItsSectorsCentre) {
  const levelkit::LevelDesc level = Build(kFlipSource);
  ASSERT_EQ(level.items.size(), 2u);
  // The floor falls two clicks eastwards from 2 clicks: 3 clicks at the centre.
  EXPECT_EQ(level.items[1].y, 3 * 256);
  EXPECT_EQ(level.items[1].x, 5 * 1024 + 512);
  EXPECT_EQ(level.items[1].z, 2 * 1024 + 512);
}

// A plaque: its own static type after the level's statics, a page for its
// plate, and a static mesh of that type where the source hangs it.
TEST(LevelSourceTest, APlaqueIsAStaticTypeOfItsOwnAfterTheStatics) {
  std::string source = kFlipSource;
  const std::string models = "models = [\"player\"]";
  source.replace(source.find(models), models.size(), models + "\nstatics = [\"pillar\", \"torch\"]");
  const levelkit::LevelDesc plain = Build(source);
  const size_t at = source.find("legend.s");
  source.insert(at, "plaque = [{ text = \"THIS WAY\", position = [5000, -700, 2000], angle = 16384 }]\n");
  const levelkit::LevelDesc level = Build(source);
  EXPECT_EQ(level.texturePages.size(), plain.texturePages.size() + 1) << "the plates' page";
  ASSERT_EQ(level.staticTypes.size(), plain.staticTypes.size() + 1);
  EXPECT_EQ(level.staticTypes.back().number, 2) << "after the pillar (0) and the torch (1)";
  ASSERT_EQ(level.rooms[2].statics.size(), 1u);
  const levelkit::RoomStaticDesc& plate = level.rooms[2].statics[0];
  EXPECT_EQ(plate.type, 2);
  EXPECT_EQ(plate.x, 5000);
  EXPECT_EQ(plate.y, -700);
  EXPECT_EQ(plate.z, 2000);
  EXPECT_EQ(plate.yRot, 16384);
}

// A long water room, its floor a click higher in the east half: a camera
// spot, and a current's point further on.
constexpr const char* kCurrentSource = R"(models = ["player", "objects"]
statics = ["pillar", "statue"]

[[room]]
name = "channel"
position = [2, 1]
floor = 8
ceiling = -4
water = true
grid = '''
########
#...hhh#
#...hhh#
########
'''
legend.h = { floor = 7 }
[[room.static]]
mesh = "statue"
sector = [1, 1]
angle = 16384

[[item]]
type = "player"
room = "channel"
sector = [1, 2]
y = 1024

[[camera]]
name = "over"
room = "channel"
sector = [2, 1]
y = 0

[[camera]]
name = "flow"
room = "channel"
sector = [5, 2]
y = 1024
strength = 5
)";

TEST(LevelSourceTest, ACurrentsPointKeepsItsStrengthAndItsBox) {
  const levelkit::LevelDesc level = Build(kCurrentSource);
  ASSERT_EQ(level.cameras.size(), 2u);
  const levelkit::RoomDesc& room = level.rooms[0];
  EXPECT_EQ(level.cameras[0].room, 0) << "a camera keeps its room";
  EXPECT_EQ(level.cameras[0].flags, 0);
  EXPECT_EQ(level.cameras[1].room, 5) << "a current keeps its strength there";
  EXPECT_EQ(level.cameras[1].flags, room.cells[5u * room.zSectors + 2].box) << "and the box of its point";
  EXPECT_NE(room.cells[5u * room.zSectors + 2].box, room.cells[1u * room.zSectors + 1].box)
      << "the two points lie in different boxes, so the box is the point's own";
}

TEST(LevelSourceTest, TheDecorationStaticsComeWithTheObjects) {
  const levelkit::LevelDesc level = Build(kCurrentSource);
  ASSERT_EQ(level.rooms[0].statics.size(), 1u);
  EXPECT_EQ(level.rooms[0].statics[0].type, 12);
  EXPECT_EQ(level.rooms[0].statics[0].yRot, 16384);
}

// A solid sector given a wall texture wears it on the walls round it (a
// pillar of its own); without one it wears the room's, like any wall.
TEST(LevelSourceTest, APillarWithAWallTextureWearsItOnEverySide) {
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own);
    const levelkit::LevelDesc level = Build(std::string(R"(models = ["player"]
[[room]]
name = "a"
position = [0, 0]
ceiling = -8
wall_texture = "brick"
grid = '''
#####
#...#
#.P.#
#...#
#####
'''
)") + (own ? "legend.P = { wall = true, wall_texture = \"wood\" }\n" : "legend.P = { wall = true }\n"));
    // The tiles the room's quads are cut from (page, then the tile's column
    // and row of 64 texels), on the pillar's square (x, z 2048..3072) or elsewhere.
    const std::vector<uint16_t>& w = level.rooms[0].meshWords;
    const size_t vertices = w[0], quads = w[1 + vertices * 4];
    std::set<int> pillar, others;
    for (size_t q = 0; q < quads; ++q) {
      const uint16_t* face = &w[2 + vertices * 4 + q * 5];
      bool onPillar = true;
      for (int k = 0; k < 4; ++k) {
        const int16_t x = static_cast<int16_t>(w[1 + face[k] * 4]), z = static_cast<int16_t>(w[1 + face[k] * 4 + 2]);
        onPillar &= x >= 2048 && x <= 3072 && z >= 2048 && z <= 3072;
      }
      const levelkit::ObjectTextureDesc& t = level.objectTextures[face[4]];
      (onPillar ? pillar : others).insert(t.page * 16 + (t.uv[0][0] >> 14) * 4 + (t.uv[0][1] >> 14));
    }
    ASSERT_FALSE(pillar.empty()) << "no walls round the pillar";
    std::vector<int> shared;
    std::set_intersection(pillar.begin(), pillar.end(), others.begin(), others.end(), std::back_inserter(shared));
    if (own) {
      EXPECT_TRUE(shared.empty()) << "the pillar wears the room's walls";
    } else {
      EXPECT_EQ(shared.size(), pillar.size()) << "the pillar wears a texture of its own";
    }
  }
}

}  // namespace
}  // namespace skel::test
