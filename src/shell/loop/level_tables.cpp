// The per-level tables: file, title, music track, secrets. Only the training
// level, level 2 and the title scene exist in the sample game; the other paths
// name the files a full game would add.
#include <iterator>

#include "shell/loop/game_loop.h"
#include "shell/loop/saved_game.h"

namespace skel {

const char* const levelPaths[] = {
    "data/gym.qlv",      "data/level1.qlv",   "data/level2.qlv",   "data/level3a.qlv",
    "data/level3b.qlv",  "data/level4.qlv",   "data/level5.qlv",   "data/level6.qlv",
    "data/level7a.qlv",  "data/level7b.qlv",  "data/level8a.qlv",  "data/level8b.qlv",
    "data/level8c.qlv",  "data/level10a.qlv", "data/level10b.qlv", "data/level10c.qlv",
    "data/cut1.qlv",     "data/cut2.qlv",     "data/cut3.qlv",     "data/cut4.qlv",
    "data/title.qlv",    "data/current.qlv",
};
static_assert(std::size(levelPaths) == kLevelCount);

const char* const levelTitles[] = {
    "Vexa's Home",        "Hollow Peaks",      "Marrow Caves",        "Drowned Abbey",
    "Saltglass Quarry",   "Ashen Bastion",     "Sunken Arcade",       "Palace of Reeds",
    "Cistern Deep",       "Tomb of Orvane",    "Sandveil Gate",       "Dune Sanctum",
    "Cat's Pavilion",     "Obsidian Shoals",   "Furnace Hollow",      "The Last Chamber",
    "Cut Scene",          "Cut Scene",         "Cut Scene",           "Cut Scene",
    "Title",              "Saved Game",
};
static_assert(std::size(levelTitles) == kLevelCount);

const int16_t levelTracks[] = {0,  57, 57, 57, 57, 59, 59, 59, 58, 58, 59,
                               59, 59, 58, 60, 60, 0,  0,  0,  0,  2,  0};
static_assert(std::size(levelTracks) == kLevelCount);

const uint8_t levelSecrets[kSecretLevels] = {0, 3, 2, 5, 3, 4, 3, 3, 3, 2, 3, 3, 1, 3, 3, 3};


}  // namespace skel
