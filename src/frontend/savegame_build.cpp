// Saving the running level: the snapshot cursor over the buffer's 10240-byte
// level area, and BuildSaveBuffer, which writes the flip state, camera flags,
// each level item's groups as its type's save flags ask, the player record
// and the continuing flip effect.
#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "creatures/creature_slots.h"
#include "frontend/inventory.h"
#include "frontend/savegame.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "world/triggers.h"

namespace skel {

// Builds the save buffer for the running level. BuildSaveBuffer fills the fixed header and the
// quest counts directly. It then streams the rest through Write16, Write32 and WriteSnapshotBytes,
// which share one cursor and a sticky overflow flag. ResetSnapshotCursor must run before a write
// or read pass starts. Only when a pass ends without overflow does saveBufferComplete turn true.
// That flag is what lets WriteSaveSlot put the buffer on disk, and TakeSaveBuffer also sets it
// after a load.
bool saveBufferComplete = false;

namespace {

// Quest counts take one byte each from here, right after the header's game-completed byte at 343;
// counts above 255 are stored as 255.
constexpr int kQuestOffset = 344;

size_t snapshotCount = 0;
bool snapshotOverflow = false;

// Writes go through the cursor, so they are dropped once the area has overflowed.
void Write16(int32_t v) {
  uint8_t b[2];
  Put16(b, v);
  WriteSnapshotBytes(b, 2);
}
// Writes the low 16 bits first, then the high 16 bits.
void Write32(int32_t v) {
  Write16(v);
  Write16(v >> 16);
}

}  // namespace

void ResetSnapshotCursor() {
  snapshotCount = 0;
  snapshotOverflow = false;
}

// A write that would bring the count to kSnapshotSize or past it writes nothing and sets the
// overflow flag. The flag then stops every later write until ResetSnapshotCursor clears it.
void WriteSnapshotBytes(const void* source, size_t length) {
  if (snapshotOverflow || snapshotCount + length >= kSnapshotSize) {
    snapshotOverflow = true;
    return;
  }
  std::memcpy(saveBuffer + kSnapshotOffset + snapshotCount, source, length);
  snapshotCount += length;
}

size_t SnapshotLength() { return snapshotCount; }

// Reading may run up to the full area size. A read that would pass it returns false and leaves the
// cursor where it was.
bool ReadSnapshotBytes(void* destination, size_t length) {
  if (snapshotCount + length > kSnapshotSize) return false;
  std::memcpy(destination, saveBuffer + kSnapshotOffset + snapshotCount, length);
  snapshotCount += length;
  return true;
}

void BuildSaveBuffer() {
  savedGame.currentLevel = static_cast<uint16_t>(currentLevel);
  // The current level and its start record must be in savedGame before EncodeSaveHeader packs
  // them.
  StoreStartRecord(kSavedLevel);
  EncodeSaveHeader(saveBuffer);
  for (int i = 0; i < kQuestObjectCount; ++i) {
    const int32_t count = InventoryCount(kQuestObjects[i]);
    saveBuffer[kQuestOffset + i] = static_cast<uint8_t>(count > 255 ? 255 : count);
  }
  ResetSnapshotCursor();
  // The area is zeroed so any bytes after the last write read as 0.
  std::memset(saveBuffer + kSnapshotOffset, 0, kSnapshotSize);

  Write32(flipStatus);
  // Only bits 8..15 of each flip slot are kept, one byte per slot.
  for (int32_t slot : flipSlots) {
    const uint8_t high = static_cast<uint8_t>(slot >> 8);
    WriteSnapshotBytes(&high, 1);
  }
  for (int32_t i = 0; i < fixedCameraCount; ++i) Write16(fixedCameras[i].flags);

  // The bytes each item adds depend on its type's save flags: 26 for position, 10 for animation, 2
  // for hit points, 4 for flags and timer, and 9 more for a creature. The area's layout therefore
  // depends on each item's type and on how many items the level has.
  for (int16_t n = 0; items != nullptr && n < levelItemCount; ++n) {
    const GameItem& item = items[n];
    const uint16_t saveFlags = objects[item.objectType].flags;
    if (saveFlags & kObjectSavePosition) {
      Write32(item.pose.pos.x);
      Write32(item.pose.pos.y);
      Write32(item.pose.pos.z);
      Write16(item.pose.xRot);
      Write16(item.pose.yRot);
      Write16(item.pose.zRot);
      Write16(item.room);
      Write16(item.speed);
      Write16(item.verticalSpeed);
      Write16(0);  // the position group is 26 bytes; its last word is unused
    }
    if (saveFlags & kObjectSaveAnimation) {
      Write16(item.currentState);
      Write16(item.targetState);
      Write16(item.viaState);
      Write16(item.anim);
      Write16(item.frame);
    }
    if (saveFlags & kObjectSaveHitPoints) Write16(item.hitPoints);
    if (saveFlags & kObjectSaveFlags) {
      // The low five bits are cleared and refilled from the status. The active and status-mask
      // bits are copied as they are, 8 marks falling and 16 marks collidable.
      uint16_t packed = static_cast<uint16_t>(item.flags & ~0x1fu);
      packed |= item.status & (kItemActive | kItemStatusMask);
      if (item.status & kItemFalling) packed |= 8;
      if (item.status & kItemCollidable) packed |= 16;
      Write16(packed);
      Write16(item.timer);
      if (saveFlags & kObjectCreature) {
        // A creature without an AI slot saves an empty record.
        const CreatureData* creature = CreatureOf(&item);
        const CreatureData none{};
        const CreatureData& c = creature != nullptr ? *creature : none;
        Write16(c.headTurn);
        Write16(c.neckTurn);
        Write16(c.maxTurn);
        Write16(c.flags);
        WriteSnapshotBytes(&c.mood, 1);
      }
    }
  }

  uint8_t record[kPlayerRecordSize];
  PackPlayerRecord(record);
  WriteSnapshotBytes(record, kPlayerRecordSize);
  Write32(continuingFlipEffect);
  Write32(flipEffectTimer);

  // On overflow the flag stays false, so WriteSaveSlot refuses this buffer.
  saveBufferComplete = !snapshotOverflow;
  if (snapshotOverflow) std::fprintf(stderr, "Savegame is too big to fit in buffer: the game was not saved\n");
}

}  // namespace skel
