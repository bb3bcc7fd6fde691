// Saved games: the 10596-byte saved-game buffer (start records, level
// statistics, quest objects and a snapshot of the running level), the 16
// slot files that hold it, the slot scan for the passport's list, and the
// save and restore of the level. Everything read from a slot file is checked
// before it is used: a short, damaged or foreign file is refused whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace skel {

struct PlayerInfo;

constexpr int kSaveBufferSize = 10596;
constexpr int kSnapshotOffset = 356;
constexpr int kSnapshotSize = 10240;
constexpr int kSaveTitleSize = 75;
constexpr int kSlotFileSize = kSaveTitleSize + 4 + kSaveBufferSize;  // 10675
constexpr int kPlayerRecordSize = 236;
constexpr int kQuestObjectCount = 11;
extern const int16_t kQuestObjects[kQuestObjectCount];

// The buffer as it is written to and read from a slot file.
extern uint8_t saveBuffer[kSaveBufferSize];

// The folder the slot files live in ("" the working directory; tests set it).
extern std::string saveDirectory;
// Slot information the scan gathered.
extern uint32_t nextSaveNumber;
extern int32_t newestSaveSlot;  // -1 while no slot is used

// "savedemo.N" for skel, "savegame.N" for skelfx, inside saveDirectory.
std::string SaveSlotPath(int32_t slot);

// Fills the passport's slot list from the slot files.
void ScanSaveSlots();
// Writes the buffer with the saved level's title; 1, or 0 when the slot is
// out of range or the file cannot be written (then nothing changes).
int WriteSaveSlot(int32_t slot);
// Reads a slot into the buffer and the loop's saved-game record; 1, or 0
// when the file is missing, short or damaged (then nothing changes).
int ReadSaveSlot(int32_t slot);
// ReadSaveSlot's checks on a slot file's bytes already in memory: null when
// taken, else why not (then nothing changes).
const char* ReadSaveFile(const uint8_t* file, size_t size);

// The buffer's fixed part to and from the loop's saved-game record.
void EncodeSaveHeader(uint8_t* buffer);
// Null when the fixed part is sound, else why not.
const char* CheckSaveHeader(const uint8_t* buffer);
void DecodeSaveHeader(const uint8_t* buffer);

// The snapshot cursor: appends to or reads from the snapshot area.
void ResetSnapshotCursor();
void WriteSnapshotBytes(const void* source, size_t length);
// False when fewer than `length` bytes are left.
bool ReadSnapshotBytes(void* destination, size_t length);
// Bytes written or read since the cursor was reset.
size_t SnapshotLength();

// The running level into the buffer. A snapshot too big for its area leaves
// saveBufferComplete false, and WriteSaveSlot then writes nothing.
void BuildSaveBuffer();
extern bool saveBufferComplete;
// The buffer into the level just loaded. A snapshot that does not fit the
// level is refused with a message and the level stays as loaded; 1 when
// restored.
int ApplySaveBuffer();

// PlayerInfo to and from its 236-byte record; pointers become byte offsets
// into the level's mesh and frame data. Unpack returns false for a record
// that does not fit the level.
void PackPlayerRecord(uint8_t* record);
bool UnpackPlayerRecord(const uint8_t* record, PlayerInfo* out);

}  // namespace skel
