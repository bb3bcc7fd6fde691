// The shared checks and steps of the object routines (see object_util.h).
#include "objects/object_util.h"

#include "player/player.h"
#include "shell/input.h"
#include "shell/random.h"
#include "sound/sound_effects.h"
#include "items/effects.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {
// More than any interaction animation needs to reach its state; a player
// whose animation never gets there is left as she is.
constexpr int kMaxInteractionSteps = 64;
}  // namespace

// Gives bounds-checked access to the global items, rooms, sector grids and boxes, returning null
// rather than indexing out of range. Also holds floor look-ups built on FindFloorCell, guarded
// activation, player and input tests, and two steps shared by the trap and interaction patterns.
// Each look-up returns null while its pool is not loaded.
GameItem* ObjectItem(int16_t itemNumber) {
  if (items == nullptr || itemNumber < 0 || itemNumber >= kMaxItems) return nullptr;
  return &items[itemNumber];
}

RoomData* ObjectRoom(int16_t room) {
  if (rooms == nullptr || room < 0 || room >= roomCount) return nullptr;
  return &rooms[room];
}

FloorCell* CellOfRoom(int16_t room, int32_t x, int32_t z) {
  RoomData* r = ObjectRoom(room);
  if (r == nullptr || r->cells == nullptr) return nullptr;
  // Sectors are 1024 units wide and stored by x column, then z: a point 3000 past the room's x,
  // with zSectors 5 and j = 3, is cell 2*5 + 3 = 13.
  int32_t i = (x - r->x) >> 10;
  int32_t j = (z - r->z) >> 10;
  if (i < 0 || j < 0 || i >= r->xSectors || j >= r->zSectors) return nullptr;
  return &r->cells[i * r->zSectors + j];
}

PathBox* ObjectBox(int16_t box) {
  if (boxes == nullptr || box < 0 || box >= boxCount) return nullptr;
  return &boxes[box];
}

// *room is written first, so a caller sees the item's own room even when null comes back.
FloorCell* FloorUnder(const GameItem& item, int16_t* room) {
  *room = item.room;
  if (ObjectRoom(*room) == nullptr) return nullptr;
  return FindFloorCell(item.pose.pos.x, item.pose.pos.y, item.pose.pos.z, room);
}

FloorCell* LookUpFloor(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return nullptr;
  int16_t room = 0;
  FloorCell* cell = FloorUnder(*item, &room);
  if (cell == nullptr) return nullptr;
  item->floorY = GetHeight(cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  // Only a change of room relinks the item.
  if (room != item->room) MoveItemToRoom(itemNumber, room);
  return cell;
}

void StartTicking(int16_t itemNumber) {
  const GameItem* item = ObjectItem(itemNumber);
  if (item != nullptr && !(item->status & kItemActive)) ActivateItem(itemNumber);
}

void StopTicking(int16_t itemNumber) {
  const GameItem* item = ObjectItem(itemNumber);
  if (item != nullptr && (item->status & kItemActive)) DeactivateItem(itemNumber);
}

GameItem* ThePlayer() { return PlayerItem; }

bool PlayerFalling() { return PlayerItem != nullptr && (PlayerItem->status & kItemFalling) != 0; }

bool HandsFree() { return playerInfo.gunStatus == kGunStatusFree; }

bool ActionPressed() { return (inputBits & InputAction) != 0; }

void BloodAtPlayer(int32_t divisor, int16_t speed, Angle heading, int16_t room) {
  if (PlayerItem == nullptr) return;
  const Vec3& p = PlayerItem->pose.pos;
  int32_t r1 = ControlRandom();
  int32_t r2 = ControlRandom();
  int32_t r3 = ControlRandom();
  // The spread is (r - 16384)/256 on x and z, so r1 = 0 moves x by -64; divisor 64 with r2 = 6400
  // takes 100 off y.
  SpawnBlood(p.x + (r1 - 16384) / 256, p.y - r2 / divisor, p.z + (r3 - 16384) / 256, speed, heading, room);
}

void SoundAt(int32_t effect, const Vec3& position) { PlayEffectSound(effect, &position, 0); }

// Any state other than 0 and onState is left to the animation.
void FollowTrigger(GameItem* item, int16_t onState) {
  const int triggered = IsTriggered(item);
  if (triggered && item->currentState == 0) {
    item->targetState = onState;
  } else if (!triggered && item->currentState == onState) {
    item->targetState = 0;
  }
}

void PlayInteraction(GameItem* player, int16_t state, int16_t restState) {
  player->targetState = state;
  // Animates synchronously inside this call; after 64 steps it gives up and still sets restState.
  for (int step = 0; step < kMaxInteractionSteps && player->currentState != state; ++step) {
    AnimatePlayer(player);
  }
  player->targetState = restState;
}

}  // namespace skel
