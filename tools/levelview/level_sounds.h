// The samples of a level as WAV files, for listening to them outside the game.
#pragma once

#include <string>
#include <vector>

namespace skel::levelview {

// Loads the level with its sample sections. False with a message when it does not load.
bool LoadLevelWithSounds(const std::string& path, std::string& error);

// Writes every sample the loaded level's sound effects play into `dir` as
// "effect_NNN.wav" (an effect choosing among several samples gets
// "effect_NNN_K.wav", K from 0), each a canonical PCM WAV of the sample's
// own format. `written` lists the file names. False with a message when a
// file cannot be written.
bool WriteLevelSounds(const std::string& dir, std::vector<std::string>& written, std::string& error);

}  // namespace skel::levelview
