// Models and animations of the doors, switches, holes, blocks, bridges and
// traps: every object model the sample game has, added to a level at once.
#pragma once

#include <string>

#include "levelkit/level_desc.h"

namespace skel::content {

// Adds the object page and every object model; false with a reason if a
// model's animation table is refused.
bool AddObjectModels(levelkit::LevelDesc& level, std::string& error);

}  // namespace skel::content
