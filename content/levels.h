// One builder per generated level, each in its own file.
#pragma once

#include <string>
#include <vector>

#include "levelkit/level_desc.h"
#include "levelkit/room_plan.h"

namespace skel::content {

// Level 2's rooms as planned (tests check the built rooms against them).
std::vector<levelkit::RoomPlan> Level2Rooms();

bool BuildLevel2(levelkit::LevelDesc& level, std::string& error);
bool BuildTitleLevel(levelkit::LevelDesc& level, std::string& error);
bool BuildTrainingLevel(levelkit::LevelDesc& level, std::string& error);

}  // namespace skel::content
