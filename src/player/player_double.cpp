// The player's mirror double (object type 6): a point image of her through
// a fixed world point, copying her animation every tick, hurting her when
// it is hurt, and dropping to its death when the floor under the image lies
// far below her own.
#include <cstdint>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states.h"
#include "world/floor.h"

namespace skel {

namespace {

// Twice the mirror point (x 36864, z 61440).
constexpr int32_t kMirrorX2 = 73728;
constexpr int32_t kMirrorZ2 = 122880;
constexpr int32_t kDropDepth = 1024;
constexpr int32_t kHurtFactor = 10;

// data: none while alive, this marker once it falls.
int dyingMarker;

void FireTriggers(int heavy) {
  if (playerHooks.testTriggers != nullptr) playerHooks.testTriggers(lastTriggerData, heavy);
}

int32_t FloorAt(int32_t x, int32_t y, int32_t z, int16_t room) {
  const FloorCell* cell = FindFloorCell(x, y, z, &room);
  return GetHeight(cell, x, y, z);
}

void Mirror(int16_t itemNumber, GameItem& image, const GameItem& player) {
  const int32_t x = kMirrorX2 - player.pose.pos.x;
  const int32_t y = player.pose.pos.y;
  const int32_t z = kMirrorZ2 - player.pose.pos.z;
  image.floorY = FloorAt(x, y, z, image.room);
  const int32_t playerFloor = FloorAt(player.pose.pos.x, y, player.pose.pos.z, player.room);
  image.anim = player.anim;
  image.frame = player.frame;
  image.pose.pos = {x, y, z};
  image.pose.xRot = player.pose.xRot;
  image.pose.yRot = static_cast<Angle>(player.pose.yRot - 32768);
  image.pose.zRot = player.pose.zRot;
  // Kept as the original: the image lives in her room whatever room its
  // position lies in.
  MoveItemToRoom(itemNumber, player.room);
  if (image.floorY >= playerFloor + kDropDepth && !(player.status & kItemFalling)) {
    image.currentState = image.targetState = FallFast;
    image.anim = 32;
    image.frame = 481;
    image.verticalSpeed = 0;
    image.speed = 0;
    image.data = &dyingMarker;
    image.status |= kItemFalling;
    image.pose.pos.y += 50;
  }
}

void Fall(GameItem& image) {
  AdvanceAnimation(&image);
  image.floorY = FloorAt(image.pose.pos.x, image.pose.pos.y, image.pose.pos.z, image.room);
  FireTriggers(1);
  if (image.pose.pos.y < image.floorY) return;
  image.pose.pos.y = image.floorY;
  FloorAt(image.pose.pos.x, image.pose.pos.y, image.pose.pos.z, image.room);
  FireTriggers(1);
  image.verticalSpeed = 0;
  image.targetState = image.viaState = Death;
  image.status &= static_cast<uint16_t>(~kItemFalling);
}

}  // namespace

void PlayerDoubleSetup(int16_t itemNumber) {
  objects[PlayerDouble].modelFrames = objects[Player].modelFrames;
  items[itemNumber].data = nullptr;
}

void PlayerDoubleTick(int16_t itemNumber) {
  GameItem& image = items[itemNumber];
  GameItem* player = PlayerItem;
  if (player == nullptr) return;
  if (image.hitPoints < kPlayerHitPoints) {
    // Wide arithmetic: a deep wound must not wrap round to a healthy value.
    const int32_t left = player->hitPoints - (kPlayerHitPoints - image.hitPoints) * kHurtFactor;
    player->hitPoints = static_cast<int16_t>(left < INT16_MIN ? INT16_MIN : left);
    image.hitPoints = kPlayerHitPoints;
  }
  if (image.data == nullptr) {
    Mirror(itemNumber, image, *player);
  } else {
    Fall(image);
  }
}

}  // namespace skel
