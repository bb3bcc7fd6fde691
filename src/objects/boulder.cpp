// The rolling boulder: rolls along its facing while active, hops over drops,
// presses the floor triggers it crosses, stops dead 512 units before a wall,
// crushes a player on the ground, and goes back to its start once its
// trigger is off.
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "camera/camera.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "math/math.h"
#include "player/collision.h"
#include "player/player_states.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "world/collide.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

struct BoulderData {
  int32_t x, y, z;
  int16_t room;
};

// Distance ahead along the facing where the floor is probed. The >> 14 scales FixedSin and
// FixedCos as 14-bit fixed point, so a value of 16384 moves the probe the full 512.
constexpr int32_t kLookAhead = 512;
constexpr int16_t kBoulderDamage = 100;
constexpr int16_t kCrushAnim = 139;
constexpr int16_t kCrushFrame = 3561;
constexpr Angle kCrushCameraAngle = 30940;
constexpr Angle kCrushCameraElevation = -4550;
constexpr int kCrushBlood = 15;

// Returns the boulder to the spot saved by RollingBoulderSetup and sets it inactive. It changes
// room only if the saved room differs and still exists. It stops ticking until it is triggered
// again.
void ResetBoulder(int16_t itemNumber, GameItem* item) {
  SetItemStatus(*item, kStatusInactive);
  if (const auto* start = static_cast<const BoulderData*>(item->data)) {
    item->pose.pos = {start->x, start->y, start->z};
    if (start->room != item->room && ObjectRoom(start->room) != nullptr) MoveItemToRoom(itemNumber, start->room);
  }
  const int16_t first = objects[item->objectType].firstAnim;
  item->currentState = 0;
  item->targetState = 0;
  // Takes the object's first animation only if that index is in range; otherwise both states stay
  // 0.
  if (anims != nullptr && first >= 0 && first < animCount) {
    item->anim = first;
    item->frame = anims[first].firstFrame;
    item->currentState = anims[first].state;
    item->targetState = anims[first].state;
  }
  item->viaState = 0;
  StopTicking(itemNumber);
}

// Runs one tick of rolling. If the boulder is above its floor and not yet falling, it starts a
// fall with verticalSpeed -10; otherwise state 0 asks for state 1.
void RollOn(int16_t itemNumber, GameItem* item) {
  if (item->pose.pos.y < item->floorY && !(item->status & kItemFalling)) {
    item->verticalSpeed = -10;
    item->status |= kItemFalling;
  } else if (item->currentState == 0) {
    item->targetState = 1;
  }
  // The position before this tick's movement is kept so the boulder can be pulled back to it if
  // the way ahead is blocked.
  const int32_t oldX = item->pose.pos.x;
  const int32_t oldZ = item->pose.pos.z;
  AdvanceAnimation(item);
  // With no floor found, triggers, landing and the blocking test are all skipped this tick.
  if (LookUpFloor(itemNumber) == nullptr) return;
  ProcessTriggers(lastTriggerData, 1);
  // Snaps onto the floor once within 256 of it. For example, with floorY 1024 and y 800, 800 >=
  // 768, so y becomes 1024 and falling is cleared.
  if (item->pose.pos.y >= item->floorY - 256) {
    item->verticalSpeed = 0;
    item->pose.pos.y = item->floorY;
    item->status &= static_cast<uint16_t>(~kItemFalling);
  }
  const int32_t aheadX = item->pose.pos.x + ((FixedSin(item->pose.yRot) * kLookAhead) >> 14);
  const int32_t aheadZ = item->pose.pos.z + ((FixedCos(item->pose.yRot) * kLookAhead) >> 14);
  int16_t room = item->room;
  FloorCell* ahead = FindFloorCell(aheadX, item->pose.pos.y, aheadZ, &room);
  // A floor ahead with a smaller y than the boulder's own (a wall or step up) halts it at its old
  // x and z. A lower floor ahead does not stop it, which is how it rolls off drops.
  if (GetHeight(ahead, aheadX, item->pose.pos.y, aheadZ) < item->pose.pos.y) {
    item->verticalSpeed = 0;
    item->touchedMeshes = 0;
    item->pose.pos.y = item->floorY;
    item->pose.pos.x = oldX;
    item->pose.pos.z = oldZ;
    item->speed = 0;
    // While deactivated, RollingBoulderTick waits for the trigger to go off, then calls
    // ResetBoulder.
    SetItemStatus(*item, kStatusDeactivated);
  }
}

}  // namespace

