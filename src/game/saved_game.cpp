// The start records: what the player carries into each level, reset for a new
// game, filled from the inventory when a level is finished.
#include "game/saved_game.h"

#include "game/subsystems.h"

namespace skel {

// The one buffer every start-record function reads and writes. Callers must pass a level from 0 to
// kLevelCount-1 as the index into start.
SavedGame savedGame;

namespace {

// Inventory object types the records are read from.
constexpr int16_t kPistolsItem = 99;
constexpr int16_t kShotgunItem = 100;
constexpr int16_t kMagnumsItem = 101;
constexpr int16_t kUzisItem = 102;
constexpr int16_t kShotgunShellsItem = 104;
constexpr int16_t kMagnumClipsItem = 105;
constexpr int16_t kUziClipsItem = 106;
constexpr int16_t kSmallMedipackItem = 108;
constexpr int16_t kLargeMedipackItem = 109;
constexpr int16_t kArtefactItem = 143;

constexpr int32_t kMagnumClipRounds = 50;
constexpr int32_t kUziClipRounds = 100;
constexpr int32_t kShellBoxRounds = 12;
constexpr uint16_t kStartPistolRounds = 1000;
constexpr uint16_t kBonusRounds = 1234;
constexpr uint8_t kGunReady = 4;

// Clamps to 0..65535 so a large count cannot wrap. For example, 700 uzi clips give 70000 rounds,
// stored as 65535.
uint16_t Rounds(int32_t value) {
  return static_cast<uint16_t>(value < 0 ? 0 : (value > 0xFFFF ? 0xFFFF : value));
}

// The same clamp for byte fields, 0..255.
uint8_t Count(int32_t value) {
  return static_cast<uint8_t>(value < 0 ? 0 : (value > 0xFF ? 0xFF : value));
}

}  // namespace

void ResetStartRecord(int level) {
  StartRecord& record = savedGame.start[level];
  record.flags |= kStartAvailable | kStartPistols;
  record.pistolAmmo = kStartPistolRounds;
  // Level 0 then replaces the whole record, dropping the pistols and rounds just set. Training
  // starts with only the available and training flags.
  if (level == 0) {
    record = StartRecord{};
    record.flags = kStartAvailable | kStartTraining;
    return;
  }
  // After a completed game every level gives all four guns, 1234 rounds for each extra gun, and
  // gun type 3 as the current gun.
  if (savedGame.gameCompleted) {
    record.flags |= kStartMagnums | kStartUzis | kStartShotgun;
    record.magnumAmmo = kBonusRounds;
    record.uziAmmo = kBonusRounds;
    record.shotgunAmmo = kBonusRounds;
    record.gunType = 3;
    return;
  }
  // Level 1 clears the extra guns, ammo and carried items left by a stored record. Other levels
  // keep their earlier values and only gain flags.
  if (level == 1) {
    record.flags &= static_cast<uint8_t>(~(kStartMagnums | kStartUzis | kStartShotgun));
    record.magnumAmmo = 0;
    record.uziAmmo = 0;
    record.shotgunAmmo = 0;
    record.smallMedipacks = 0;
    record.largeMedipacks = 0;
    record.artefacts = 0;
  }
  // She has the pistols: with no gun of her own they are the current one,
  // so Draw draws them from the first tick (as in the demo).
  if (record.gunType == kGunTypeNone) record.gunType = kGunTypePistols;
  // Level 13 starts with no gun at all, overriding the pistol default above. Its ammo values are
  // left as they were.
  if (level == 13) {
    record.flags &= static_cast<uint8_t>(~(kStartPistols | kStartMagnums | kStartUzis | kStartShotgun));
    record.gunType = 0;
  }
}

void ResetAllStartRecords() {
  // After a completed game the records are kept as they are.
  if (savedGame.gameCompleted) return;
  for (int level = 0; level < kLevelCount; ++level) {
    ResetStartRecord(level);
    // Each level is reset and then made unavailable, so only levels 0 and 1 stay startable.
    savedGame.start[level].flags &= static_cast<uint8_t>(~kStartAvailable);
  }
  savedGame.start[0].flags |= kStartAvailable;
  savedGame.start[1].flags |= kStartAvailable;
}

void StoreStartRecord(int level) {
  StartRecord& record = savedGame.start[level];
  // Assigns the flags outright, so the training bit and earlier weapons are dropped. Only what the
  // inventory holds now is kept.
  record.flags = kStartAvailable;
  if (InventoryCount(kPistolsItem)) record.flags |= kStartPistols;
  // Holding the gun takes its ammo from the player's gun. Without it, loose clips are converted: 3
  // magnum clips give 150 rounds.
  if (InventoryCount(kMagnumsItem)) {
    record.flags |= kStartMagnums;
    record.magnumAmmo = Rounds(playerInfo.magnums.ammo);
  } else {
    record.magnumAmmo = Rounds(InventoryCount(kMagnumClipsItem) * kMagnumClipRounds);
  }
  if (InventoryCount(kUzisItem)) {
    record.flags |= kStartUzis;
    record.uziAmmo = Rounds(playerInfo.uzis.ammo);
  } else {
    record.uziAmmo = Rounds(InventoryCount(kUziClipsItem) * kUziClipRounds);
  }
  if (InventoryCount(kShotgunItem)) {
    record.flags |= kStartShotgun;
    record.shotgunAmmo = Rounds(playerInfo.shotgun.ammo);
  } else {
    record.shotgunAmmo = Rounds(InventoryCount(kShotgunShellsItem) * kShellBoxRounds);
  }
  record.smallMedipacks = Count(InventoryCount(kSmallMedipackItem));
  record.largeMedipacks = Count(InventoryCount(kLargeMedipackItem));
  record.artefacts = Count(InventoryCount(kArtefactItem));
  record.gunType = static_cast<uint8_t>(playerInfo.gunType);
  // Only the ready state 4 is carried over; any other gun status starts the level as 0.
  record.gunStatus = playerInfo.gunStatus == kGunReady ? kGunReady : 0;
}

void ClearLevelStatistics() {
  savedGame.timer = 0;
  savedGame.kills = 0;
  savedGame.secrets = 0;
  savedGame.pickups = 0;
}

int CountSecrets(uint16_t secrets) {
  int found = 0;
  // Shifting the unsigned 16-bit value reaches zero in at most 16 steps. For example, 0b1011 gives
  // 3.
  for (; secrets != 0; secrets >>= 1) found += secrets & 1;
  return found;
}

PlayerStartRecord PlayerStartOf(const StartRecord& record) {
  PlayerStartRecord start;
  start.magnumAmmo = record.magnumAmmo;
  start.uziAmmo = record.uziAmmo;
  start.shotgunAmmo = record.shotgunAmmo;
  start.smallMedipacks = record.smallMedipacks;
  start.largeMedipacks = record.largeMedipacks;
  start.artefacts = record.artefacts;
  start.gunStatus = record.gunStatus;
  start.gunType = record.gunType;
  // The whole flags byte, including the available and training bits, goes in as the weapons set.
  start.weapons = record.flags;
  return start;
}

}  // namespace skel
