// The sample game's music: the disc-audio tracks the programs stream from
// music/trackNN.ogg (the title theme, the level's music, the cut scene's),
// composed here as note lists for the levelkit sequencer and encoded as Ogg
// Vorbis, byte for byte the same on every run.
#pragma once

#include <string>
#include <vector>

#include "content/game.h"

namespace skel::content {

// Disc tracks: the title's (request 2), level 2's (request 57) and cut
// scene 16's (request 23).
constexpr int kTitleDiscTrack = 2;
constexpr int kLevelDiscTrack = 3;
constexpr int kCutsceneDiscTrack = 8;

// "music/track02.ogg" and the others, in track order.
bool GenerateMusic(std::vector<GameFile>& files, std::string& error);

}  // namespace skel::content
