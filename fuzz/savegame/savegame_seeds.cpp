// Writes saved games of the fuzzer's level as its starting corpus: one as
// set up, one after the creature has moved rooms and changed state, and one
// where the blocks were moved, the hole filled, the pod opened, a pick-up
// taken and the gunmen killed.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "frontend/savegame.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "items/items.h"
#include "save_level.h"

namespace {

int16_t ItemOfType(int16_t type) {
  for (int16_t n = 0; n < skel::levelItemCount; ++n) {
    if (skel::items[n].objectType == type) return n;
  }
  return skel::kNone;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace skel;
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
  saveDirectory = argv[1];
  currentLevel = 1;
  ResetAllStartRecords();
  fuzz::SaveLevel level;
  BuildSaveBuffer();
  if (!WriteSaveSlot(0)) return 1;

  const int16_t wolf = ItemOfType(Wolf);
  items[wolf].pose.pos = {5000, -256, 1200};
  MoveItemToRoom(wolf, 1);
  items[wolf].anim = 1;
  items[wolf].frame = 12;
  flipSlots[3] = 0x3e00;
  BuildSaveBuffer();
  if (!WriteSaveSlot(1)) return 1;

  level.Reset();
  for (int16_t type : {PushableBlock1, RollingBlock}) {
    GameItem& block = items[ItemOfType(type)];
    block.pose.pos.x += 1024;
    block.currentState = 1;
  }
  for (int16_t type : {PuzzleHole1, MutantPod, PistolClipsPickup}) {
    SetItemStatus(items[ItemOfType(type)], kStatusDeactivated);
  }
  for (int16_t type : {Gunman1, Gunman2, Gunman3, Gunman4, Skateboarder}) items[ItemOfType(type)].hitPoints = 0;
  BuildSaveBuffer();
  if (!WriteSaveSlot(2)) return 1;
  return 0;
}
