// The per-level tables: file, title, music track, secrets. Only the training
// level, level 2 and the title scene exist in the sample game; the other paths
// name the files a full game would add.
#include <sys/stat.h>

#include <iterator>

#include "game/game_loop.h"
#include "game/saved_game.h"

namespace skel {

const char* const levelPaths[] = {
    "data/training.qlv", "data/level1.qlv",  "data/level2.qlv",  "data/level3.qlv",
    "data/level4.qlv",  "data/level5.qlv",  "data/level6.qlv",  "data/level7.qlv",
    "data/level8.qlv",  "data/level9.qlv",  "data/level10.qlv",  "data/level11.qlv",
    "data/level12.qlv",  "data/level13.qlv",  "data/level14.qlv",  "data/level15.qlv",
    "data/cutscene1.qlv", "data/cutscene2.qlv", "data/cutscene3.qlv", "data/cutscene4.qlv",
    "data/title.qlv",    "data/saved.qlv",
};
static_assert(std::size(levelPaths) == kLevelCount);

const char* const levelTitles[] = {
    "Practice Yard",      "Hollow Peaks",      "Amber Ruins",         "Saltglass Quarry",
    "Ashen Bastion",      "Sunken Arcade",     "Windmere Steps",      "Copper Falls",
    "Gloam Gardens",      "Iron Orchard",      "Sandveil Gate",       "Dune Sanctum",
    "Lantern Row",        "Obsidian Shoals",   "Furnace Hollow",      "The Last Chamber",
    "Cut Scene",          "Cut Scene",         "Cut Scene",           "Cut Scene",
    "Title",              "Saved Game",
};
static_assert(std::size(levelTitles) == kLevelCount);

const int16_t levelTracks[] = {0,  57, 57, 57, 57, 59, 59, 59, 58, 58, 59,
                               59, 59, 58, 60, 60, 0,  0,  0,  0,  2,  0};
static_assert(std::size(levelTracks) == kLevelCount);

const uint8_t levelSecrets[kSecretLevels] = {0, 3, 2, 5, 3, 4, 3, 3, 3, 2, 3, 3, 1, 3, 3, 3};

bool LevelFilePresent(int level) {
  if (level < 0 || level >= kLevelCount) return false;
  struct stat info {};
  return stat(levelPaths[level], &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace skel
