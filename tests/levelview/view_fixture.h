// The level the viewer tests look at: two rooms joined by a door, a pad
// trigger in the first room and a plain trigger in the second, the player
// and a wolf, the player's and the wolf's models and a few sounds.
#pragma once

#include <filesystem>
#include <string>

#include "levelkit/level_desc.h"

namespace skel::test {

// Room 0 spans sectors x 0..5, z 0..5 (open 1..4); room 1 lies east of it,
// x 4..9 (open 5..8), their walls over each other's last open column. The
// triggers sit on these sectors of room 0 and room 1.
constexpr int kPadRoom = 0, kPadI = 2, kPadJ = 3;
constexpr int kPlainRoom = 1, kPlainI = 3, kPlainJ = 2;
// Effects with sounds: 0 (footsteps) and 8 (pistols).
constexpr int kFixtureEffects[] = {0, 8};

levelkit::LevelDesc ViewFixture();
// Writes the fixture (or a given level) into the test's scratch folder.
std::filesystem::path WriteFixture(const std::string& name, const levelkit::LevelDesc& level);

}  // namespace skel::test
