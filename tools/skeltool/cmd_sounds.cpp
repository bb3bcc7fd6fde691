// skeltool sounds LEVEL DIR: writes the samples of a level's sound effects
// as WAV files named by effect number, to listen to them outside the game.
#include <cstdio>
#include <string>
#include <vector>

#include "levelview/level_sounds.h"
#include "skeltool/command.h"

namespace {

int RunSounds(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: skeltool sounds LEVEL DIR\n");
    return 2;
  }
  std::string error;
  if (!skel::levelview::LoadLevelWithSounds(argv[1], error)) {
    std::fprintf(stderr, "skeltool sounds: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::vector<std::string> written;
  if (!skel::levelview::WriteLevelSounds(argv[2], written, error)) {
    std::fprintf(stderr, "skeltool sounds: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu WAV files\n", argv[2], written.size());
  return 0;
}

}  // namespace

SKELTOOL_COMMAND(sounds, "sounds", "LEVEL DIR", "write the level's sound-effect samples as effect_NNN.wav files",
                 RunSounds);
