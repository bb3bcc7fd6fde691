// The sample game: the levels and pictures that the build writes into the
// data directory. The levels are built from their sources (level2.toml,
// title.toml, training.toml in a source directory, normally content/levels),
// the pictures by code. Everything is deterministic: the same sources give
// the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelkit/level_desc.h"

namespace skel::content {

constexpr int kTrainingLevel = 0;
constexpr int kPlayableLevel = 2;
constexpr int kTitleLevel = 20;

struct GameFile {
  std::string name;  // relative to the data directory, e.g. "level2.qlv" or "music/track02.ogg"
  std::vector<uint8_t> bytes;
};

// Builds level 0, 2 or 20 from its source in sourceDir; false with a reason
// ("file:line:column: ...") for any other number or a source with a mistake.
bool BuildLevel(const std::string& sourceDir, int number, levelkit::LevelDesc& level, std::string& error);

// Every file of the sample game, in a fixed order.
bool GenerateGame(const std::string& sourceDir, std::vector<GameFile>& files, std::string& error);

// Writes beside the target and renames, so a reader never sees half a file
// and a failed write leaves the old file as it was.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

// Generates the game and writes it into dir (created if missing).
bool WriteGame(const std::string& sourceDir, const std::string& dir, std::string& error);

}  // namespace skel::content
