// The flip map: every room that names a flip room swaps its whole record
// with that alternate, the items staying where they are; a second toggle
// swaps the pairs back. Blocks standing in a swapped room raise the floor
// under them, so their raise is taken back before the swap and made again
// in the new geometry.
#include <utility>

#include "items/objects.h"
#include "world/rooms.h"
#include "world/triggers.h"

namespace skel {

namespace {

constexpr int32_t kBlockHeight = 1024;
constexpr int32_t kRollingBlockHeight = 2048;

int32_t BlockHeight(int16_t objectType) {
  if (objectType >= PushableBlock1 && objectType <= PushableBlock4) return kBlockHeight;
  if (objectType == RollingBlock) return kRollingBlockHeight;
  return 0;
}

// Moves the floor under every block of the room by sign times its height
// (positive lowers it).
void ShiftBlocks(int16_t room, int32_t sign) {
  int guard = 0;
  for (int16_t n = rooms[room].firstItem; n >= 0 && n < kMaxItems && guard < kMaxItems;
       n = items[n].roomLink, ++guard) {
    const int32_t height = BlockHeight(items[n].objectType);
    if (height != 0) shiftFloorUnderItemHook(n, sign * height);
  }
}

}  // namespace

void ToggleAlternateRooms() {
  stopAmbientSoundsHook();
  for (int16_t r = 0; r < roomCount; ++r) {
    const int16_t f = rooms[r].flipRoom;
    if (f < 0 || f >= roomCount || f == r) continue;
    if (items != nullptr) ShiftBlocks(r, 1);
    RoomData& room = rooms[r];
    RoomData& alternate = rooms[f];
    std::swap(room, alternate);
    // Each room number keeps its own item and effect lists; the alternate
    // becomes reachable only through r, so it names no flip room itself.
    std::swap(room.firstItem, alternate.firstItem);
    std::swap(room.firstEffect, alternate.firstEffect);
    room.flipRoom = f;
    alternate.flipRoom = kNone;
    if (items != nullptr) ShiftBlocks(r, -1);
  }
  flipStatus = !flipStatus;
}

}  // namespace skel
