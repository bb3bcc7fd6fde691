// skeltool build: generates the sample game (levels from their sources, and
// pictures) into a data directory, the same files the build writes; or builds
// one level source into one level file.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "content/game.h"
#include "levelkit/level_writer.h"
#include "levelsrc/level_source.h"
#include "skeltool/command.h"

namespace {

// An empty tail always matches; a string shorter than the tail never does.
bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Stops at the first failure, building the source or writing the file, and prints whichever error
// it gave, with exit 1.
int BuildOneLevel(const std::string& source, const std::string& out) {
  skel::levelkit::LevelDesc level;
  std::string error;
  if (!skel::levelsrc::BuildLevelSource(source, level, error) ||
      !skel::content::WriteWholeFile(out, skel::levelkit::WriteLevel(level), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%s written from %s\n", out.c_str(), source.c_str());
  return 0;
}

int RunBuild(int argc, char** argv) {
  // Exactly two arguments with a first ending in .toml select the single-level form. Otherwise
  // argv[1] is the data directory, and the sources come from SKEL_LEVEL_SOURCES unless given.
  if (argc == 3 && EndsWith(argv[1], ".toml")) return BuildOneLevel(argv[1], argv[2]);
  std::string sources = SKEL_LEVEL_SOURCES;
  // --sources is accepted only as the second argument with exactly one value after it; any other
  // argument count prints usage and exits 2.
  const bool withSources = argc == 4 && !std::strcmp(argv[2], "--sources");
  if (withSources) sources = argv[3];
  if (argc != 2 && !withSources) {
    std::fprintf(stderr, "usage: skeltool build DATA_DIR [--sources DIR]\n       skeltool build SOURCE.toml OUT.qlv\n");
    return 2;
  }
  std::string error;
  if (!skel::content::WriteGame(sources, argv[1], error)) {
    std::fprintf(stderr, "skeltool build: %s\n", error.c_str());
    return 1;
  }
  std::printf("sample game written to %s\n", argv[1]);
  return 0;
}

}  // namespace

SKELTOOL_COMMAND(build, "build", "DATA_DIR [--sources DIR] | SOURCE.toml OUT.qlv",
                 "generate the sample game from its level sources, or build one level source", RunBuild);