// Records the spawn position and room in a game_malloc block on item->data for ResetBoulder.
void RollingBoulderSetup(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  auto* start = static_cast<BoulderData*>(game_malloc(sizeof(BoulderData), kRollingBallStuffLabel));
  *start = {item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, item->room};
  item->data = start;
}

// Only the active and deactivated statuses do anything; an inactive boulder waits.
void RollingBoulderTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  switch (GetItemStatus(*item)) {
    case kStatusActive: RollOn(itemNumber, item); break;
    case kStatusDeactivated:
      if (!IsTriggered(item)) ResetBoulder(itemNumber, item);
      break;
    default: break;
  }
}

void RollingBoulderTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  const uint16_t status = GetItemStatus(*item);
  // When not rolling, the boulder is just a solid obstacle, unless it is invisible.
  if (status != kStatusActive) {
    if (status != kStatusInvisible) SolidTouch(itemNumber, player, probe);
    return;
  }
  if (!ItemBoundsTouchPlayer(item, player, probe->radius) || !MeshSpheresTouch(item, player)) return;
  // An airborne player is only pushed and takes 100 damage per touch. Blood appears at the point
  // 512 units from the boulder toward her, raised 512.
  if (player->status & kItemFalling) {
    if (probe->flags & kItemPush) PushPlayerOutOfItem(item, player, probe, (probe->flags & kHitReaction) != 0, 1);
    player->hitPoints = static_cast<int16_t>(player->hitPoints - kBoulderDamage);
    const int32_t dx = player->pose.pos.x - item->pose.pos.x;
    const int32_t dy = player->pose.pos.y - item->pose.pos.y + 162;
    const int32_t dz = player->pose.pos.z - item->pose.pos.z;
    // The squared distance is clamped to 32 bits before IntSqrt. The n >= 512 floor keeps each
    // offset no larger than its delta. For example, dx 1024, dy 0, dz 0 gives n 1024, so the blood
    // lands at x + 512.
    const int64_t square = int64_t{dx} * dx + int64_t{dy} * dy + int64_t{dz} * dz;
    int32_t n = static_cast<int32_t>(IntSqrt(static_cast<uint32_t>(square > 0xffffffff ? 0xffffffff : square)));
    if (n < 512) n = 512;
    SpawnBlood(item->pose.pos.x + dx * 512 / n, item->pose.pos.y + dy * 512 / n - 512,
               item->pose.pos.z + dz * 512 / n, item->speed, item->pose.yRot, item->room);
    return;
  }
  // A player on the ground is flagged as hit and, if still alive, killed outright. She is moved
  // into the boulder's room, turned to its heading, put into the crush animation, and framed by
  // the camera, with 15 blood sprays around the boulder's heading.
  player->status |= kItemHit;
  if (player->hitPoints <= 0) return;
  player->hitPoints = -1;
  if (player->room != item->room && playerInfo.itemNumber != kNone) MoveItemToRoom(playerInfo.itemNumber, item->room);
  player->pose.xRot = 0;
  player->pose.zRot = 0;
  player->pose.yRot = item->pose.yRot;
  player->anim = kCrushAnim;
  player->frame = kCrushFrame;
  player->currentState = Scripted;
  player->targetState = Scripted;
  camera.flags = kCameraFollowCentre;
  camera.targetAngle = kCrushCameraAngle;
  camera.targetElevation = kCrushCameraElevation;
  for (int i = 0; i < kCrushBlood; ++i) {
    BloodAtPlayer(64, static_cast<int16_t>(item->speed * 2),
                  static_cast<Angle>(item->pose.yRot + (ControlRandom() - 16384) / 8), item->room);
  }
}

}  // namespace skel
