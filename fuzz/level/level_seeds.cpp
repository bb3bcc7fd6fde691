// Writes the level fuzzer's seeds: the loader tests' levels and a few
// variants, into the directory given on the command line, and every level of
// the generated sample game when its folder is given too.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "level/level_fixture.h"
#include "levelkit/level_writer.h"

// Takes the seed folder and, optionally, the generated sample game's folder. It exits 2 on a wrong
// argument count, and 1 on the first level it cannot write or copy.
int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: level_seeds DIR [GAME_DATA_DIR]\n");
    return 2;
  }
  using skel::levelkit::LevelDesc;
  // This overload takes no error_code, so a folder it cannot create throws instead of returning.
  std::filesystem::create_directories(argv[1]);
  LevelDesc tiny = skel::test::TinyLevel();
  LevelDesc twoRooms = tiny;
  twoRooms.rooms.push_back(skel::test::OneSectorRoom(4096, 0));
  // Room 0 gets a portal into room 1 whose four corners all lie on x = 3072, so the loader sees a
  // level of two joined rooms.
  twoRooms.rooms[0].portals.push_back({1, {-1, 0, 0}, {{3072, 0, 0}, {3072, -1024, 0}, {3072, -1024, 1024}, {3072, 0, 1024}}});
  LevelDesc noItems = tiny;
  noItems.items.clear();
  // Besides having no items, this variant carries its own three-word floor data.
  noItems.floorData = {0, 0x8002, 0x0102};
  const struct {
    const char* name;
    LevelDesc level;
  } seeds[] = {
      {"tiny.qlv", tiny},
      {"two_rooms.qlv", twoRooms},
      {"no_items.qlv", noItems},
      {"minimal.qlv", skel::test::MinimalLevel()},
  };
  // Stops at the first level the writer refuses, printing the writer's message.
  for (const auto& seed : seeds) {
    std::string error;
    if (!skel::levelkit::WriteLevelFile(seed.level, std::string(argv[1]) + "/" + seed.name, error)) {
      std::fprintf(stderr, "level_seeds: %s\n", error.c_str());
      return 1;
    }
  }
  if (argc == 3) {
    std::error_code error;
    // If the folder cannot be opened, error is set and the loop does not run, so the check after
    // the loop reports it. Only .qlv files are copied. The game_ prefix keeps them from clashing
    // with the test levels' names.
    for (const auto& entry : std::filesystem::directory_iterator(argv[2], error)) {
      if (entry.path().extension() != ".qlv") continue;
      const std::string name = "game_" + entry.path().filename().string();
      std::filesystem::copy_file(entry.path(), std::filesystem::path(argv[1]) / name,
                                 std::filesystem::copy_options::overwrite_existing, error);
      if (error) break;
    }
    if (error) {
      std::fprintf(stderr, "level_seeds: %s: %s\n", argv[2], error.message().c_str());
      return 1;
    }
  }
  return 0;
}
