// Writes a version-32 level file from a LevelDesc, section by section in file
// order, every field little-endian and packed. Counts come from the sizes of
// the description's vectors, so a description that breaks a limit (too many
// rooms, no boxes...) is written as it stands: tests use that to build bad files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelkit/level_desc.h"

namespace skel::levelkit {

std::vector<uint8_t> WriteLevel(const LevelDesc& level);

// Writes the file; on failure returns false with a readable reason in error.
bool WriteLevelFile(const LevelDesc& level, const std::string& path, std::string& error);

// Byte offset just past the demo data: where a loader with sound disabled stops.
size_t DemoEndOffset(const LevelDesc& level);

}  // namespace skel::levelkit
