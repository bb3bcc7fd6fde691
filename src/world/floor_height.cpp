// GetHeight and GetCeiling: the floor and ceiling at a point from the cell's
// clicks, its slope entries and the items its trigger entries name (bridges,
// trapdoors and the like answer through their type's height routines).
// Heights are 16-bit values, y grows downwards.
#include <cstdlib>

#include "items/items.h"
#include "items/objects.h"
#include "shell/memory.h"
#include "world/floor.h"
#include "world/floor_reader.h"

namespace skel {

namespace {

constexpr int kSteepSlope = 2;

// Slope word: high byte along z, low byte along x, both signed.
int SlopeZ(uint16_t word) { return static_cast<int8_t>(word >> 8); }
int SlopeX(uint16_t word) { return static_cast<int8_t>(word & 0xff); }
bool IsSteep(int zs, int xs) { return std::abs(zs) > kSteepSlope || std::abs(xs) > kSteepSlope; }

FloorCell* Bottom(const FloorCell* cell, int32_t x, int32_t z) {
  FloorCell* c = const_cast<FloorCell*>(cell);
  for (int step = 0; step < roomCount && c->roomBelow != kNoRoom; ++step) c = CellAt(c->roomBelow, x, z);
  return c;
}

FloorCell* Top(const FloorCell* cell, int32_t x, int32_t z) {
  FloorCell* c = const_cast<FloorCell*>(cell);
  for (int step = 0; step < roomCount && c->roomAbove != kNoRoom; ++step) c = CellAt(c->roomAbove, x, z);
  return c;
}

using HeightSlot = HeightRoutine ObjectClass::*;

// Runs the action words of a trigger entry (the setup word already read):
// every item action asks the item's type for its height routine. Returns
// false when the list ran out.
// Kept as the original: the own-item word of a switch, key or pick-up
// trigger is read as an item action; those types have no height routines.
bool ItemHeights(FloorReader& list, HeightSlot slot, int32_t x, int32_t y, int32_t z, int16_t* height) {
  uint16_t action = 0;
  do {
    if (!list.Read(&action)) return false;
    uint16_t kind = ActionKind(action);
    if (kind == kActionItem) {
      uint16_t number = ActionParameter(action);
      GameItem* item = (items != nullptr && number < kMaxItems) ? &items[number] : nullptr;
      if (item != nullptr && item->objectType >= 0 && item->objectType < kObjectTypeCount) {
        HeightRoutine routine = objects[item->objectType].*slot;
        if (routine != nullptr) routine(item, x, y, z, height);
      }
    } else if (kind == kActionCamera) {
      // The camera's extra word follows; it carries the end bit when last.
      if (!list.Read(&action)) return false;
    }
  } while (!IsLastEntry(action));
  return true;
}

}  // namespace

int32_t GetHeight(const FloorCell* cell, int32_t x, int32_t y, int32_t z) {
  const FloorCell* bottom = Bottom(cell, x, z);
  int16_t height = static_cast<int16_t>(bottom->floor * kClickSize);
  lastFloorShape = 0;
  lastTriggerData = nullptr;

  FloorReader list(bottom->floorIndex);
  uint16_t word = 0;
  uint16_t data = 0;
  const int32_t fx = x & 1023;
  const int32_t fz = z & 1023;
  while (list.Read(&word)) {
    switch (FloorFunctionOf(word)) {
      case kFloorPortal:
      case kCeilingSlope:
        if (!list.Read(&data)) return height;
        break;
      case kFloorSlope: {
        if (!list.Read(&data)) return height;
        int zs = SlopeZ(data);
        int xs = SlopeX(data);
        if (ignoreSteepSlopes && IsSteep(zs, xs)) break;
        lastFloorShape = IsSteep(zs, xs) ? 2 : 1;
        if (zs < 0) {
          height = static_cast<int16_t>(height - ((zs * fz) >> 2));
        } else {
          height = static_cast<int16_t>(height + ((zs * (1023 - fz)) >> 2));
        }
        if (xs < 0) {
          height = static_cast<int16_t>(height - ((xs * fx) >> 2));
        } else {
          height = static_cast<int16_t>(height + ((xs * (1023 - fx)) >> 2));
        }
        break;
      }
      case kFloorTrigger:
        if (lastTriggerData == nullptr) lastTriggerData = list.Last();
        if (!list.Read(&data)) return height;  // setup word
        if (!ItemHeights(list, &ObjectClass::floorHeight, x, y, z, &height)) return height;
        break;
      case kFloorDeadly:
        lastTriggerData = list.Last();
        break;
      default:
        FatalError("GetHeight(): Unknown type");
    }
    if (IsLastEntry(word)) break;
  }
  return height;
}

int32_t GetCeiling(const FloorCell* cell, int32_t x, int32_t y, int32_t z) {
  const FloorCell* top = Top(cell, x, z);
  int16_t ceiling = static_cast<int16_t>(top->ceiling * kClickSize);
  const int32_t fx = x & 1023;
  const int32_t fz = z & 1023;

  // The ceiling slope comes first or right after the floor slope. A floor
  // slope that ends the list is not followed by anything of this cell.
  FloorReader head(top->floorIndex);
  uint16_t word = 0;
  uint16_t data = 0;
  bool found = head.Read(&word);
  if (found && FloorFunctionOf(word) == kFloorSlope) {
    found = !IsLastEntry(word) && head.Read(&data) && head.Read(&word);
  }
  if (found && FloorFunctionOf(word) == kCeilingSlope && head.Read(&data)) {
    int zs = SlopeZ(data);
    int xs = SlopeX(data);
    if (!(ignoreSteepSlopes && IsSteep(zs, xs))) {
      if (zs < 0) {
        ceiling = static_cast<int16_t>(ceiling + ((zs * fz) >> 2));
      } else {
        ceiling = static_cast<int16_t>(ceiling - ((zs * (1023 - fz)) >> 2));
      }
      if (xs >= 0) {
        ceiling = static_cast<int16_t>(ceiling - ((xs * fx) >> 2));
      } else {
        ceiling = static_cast<int16_t>(ceiling + ((xs * (1023 - fx)) >> 2));
      }
    }
  }

  // Items acting as ceilings are listed by the triggers of the floor below.
  const FloorCell* bottom = Bottom(cell, x, z);
  FloorReader list(bottom->floorIndex);
  while (list.Read(&word)) {
    switch (FloorFunctionOf(word)) {
      case kFloorPortal:
      case kFloorSlope:
      case kCeilingSlope:
        if (!list.Read(&data)) return ceiling;
        break;
      case kFloorTrigger:
        if (!list.Read(&data)) return ceiling;  // setup word
        if (!ItemHeights(list, &ObjectClass::ceilingHeight, x, y, z, &ceiling)) return ceiling;
        break;
      case kFloorDeadly:
        break;
      default:
        FatalError("GetCeiling(): Unknown type");
    }
    if (IsLastEntry(word)) break;
  }
  return ceiling;
}

}  // namespace skel
