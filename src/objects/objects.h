// The routines of doors, trapdoors, bridges, switches, keyholes, puzzle
// holes, pick-ups, blocks and traps, reached through the object type table,
// and the helpers other subsystems share (floor shifts, the lava death).
#pragma once

#include <cstdint>

#include "items/items.h"

namespace skel {

// Registers every routine of these types with the object type table and
// connects the trigger hooks (floor shift, lava death). Call before a
// level's InitialiseObjectTable.
void RegisterObjectRoutines();

// Forgets what the objects keep outside their items (the keyhole refusal
// position, the shootable artefact's burst count), so that a level plays
// the same whatever came before it. At every level start.
void ResetObjectState();

// Moves the floor under the item by delta (negative raises it) and keeps
// its navigation box blocked while raised.
void ShiftFloorUnderItem(int16_t itemNumber, int32_t delta);
void TriggeredAnimationTick(int16_t itemNumber);
void SetPlayerOnFire(GameItem* player);

}  // namespace skel
