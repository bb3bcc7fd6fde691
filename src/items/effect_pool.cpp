// The effect pool: free list, active list and room lists, all linked by
// effect number.
#include "items/effects.h"

#include "items/objects.h"
#include "world/rooms.h"

namespace skel {

// Stays null until the pool is given memory; each routine here checks for null or relies on the
// free list being empty.
EffectItem* effects = nullptr;
int16_t firstActiveEffect = kNone;
int16_t firstFreeEffect = kNone;

namespace {

// Removes `effect` from the list that starts at `head` and runs through
// `link`; a missing effect leaves the list as it was.
void Unlink(int16_t& head, int16_t EffectItem::*link, int16_t effect) {
  // Walks through pointers to the links, so unlinking the head and unlinking an inner node are the
  // same store. The removed effect's own link is left as it was.
  for (int16_t* at = &head; *at != kNone; at = &(effects[*at].*link)) {
    if (*at == effect) {
      *at = effects[effect].*link;
      return;
    }
  }
}

// Checks only the index range, not whether the effect is in use.
bool ValidEffect(int16_t effect) { return effects != nullptr && effect >= 0 && effect < kMaxEffects; }

}  // namespace

void ResetEffectPool() {
  firstActiveEffect = kNone;
  // roomLink doubles as the free-list link, so the loop chains 0, 1, ... 99 and then kNone.
  firstFreeEffect = effects != nullptr ? 0 : kNone;
  if (effects == nullptr) return;
  for (int i = 0; i < kMaxEffects; ++i) {
    effects[i] = EffectItem{};
    effects[i].roomLink = static_cast<int16_t>(i + 1 < kMaxEffects ? i + 1 : kNone);
  }
}

int16_t NewEffect(int16_t room) {
  // Pops the head of the free list and pushes the effect onto the front of both the room list and
  // the active list, so the newest effect comes first in each.
  if (firstFreeEffect == kNone || room < 0 || room >= roomCount) return kNone;
  const int16_t number = firstFreeEffect;
  EffectItem& fx = effects[number];
  firstFreeEffect = fx.roomLink;
  fx.room = room;
  fx.roomLink = rooms[room].firstEffect;
  rooms[room].firstEffect = number;
  fx.activeLink = firstActiveEffect;
  firstActiveEffect = number;
  return number;
}

EffectItem* NewEffectAt(int16_t type, const Vec3& at, int16_t room, int16_t* number) {
  const int16_t n = NewEffect(room);
  if (number != nullptr) *number = n;
  if (n == kNone) return nullptr;
  EffectItem& fx = effects[n];
  fx.objectType = type;
  fx.pose = Pose{at, 0, 0, 0};
  fx.speed = 0;
  fx.verticalSpeed = 0;
  fx.frame = 0;
  fx.counter = 0;
  fx.shade = 0;
  return &fx;
}

void FreeEffect(int16_t effect) {
  if (!ValidEffect(effect)) return;
  EffectItem& fx = effects[effect];
  // Both lists are unlinked before roomLink is reused to push the effect onto the free list.
  Unlink(firstActiveEffect, &EffectItem::activeLink, effect);
  if (fx.room >= 0 && fx.room < roomCount) Unlink(rooms[fx.room].firstEffect, &EffectItem::roomLink, effect);
  fx.activeLink = kNone;
  fx.roomLink = firstFreeEffect;
  firstFreeEffect = effect;
}

void MoveEffectToRoom(int16_t effect, int16_t room) {
  // An invalid target room leaves the effect where it was.
  if (!ValidEffect(effect) || room < 0 || room >= roomCount) return;
  EffectItem& fx = effects[effect];
  if (fx.room >= 0 && fx.room < roomCount) Unlink(rooms[fx.room].firstEffect, &EffectItem::roomLink, effect);
  fx.room = room;
  fx.roomLink = rooms[room].firstEffect;
  rooms[room].firstEffect = effect;
}

bool EffectSequenceEnded(const EffectItem& fx) {
  const int16_t type = fx.objectType;
  // Frames count down from 0 until they reach the type's meshCount. With meshCount -3, frames 0,
  // -1 and -2 play and -3 ends the sequence. An out-of-range type counts as ended, so it gets
  // freed.
  return type < 0 || type >= kObjectTypeCount || fx.frame <= objects[type].meshCount;
}

}  // namespace skel
