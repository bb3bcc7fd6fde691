// Small checks and steps the object routines share: the item behind a
// number (none when the number or the pool is bad), the floor look-up that
// moves an item between rooms, a guarded box, damage and blood at the
// player, and the player-side conditions of the interaction pattern.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "items/items.h"
#include "level/level_data.h"
#include "world/rooms.h"

namespace skel {

struct FloorCell;

// The item, or null when the number is outside the pool.
GameItem* ObjectItem(int16_t itemNumber);
// The room record, or null when the number is not a room of the level.
RoomData* ObjectRoom(int16_t room);
// The cell of room at (x, z), or null when the point is off its grid.
FloorCell* CellOfRoom(int16_t room, int32_t x, int32_t z);
// The box, or null for -1 and numbers past the level's boxes.
PathBox* ObjectBox(int16_t box);

// Finds the sector under the item from its room, moves the item to the room
// found and keeps the floor height in floorY. Returns the cell, or null when
// the item's room is bad (then nothing changes).
FloorCell* LookUpFloor(int16_t itemNumber);
// The same without moving the item: the room found is written to *room.
FloorCell* FloorUnder(const GameItem& item, int16_t* room);

// The player item when there is one and it is alive (hit points > 0 is not
// required: callers test what they need).
GameItem* ThePlayer();
bool PlayerFalling();
bool HandsFree();
bool ActionPressed();
// Blood at the player, spread by three ControlRandom values; y divisor d.
void BloodAtPlayer(int32_t divisor, int16_t speed, Angle heading, int16_t room);
void SoundAt(int32_t effect, const Vec3& position);

// Puts the item on the active list unless it is there already.
void StartTicking(int16_t itemNumber);
// Takes the item off the active list; one that is not on it is left alone
// (an item ticked from elsewhere must not stop the game).
void StopTicking(int16_t itemNumber);

// A two-state trap following its trigger: from rest (state 0) to `onState`
// while triggered, back to rest when not.
void FollowTrigger(GameItem* item, int16_t onState);

// The interaction state reached: sets the target state, animates the player
// until her current state is it (bounded), then asks for the resting state.
void PlayInteraction(GameItem* player, int16_t state, int16_t restState);

}  // namespace skel
