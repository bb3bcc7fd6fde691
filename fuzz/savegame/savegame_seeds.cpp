// Writes saved games of the fuzzer's small level as its starting corpus: one
// as loaded and one after the creature has moved rooms and changed state.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "frontend/savegame.h"
#include "save_level.h"
#include "shell/loop/game_loop.h"
#include "shell/loop/saved_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: savegame_seeds DIR\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  if (error) {
    std::fprintf(stderr, "savegame_seeds: %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  skel::saveDirectory = argv[1];
  skel::currentLevel = 1;
  skel::ResetAllStartRecords();
  skel::fuzz::SaveLevel level;
  level.Load();
  skel::BuildSaveBuffer();
  if (!skel::WriteSaveSlot(0)) return 1;
  skel::GameItem& wolf = skel::items[1];
  wolf.pose.pos = {5000, -256, 1200};
  skel::MoveItemToRoom(1, 1);
  wolf.anim = 1;
  wolf.frame = 12;
  skel::flipSlots[3] = 0x3e00;
  skel::BuildSaveBuffer();
  if (!skel::WriteSaveSlot(1)) return 1;
  return 0;
}
