// The player against other items: every collidable item near her in her
// room and the rooms beyond its portals gets its type's touch routine; hits
// they leave pending become a flinch. Also the drag of a water current.
#include <cstdlib>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "math/math.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"
#include "world/floor.h"

namespace skel {

namespace {

// Caps the rooms searched per pass: her own room plus at most 19 reached through its portals.
constexpr int kMaxSearchRooms = 20;
constexpr int32_t kTouchReach = 4096;
constexpr int16_t kHitSound = 27;
constexpr int16_t kMaxHitFrame = 34;

// Compares each axis on its own, a box rather than a sphere: items 4095 apart on every axis are
// near, while 4096 on any one axis is not.
bool Near(const GameItem& a, const GameItem& b) {
  return std::abs(a.pose.pos.x - b.pose.pos.x) < kTouchReach && std::abs(a.pose.pos.y - b.pose.pos.y) < kTouchReach &&
         std::abs(a.pose.pos.z - b.pose.pos.z) < kTouchReach;
}

// Follows one room's chain from firstItem along roomLink. The type's touch routine runs only for
// items that are collidable, not invisible, of a valid object type, with a touch routine, and near
// her.
void TouchRoomItems(int16_t room, GameItem* player, CollisionProbe* probe) {
  // A damaged list must not loop for ever: no room holds more than every item.
  int steps = 0;
  for (int16_t i = rooms[room].firstItem; i != kNone && i >= 0 && i < kMaxItems && steps < kMaxItems; ++steps) {
    // The link is read before the touch routine runs, so the walk continues from this item's
    // successor as the chain stood.
    const int16_t next = items[i].roomLink;
    const GameItem& other = items[i];
    if ((other.status & kItemCollidable) && GetItemStatus(other) != kStatusInvisible && other.objectType >= 0 &&
        other.objectType < kObjectTypeCount) {
      const TouchRoutine touch = objects[other.objectType].touch;
      if (touch != nullptr && Near(other, *player)) touch(i, player, probe);
    }
    i = next;
  }
}

// Heading in the x-z plane of the line from `from` to `to`; y plays no part.
Angle Toward(const Vec3& from, const Vec3& to) {
  return static_cast<Angle>(ArcTan(to.z - from.z, to.x - from.x));
}

// From 100 toward 1000 with limit 300 gives 400; toward 250 it gives 250. A limit of 0 leaves
// `from` unchanged.
int32_t StepToward(int32_t from, int32_t to, int32_t limit) {
  const int32_t d = to - from;
  if (d > limit) return from + limit;
  if (d < -limit) return from - limit;
  return to;
}

}  // namespace

void PlayerObjectCollisions(GameItem* item, CollisionProbe* probe) {
  // Reset every tick, even for a dead player, before the early return.
  playerInfo.hitDirection = -1;
  item->status &= static_cast<uint16_t>(~kItemHit);
  if (item->hitPoints <= 0) return;

  if (rooms != nullptr && items != nullptr && item->room >= 0 && item->room < roomCount) {
    int16_t list[kMaxSearchRooms];
    int count = 0;
    // Her own room comes first, then each portal's room in portal order until the list is full.
    // Portal rooms outside the table are skipped.
    list[count++] = item->room;
    const RoomData& here = rooms[item->room];
    for (int p = 0; p < here.portalCount && here.portals != nullptr && count < kMaxSearchRooms; ++p) {
      const int16_t next = here.portals[p].room;
      if (next >= 0 && next < roomCount) list[count++] = next;
    }
    for (int r = 0; r < count; ++r) TouchRoomItems(list[r], item, probe);
  }

  // Touch routines leave hits pending in hitCount, and each tick turns one of them into a flinch.
  if (playerInfo.hitCount != 0) PlayerHitReaction(item, probe);
  // A tick without a flinch rewinds hitFrame, so the next hit plays the hit sound again.
  if (playerInfo.hitDirection == -1) playerInfo.hitFrame = 0;
  if (playerHooks.clearChosenItem != nullptr) playerHooks.clearChosenItem();
}

void PlayerHitReaction(GameItem* item, CollisionProbe*) {
  if (playerInfo.hitSource != nullptr) {
    // Adding 32768 reverses her heading toward the source. Adding 8192 centres each quarter turn:
    // a difference of -8192..8191 gives direction 0, 8192..24575 gives 1, and so on up to 3.
    const Angle toSource = static_cast<Angle>(Toward(item->pose.pos, *playerInfo.hitSource) + 32768);
    const uint16_t relative = static_cast<uint16_t>(item->pose.yRot - toSource + 8192);
    playerInfo.hitDirection = static_cast<int16_t>(relative >> 14);
  } else {
    playerInfo.hitDirection = 0;
  }
  // The sound plays only on the first flinch frame. hitFrame then counts up and stays at
  // kMaxHitFrame while hits keep coming.
  if (playerInfo.hitFrame == 0) PlayPlayerSound(kHitSound, item);
  if (++playerInfo.hitFrame > kMaxHitFrame) playerInfo.hitFrame = kMaxHitFrame;
  --playerInfo.hitCount;
}

void SetPlayerCurrent(const Vec3& target, int16_t marker, int32_t strength) {
  RouteData& route = playerInfo.route;
  if (marker != route.wantedBox) {
    route.target = target;
    route.wantedBox = marker;
  }
  // The strength lasts until PlayerWaterCurrent uses it and sets it back to 0.
  playerInfo.currentStrength = static_cast<int16_t>(strength);
}

void PlayerWaterCurrent(CollisionProbe* probe) {
  GameItem* item = PlayerItem;
  if (item == nullptr) return;
  int16_t room = item->room;
  // The room passed in is a local copy, so the look-up cannot move her to another room.
  const FloorCell* cell = FindFloorCell(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, &room);
  item->box = cell->box;
  Vec3 target;
  // With no hook or no path she returns before moving, and currentStrength is left as it was.
  if (playerHooks.computeSteeringTarget == nullptr || !playerHooks.computeSteeringTarget(&target, item)) return;

  const int32_t strength = playerInfo.currentStrength;
  // Each axis is clamped separately to at most strength units, so the drag is not a scaled vector.
  item->pose.pos.x = StepToward(item->pose.pos.x, target.x, strength);
  item->pose.pos.z = StepToward(item->pose.pos.z, target.z, strength);
  item->pose.pos.y = StepToward(item->pose.pos.y, target.y, strength);
  playerInfo.currentStrength = 0;

  probe->facing = Toward(probe->oldPos, item->pose.pos);
  ProbeCollision(probe, item->pose.pos.x, item->pose.pos.y + 200, item->pose.pos.z, item->room, 400);
  switch (probe->collisionType) {
    case kCollideFront:
      // A front hit while pitched beyond 6370 either way pitches her 364 further the same way.
      // Nearer level, the hit stops her vertical speed instead.
      if (item->pose.xRot > 6370) {
        item->pose.xRot = static_cast<Angle>(item->pose.xRot + 364);
      } else if (item->pose.xRot < -6370) {
        item->pose.xRot = static_cast<Angle>(item->pose.xRot - 364);
      } else {
        item->verticalSpeed = 0;
      }
      break;
    case kCollideTop: item->pose.xRot = static_cast<Angle>(item->pose.xRot - 364); break;
    case kCollideTopFront: item->verticalSpeed = 0; break;
    case kCollideLeft: item->pose.yRot = static_cast<Angle>(item->pose.yRot + 910); break;
    case kCollideRight: item->pose.yRot = static_cast<Angle>(item->pose.yRot - 910); break;
    default: break;
  }
  // A negative midFloor is added to y, and she is pitched by 364 as well.
  if (probe->midFloor < 0) {
    item->pose.pos.y += probe->midFloor;
    item->pose.xRot = static_cast<Angle>(item->pose.xRot + 364);
  }
  ApplyShift(item, probe);
  probe->oldPos = item->pose.pos;
}

}  // namespace skel
