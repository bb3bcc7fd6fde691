// Level sources: a level described in a TOML file (rooms as sector grids,
// items, triggers, cameras, sounds and the demo, everything by name), built
// into a LevelDesc with levelkit and the sample game's generated models and
// sounds. content/README.md documents the format.
#pragma once

#include <string>
#include <vector>

#include "levelkit/level_desc.h"
#include "levelkit/room_plan.h"

namespace skel::levelsrc {

// Reads a level source and builds the level it describes. On failure `error` is "file:line:column: what is wrong"
// and `level` is unspecified.
bool BuildLevelSource(const std::string& path, levelkit::LevelDesc& level, std::string& error);

// Reads only the rooms of a level source, as planned, with their triggers
// (tests check the built rooms against them).
bool ReadSourceRooms(const std::string& path, std::vector<levelkit::RoomPlan>& rooms, std::string& error);

}  // namespace skel::levelsrc
