// Doors: the four floor cells (near and far side, each in the normal and the
// flipped room) a door walls off while shut, with the navigation boxes it
// blocks, and the door's tick that opens and closes them with its animation.
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "items/anim.h"
#include "shell/memory.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

struct DoorCell {
  FloorCell* cell;
  FloorCell savedCell;
  int16_t box;
};

// Near, near in the flipped room, far, far in the flipped room.
struct DoorData {
  DoorCell entries[4];
};

// The box a door blocks for this cell: the one behind a portal cell, and
// only a box marked blockable.
int16_t DoorBox(FloorCell* cell, int32_t x, int32_t z) {
  int16_t box = cell->box;
  const int16_t behind = PortalRoom(cell);
  if (behind != kNoRoom) {
    FloorCell* other = CellOfRoom(behind, x, z);
    box = other != nullptr ? other->box : kNone;
  }
  const PathBox* path = ObjectBox(box);
  return path != nullptr && (path->overlapWord & kBoxBlockable) ? box : kNone;
}

void FillEntry(DoorCell& entry, int16_t room, int32_t x, int32_t z) {
  entry.cell = room == kNone ? nullptr : CellOfRoom(room, x, z);
  entry.box = kNone;
  if (entry.cell == nullptr) return;
  entry.savedCell = *entry.cell;
  entry.box = DoorBox(entry.cell, x, z);
}

int16_t FlipRoomOf(int16_t room) {
  const RoomData* r = ObjectRoom(room);
  return r != nullptr ? r->flipRoom : kNone;
}

void WallOff(DoorCell& entry) {
  if (entry.cell == nullptr) return;
  *entry.cell = FloorCell{0, kNone, kNoRoom, -127, kNoRoom, -127};
  if (PathBox* box = ObjectBox(entry.box)) box->overlapWord |= kBoxBlocked;
}

void Open(DoorCell& entry) {
  if (entry.cell == nullptr) return;
  *entry.cell = entry.savedCell;
  if (PathBox* box = ObjectBox(entry.box)) box->overlapWord &= static_cast<uint16_t>(~kBoxBlocked);
}

}  // namespace

void DoorSetup(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  auto* door = static_cast<DoorData*>(game_malloc(sizeof(DoorData), kExtraDoorStuffLabel));
  item->data = door;
  const int32_t x = item->pose.pos.x;
  const int32_t z = item->pose.pos.z;
  int32_t nearX = x;
  int32_t nearZ = z;
  switch (item->pose.yRot) {
    case 0: nearZ -= kSectorSize; break;
    case -32768: nearZ += kSectorSize; break;
    case 16384: nearX -= kSectorSize; break;
    default: nearX += kSectorSize; break;
  }
  FillEntry(door->entries[0], item->room, nearX, nearZ);
  FillEntry(door->entries[1], FlipRoomOf(item->room), nearX, nearZ);
  int16_t behind = kNone;
  if (door->entries[0].cell != nullptr) {
    const int16_t portal = PortalRoom(door->entries[0].cell);
    if (portal != kNoRoom) behind = portal;
  }
  FillEntry(door->entries[2], behind, x, z);
  FillEntry(door->entries[3], FlipRoomOf(behind), x, z);
  for (DoorCell& entry : door->entries) WallOff(entry);
}

void DoorTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  auto* door = static_cast<DoorData*>(item->data);
  if (IsTriggered(item)) {
    if (item->currentState == 0) {
      item->targetState = 1;
    } else if (door != nullptr) {
      for (DoorCell& entry : door->entries) Open(entry);
    }
  } else {
    if (item->currentState == 1) {
      item->targetState = 0;
    } else if (door != nullptr) {
      for (DoorCell& entry : door->entries) WallOff(entry);
    }
  }
  AdvanceAnimation(item);
}

}  // namespace skel
