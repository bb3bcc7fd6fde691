// Models and animations of the doors, switches, holes, blocks, bridges and
// traps, the ring models of the keys and puzzle pieces, and the static
// decoration: every object model the sample game has, added to a level at once.
#pragma once

#include <string>

#include "levelkit/level_desc.h"

namespace skel::content {

// Static types of the decoration, numbered after the level's own scenery.
enum DecorStatic : int {
  kStaticWallTorch = 10, kStaticColumn, kStaticStatue, kStaticPlant, kStaticRubble, kStaticPedestal, kStaticDecorEnd
};

// Adds the object page, every object model, the decoration's static types
// and the torch flame's animated texture ranges; false with a reason if a
// model's animation table is refused.
bool AddObjectModels(levelkit::LevelDesc& level, std::string& error);

}  // namespace skel::content
