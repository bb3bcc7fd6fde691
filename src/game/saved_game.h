// The part of the saved-game buffer the request loop keeps: the per-level
// start records (what the player carries into each level) and the current
// level's statistics. The saved-game files store these with a snapshot of
// the level; here they are plain records.
#pragma once

#include <cstdint>

#include "player/player.h"

namespace skel {

constexpr int kLevelCount = 22;  // 0 training, 1..15 game, 16..19 cut scenes, 20 title, 21 saved

// StartRecord flags.
constexpr uint8_t kStartAvailable = 1;
constexpr uint8_t kStartPistols = 2;
constexpr uint8_t kStartMagnums = 4;
constexpr uint8_t kStartUzis = 8;
constexpr uint8_t kStartShotgun = 16;
constexpr uint8_t kStartTraining = 32;

struct StartRecord {
  uint16_t pistolAmmo = 0;
  uint16_t magnumAmmo = 0;
  uint16_t uziAmmo = 0;
  uint16_t shotgunAmmo = 0;
  uint8_t smallMedipacks = 0;
  uint8_t largeMedipacks = 0;
  uint8_t artefacts = 0;  // quantity of object type 143
  uint8_t gunStatus = 0;  // 0, or 4 = drawn and ready
  uint8_t gunType = 0;    // 0 none, 1 pistols, 2 magnums, 3 uzis, 4 shotgun
  uint8_t flags = 0;
  friend bool operator==(const StartRecord&, const StartRecord&) = default;
};

struct SavedGame {
  StartRecord start[kLevelCount];
  uint32_t timer = 0;  // logic ticks spent in the level
  uint32_t kills = 0;
  uint16_t secrets = 0;  // one bit per secret found
  uint16_t currentLevel = 0;  // the saved level; also the level after the statistics
  uint8_t pickups = 0;
  uint8_t gameCompleted = 0;
};

extern SavedGame savedGame;

void ResetAllStartRecords();
void ResetStartRecord(int level);
void StoreStartRecord(int level);
// What the player takes into a level from a start record.
PlayerStartRecord PlayerStartOf(const StartRecord& record);
// Clears timer, kills, secrets and pickups.
void ClearLevelStatistics();
// How many secrets a set of secret bits holds.
int CountSecrets(uint16_t secrets);

}  // namespace skel
