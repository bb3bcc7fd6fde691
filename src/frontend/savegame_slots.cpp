// The slot files: their names, the scan that fills the passport's list, and
// the reading and writing of one slot. The buffer's fixed part (start records
// and statistics) is packed here from and into the loop's saved-game record.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "frontend/options.h"
#include "frontend/savegame.h"
#include "frontend/text.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "host/host.h"
#include "shell/program.h"

namespace skel {

// Slot files hold the save buffer behind a title of kSaveTitleSize bytes and a 4-byte save number.
// ScanSaveSlots reads every slot, checks it with CheckSlotFile and sets highestSaveNumber,
// newestSaveSlot and nextSaveNumber. WriteSaveSlot stores saveBuffer under the next number, but
// only while saveBufferComplete is set. ReadSaveSlot and ReadSaveFile check a file first and only
// then copy it into saveBuffer through TakeSaveBuffer. TakeSaveBuffer also decodes the header into
// savedGame.
uint8_t saveBuffer[kSaveBufferSize];
std::string saveDirectory;
uint32_t nextSaveNumber = 1;
int32_t newestSaveSlot = -1;

namespace {

// Start records fill the buffer from byte 0, one per level, before the statistics that start at
// 330.
constexpr int kStartRecordSize = 15;
constexpr int kTimerOffset = 330;
constexpr int kKillsOffset = 334;
constexpr int kSecretsOffset = 338;
constexpr int kLevelOffset = 340;
constexpr int kPickupsOffset = 342;
constexpr int kCompletedOffset = 343;
// These bound the gun-status and gun-type bytes, 11 and 12, of every start record in
// CheckSaveHeader.
constexpr int kMaxGunStatus = 4;
constexpr int kMaxGunType = 4;
constexpr char kNotSaved[] = "Game not saved";
constexpr char kNotLoaded[] = "Saved game damaged";

uint32_t highestSaveNumber = 0;

// A long title is cut so the number still shows.
void SetSlotText(int32_t slot, const char* title, uint32_t number) {
  // With 64-byte text this leaves 52 title characters. A 70-character title shows its first 52
  // characters, a space and up to ten digits.
  constexpr int kTitleRoom = kTextBufferSize - 12;  // a space, ten digits, the terminator
  std::snprintf(saveSlots.text[slot], kTextBufferSize, "%.*s %u", kTitleRoom, title, number);
}

// The title of a slot file's first 75 bytes, or false when it has no end.
bool CopyTitle(const uint8_t* file, char* title) {
  // The terminator is copied too, so `title` needs kSaveTitleSize bytes.
  const void* end = std::memchr(file, 0, kSaveTitleSize);
  if (end == nullptr) return false;
  std::memcpy(title, file, static_cast<const uint8_t*>(end) - file + 1);
  return true;
}

enum class SlotFile { kMissing, kWrongSize, kWhole };

// A whole slot file into `file`.
SlotFile LoadSlotFile(int32_t slot, uint8_t* file) {
  if (slot < 0 || slot >= kSaveSlots) return SlotFile::kMissing;
  std::FILE* f = std::fopen(SaveSlotPath(slot).c_str(), "rb");
  if (f == nullptr) return SlotFile::kMissing;
  const size_t got = std::fread(file, 1, kSlotFileSize, f);
  // Reading one more byte detects a file longer than kSlotFileSize; a shorter one gives got below
  // it.
  const bool extra = std::fgetc(f) != EOF;
  std::fclose(f);
  return got == kSlotFileSize && !extra ? SlotFile::kWhole : SlotFile::kWrongSize;
}

// Null when a whole slot file reads as a saved game (its title copied into
// `title`), else why not.
const char* CheckSlotFile(const uint8_t* file, char* title) {
  if (!CopyTitle(file, title)) return "the title has no end";
  // The header starts after the title and the 4-byte save number.
  return CheckSaveHeader(file + kSaveTitleSize + 4);
}

// A checked slot file's game becomes the one the next level start restores.
void TakeSaveBuffer(const uint8_t* file) {
  std::memcpy(saveBuffer, file + kSaveTitleSize + 4, kSaveBufferSize);
  DecodeSaveHeader(saveBuffer);
  // This makes the loaded buffer one WriteSaveSlot will accept as it stands.
  saveBufferComplete = true;
}

}  // namespace

const int16_t kQuestObjects[kQuestObjectCount] = {141, 142, 110, 111, 112, 113, 129, 130, 131, 132, 126};

std::string SaveSlotPath(int32_t slot) {
  char name[32];
  // An empty saveDirectory leaves the name relative to the working directory.
  std::snprintf(name, sizeof name, program == Program::kSkelfx ? "savegame.%d" : "savedemo.%d", slot);
  if (saveDirectory.empty()) return name;
  return saveDirectory + "/" + name;
}

void EncodeSaveHeader(uint8_t* buffer) {
  for (int level = 0; level < kLevelCount; ++level) {
    const StartRecord& r = savedGame.start[level];
    uint8_t* p = buffer + level * kStartRecordSize;
    Put16(p, r.pistolAmmo);
    Put16(p + 2, r.magnumAmmo);
    Put16(p + 4, r.uziAmmo);
    Put16(p + 6, r.shotgunAmmo);
    p[8] = r.smallMedipacks;
    p[9] = r.largeMedipacks;
    p[10] = r.artefacts;
    p[11] = r.gunStatus;
    p[12] = r.gunType;
    p[13] = r.flags;
    // Byte 14 is padding: it is written as 0 and DecodeSaveHeader skips it.
    p[14] = 0;
  }
  Put32(buffer + kTimerOffset, savedGame.timer);
  Put32(buffer + kKillsOffset, savedGame.kills);
  Put16(buffer + kSecretsOffset, savedGame.secrets);
  Put16(buffer + kLevelOffset, savedGame.currentLevel);
  buffer[kPickupsOffset] = savedGame.pickups;
  buffer[kCompletedOffset] = savedGame.gameCompleted;
}

const char* CheckSaveHeader(const uint8_t* buffer) {
  const uint16_t level = Get16(buffer + kLevelOffset);
  // Only the level, the gun bytes of the start records and the completed flag are checked. The
  // counts and statistics are taken as stored.
  if (level >= kFirstCutscene) return "the saved level is not a game level";
  for (int i = 0; i < kLevelCount; ++i) {
    const uint8_t* p = buffer + i * kStartRecordSize;
    if (p[11] > kMaxGunStatus || p[12] > kMaxGunType) return "a start record names an unknown weapon";
  }
  if (buffer[kCompletedOffset] > 1) return "the game-completed flag is damaged";
  return nullptr;
}

void DecodeSaveHeader(const uint8_t* buffer) {
  for (int level = 0; level < kLevelCount; ++level) {
    StartRecord& r = savedGame.start[level];
    const uint8_t* p = buffer + level * kStartRecordSize;
    r.pistolAmmo = Get16(p);
    r.magnumAmmo = Get16(p + 2);
    r.uziAmmo = Get16(p + 4);
    r.shotgunAmmo = Get16(p + 6);
    r.smallMedipacks = p[8];
    r.largeMedipacks = p[9];
    r.artefacts = p[10];
    r.gunStatus = p[11];
    r.gunType = p[12];
    r.flags = p[13];
  }
  savedGame.timer = Get32(buffer + kTimerOffset);
  savedGame.kills = Get32(buffer + kKillsOffset);
  savedGame.secrets = Get16(buffer + kSecretsOffset);
  savedGame.currentLevel = Get16(buffer + kLevelOffset);
  savedGame.pickups = buffer[kPickupsOffset];
  savedGame.gameCompleted = buffer[kCompletedOffset];
}

void ScanSaveSlots() {
  // Static, so each call reuses the same buffer instead of placing a whole slot file on the stack.
  static uint8_t file[kSlotFileSize];
  saveSlots.savedGames = 0;
  highestSaveNumber = 0;
  newestSaveSlot = -1;
  for (int32_t slot = 0; slot < kSaveSlots; ++slot) {
    // What a save killed half way left behind.
    host::RemoveStaleTemporaries(SaveSlotPath(slot));
    char title[kSaveTitleSize];
    const SlotFile found = LoadSlotFile(slot, file);
    if (found == SlotFile::kMissing) {
      SetEmptySlotText(slot);
    } else if (found == SlotFile::kWrongSize || CheckSlotFile(file, title) != nullptr) {
      SetDamagedSlotText(slot);
    } else {
      const uint32_t number = Get32(file + kSaveTitleSize);
      SetSlotText(slot, title, number);
      ++saveSlots.savedGames;
      // A strict > keeps the first slot on a tie. The newestSaveSlot test lets the first valid
      // game count even with number 0. For example, slots numbered 3, 7 and 7 make the first 7 the
      // newest and 8 the next number. With no games found, the next number is 1.
      if (number > highestSaveNumber || newestSaveSlot < 0) {
        highestSaveNumber = number;
        newestSaveSlot = slot;
      }
    }
  }
  nextSaveNumber = highestSaveNumber + 1;
}

int WriteSaveSlot(int32_t slot) {
  static uint8_t file[kSlotFileSize];
  if (slot < 0 || slot >= kSaveSlots) return 0;
  if (!saveBufferComplete) {
    ShowMessageLine(kNotSaved);
    return 0;
  }
  // The title area is cleared, so the bytes after the terminator are zero. A level past the title
  // table gets an empty title.
  std::memset(file, 0, kSaveTitleSize);
  const char* title = savedGame.currentLevel < kLevelCount ? levelTitles[savedGame.currentLevel] : "";
  std::snprintf(reinterpret_cast<char*>(file), kSaveTitleSize, "%s", title);
  Put32(file + kSaveTitleSize, nextSaveNumber);
  std::memcpy(file + kSaveTitleSize + 4, saveBuffer, kSaveBufferSize);
  if (!host::WriteFileAtomic(SaveSlotPath(slot), file, kSlotFileSize)) {
    std::fprintf(stderr, "Saved game %d cannot be written to %s: %s\n", slot + 1, SaveSlotPath(slot).c_str(),
                 std::strerror(errno));
    ShowMessageLine(kNotSaved);
    return 0;
  }
  // The saved-games count grows only when the slot held no game before. Overwriting a game leaves
  // the count unchanged.
  const bool wasEmpty = !SlotHoldsGame(slot);
  SetSlotText(slot, reinterpret_cast<const char*>(file), nextSaveNumber);
  if (wasEmpty) ++saveSlots.savedGames;
  highestSaveNumber = nextSaveNumber;
  newestSaveSlot = slot;
  ++nextSaveNumber;
  return 1;
}

const char* ReadSaveFile(const uint8_t* file, size_t size) {
  // Unlike ReadSaveSlot, this does not check that the level's file is present.
  if (size != kSlotFileSize) return "it is not complete";
  char title[kSaveTitleSize];
  if (const char* problem = CheckSlotFile(file, title)) return problem;
  TakeSaveBuffer(file);
  return nullptr;
}

int ReadSaveSlot(int32_t slot) {
  static uint8_t file[kSlotFileSize];
  if (LoadSlotFile(slot, file) != SlotFile::kWhole) {
    std::fprintf(stderr, "Saved game %d cannot be read or is not complete\n", slot + 1);
    ShowMessageLine(kNotLoaded);
    return 0;
  }
  char title[kSaveTitleSize];
  const uint8_t* buffer = file + kSaveTitleSize + 4;
  if (const char* problem = CheckSlotFile(file, title)) {
    std::fprintf(stderr, "Saved game %d is damaged: %s\n", slot + 1, problem);
    ShowMessageLine(kNotLoaded);
    return 0;
  }
  // The game would stop at level start without the level's file.
  const uint16_t level = Get16(buffer + kLevelOffset);
  if (!LevelFilePresent(level)) {
    std::fprintf(stderr, "Saved game %d needs %s, which is missing\n", slot + 1, levelPaths[level]);
    ShowMessageLine("Level file missing");
    return 0;
  }
  TakeSaveBuffer(file);
  return 1;
}

}  // namespace skel
