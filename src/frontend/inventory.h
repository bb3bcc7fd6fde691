// The inventory: the 29 kinds of ring object with their front and ring poses
// and model frames, the three rings (main, items, options) with quantities,
// and what picking up, using and counting objects does to them.
#pragma once

#include <array>
#include <cstdint>

namespace skel {

struct InventoryObject {
  const char* name;
  int16_t objectType;
  int16_t frames;
  int16_t frame;
  int16_t goalFrame;
  int16_t openFrame;
  int16_t animDirection;
  int16_t animSpeed;
  int16_t animCount;
  int16_t tiltSelected;
  int16_t tilt;
  int16_t xRotSelected;
  int16_t xRot;
  int16_t yRotSelected;
  int16_t yRot;
  int32_t yTransSelected;
  int32_t yTrans;
  int32_t zTransSelected;
  int32_t zTrans;
  uint32_t meshBitsSelected;
  uint32_t meshBits;
  int16_t order;  // below 100 the main ring, else the items ring
};

constexpr int kInventoryKinds = 29;
constexpr int kRingPlaces = 23;
constexpr int kOptionsObjects = 5;
constexpr int kOptionsShownInPlay = 3;
constexpr int kOptionsShownOnTitle = 4;
constexpr int16_t kItemsRingOrder = 100;

// Ring object types the ring and the pages treat specially.
enum InventoryType : int16_t {
  kInvPassportOpen = 71, kInvCompass = 72, kInvPhoto = 73, kInvPassport = 81,
  kInvDetail = 95, kInvSound = 96, kInvControls = 97,
  kInvPistols = 99, kInvShotgun = 100, kInvMagnums = 101, kInvUzis = 102,
  kInvPistolClips = 103, kInvShotgunShells = 104, kInvMagnumClips = 105, kInvUziClips = 106,
  kInvGrenade = 107, kInvSmallMedipack = 108, kInvLargeMedipack = 109,
};

// The catalogue records; the ring animates them in place.
extern std::array<InventoryObject, kInventoryKinds> inventoryObjects;
// Every record back to its built-in values.
void ResetInventoryCatalogue();
// The catalogue record of a ring type; null for any other type.
InventoryObject* FindInventoryObject(int16_t inventoryType);

struct InventoryList {
  InventoryObject* objects[kRingPlaces];
  int16_t quantity[kRingPlaces];
  int16_t count;
  int16_t current;  // remembered between openings
};
extern InventoryList mainRing;
extern InventoryList itemsRing;
extern InventoryList optionsRing;  // passport, controls, detail, sound, photograph

// Catalogue back to its built-in values, main ring = the compass, items ring empty.
void PrepareInventory();
// The options ring's fixed five objects, shown count 3 (the ring sets 4 on the title).
void SetUpOptionsRing();
void GiveInventoryItem(int16_t objectType);
// 1 when one was taken (the object leaves its ring at quantity 0), else 0.
int TakeInventoryItem(int16_t objectType);
int32_t InventoryCount(int16_t objectType);
// A world pick-up type as its ring type; ring types map to themselves; else -1.
int16_t InventoryObjectOf(int16_t objectType);

}  // namespace skel
