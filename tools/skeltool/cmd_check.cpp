// skeltool check LEVEL: loads a level file with every check the game makes
// (sound on, so the sample sections are read too), then builds what level
// start builds from it, and says whether it is sound: exit 0, or 1 with the
// loader's or the level start's message, fatal ones included.
#include <cstdio>

#include "level/level_probe.h"
#include "shell/memory.h"
#include "skeltool/command.h"
#include "sound/sample_bank.h"
#include "sound/sound_effects.h"

namespace skeltool {
namespace {

int CheckMain(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skeltool check LEVEL\n");
    return 2;
  }
  skel::AcquirePool();
  skel::soundEnabled = 1;
  const skel::LevelLoadOutcome outcome = skel::LoadLevelCatchingFatal(argv[1], 0);
  if (outcome != skel::LevelLoadOutcome::kLoaded) {
    std::fprintf(stderr, "%s: %s%s\n", argv[1], outcome == skel::LevelLoadOutcome::kFatal ? "fatal: " : "",
                 skel::messageBuffer);
    return 1;
  }
  if (const char* why = skel::BuildAmbientList()) {
    std::fprintf(stderr, "%s: fatal at level start: %s\n", argv[1], why);
    return 1;
  }
  std::printf("%s: sound (%d bytes of the pool)\n", argv[1], skel::poolUsed);
  return 0;
}

}  // namespace
}  // namespace skeltool

SKELTOOL_COMMAND(check, "check", "LEVEL", "load a level file with every check, level start's too; exit 0 if it is sound",
                 skeltool::CheckMain);
