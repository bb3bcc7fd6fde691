// The giant hammer: a handle item with a head item made at set-up that
// follows the handle's animation; it crushes a player standing at its
// strike point and leaves the head there as a 2048-unit step.
#include "objects/objects.h"
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "items/anim.h"
#include "items/objects.h"
#include "player/collision.h"
#include "player/player_states.h"
#include "shell/memory.h"
#include "world/collide.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

// Each tick the handle runs a four-state machine and then copies its animation onto the head, a
// second item that HammerSetup makes and links through the handle's data. Rest (0) waits for the
// trigger, and raised (1) strikes while the trigger holds. The strike (2), once past frame 30,
// crushes a live player near the point 3072 units ahead. State 3 runs its sector's triggers,
// raises the strike sector under a surviving player and stops ticking.
constexpr int32_t kStrikeReach = 3072;
constexpr int32_t kCrushRange = 520;
constexpr int16_t kStrikeFrames = 30;
constexpr int16_t kCrushAnim = 139;
constexpr int16_t kCrushFrame = 3561;
constexpr int32_t kHeadStep = 2048;

bool ValidAnim(int16_t anim) { return anims != nullptr && anim >= 0 && anim < animCount; }

GameItem* HeadOf(const GameItem& handle) {
  const auto* head = static_cast<const int16_t*>(handle.data);
  return head != nullptr ? ObjectItem(*head) : nullptr;
}

// Only the four exact cardinal headings move the point: yRot 16384 at x = 10000 gives x = 13072,
// and any other heading gives the handle's own position.
Vec3 StrikePoint(const GameItem& handle) {
  Vec3 point = handle.pose.pos;
  switch (handle.pose.yRot) {
    case 0: point.z += kStrikeReach; break;
    case 16384: point.x += kStrikeReach; break;
    case -32768: point.z -= kStrikeReach; break;
    case -16384: point.x -= kStrikeReach; break;
    default: break;
  }
  return point;
}

void Crush(GameItem* player, const GameItem& handle) {
  player->hitPoints = -1;
  player->anim = kCrushAnim;
  player->frame = kCrushFrame;
  player->currentState = Scripted;
  player->targetState = Scripted;
  player->pose.pos.y = handle.pose.pos.y;
  player->status &= static_cast<uint16_t>(~kItemFalling);
}

// The head forms a block at the strike sector: shift the floor there
// through a stand-in item placed on it.
void RaiseStrikeSector(const GameItem& handle, int16_t handleNumber) {
  // The handle stands in as the item whose floor moves: it is placed at the strike point in the
  // room found there, then given back its position and room, even when the room was bad and
  // nothing shifted.
  GameItem& item = items[handleNumber];
  const Vec3 saved = item.pose.pos;
  const int16_t savedRoom = item.room;
  item.pose.pos = StrikePoint(handle);
  int16_t room = item.room;
  if (ObjectRoom(room) != nullptr) {
    FindFloorCell(item.pose.pos.x, item.pose.pos.y, item.pose.pos.z, &room);
    item.room = room;
    ShiftFloorUnderItem(handleNumber, -kHeadStep);
  }
  item.pose.pos = saved;
  item.room = savedRoom;
}

void PushAway(GameItem* item, GameItem* player, CollisionProbe* probe) {
  if (ItemBoundsTouchPlayer(item, player, probe->radius) && (probe->flags & kItemPush)) {
    PushPlayerOutOfItem(item, player, probe, 0, 1);
  }
}

}  // namespace

void HammerSetup(int16_t itemNumber) {
  GameItem* handle = ObjectItem(itemNumber);
  if (handle == nullptr) return;
  // Without a free item the handle gets no data, so HammerTick skips the head copy.
  const int16_t number = AllocateItem();
  if (number == kNone) return;
  GameItem& head = items[number];
  head.objectType = HammerHead;
  head.room = handle->room;
  head.pose = handle->pose;
  head.shade = handle->shade;
  SetUpItem(number);
  auto* link = static_cast<int16_t*>(game_malloc(sizeof(int16_t), kSpriteTexturesLabel));
  *link = number;
  handle->data = link;
  ++levelItemCount;
}

void HammerTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  GameItem* player = ThePlayer();
  switch (item->currentState) {
    // An untriggered hammer at rest leaves the tick list.
    case 0:
      if (IsTriggered(item)) {
        item->targetState = 1;
      } else {
        SetItemStatus(*item, kStatusInactive);
        StopTicking(itemNumber);
      }
      break;
    case 1: item->targetState = IsTriggered(item) ? 2 : 0; break;
    case 2:
      // The crush window opens once the frame is more than 30 past the animation's first: with
      // firstFrame 500, frame 531 is the first that counts.
      if (ValidAnim(item->anim) && item->frame - anims[item->anim].firstFrame > kStrikeFrames && player != nullptr &&
          player->hitPoints > 0) {
        const Vec3 point = StrikePoint(*item);
        const int32_t dx = player->pose.pos.x - point.x;
        const int32_t dz = player->pose.pos.z - point.z;
        // The bounds are open: dx = 519 crushes, dx = 520 does not.
        if (dx > -kCrushRange && dx < kCrushRange && dz > -kCrushRange && dz < kCrushRange) Crush(player, *item);
      }
      break;
    case 3: {
      int16_t room = 0;
      if (FloorCell* cell = FloorUnder(*item, &room)) {
        GetHeight(cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
        ProcessTriggers(lastTriggerData, 1);
      }
      // Crush leaves hitPoints at -1, so no step is raised under a crushed player.
      if (player != nullptr && player->hitPoints > 0) RaiseStrikeSector(*item, itemNumber);
      StopTicking(itemNumber);
      SetItemStatus(*item, kStatusDeactivated);
      break;
    }
    default: break;
  }
  AdvanceAnimation(item);
  GameItem* head = HeadOf(*item);
  if (head == nullptr || !ValidAnim(item->anim)) return;
  // The head plays the same offset in its own model: handle firstAnim 200 and anim 203, with head
  // firstAnim 210, give 213.
  const int16_t headAnim =
      static_cast<int16_t>(item->anim - objects[HammerHandle].firstAnim + objects[HammerHead].firstAnim);
  if (!ValidAnim(headAnim)) return;
  head->anim = headAnim;
  head->frame = static_cast<int16_t>(item->frame - anims[item->anim].firstFrame + anims[headAnim].firstFrame);
  head->currentState = item->currentState;
}

void HammerHandleTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  if (GameItem* item = ObjectItem(itemNumber)) PushAway(item, player, probe);
}

void HammerHeadTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  GameItem* item = ObjectItem(itemNumber);
  // The head does not push during the strike, so a player under it stays inside the box that
  // HammerTick tests.
  if (item != nullptr && item->currentState != 2) PushAway(item, player, probe);
}

}  // namespace skel
