// One builder per generated level, each in its own file.
#pragma once

#include <string>

#include "levelkit/level_desc.h"

namespace skel::content {

bool BuildLevel2(levelkit::LevelDesc& level, std::string& error);
bool BuildTitleLevel(levelkit::LevelDesc& level, std::string& error);
bool BuildTrainingLevel(levelkit::LevelDesc& level, std::string& error);

}  // namespace skel::content
