// A creature's life beyond its states: waiting for an AI slot, switching
// into a death or other special animation, turning into its land or water
// type, and blowing apart.
#include <cstdint>

#include "creatures/behaviour.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "sound/sound_effects.h"

namespace skel {

namespace {

// Once nothing of it is left it gives its slot back and leaves the level.
void ExplodeCreature(int16_t itemNumber, int16_t damage) {
  constexpr uint32_t kAllMeshes = 0xffffffff;
  constexpr int16_t kBlownApartSound = 171;
  GameItem* item = &items[itemNumber];
  if (!ExplodeItem(itemNumber, kAllMeshes, damage)) return;
  PlayEffectSound(kBlownApartSound, &item->pose.pos, 0);
  ReleaseAISlot(item);
  RemoveItem(itemNumber);
  SetItemStatus(*item, kStatusDeactivated);
}

}  // namespace

void StartTypeAnimation(GameItem* item, int16_t animOffset, int16_t state) {
  const int32_t anim = objects[item->objectType].firstAnim + animOffset;
  if (anims != nullptr && anim >= 0 && anim < animCount) {
    item->anim = static_cast<int16_t>(anim);
    item->frame = anims[anim].firstFrame;
  }
  item->currentState = state;
}

int WakeCreature(GameItem* item) {
  if (GetItemStatus(*item) == kStatusInvisible) {
    if (!UnpauseBaddie(item, 0)) return 0;
    SetItemStatus(*item, kStatusActive);
  }
  return item->data != nullptr;
}

void ChangeCreatureType(GameItem* item, int16_t type) {
  item->objectType = type;
  const int32_t anim = objects[type].firstAnim;
  if (anims != nullptr && anim >= 0 && anim < animCount) {
    item->anim = static_cast<int16_t>(anim);
    item->frame = anims[anim].firstFrame;
    item->currentState = anims[anim].state;
    item->targetState = item->currentState;
  }
  CreatureData* creature = CreatureOf(item);
  if (creature == nullptr) return;
  SetRouteKind(creature->route, type);
  ResetRoute(creature->route);
  BuildZoneList(item);
}

GameItem* WakeAlive(int16_t itemNumber, int16_t damage) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return nullptr;
  if (item->hitPoints > 0) return item;
  ExplodeCreature(itemNumber, damage);
  return nullptr;
}

}  // namespace skel
