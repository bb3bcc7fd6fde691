// The catalogue of ring objects: each kind's model type, frame count, open
// frame, its pose at the front of the ring, shown meshes and sort order.

#include "frontend/inventory.h"

namespace skel {

namespace {

// Every mesh bit is set, so the whole model is drawn at the front.
constexpr uint32_t kAll = 0xFFFFFFFF;

// Only the front pose is given: tilt, x and y rotation, z distance and meshes. The ring-pose
// fields start at zero, frame and goal frame start at 0, and direction and speed are 1.
constexpr InventoryObject Row(const char* name, int16_t type, int16_t frames, int16_t open,
                              int16_t tilt, int16_t xRot, int16_t yRot, int32_t z, uint32_t meshes,
                              int16_t order) {
  return InventoryObject{name, type, frames, 0, 0, open, 1, 1, 0, tilt, 0, xRot, 0, yRot, 0,
                         0, 0, z, 0, meshes, 0, order};
}

// Main and items ring kinds first, then the options ring's five.
constexpr std::array<InventoryObject, kInventoryKinds> kCatalogue = {{
    Row("Compass", 72, 25, 10, 4352, -8192, 0, 456, 5, 0),
    Row("Pistols", 99, 12, 11, 3200, -3808, 0, 296, kAll, 1),
    Row("Shotgun", 100, 13, 12, 3200, 0, -8192, 296, kAll, 2),
    Row("Magnums", 101, 12, 11, 3200, -3808, 0, 296, kAll, 3),
    Row("Uzis", 102, 13, 12, 3200, -3808, 0, 296, kAll, 4),
    Row("Pistol Clips", 103, 1, 0, 3200, -3808, 0, 296, kAll, 1),
    Row("Shotgun Shells", 104, 1, 0, 3200, -3808, 0, 296, kAll, 2),
    Row("Magnum Clips", 105, 1, 0, 3200, -3808, 0, 296, kAll, 3),
    Row("Uzi Clips", 106, 1, 0, 3200, -3808, 0, 296, kAll, 4),
    Row("Grenade", 107, 15, 14, 5024, 0, 0, 368, kAll, 5),
    Row("Small Medi Pack", 108, 26, 25, 4032, -7296, -4096, 216, kAll, 7),
    Row("Large Medi Pack", 109, 20, 19, 3616, -8160, -4096, 352, kAll, 6),
    Row("Lead Bar", 127, 1, 0, 3616, -8160, -4096, 352, kAll, 100),
    Row("Pickup", 148, 1, 0, 7200, -4352, 0, 256, kAll, 111),
    Row("Pickup", 149, 1, 0, 7200, -4352, 0, 256, kAll, 110),
    Row("Artefact", 150, 1, 0, 7200, -4352, 0, 256, kAll, 109),
    Row("Puzzle", 114, 1, 0, 7200, -4352, 0, 256, kAll, 108),
    Row("Puzzle", 115, 1, 0, 7200, -4352, 0, 256, kAll, 107),
    Row("Puzzle", 116, 1, 0, 7200, -4352, 0, 256, kAll, 106),
    Row("Puzzle", 117, 1, 0, 7200, -4352, 0, 256, kAll, 105),
    Row("Key", 133, 1, 0, 7200, -4352, 0, 256, kAll, 101),
    Row("Key", 134, 1, 0, 7200, -4352, 0, 256, kAll, 102),
    Row("Key", 135, 1, 0, 7200, -4352, 0, 256, kAll, 103),
    Row("Key", 136, 1, 0, 7200, -4352, 0, 256, kAll, 104),
    Row("Game", 81, 30, 14, 4640, -4320, 0, 384, 19, 0),
    Row("Detail Levels", 95, 1, 0, 4224, -6720, 0, 424, kAll, 1),
    Row("Sound", 96, 1, 0, 4832, -2336, 0, 368, kAll, 2),
    Row("Controls", 97, 1, 0, 5504, -12288, 0, 352, kAll, 3),
    Row("Vexa's Home", 73, 1, 0, 4640, -4320, 0, 384, kAll, 5),
}};

}  // namespace

// This is the live copy that the rings point into. ResetInventoryCatalogue copies the built-in
// table over it in place, so pointers into the array keep pointing at the same kinds.
std::array<InventoryObject, kInventoryKinds> inventoryObjects = kCatalogue;

// A linear search by type; each type appears once in the table, so the first match is the only
// one. The open passport (71) has no record and gets null.
InventoryObject* FindInventoryObject(int16_t inventoryType) {
  for (InventoryObject& object : inventoryObjects) {
    if (object.objectType == inventoryType) return &object;
  }
  return nullptr;
}

// Also undoes any animation state the ring left in the records.
void ResetInventoryCatalogue() { inventoryObjects = kCatalogue; }

}  // namespace skel
