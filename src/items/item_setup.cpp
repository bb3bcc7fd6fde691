// Bringing an item to life: SetUpItem for level items and new ones, and
// SpawnItemAt for items dropped at another item's place.
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "world/floor.h"

namespace skel {

namespace {

constexpr int16_t kSpawnedShade = 4096;

// Sprite types never get a first animation and read animation 0; a level
// without animations leaves the item at frame 0, state 0.
void StartFirstAnimation(GameItem& item, const ObjectClass& type) {
  item.anim = type.firstAnim;
  item.frame = 0;
  item.currentState = 0;
  if (anims != nullptr && type.firstAnim >= 0 && type.firstAnim < animCount) {
    item.frame = anims[type.firstAnim].firstFrame;
    item.currentState = anims[type.firstAnim].state;
  }
  item.targetState = item.currentState;
  item.viaState = 0;
}

}  // namespace

void SetUpItem(int16_t itemNumber) {
  GameItem& item = items[itemNumber];
  const ObjectClass& type = objects[item.objectType];

  StartFirstAnimation(item, type);
  item.pose.xRot = 0;
  item.pose.zRot = 0;
  item.speed = 0;
  item.verticalSpeed = 0;
  item.status = static_cast<uint16_t>((item.status & kItemStatusKeep) | kItemCollidable);
  item.timer = 0;
  item.shownMeshes = 0xffffffff;
  item.touchedMeshes = 0;
  item.data = nullptr;
  item.hitPoints = type.hitPoints;

  if (item.flags & kItemOneShot) {
    SetItemStatus(item, kStatusInvisible);
    item.flags &= ~kItemOneShot;
  }
  if ((item.flags & kItemCodeBits) == kItemCodeBits) {
    // Switched on in the level file: the trigger sense is reversed from now on.
    item.flags &= ~kItemCodeBits;
    item.flags |= kItemReversed;
    ActivateItem(itemNumber);
    SetItemStatus(item, kStatusActive);
  }

  item.roomLink = rooms[item.room].firstItem;
  rooms[item.room].firstItem = itemNumber;

  // The raw floor clicks of the cell: no slopes, no floor items.
  item.floorY = CellAt(item.room, item.pose.pos.x, item.pose.pos.z)->floor * kClickSize;

  if (gameCompletedHook != nullptr && gameCompletedHook()) {
    item.hitPoints = static_cast<int16_t>(item.hitPoints * 2);
  }
  if (type.setup != nullptr) type.setup(itemNumber);
}

int16_t SpawnItemAt(const GameItem* source, int16_t objectType) {
  int16_t number = AllocateItem();
  if (number == kNone) return kNone;
  GameItem& item = items[number];
  item.objectType = objectType;
  item.room = source->room;
  item.pose = source->pose;
  SetUpItem(number);
  item.shade = kSpawnedShade;
  SetItemStatus(item, kStatusInactive);
  return number;
}

}  // namespace skel
