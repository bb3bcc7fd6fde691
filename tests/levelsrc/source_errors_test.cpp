// A small two-room source with one mistake at a time: each mistake is reported
// as "file:line:column: what is wrong" at the place that is wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "levelsrc/level_source.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

// Two rooms joined by a door in room a's east wall; a trigger under the
// legend's 's' switches the player's item on. Line numbers matter below.
constexpr const char* kGoodSource = R"(models = ["player"]

[[room]]
name = "a"
position = [0, 0]
floor = 0
ceiling = -8
floor_texture = "stone"
grid = '''
#####
#.s.+
#...#
#####
'''
[room.legend]
s = { trigger = "t" }

[[room]]
name = "b"
position = [3, 0]
floor = 0
ceiling = -8
grid = '''
#####
#...#
#...#
#####
'''

[[item]]
name = "her"
type = "player"
room = "a"
sector = [1, 1]

[trigger.t]
actions = [{ action = "activate", item = "her" }]
)";

// Each call overwrites the same level.toml in the scratch directory, so every case reports errors
// under one path, and that path is the prefix the expected messages are compared against. The
// unnamed stream is flushed and closed at the end of its statement, before the path is returned
// and read.
std::string WriteSource(const std::string& text) {
  const std::string path = (TestScratchDir() / "level.toml").string();
  std::ofstream(path) << text;
  return path;
}

// Only the first occurrence of `from` is replaced. If `from` is not in the text, a failure naming
// it is recorded and the text comes back unchanged, so a mistyped case shows up as a failure
// instead of quietly building the good source.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Room b's end, where the plaque cases hang a plaque (lines 29 to 31).
constexpr const char* kRoomBEnd = "#...#\n#####\n'''\n\n[[item]]";
std::string PlaqueInB(const std::string& text, const std::string& sector) {
  return "#...#\n#####\n'''\n[[room.plaque]]\ntext = \"" + text + "\"\nsector = " + sector + "\n\n[[item]]";
}

// Sets the baseline that every case below differs from by one edit. The player's sector [1, 1] in
// room a, placed at [0, 0], becomes the sector's centre, 1024 + 512 on both x and z.
TEST(LevelSourceErrorsTest, TheGoodSourceBuilds) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(levelsrc::BuildLevelSource(WriteSource(kGoodSource), level, error)) << error;
  EXPECT_EQ(level.rooms.size(), 2u);
  ASSERT_EQ(level.items.size(), 1u);
  EXPECT_EQ(level.items[0].room, 0);
  EXPECT_EQ(level.items[0].x, 1024 + 512);
  EXPECT_EQ(level.items[0].z, 1024 + 512);
}

