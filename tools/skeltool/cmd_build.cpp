// skeltool build: generates the sample game (levels and pictures) into a
// data directory, the same files the build writes.
#include <cstdio>
#include <string>

#include "content/game.h"
#include "skeltool/command.h"

namespace {

int RunBuild(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skeltool build DATA_DIR\n");
    return 2;
  }
  std::string error;
  if (!skel::content::WriteGame(argv[1], error)) {
    std::fprintf(stderr, "skeltool build: %s\n", error.c_str());
    return 1;
  }
  std::printf("sample game written to %s\n", argv[1]);
  return 0;
}

}  // namespace

SKELTOOL_COMMAND(build, "build", "DATA_DIR", "generate the sample game's levels and pictures", RunBuild);
