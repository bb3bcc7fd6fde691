// Items that act as floors and ceilings: trapdoors, the drawbridge, flat and
// tilted bridges (their height routines and ticks), and the tick of items
// that play their open or shut animation as their trigger says.
#include "objects/objects.h"
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "items/anim.h"
#include "world/collide.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

// Sector index of a coordinate in 1024-unit cells; for example, 2500 gives 2.
int32_t Sector(int32_t v) { return v >> 10; }

// The trapdoor's own sector and the next one along its facing.
bool TrapdoorCovers(const GameItem* item, int32_t x, int32_t z) {
  const int32_t ix = Sector(item->pose.pos.x);
  const int32_t iz = Sector(item->pose.pos.z);
  const int32_t sx = Sector(x);
  const int32_t sz = Sector(z);
  // For example, with yRot 0 and the trapdoor in sector (3, 5), it covers (3, 5) and (3, 6). A
  // heading that is not one of the four listed covers nothing.
  switch (item->pose.yRot) {
    case 0: return sx == ix && (sz == iz || sz == iz + 1);
    case -32768: return sx == ix && (sz == iz || sz == iz - 1);
    case 16384: return sz == iz && (sx == ix || sx == ix + 1);
    case -16384: return sz == iz && (sx == ix || sx == ix - 1);
    default: return false;
  }
}

// The two sectors beyond the drawbridge, against its facing.
bool DrawbridgeCovers(const GameItem* item, int32_t x, int32_t z) {
  const int32_t ix = Sector(item->pose.pos.x);
  const int32_t iz = Sector(item->pose.pos.z);
  const int32_t sx = Sector(x);
  const int32_t sz = Sector(z);
  // For example, with yRot 0 and the drawbridge in sector (3, 5), it covers (3, 4) and (3, 3), not
  // its own sector.
  switch (item->pose.yRot) {
    case 0: return sx == ix && (sz == iz - 1 || sz == iz - 2);
    case -32768: return sx == ix && (sz == iz + 1 || sz == iz + 2);
    case 16384: return sz == iz && (sx == ix - 1 || sx == ix - 2);
    case -16384: return sz == iz && (sx == ix + 1 || sx == ix + 2);
    default: return false;
  }
}

// The point's place within its sector along the bridge's slope.
int32_t TiltOffset(const GameItem* item, int32_t x, int32_t z) {
  // Gives 0 to 1023 within the sector. Negating first reverses the slope, so x 100 gives 924 for
  // yRot 0 and 100 for -32768.
  switch (item->pose.yRot) {
    case 0: return (-x) & 1023;
    case -32768: return x & 1023;
    case 16384: return z & 1023;
    default: return (-z) & 1023;
  }
}

// The surface rises from the item's y by the offset shifted right. A shift of 2 gives up to 255,
// and a shift of 1 gives up to 511.
void TiltedFloor(const GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height, int shift) {
  const int32_t h = item->pose.pos.y + (TiltOffset(item, x, z) >> shift);
  if (h >= y) *height = static_cast<int16_t>(h);
}

// As in TiltedFloor, but the underside lies 256 below the sloped surface.
void TiltedCeiling(const GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height, int shift) {
  const int32_t h = item->pose.pos.y + (TiltOffset(item, x, z) >> shift);
  if (h < y) *height = static_cast<int16_t>(h + 256);
}

}  // namespace

void TrapdoorTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  FollowTrigger(item, 1);
  AdvanceAnimation(item);
}

// Only a shut trapdoor (state 0) over a covered sector counts. It replaces the height only if its
// y is at or below the query and smaller than the current floor. For example, a trapdoor at 1024
// over a floor at 2048, queried at 900, gives 1024.
void TrapdoorFloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height) {
  if (!TrapdoorCovers(item, x, z) || item->currentState != 0) return;
  if (item->pose.pos.y >= y && item->pose.pos.y < *height) *height = static_cast<int16_t>(item->pose.pos.y);
}

void TrapdoorCeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height) {
  if (!TrapdoorCovers(item, x, z) || item->currentState != 0) return;
  // Replaces the ceiling only when the query is below the trapdoor and the current ceiling's y is
  // smaller than the trapdoor's.
  if (item->pose.pos.y < y && *height < item->pose.pos.y) *height = static_cast<int16_t>(item->pose.pos.y + 256);
}

// Only a drawbridge in state 1 forms a floor, and only over its two covered sectors.
void DrawbridgeFloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height) {
  if (item->currentState != 1 || !DrawbridgeCovers(item, x, z)) return;
  if (item->pose.pos.y >= y) *height = static_cast<int16_t>(item->pose.pos.y);
}

void DrawbridgeCeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height) {
  if (item->currentState != 1 || !DrawbridgeCovers(item, x, z)) return;
  if (item->pose.pos.y < y) *height = static_cast<int16_t>(item->pose.pos.y + 256);
}

// In state 0 the drawbridge is handled by DoorTouch; in other states touching it has no effect.
void DrawbridgeTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  const GameItem* item = ObjectItem(itemNumber);
  if (item != nullptr && item->currentState == 0) DoorTouch(itemNumber, player, probe);
}

// No sector check is made, so the bridge applies to every point it is asked about.
void FlatBridgeFloorHeight(GameItem* item, int32_t, int32_t y, int32_t, int16_t* height) {
  if (item->pose.pos.y >= y) *height = static_cast<int16_t>(item->pose.pos.y);
}

void FlatBridgeCeilingHeight(GameItem* item, int32_t, int32_t y, int32_t, int16_t* height) {
  if (item->pose.pos.y < y) *height = static_cast<int16_t>(item->pose.pos.y + 256);
}

void TiltedBridge1FloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height) {
  TiltedFloor(item, x, y, z, height, 2);
}

void TiltedBridge1CeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height) {
  TiltedCeiling(item, x, y, z, height, 2);
}

void TiltedBridge2FloorHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height) {
  TiltedFloor(item, x, y, z, height, 1);
}

void TiltedBridge2CeilingHeight(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height) {
  TiltedCeiling(item, x, y, z, height, 1);
}

// Asks for state 1 while triggered and state 0 otherwise. After animating, it moves into whichever
// room now lies under it.
void TriggeredAnimationTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  item->targetState = IsTriggered(item) ? 1 : 0;
  AdvanceAnimation(item);
  int16_t room = 0;
  if (FloorUnder(*item, &room) != nullptr && room != item->room) MoveItemToRoom(itemNumber, room);
}

}  // namespace skel
