// What the readers of a level source gather before the level is built: the
// room plans with their names, and the names of items and cameras that
// triggers refer to. Each reader fills its part and reports the first
// mistake through the SourceReader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "levelkit/level_desc.h"
#include "levelkit/room_plan.h"
#include "levelsrc/source_reader.h"

namespace skel::levelsrc {

constexpr int kSector = 1024;  // units per sector
constexpr int kClick = 256;    // units per click
constexpr int kPlaqueWidth = 2048;  // a plaque spans two sectors, so a line reads from across a room

// A sector of a room that carries a trigger, named in the room's legend.
struct TriggerCell {
  int sector = 0;  // i * zSize + j
  std::string trigger;
  toml::source_region where;
};

struct SourceRoom {
  std::string name;
  toml::source_region where;
  levelkit::RoomPlan plan;
  std::vector<TriggerCell> triggerCells;
  std::string flip;  // the room that replaces this one when the map is flipped
  toml::source_region flipWhere;
  std::vector<toml::source_position> rowStarts;  // where each grid line starts, first line first
};

// A camera record that is a water current's point: its flags become the
// navigation box of the point once the rooms are built.
struct CurrentRecord {
  size_t record = 0;
  int room = 0;
};

struct SourceLevel {
  std::vector<int> statics;  // static type numbers the level carries
  std::vector<std::string> plaques;  // the lines lettered on plaques, each its own static type
  std::vector<SourceRoom> rooms;
  std::vector<std::string> itemNames;    // per item, "" when unnamed
  std::vector<std::string> cameraNames;  // per camera record
  std::vector<CurrentRecord> currents;
};

// The room called `name`, or -1.
int FindRoom(const SourceLevel& source, std::string_view name);

// A point of the level and its room.
struct Place {
  int room = -1;
  int32_t x = 0, y = 0, z = 0;
};

// Reads a place from a table: `sector = [i, j]` (counted from the room's
// corner, the sector's centre; y defaults to the floor there) or
// `position = [x, y, z]` in units, and `room` unless the table lies inside a
// room (impliedRoom >= 0). Unless `inside` is null (it names the thing
// placed, for the message) the point must be in an open
// sector: of the named room, or of any room when none is named.
bool ReadPlace(SourceReader& reader, const toml::table& table, const SourceLevel& source, int impliedRoom,
               const char* inside, Place& place);

bool ReadRooms(SourceReader& reader, const toml::table& document, SourceLevel& source);
bool ReadItems(SourceReader& reader, const toml::table& document, SourceLevel& source, levelkit::LevelDesc& level);
bool ReadCameras(SourceReader& reader, const toml::table& document, SourceLevel& source,
                 levelkit::LevelDesc& level);
bool ReadSoundSources(SourceReader& reader, const toml::table& document, const SourceLevel& source,
                      levelkit::LevelDesc& level);
// The level's sound set and the extra effects of `[[sound]]`.
bool ReadSounds(SourceReader& reader, const toml::table& document, levelkit::LevelDesc& level);
bool ReadDemo(SourceReader& reader, const toml::table& document, const SourceLevel& source,
              levelkit::LevelDesc& level);
// Encodes the triggers and puts them on the sectors whose legend names them.
bool ReadTriggers(SourceReader& reader, const toml::table& document, SourceLevel& source);

}  // namespace skel::levelsrc
