// The item pool: GameItem records, the free list, the active list and the
// room item lists. The level loader takes the 256-entry array from the pool
// ("ITEMS!!"), sets levelItemCount, calls ResetItemPool(256), fills each level
// item's type, room, position, y rotation, shade and flags and calls
// SetUpItem. List links are item numbers (-1 ends a list) so a saved game can
// store them.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

constexpr int kMaxItems = 256;

// status: bit 0 in the active list, bits 1-2 the status value, then flags.
constexpr uint16_t kItemActive = 1;
constexpr uint16_t kItemStatusMask = 6;
constexpr uint16_t kItemFalling = 8;
constexpr uint16_t kItemHit = 16;
constexpr uint16_t kItemCollidable = 32;
constexpr uint16_t kItemLookedAt = 64;
constexpr uint16_t kItemStatusKeep = 128;  // the one bit SetUpItem keeps

enum ItemStatus : uint16_t {
  kStatusInactive = 0,
  kStatusActive = 1,
  kStatusDeactivated = 2,
  kStatusInvisible = 3,
};

// flags (trigger state).
constexpr uint16_t kItemOneShot = 0x100;  // in the level file: starts invisible
constexpr uint16_t kItemCodeBits = 0x3e00;
constexpr uint16_t kItemReversed = 0x4000;
constexpr uint16_t kItemKilled = 0x8000;

struct GameItem {
  int32_t floorY = 0;
  uint32_t touchedMeshes = 0;
  uint32_t shownMeshes = 0;
  int16_t objectType = 0;
  int16_t currentState = 0;
  int16_t targetState = 0;
  int16_t viaState = 0;
  int16_t anim = 0;
  int16_t frame = 0;         // absolute frame number
  int16_t room = 0;
  int16_t roomLink = kNone;  // next in the room's list, or in the free list
  int16_t activeLink = kNone;
  int16_t speed = 0;
  int16_t verticalSpeed = 0; // positive is down
  int16_t hitPoints = 0;
  int16_t box = 0;
  int16_t timer = 0;         // 0 none, -1 expired
  uint16_t flags = 0;
  int16_t shade = 0;         // -1: lit by the room's lights
  void* data = nullptr;
  Pose pose;
  uint16_t status = 0;
};

// An item's state, field by field, for the state hash; `data` (its type's own
// record) counts as present or not. The size check makes a new field stop the
// build until it joins this list.
template <typename Visit>
void VisitItemState(const GameItem& i, Visit&& visit) {
  visit(i.floorY, i.touchedMeshes, i.shownMeshes, i.objectType, i.currentState, i.targetState, i.viaState, i.anim,
        i.frame, i.room, i.roomLink, i.activeLink, i.speed, i.verticalSpeed, i.hitPoints, i.box, i.timer, i.flags,
        i.shade, i.data != nullptr, i.pose, i.status);
}
static_assert(sizeof(GameItem) == 80, "GameItem has a new field: add it to VisitItemState");

inline uint16_t GetItemStatus(const GameItem& item) {
  return (item.status & kItemStatusMask) >> 1;
}
inline void SetItemStatus(GameItem& item, uint16_t value) {
  item.status = static_cast<uint16_t>((item.status & ~kItemStatusMask) | ((value << 1) & kItemStatusMask));
}

// The pool. items is null in a level without items.
extern GameItem* items;
extern int16_t levelItemCount;   // level-file items plus companions made at set-up
extern int16_t nextFreeItem;     // head of the free list
extern int16_t firstActiveItem;  // head of the active list

// Routines of later subsystems the pool calls; an empty slot does nothing.
// itemRemoved lets the player's weapon code drop a removed target;
// gameCompleted reads the saved-game buffer's game-completed flag.
extern void (*itemRemovedHook)(int16_t itemNumber);
extern bool (*gameCompletedHook)();

// The number of an item in the pool, kNone for none.
inline int16_t ItemNumberOrNone(const GameItem* item) {
  return item == nullptr ? kNone : static_cast<int16_t>(item - items);
}

void ResetItemPool(int16_t count);
int16_t AllocateItem();
void SetUpItem(int16_t itemNumber);
void RemoveItem(int16_t itemNumber);
void ActivateItem(int16_t itemNumber);
void DeactivateItem(int16_t itemNumber);
void UnlinkItemFromRoom(int16_t itemNumber);
void MoveItemToRoom(int16_t itemNumber, int16_t room);
int16_t SpawnItemAt(const GameItem* source, int16_t objectType);
int32_t ChangeItemTypes(int16_t fromType, int16_t toType);

}  // namespace skel
