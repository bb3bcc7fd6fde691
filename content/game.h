// The sample game: the levels and pictures that the build writes into the
// data directory, generated from the descriptions in this folder with
// levelkit. Everything is deterministic: the same sources give the same bytes.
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
  std::string name;  // relative to the data directory, e.g. "level2.qlv"
  std::vector<uint8_t> bytes;
};

// Describes level 0, 2 or 20; false with a reason for any other number or a
// description the builders refuse.
bool BuildLevel(int number, levelkit::LevelDesc& level, std::string& error);

// Every file of the sample game, in a fixed order.
bool GenerateGame(std::vector<GameFile>& files, std::string& error);

// Generates the game and writes it into dir (created if missing).
bool WriteGame(const std::string& dir, std::string& error);

}  // namespace skel::content
