// The object row of the gallery: the south alcoves, one per object or trap
// type with a model, each fitted out so the type can be used: a trigger
// floor in front of or under a trap, a lever or keyhole beside a door, a pit
// under a trapdoor or bridge, a pool for the underwater lever, room behind
// and in front of a push block, a pedestal or holder under an artefact.
// One table row per type.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "levelkit/level_desc.h"
#include "levelkit/room_plan.h"

namespace skel::content {

// How an alcove is fitted out (south alcove: rows 1..3, back wall row 0,
// the hall from row 4; "front" is the hall row before it).
enum class AlcoveFit : uint8_t {
  kFloorAhead,  // at the back facing the hall, switched on from the hall row in front
  kOnceAhead,   // the same, switched on for good: it breaks, opens or goes for good
  kLeverCabin,  // at the back of a narrow passage, a lever beside it for each stage
  kFloorUnder,  // trap in the middle, fired from the floor under it
  kNoTrigger,   // in the middle, needing no trigger
  kOverhead,    // trap hanging high in the middle, fired from the floor under it
  kCrumbling,   // tile over a pit in the middle, fired by standing on it
  kTrapdoor,    // over a pit in the middle, opened by standing on it
  kBridge,      // over a pit in the middle; the pit's floor names it
  kDrawbridge,  // raised in the alcove's mouth before a two-sector pit, a lever beside it
  kLeverDoor,   // a door in a narrow doorway, a lever on the wall beside it
  kKeyDoor,     // the type is the lever, keyhole or puzzle hole beside the helper door
  kPool,        // underwater lever on the back wall of a pool under the alcove
  kBlock,       // push block in the middle, free floor behind and before it
  kWall,        // on the back wall, nothing to do
  kPickup,      // lying in the middle, to be picked up
  kPedestal,    // on a pedestal in the middle, to be taken from the front
  kHolder,      // set in a holder in the middle
};

struct GalleryObject {
  int16_t type;
  AlcoveFit fit;
  int16_t helper = -1;  // kKeyDoor: the door it opens
  uint16_t flags = 0;   // the item's flags: a pod's code bits choose its creature
};

// Every row, in alcove order; the gallery places the rows whose type has a
// model in the level.
std::span<const GalleryObject> GalleryObjects();

// Where an object alcove is: its room (index and plan) and the room-relative
// sector column of its west side.
struct AlcoveSite {
  levelkit::RoomPlan& room;
  int16_t roomIndex;
  int i0;
};

// Fits out the alcove for the object and adds its items (and a pool room,
// numbered firstPool + the pools before it, for kPool).
void PlaceGalleryObject(const GalleryObject& object, const AlcoveSite& site, levelkit::LevelDesc& level,
                        std::vector<levelkit::RoomPlan>& pools, int16_t firstPool);

// The pool under an alcove whose first column is world column x0 and whose
// rows start at world row z0 (its border walls included), depth in clicks.
levelkit::RoomPlan AlcovePool(int x0, int z0, int8_t depth);

}  // namespace skel::content
