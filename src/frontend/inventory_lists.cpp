// The main and items rings as sorted lists with quantities: picking up (with
// the guns taking in the ammunition held for them), taking, counting, and the
// map from world pick-up types to ring types.
#include <algorithm>

#include "frontend/inventory.h"
#include "items/items.h"
#include "items/objects.h"
#include "player/player.h"

namespace skel {

// Zero-initialised, so all three rings start empty until PrepareInventory fills them.
InventoryList mainRing{};
InventoryList itemsRing{};
InventoryList optionsRing{};

namespace {

// Rounds added per ammunition pick-up and per gun picked up.
constexpr int32_t kShellBoxRounds = 12;
constexpr int32_t kMagnumClipRounds = 50;
constexpr int32_t kUziClipRounds = 100;

struct PickupMap {
  int16_t world;
  int16_t ring;
};
// Maps world pick-up types to ring types; two world types (143 and 144) share ring type 150.
constexpr PickupMap kPickupMap[] = {
    {84, 99},   {85, 100},  {86, 101},  {87, 102},  {89, 104},  {90, 105},  {91, 106},  {92, 107},
    {93, 108},  {94, 109},  {110, 114}, {111, 115}, {112, 116}, {113, 117}, {126, 127}, {129, 133},
    {130, 134}, {131, 135}, {132, 136}, {141, 148}, {142, 149}, {143, 150}, {144, 150},
};

// A gun, the ammunition it takes in, the rounds per box and per gun, the
// world pick-ups that turn into ammunition once it is held.
struct GunAmmo {
  int16_t gun;
  int16_t ammo;
  int32_t rounds;
  // A member pointer to the player's ammunition record for this gun.
  AmmoInfo PlayerInfo::*counter;
  int16_t gunPickup;
  int16_t ammoPickup;
};
constexpr GunAmmo kGunAmmo[] = {
    {kInvShotgun, kInvShotgunShells, kShellBoxRounds, &PlayerInfo::shotgun, ShotgunPickup, ShotgunShellsPickup},
    {kInvMagnums, kInvMagnumClips, kMagnumClipRounds, &PlayerInfo::magnums, MagnumsPickup, MagnumClipsPickup},
    {kInvUzis, kInvUziClips, kUziClipRounds, &PlayerInfo::uzis, UzisPickup, UziClipsPickup},
};

// The list holding `type` and its place, or null.
InventoryList* Find(int16_t type, int* place) {
  // The main ring is searched before the items ring, and the first match wins.
  for (InventoryList* list : {&mainRing, &itemsRing}) {
    for (int i = 0; i < list->count; ++i) {
      if (list->objects[i]->objectType == type) {
        *place = i;
        return list;
      }
    }
  }
  return nullptr;
}

// Shifts later entries one place left together with their quantities; place must be below count.
void RemoveAt(InventoryList& list, int place) {
  for (int i = place; i + 1 < list.count; ++i) {
    list.objects[i] = list.objects[i + 1];
    list.quantity[i] = list.quantity[i + 1];
  }
  --list.count;
}

// Types without a catalogue record are ignored, as is any insert into a full list; a new object
// gets quantity 1.
void Insert(int16_t type) {
  InventoryObject* object = FindInventoryObject(type);
  if (!object) return;
  InventoryList& list = object->order < kItemsRingOrder ? mainRing : itemsRing;
  if (list.count >= kRingPlaces) return;
  int place = 0;
  while (place < list.count && list.objects[place]->order <= object->order) ++place;
  for (int i = list.count; i > place; --i) {
    list.objects[i] = list.objects[i - 1];
    list.quantity[i] = list.quantity[i - 1];
  }
  list.objects[place] = object;
  list.quantity[place] = 1;
  ++list.count;
}

// Once a gun is held, every item of that gun's world type still in the level becomes its
// ammunition pick-up; nothing happens without an item array.
void ReplaceLevelPickups(int16_t from, int16_t to) {
  if (!items) return;
  for (int i = 0; i < levelItemCount && i < kMaxItems; ++i) {
    if (items[i].objectType == from) items[i].objectType = to;
  }
}

}  // namespace

int16_t InventoryObjectOf(int16_t objectType) {
  for (const PickupMap& m : kPickupMap) {
    if (m.world == objectType) return m.ring;
  }
  if (objectType == kInvPassportOpen) return kInvPassport;
  // Returns -1 for a type with neither a mapping nor a catalogue record.
  return FindInventoryObject(objectType) ? objectType : int16_t{-1};
}

void PrepareInventory() {
  // The catalogue is reset first, so the ring pointers set below refer to fresh records.
  ResetInventoryCatalogue();
  mainRing = InventoryList{};
  itemsRing = InventoryList{};
  optionsRing = InventoryList{};
  mainRing.objects[0] = FindInventoryObject(kInvCompass);
  mainRing.quantity[0] = 1;
  mainRing.count = 1;
  SetUpOptionsRing();
}

void SetUpOptionsRing() {
  // The passport may be open (71) when a level ends with the ring up.
  InventoryObject* passport = FindInventoryObject(kInvPassport);
  if (!passport) passport = FindInventoryObject(kInvPassportOpen);
  InventoryObject* const options[kOptionsObjects] = {passport, FindInventoryObject(kInvControls),
                                                     FindInventoryObject(kInvDetail), FindInventoryObject(kInvSound),
                                                     FindInventoryObject(kInvPhoto)};
  for (int i = 0; i < kOptionsObjects; ++i) {
    optionsRing.objects[i] = options[i];
    optionsRing.quantity[i] = 1;
  }
  // All five places are filled, but only the first three count, which hides sound and the
  // photograph until the count is raised.
  optionsRing.count = kOptionsShownInPlay;
}

void GiveInventoryItem(int16_t objectType) {
  const int16_t type = InventoryObjectOf(objectType);
  if (type < 0) return;
  int place = 0;
  // A type already held only gains one, capped at INT16_MAX. This check comes first, so a second
  // gun of a kind already held adds no rounds.
  if (InventoryList* list = Find(type, &place)) {
    if (list->quantity[place] < INT16_MAX) ++list->quantity[place];
    return;
  }
  for (const GunAmmo& g : kGunAmmo) {
    if (type == g.gun) {
      int32_t& rounds = (playerInfo.*g.counter).ammo;
      if (InventoryList* list = Find(g.ammo, &place)) {
        // Held boxes turn into rounds and leave the ring: two magnum clips plus the gun give 2 *
        // 50 + 50 = 150 rounds.
        rounds += list->quantity[place] * g.rounds;
        RemoveAt(*list, place);
      }
      rounds += g.rounds;
      Insert(type);
      ReplaceLevelPickups(g.gunPickup, g.ammoPickup);
      return;
    }
    // Ammunition for a gun already held goes straight into the rounds count and adds no ring
    // object.
    if (type == g.ammo && Find(g.gun, &place)) {
      (playerInfo.*g.counter).ammo += g.rounds;
      return;
    }
  }
  Insert(type);
}

int TakeInventoryItem(int16_t objectType) {
  int place = 0;
  // An unknown type maps to -1, which no list holds, so the result is 0.
  InventoryList* list = Find(InventoryObjectOf(objectType), &place);
  if (!list) return 0;
  if (--list->quantity[place] <= 0) RemoveAt(*list, place);
  return 1;
}

int32_t InventoryCount(int16_t objectType) {
  int place = 0;
  const InventoryList* list = Find(InventoryObjectOf(objectType), &place);
  // Returns 0 when the object is in neither ring.
  return list ? list->quantity[place] : 0;
}

}  // namespace skel