// Each case replaces the first occurrence of `from` in the good source with `to`, and expects the
// error to point at the first character of the offending value. For example, in `floor_texture =
// "gras"` the value starts after 16 characters, so the message reads 8:17.
TEST(LevelSourceErrorsTest, EachMistakeNamesItsPlace) {
  struct Case {
    const char* name;
    const char* from;
    std::string to;
    // Only as many characters as this holds are compared, so a message that goes on needs to match
    // just its start. Examples are the full list of model sets, the plaque text the font cannot
    // letter, and the TOML parser's own wording after 36:11.
    const char* message;  // after "path:"
  };
  const Case cases[] = {
      {"unknown texture", R"(floor_texture = "stone")", R"(floor_texture = "gras")",
       "8:17: unknown texture 'gras' (textures: stone, brick, wood, metal, sand, grass, water, grate, warm_stone, "
       "floor_tiles, rock, lava)"},
      {"unknown item type", R"(type = "player")", R"(type = "wolfe")", "32:8: unknown item type 'wolfe'"},
      {"item outside every room", "room = \"a\"\nsector = [1, 1]", "position = [90000, 0, 512]",
       "33:12: the item is outside every room"},
      {"item in a wall of its room", "sector = [1, 1]", "sector = [0, 1]",
       "34:10: the item is outside room 'a' (in a wall or beyond its edge)"},
      {"trigger naming an item that does not exist", R"(item = "her" })", R"(item = "ghost" })",
       "37:42: no item named 'ghost'"},
      {"ragged grid row", "#...#\n#####\n'''\n[room.legend]", "#...\n#####\n'''\n[room.legend]",
       "12:1: grid row 3 is 4 sectors wide, the first row 5"},
      {"unknown legend character", "#.s.+", "#.x.+", "11:3: unknown legend character 'x'"},
      {"open sector on the edge", "#.s.+", "..s.+", "11:1: the room's edge must be wall or door, not an open sector"},
      {"door inside the room", "#.s.+", "#.+.+", "11:3: a door must be in the room's edge"},
      {"wrong value type", "floor = 0\nceiling = -8\nfloor_texture", "floor = \"low\"\nceiling = -8\nfloor_texture",
       "6:9: 'floor' must be an integer"},
      {"value out of range", "ceiling = -8\nfloor_texture", "ceiling = -300\nfloor_texture",
       "7:11: 'ceiling' must be between -126 and 127, not -300"},
      {"misspelt key", "grid = '''\n#####\n#...#", "grod = '''\n#####\n#...#",
       "23:1: unknown key 'grod'"},
      {"missing required key", "ceiling = -8\ngrid = '''\n#####\n#...#\n#...#\n#####\n'''\n", "ceiling = -8\n",
       "18:1: missing key 'grid'"},
      {"unknown action", R"(action = "activate")", R"(action = "explode")",
       "37:23: unknown action 'explode' (actions: activate, camera, current, flip_map, flip_on, flip_off, "
       "look_at, end_level, music, flip_effect, secret)"},
      {"secret number too large", R"({ action = "activate", item = "her" })", R"({ action = "secret", number = 16 })",
       "37:42: 'number' must be between 0 and 15, not 16"},
      {"legend naming no trigger", R"(s = { trigger = "t" })", R"(s = { trigger = "u" })",
       "16:17: no trigger named 'u'"},
      {"switch trigger without its item", "[trigger.t]\n", "[trigger.t]\ntype = \"switch\"\n",
       "36:1: missing key 'item'"},
      {"unknown trigger type", "[trigger.t]\n", "[trigger.t]\ntype = \"lever\"\n",
       "37:8: unknown trigger type 'lever' (types: plain, pad, switch, key, pickup, heavy, antipad, combat, dummy)"},
      {"unknown model set", R"(models = ["player"])", R"(models = ["player", "dragon"])",
       "1:21: unknown model set 'dragon' (models: player, weapons, "},  // the list goes on with every set
      {"weapons before the player", R"(models = ["player"])", R"(models = ["weapons", "player"])",
       "1:10: model set 'weapons': the weapons are built on the player's outfit: list \"player\" before \"weapons\""},
      {"room name used twice", R"(name = "b")", R"(name = "a")", "19:8: a room named 'a' exists already"},
      {"doorway into nothing", "'''\n#####\n#.s.+", "'''\n##+##\n#.s.+",
       "10:3: door leads nowhere in room 0 sector (2, 3)"},
      {"opening with no room beneath", R"(s = { trigger = "t" })", R"(s = { trigger = "t", open_below = true })",
       "11:3: opening without a room beneath in room 0 sector (2, 2)"},
      {"ceiling under the floor in one sector", R"(s = { trigger = "t" })", R"(s = { trigger = "t", ceiling = 2 })",
       "11:3: room 0 has a sector with its ceiling below its floor"},
      {"plaque text too long", kRoomBEnd, PlaqueInB("A LINE FAR TOO LONG FOR ONE PLATE", "[1, 1]"),
       "30:8: the plaque text 'A LINE FAR TOO LONG FOR ONE PLATE' does not fit on one plate"},
      {"plaque text the font cannot letter", kRoomBEnd, PlaqueInB("TAB\\tHERE", "[1, 1]"),
       "30:8: the plaque text 'TAB"},
      {"plaque in a wall", kRoomBEnd, PlaqueInB("EXIT", "[0, 1]"),
       "31:10: the plaque is outside room 'b' (in a wall or beyond its edge)"},
      {"decoration without the objects", R"(models = ["player"])", "models = [\"player\"]\nstatics = [\"statue\"]",
       "2:11: the decoration statics come with the \"objects\" model set: add it to 'models'"},
      {"not TOML", "[trigger.t]\n", "[trigger.t\n", "36:11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from the good source, so exactly one mistake is present at a time.
    const std::string path = WriteSource(Replaced(kGoodSource, c.from, c.to));
    levelkit::LevelDesc level;
    std::string error;
    EXPECT_FALSE(levelsrc::BuildLevelSource(path, level, error));
    // If the error is shorter than the expected prefix, substr returns the whole error and the
    // comparison fails.
    EXPECT_EQ(error.substr(0, path.size() + 1 + std::strlen(c.message)), path + ":" + c.message);
  }
}

// With no file to read, there is no line or column, so the whole error is compared: the path
// followed by the message.
TEST(LevelSourceErrorsTest, AMissingFileIsNamed) {
  const std::string path = (TestScratchDir() / "nowhere.toml").string();
  levelkit::LevelDesc level;
  std::string error;
  EXPECT_FALSE(levelsrc::BuildLevelSource(path, level, error));
  EXPECT_EQ(error, path + ": cannot read the file");
}

}  // namespace
}  // namespace skel::test
