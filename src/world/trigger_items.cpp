// The item side of triggers: the item action that switches an item's code
// bits and activates it, IsTriggered that items ask every tick, and the
// tests of the switch, key and pick-up triggers that fire through their own
// item.
#include "game/subsystems.h"
#include "items/objects.h"
#include "world/triggers.h"

namespace skel {

namespace {

// Triggers name level items only: a free pool entry is no item to switch on.
GameItem* ItemOrNull(int16_t itemNumber) {
  if (items == nullptr || itemNumber < 0 || itemNumber >= levelItemCount) return nullptr;
  GameItem* item = &items[itemNumber];
  if (item->objectType < 0 || item->objectType >= kObjectTypeCount) return nullptr;
  return item;
}

// A creature needs an AI slot to run: forced when it was never active, asked
// for when it is waiting for one (it stays invisible until one is free).
void ActivateCreature(int16_t itemNumber, GameItem* item) {
  const uint16_t status = GetItemStatus(*item);
  if (status == kStatusInactive) {
    item->touchedMeshes = 0;
    SetItemStatus(*item, kStatusActive);
    ActivateItem(itemNumber);
    unpauseBaddieHook(item, 1);
  } else if (status == kStatusInvisible) {
    item->touchedMeshes = 0;
    if (unpauseBaddieHook(item, 0)) SetItemStatus(*item, kStatusActive);
    ActivateItem(itemNumber);
  }
}

}  // namespace

void TriggerItem(int16_t itemNumber, uint16_t setup, uint16_t type) {
  GameItem* item = ItemOrNull(itemNumber);
  if (item == nullptr || (item->flags & kItemOneShot)) return;
  item->timer = TimerFrames(setup & kSetupTimerMask);
  item->flags = static_cast<uint16_t>(ApplyCodeBits(item->flags, setup, type, true));
  if (!CodeComplete(item->flags)) return;
  if (setup & kSetupOneShot) item->flags |= kItemOneShot;
  if (item->status & kItemActive) return;
  if (objects[item->objectType].flags & kObjectCreature) {
    ActivateCreature(itemNumber, item);
    return;
  }
  SetItemStatus(*item, kStatusActive);
  item->touchedMeshes = 0;
  ActivateItem(itemNumber);
}

int IsTriggered(GameItem* item) {
  const int on = (item->flags & kItemReversed) == 0;
  if (!CodeComplete(item->flags)) return !on;
  if (item->timer == 0) return on;
  if (item->timer == -1) return !on;
  if (--item->timer == 0) item->timer = -1;
  return on;
}

int SwitchTrigger(int16_t itemNumber, int16_t timer) {
  GameItem* item = ItemOrNull(itemNumber);
  if (item == nullptr || GetItemStatus(*item) != kStatusDeactivated) return 0;
  if (item->currentState != 0 || timer <= 0) {
    // A switch whose animation has ended is normally still on the active
    // list; one that is not must not stop the game.
    if (item->status & kItemActive) DeactivateItem(itemNumber);
    SetItemStatus(*item, kStatusInactive);
  } else {
    item->timer = TimerFrames(static_cast<uint16_t>(timer));
    SetItemStatus(*item, kStatusActive);
  }
  return 1;
}

int KeyTrigger(int16_t itemNumber) {
  GameItem* item = ItemOrNull(itemNumber);
  if (item == nullptr || GetItemStatus(*item) != kStatusActive || playerInfo.gunStatus != 0) return 0;
  SetItemStatus(*item, kStatusDeactivated);
  return 1;
}

int PickupTrigger(int16_t itemNumber) {
  GameItem* item = ItemOrNull(itemNumber);
  if (item == nullptr || GetItemStatus(*item) != kStatusInvisible) return 0;
  SetItemStatus(*item, kStatusDeactivated);
  return 1;
}

}  // namespace skel
