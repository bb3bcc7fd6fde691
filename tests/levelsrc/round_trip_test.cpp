// Sources through skeltool: `skeltool build SOURCE OUT` writes a level that
// `skeltool info` describes as the source says, refuses a faulty source with
// its place and leaves the old level untouched; the modders' worked example
// and the sample game's sources build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/game.h"
#include "levelsrc/level_source.h"
#include "support/level_sources.h"
#include "support/run_command.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

// A water room under a dry room's opening, a camera, a sound source and a
// short demo.
constexpr const char* kSource = R"(models = ["player"]
sounds = "game"

[[room]]
name = "dry"
position = [0, 0]
floor = 0
ceiling = -8
grid = '''
#####
#.o.#
#...#
#####
'''
[room.legend]
o = { open_below = true }

[[room]]
name = "wet"
position = [0, 1]
floor = 8
ceiling = 0
floor_texture = "sand"
water = true
grid = '''
#####
#...#
#####
'''

[[item]]
type = "player"
room = "dry"
sector = [1, 1]
angle = 16384

[[item]]
type = "small_medi_pack_pickup"
position = [2560, 2048, 2560]

[[camera]]
room = "dry"
sector = [3, 2]
y = -1024

[[sound_source]]
effect = 0
room = "dry"
sector = [3, 1]

[demo]
room = "dry"
sector = [1, 1]
steps = [{ ticks = 5, keys = ["forward"] }, { ticks = 3 }]
)";

std::string Tool(const std::string& arguments) {
  return "'" + std::string(SKEL_BIN_DIR) + "/skeltool' " + arguments + " 2>&1";
}

std::string Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
  return path.string();
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LevelSourceRoundTripTest, SkeltoolInfoShowsWhatTheSourceSays) {
  const auto dir = TestScratchDir();
  const std::string source = Write(dir / "small.toml", kSource);
  const std::string level = (dir / "small.qlv").string();
  const CommandRun build = RunCommand(Tool("build '" + source + "' '" + level + "'"));
  ASSERT_EQ(build.status, 0) << build.output;
  const CommandRun info = RunCommand(Tool("info '" + level + "'"));
  ASSERT_EQ(info.status, 0) << info.output;
  for (const char* line : {
           "rooms          2 (1 water, 0 with a flip room)\n",
           "  lights       0\n",
           "cameras        1\n",
           "sound sources  1\n",
           "items          2\n",
           "  item   0     type   0 in room   0 at 1536 0 1536\n",
           // Found by its position: under the dry room's floor, in the water.
           "  item   1     type  93 in room   1 at 2560 2048 2560\n",
           // Seven start values, eight ticks and the end mark, four bytes each.
           "demo           64 bytes\n",
       }) {
    EXPECT_NE(info.output.find(line), std::string::npos) << line << "in\n" << info.output;
  }
  const CommandRun check = RunCommand(Tool("check '" + level + "'"));
  EXPECT_EQ(check.status, 0) << check.output;
}

TEST(LevelSourceRoundTripTest, AFaultySourceWritesNothing) {
  const auto dir = TestScratchDir();
  std::string text = kSource;
  text.replace(text.find("\"sand\""), 6, "\"mud\"");
  const std::string source = Write(dir / "bad.toml", text);
  const std::string level = Write(dir / "old.qlv", "the old level");
  const CommandRun build = RunCommand(Tool("build '" + source + "' '" + level + "'"));
  EXPECT_EQ(build.status, 1);
  EXPECT_NE(build.output.find(source + ":23:17: unknown texture 'mud'"), std::string::npos) << build.output;
  EXPECT_EQ(Read(level), "the old level");
  EXPECT_FALSE(std::filesystem::exists(level + ".tmp"));
}

TEST(LevelSourceRoundTripTest, TheWorkedExampleBuilds) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(levelsrc::BuildLevelSource(SKEL_SOURCE_DIR "/content/examples/two_rooms.toml", level, error)) << error;
  ASSERT_EQ(level.rooms.size(), 2u);
  EXPECT_EQ(level.rooms[0].portals.size(), 1u);
  EXPECT_EQ(level.rooms[1].portals.size(), 1u);
  ASSERT_EQ(level.items.size(), 3u);
  EXPECT_EQ(level.items[1].type, 57);  // the door
  EXPECT_EQ(level.items[2].type, 55);  // the lever
  // The lever's sector (2, 3) of the west room: a switch trigger naming the
  // lever (item 2) whose one action switches the door (item 1).
  const levelkit::RoomDesc& west = level.rooms[0];
  const uint16_t lever = west.cells[2 * west.zSectors + 3].floorIndex;
  ASSERT_NE(lever, 0);
  EXPECT_EQ(level.floorData[lever], 0x8000 | 2 << 8 | 4);
  EXPECT_EQ(level.floorData[lever + 1], 0x3e00);
  EXPECT_EQ(level.floorData[lever + 2], 2);
  EXPECT_EQ(level.floorData[lever + 3], 0x8000 | 1);
  // The door at (4, 2) faces west, so the sector behind it is the doorway:
  // a portal into the east room.
  const uint16_t doorway = west.cells[5 * west.zSectors + 2].floorIndex;
  ASSERT_NE(doorway, 0);
  EXPECT_EQ(level.floorData[doorway], 0x8001);
  EXPECT_EQ(level.floorData[doorway + 1], 1);
}

TEST(LevelSourceRoundTripTest, TheSampleSourcesBuildEveryLevel) {
  for (int number : {content::kTrainingLevel, content::kPlayableLevel, content::kTitleLevel}) {
    SCOPED_TRACE(number);
    levelkit::LevelDesc level;
    std::string error;
    EXPECT_TRUE(content::BuildLevel(kLevelSources, number, level, error)) << error;
  }
  levelkit::LevelDesc level;
  std::string error;
  EXPECT_FALSE(content::BuildLevel(kLevelSources, 7, level, error));
  EXPECT_EQ(error, "the sample game has no level 7");
}

// Every item the playable level places can be seen: its type has a model or
// a sprite sequence (the key and the idols lying on the floor are sprites).
TEST(LevelSourceRoundTripTest, EveryItemOfThePlayableLevelHasAModelOrASprite) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(kLevelSources, content::kPlayableLevel, level, error)) << error;
  for (const levelkit::ItemDesc& item : level.items) {
    SCOPED_TRACE(item.type);
    const bool model = std::any_of(level.models.begin(), level.models.end(),
                                   [&item](const levelkit::ModelDesc& m) { return m.type == item.type; });
    const bool sprite =
        std::any_of(level.spriteSequences.begin(), level.spriteSequences.end(),
                    [&item](const levelkit::SpriteSequenceDesc& q) { return q.type == item.type; });
    EXPECT_TRUE(model || sprite);
  }
}

}  // namespace
}  // namespace skel::test
