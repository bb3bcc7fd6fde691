// The eight AI slots: a creature thinks only while it holds one. Each slot
// is a CreatureData record ("Creature Data") owning the creature's route
// state with one BoxNode per box ("Creature LOT"), set up at every level
// start. A creature item's data points at its slot while it holds one.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "creatures/boxes.h"
#include "items/items.h"

namespace skel {

constexpr int kCreatureSlots = 8;
constexpr int16_t kCreatureStartTurn = 182;  // maxTurn of a creature just given a slot

enum Mood : uint8_t {
  kMoodBored = 0,
  kMoodAttack = 1,
  kMoodEscape = 2,
  kMoodStalk = 3,
};

struct CreatureData {
  int16_t headTurn = 0;
  int16_t neckTurn = 0;
  int16_t maxTurn = 0;
  uint16_t flags = 0;
  int16_t itemNumber = kNone;  // -1: the slot is free
  uint8_t mood = kMoodBored;
  RouteData route;
  Vec3 target;                 // steering point of this frame
};

// The slot array (null before the first level start) and how many are used.
extern CreatureData* creatureSlots;
extern int32_t creatureSlotsUsed;

// The creature record of an item holding a slot, else null.
inline CreatureData* CreatureOf(const GameItem* item) { return static_cast<CreatureData*>(item->data); }

// Level start: eight free slots, each with its node array.
void InitialiseCreatureSlots();
// Route kind by object type: rise, fall, fly speed and block mask.
void SetRouteKind(RouteData& route, int16_t objectType);
// 1 when the item holds a slot afterwards; without force only a creature
// farther from the camera than this one gives up its slot.
int UnpauseBaddie(GameItem* item, int force);
// The item gives its slot back.
void ReleaseAISlot(GameItem* item);

}  // namespace skel
