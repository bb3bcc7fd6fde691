// The item pool's lists: the free list (run-time items), the active list the
// frame loop walks, and each room's item list, with the routines that move
// items between them. Links are item numbers, -1 ends a list.
#include "items/items.h"
#include "items/objects.h"
#include "shell/memory.h"
#include "world/rooms.h"

namespace skel {

GameItem* items = nullptr;
int16_t levelItemCount = 0;
int16_t nextFreeItem = kNone;
int16_t firstActiveItem = kNone;

void (*itemRemovedHook)(int16_t itemNumber) = nullptr;
bool (*gameCompletedHook)() = nullptr;

namespace {

// Unlinks number from the list that starts at head and continues through
// the link member; does nothing when it is not there.
void Unlink(int16_t* head, int16_t GameItem::*link, int16_t number) {
  for (int16_t* at = head; *at != kNone; at = &(items[*at].*link)) {
    if (*at == number) {
      *at = items[number].*link;
      return;
    }
  }
}

}  // namespace

void ResetItemPool(int16_t count) {
  firstActiveItem = kNone;
  nextFreeItem = kNone;
  if (items == nullptr) return;
  if (count > kMaxItems) count = kMaxItems;
  // Copied from a blank kept aside: a fresh GameItem{} per item is built on
  // the stack and read back across its own stores, which stalls.
  static const GameItem kBlank{};
  for (int16_t i = count - 1; i >= levelItemCount && i >= 0; --i) {
    items[i] = kBlank;
    items[i].roomLink = nextFreeItem;
    nextFreeItem = i;
  }
}

int16_t AllocateItem() {
  int16_t number = nextFreeItem;
  if (number == kNone) return kNone;
  nextFreeItem = items[number].roomLink;
  items[number].flags = 0;
  return number;
}

void UnlinkItemFromRoom(int16_t itemNumber) {
  GameItem& item = items[itemNumber];
  if (item.room < 0 || item.room >= roomCount) return;
  Unlink(&rooms[item.room].firstItem, &GameItem::roomLink, itemNumber);
}

void MoveItemToRoom(int16_t itemNumber, int16_t room) {
  UnlinkItemFromRoom(itemNumber);
  GameItem& item = items[itemNumber];
  item.room = room;
  item.roomLink = rooms[room].firstItem;
  rooms[room].firstItem = itemNumber;
}

void RemoveItem(int16_t itemNumber) {
  Unlink(&firstActiveItem, &GameItem::activeLink, itemNumber);
  UnlinkItemFromRoom(itemNumber);
  if (itemRemovedHook != nullptr) itemRemovedHook(itemNumber);
  GameItem& item = items[itemNumber];
  if (itemNumber < levelItemCount) {
    // A level item keeps its number for the saved game: a killed husk.
    item.flags |= kItemKilled;
  } else {
    item.roomLink = nextFreeItem;
    nextFreeItem = itemNumber;
  }
}

void ActivateItem(int16_t itemNumber) {
  GameItem& item = items[itemNumber];
  if (objects[item.objectType].tick == nullptr) {
    SetItemStatus(item, kStatusInactive);
    return;
  }
  if (item.status & kItemActive) {
    FatalError("Item(%d)(Obj%d) already Active\n", itemNumber, item.objectType);
  }
  item.status |= kItemActive;
  item.activeLink = firstActiveItem;
  firstActiveItem = itemNumber;
}

void DeactivateItem(int16_t itemNumber) {
  GameItem& item = items[itemNumber];
  if (!(item.status & kItemActive)) FatalError("Item already deactive\n");
  item.status &= ~kItemActive;
  Unlink(&firstActiveItem, &GameItem::activeLink, itemNumber);
}

int32_t ChangeItemTypes(int16_t fromType, int16_t toType) {
  int32_t changed = 0;
  for (int16_t r = 0; r < roomCount; ++r) {
    for (int16_t i = rooms[r].firstItem; i != kNone; i = items[i].roomLink) {
      if (items[i].objectType == fromType) {
        items[i].objectType = toType;
        ++changed;
      }
    }
  }
  return changed;
}

}  // namespace skel
