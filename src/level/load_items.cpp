// The level's items (set up into the item pool), the cut-scene camera track
// and the demo recording.
#include <cstddef>
#include <cstring>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_checks.h"
#include "level/level_data.h"
#include "level/level_loader.h"
#include "world/rooms.h"

namespace skel {
namespace {

constexpr int kItemFileBytes = 22;
constexpr int32_t kDemoStartBytes = 7 * 4;

// Cut-scene frames are stored in memory exactly as in the file.
static_assert(sizeof(CinematicFrame) == 16 && offsetof(CinematicFrame, roll) == 14);

// The item stands inside its room's sector grid, and its type has an
// animation for SetUpItem to start it in.
int CheckItemPlace(int i, const GameItem& item) {
  if (item.room < 0 || item.room >= roomCount) {
    return Refuse("LoadItems(): item %d is in room %d of %d", i, item.room, roomCount);
  }
  const RoomData& r = rooms[item.room];
  const int64_t column = (int64_t{item.pose.pos.x} - r.x) >> 10;
  const int64_t row = (int64_t{item.pose.pos.z} - r.z) >> 10;
  if (column < 0 || column >= r.xSectors || row < 0 || row >= r.zSectors) {
    return Refuse("LoadItems(): item %d at x %d z %d lies outside room %d", i, item.pose.pos.x,
                  item.pose.pos.z, item.room);
  }
  const int16_t firstAnim = objects[item.objectType].firstAnim;
  if (firstAnim < 0 || firstAnim >= animCount) {
    return Refuse("LoadItems(): item %d (type %d) starts at animation %d of %d", i, item.objectType,
                  firstAnim, animCount);
  }
  return 1;
}

}  // namespace

int LoadItems(LevelReader& file) {
  const int32_t n = file.S32();
  if (EndedEarly(file, "LoadItems")) return 0;
  if (n == 0) return 1;
  if (n > kMaxItems) return Refuse("LoadItems(): Too Many Items being Loaded!!");
  if (!CountFits(file, "LoadItems", "items", n, kItemFileBytes)) return 0;
  // The level's items start blank; the item pool blanks the rest as it
  // chains them into its free list.
  items = static_cast<GameItem*>(TakeBlock(int64_t{kMaxItems} * int64_t{sizeof(GameItem)}, kItemsLabel));
  for (int i = 0; i < n; ++i) new (items + i) GameItem{};
  levelItemCount = int16_t(n);
  ResetItemPool(kMaxItems);
  for (int i = 0; i < n; ++i) {
    GameItem& item = items[i];
    item.objectType = file.S16();
    item.room = file.S16();
    item.pose.pos.x = file.S32();
    item.pose.pos.y = file.S32();
    item.pose.pos.z = file.S32();
    item.pose.yRot = file.S16();
    item.shade = file.S16();
    item.flags = file.U16();
    if (EndedEarly(file, "LoadItems")) return 0;
    if (item.objectType < 0 || item.objectType >= kObjectTypeCount) {
      FatalError("LoadItems(): Bad Object number (%d) on Item %d", item.objectType, i);
    }
    if (!CheckItemPlace(i, item)) return 0;
    SetUpItem(int16_t(i));
  }
  return 1;
}

int LoadCinematic(LevelReader& file) {
  const int n = file.U16();
  if (n > INT16_MAX) return Refuse("LoadCinematic(): Too many cinematic frames (%d)", n);
  if (!CountFits(file, "LoadCinematic", "cinematic frames", n, 16)) return 0;
  if (n == 0) return 1;
  cinematicFrames = ReadRecords<CinematicFrame>(file, n, kCinematicFramesLabel);
  cinematicFrameCount = int16_t(n);
  return EndedEarly(file, "LoadCinematic") ? 0 : 1;
}

int LoadDemo(LevelReader& file) {
  demoCount = 0;
  demoBuffer = static_cast<uint8_t*>(game_malloc(kDemoBufferSize, kLoadDemoBufferLabel));
  const int32_t size = file.U16();
  if (EndedEarly(file, "LoadDemo")) return 0;
  if (size > kDemoBufferSize) {
    return Refuse("LoadDemo(): Demo data of %d bytes does not fit the %d-byte buffer", size,
                  kDemoBufferSize);
  }
  if (size != 0 && size < kDemoStartBytes) {
    return Refuse("LoadDemo(): Demo data of %d bytes is shorter than its %d-byte start", size,
                  kDemoStartBytes);
  }
  file.Bytes(demoBuffer, size);
  if (EndedEarly(file, "LoadDemo")) return 0;
  if (size != 0) {
    // The start's seventh word is the player's room, taken as 16 bits.
    const uint8_t* word = demoBuffer + kDemoStartBytes - 4;
    const auto room = static_cast<int16_t>(word[0] | word[1] << 8);
    if (room < 0 || room >= roomCount) {
      return Refuse("LoadDemo(): the demo starts in room %d of %d", room, roomCount);
    }
  }
  // The rest of the buffer reads as end-of-recording words, so a recording
  // without its -1 still ends inside the buffer.
  std::memset(demoBuffer + size, 0xff, size_t(kDemoBufferSize - size));
  demoSize = size;
  return 1;
}

}  // namespace skel
