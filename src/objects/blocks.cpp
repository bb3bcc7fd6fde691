// Pushable and rolling blocks: the floor shift that makes a block a solid
// step of its sector (and blocks its navigation box), the push and pull
// checks, the player's side of moving a block, and the blocks' ticks.
#include <algorithm>
#include <cstdint>

#include "objects/objects.h"
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "items/anim.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_states.h"
#include "shell/input.h"
#include "world/collide.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

// Tested by PlayerInInteractionBounds only after the block's yRot is set to the player's quadrant,
// so the bounds follow the side being approached.
constexpr InteractionBounds kBlockBounds{-300, 300, 0, 0, -692, -512, -1820, 1820, -5460, 5460, -1820, 1820};
// Floor value marking a sector shut off by the block; it equals the lowest value Clicks can
// return.
constexpr int8_t kSolidClicks = -127;
constexpr int16_t kBlockReadyFrame = 2091;
constexpr int16_t kLandingSound = 70;
constexpr int kShakeByDistanceEffect = 1;
constexpr int32_t kBlockHeight = 1024;
constexpr int32_t kRollingBlockHeight = 2048;
constexpr int32_t kPlayerClearance = 762;

// The step of one sector along quadrant q (0 +z, 1 +x, 2 -z, 3 -x).
void QuadrantStep(int q, int32_t* dx, int32_t* dz) {
  static constexpr int32_t kStepX[4] = {0, kSectorSize, 0, -kSectorSize};
  static constexpr int32_t kStepZ[4] = {kSectorSize, 0, -kSectorSize, 0};
  *dx = kStepX[q & 3];
  *dz = kStepZ[q & 3];
}

// Saturates to a signed click count: 200 gives 127 and -300 gives -127, which is also the solid
// marker.
int8_t Clicks(int32_t value) {
  return static_cast<int8_t>(value < -127 ? -127 : (value > 127 ? 127 : value));
}

// Floor and ceiling at a sector: its floor equals y and there is room for
// `height` above it.
bool SectorClear(int16_t room, int32_t x, int32_t y, int32_t z, int32_t height) {
  if (ObjectRoom(room) == nullptr) return false;
  int16_t r = room;
  FloorCell* cell = FindFloorCell(x, y, z, &r);
  // The target floor must be exactly at the block's base; FindFloorCell may change the room, so
  // each lookup starts from its own copy.
  if (cell->floor * 256 != y) return false;
  int16_t top = room;
  FloorCell* above = FindFloorCell(x, y - height, z, &top);
  // Smaller y is higher, so a ceiling at or above y - height leaves room for the whole height.
  return GetCeiling(above, x, y - height, z) <= y - height;
}

bool StaticInTheWay(int32_t x, int32_t y, int32_t z, int16_t room, int32_t radius, int q, int32_t height) {
  CollisionProbe probe;
  probe.radius = radius;
  probe.quadrant = static_cast<uint16_t>(q & 3);
  return CollideStaticMeshes(&probe, x, y, z, room, height) != 0;
}

bool BlockCanMoveTo(const GameItem* block, int32_t height, int32_t dx, int32_t dz, int q) {
  // A block with something on it is not free; then no static mesh may be within 500 units and 1000
  // high at the target, and the target sector must be open.
  if (!BlockIsFree(block, height)) return false;
  const int32_t x = block->pose.pos.x + dx;
  const int32_t z = block->pose.pos.z + dz;
  const int32_t y = block->pose.pos.y;
  if (StaticInTheWay(x, y, z, block->room, 500, q, 1000)) return false;
  return SectorClear(block->room, x, y, z, height);
}

// The floor triggers under the block run as pressed by a heavy item.
void HeavyTriggersUnder(const GameItem& item) {
  int16_t room = 0;
  if (FloorCell* cell = FloorUnder(item, &room)) {
    // The height is discarded; the call comes before ProcessTriggers reads lastTriggerData.
    GetHeight(cell, item.pose.pos.x, item.pose.pos.y, item.pose.pos.z);
    ProcessTriggers(lastTriggerData, 1);
  }
}

}  // namespace

void ShiftFloorUnderItem(int16_t itemNumber, int32_t delta) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  int16_t room = 0;
  FloorCell* cell = FloorUnder(*item, &room);
  if (cell == nullptr) return;
  int16_t upper = item->room;
  // The sector above the block's new top; a damaged saved position far out
  // of the level must not overflow the sum.
  const int64_t above = std::clamp<int64_t>(int64_t{item->pose.pos.y} + delta - kSectorSize, INT32_MIN, INT32_MAX);
  const FloorCell* second = FindFloorCell(item->pose.pos.x, static_cast<int32_t>(above), item->pose.pos.z, &upper);
  // A solid sector has lost its real floor, so it is rebuilt from the ceiling above: ceiling -8
  // clicks and delta 1024 give -4.
  if (cell->floor == kSolidClicks) {
    cell->floor = Clicks(second->ceiling + delta / 256);
  } else {
    // delta / 256 turns units into clicks: floor 0 with delta -1024 becomes -4, and if that meets
    // the ceiling above, the sector turns solid.
    cell->floor = Clicks(cell->floor + delta / 256);
    if (cell->floor == second->ceiling) cell->floor = kSolidClicks;
  }
  PathBox* box = ObjectBox(cell->box);
  if (box == nullptr || !(box->overlapWord & kBoxBlockable)) return;
  // Only blockable boxes change: raising the floor (negative delta) blocks the box, lowering it
  // unblocks.
  if (delta < 0) {
    box->overlapWord |= kBoxBlocked;
  } else {
    box->overlapWord &= static_cast<uint16_t>(~kBoxBlocked);
  }
}

int BlockIsFree(const GameItem* block, int32_t height) {
  int16_t room = 0;
  const FloorCell* cell = FloorUnder(*block, &room);
  if (cell == nullptr) return 0;
  // Free when the floor over the cell sits exactly height above the block's base, or the cell is
  // solid; 0 when there is no cell.
  return cell->floor == kSolidClicks || cell->floor * 256 == block->pose.pos.y - height;
}

int CanPushBlock(const GameItem* block, int32_t height, int quadrant) {
  int32_t dx = 0;
  int32_t dz = 0;
  QuadrantStep(quadrant, &dx, &dz);
  return BlockCanMoveTo(block, height, dx, dz, quadrant);
}

int CanPullBlock(const GameItem* block, int32_t height, int quadrant) {
  int32_t dx = 0;
  int32_t dz = 0;
  // A pull moves the block toward the player, one step opposite the facing quadrant.
  QuadrantStep(quadrant + 2, &dx, &dz);
  if (!BlockCanMoveTo(block, height, dx, dz, quadrant)) return 0;
  const int32_t y = block->pose.pos.y;
  // Two steps back is where the player ends up, so that sector needs 762 units of room.
  if (!SectorClear(block->room, block->pose.pos.x + 2 * dx, y, block->pose.pos.z + 2 * dz, kPlayerClearance)) {
    return 0;
  }
  const GameItem* player = ThePlayer();
  if (player == nullptr) return 0;
  return !StaticInTheWay(player->pose.pos.x + dx, player->pose.pos.y, player->pose.pos.z + dz, player->room, 100,
                         quadrant + 2, kPlayerClearance);
}

void PushableBlockSetup(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item != nullptr && GetItemStatus(*item) != kStatusInvisible) ShiftFloorUnderItem(itemNumber, -kBlockHeight);
}

void PushableBlockTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  if (item->flags & kItemOneShot) {
    // A one-shot block lowers its step before removal, so the floor and box return to normal.
    ShiftFloorUnderItem(itemNumber, kBlockHeight);
    RemoveItem(itemNumber);
    return;
  }
  AdvanceAnimation(item);
  int16_t room = 0;
  FloorCell* cell = FloorUnder(*item, &room);
  if (cell == nullptr) return;
  const int32_t floor = GetHeight(cell, item->pose.pos.x, item->pose.pos.y, item->pose.pos.z);
  // Above the floor it falls; on landing it snaps to the floor, deactivates, shakes when that
  // effect exists and plays the landing sound.
  if (item->pose.pos.y < floor) {
    item->status |= kItemFalling;
  } else if (item->status & kItemFalling) {
    item->pose.pos.y = floor;
    item->status &= static_cast<uint16_t>(~kItemFalling);
    SetItemStatus(*item, kStatusDeactivated);
    if (flipEffects[kShakeByDistanceEffect] != nullptr) flipEffects[kShakeByDistanceEffect](item);
    SoundAt(kLandingSound, item->pose.pos);
  }
  if (room != item->room) MoveItemToRoom(itemNumber, room);
  // Once deactivated, the block stops ticking, raises the step at the sector it now stands in, and
  // presses the triggers there.
  if (GetItemStatus(*item) == kStatusDeactivated) {
    SetItemStatus(*item, kStatusInactive);
    StopTicking(itemNumber);
    ShiftFloorUnderItem(itemNumber, -kBlockHeight);
    HeavyTriggersUnder(*item);
  }
}

void PushableBlockTouch(int16_t itemNumber, GameItem* player, CollisionProbe*) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr || !ActionPressed() || GetItemStatus(*item) == kStatusActive) return;
  if (PlayerFalling() || player->pose.pos.y != item->pose.pos.y) return;
  // Adding 8192 rounds the heading to the nearest quarter: yRot 15000 gives 23192 >> 14 = 1 (+x),
  // and -1000 gives 7192 >> 14 = 0 (+z).
  const int q = static_cast<uint16_t>(player->pose.yRot + 8192) >> 14;
  if (player->currentState == Stand) {
    if ((inputBits & (InputForward | InputBack)) || !HandsFree()) return;
    static constexpr Angle kFacing[4] = {0, 16384, -32768, -16384};
    item->pose.yRot = kFacing[q];
    if (!PlayerInInteractionBounds(&kBlockBounds, item, player)) return;
    int32_t& along = (q & 1) ? player->pose.pos.x : player->pose.pos.z;
    // Snaps the player along the facing axis, 924 into the sector facing +z or +x, 100 facing -z
    // or -x: z 5300 facing +z becomes 5120 + 924 = 6044.
    along = (along & ~1023) + (q < 2 ? 924 : 100);
    player->pose.yRot = item->pose.yRot;
    player->targetState = BlockReady;
    AnimatePlayer(player);
    // The gun is marked busy only if the animation actually reached BlockReady.
    if (player->currentState == BlockReady) playerInfo.gunStatus = kGunStatusBusy;
    return;
  }
  // Push or pull starts only from the ready pose at that exact frame.
  if (player->currentState != BlockReady || player->frame != kBlockReadyFrame) return;
  if (!PlayerInInteractionBounds(&kBlockBounds, item, player)) return;
  if ((inputBits & InputForward) && CanPushBlock(item, kBlockHeight, q)) {
    item->targetState = 2;
    player->targetState = PushBlock;
  } else if ((inputBits & InputBack) && CanPullBlock(item, kBlockHeight, q)) {
    item->targetState = 3;
    player->targetState = PullBlock;
  } else {
    return;
  }
  // The step is lowered while the block moves, and the active status makes further touches return
  // at once.
  StartTicking(itemNumber);
  ShiftFloorUnderItem(itemNumber, kBlockHeight);
  SetItemStatus(*item, kStatusActive);
  AdvanceAnimation(item);
  AnimatePlayer(player);
}

void RollingBlockSetup(int16_t itemNumber) { ShiftFloorUnderItem(itemNumber, -kRollingBlockHeight); }

void RollingBlockTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  const int triggered = IsTriggered(item);
  // Changes only when the trigger state differs from the current state; the step is lowered for
  // the roll.
  if ((item->currentState == 0 && triggered) || (item->currentState == 1 && !triggered)) {
    item->targetState = static_cast<int16_t>(triggered);
    ShiftFloorUnderItem(itemNumber, kRollingBlockHeight);
  }
  AdvanceAnimation(item);
  int16_t room = 0;
  if (FloorUnder(*item, &room) != nullptr && room != item->room) MoveItemToRoom(itemNumber, room);
  if (GetItemStatus(*item) == kStatusDeactivated) {
    SetItemStatus(*item, kStatusActive);
    ShiftFloorUnderItem(itemNumber, -kRollingBlockHeight);
    // Centres the block in its sector: x 3700 becomes 3072 + 512 = 3584.
    item->pose.pos.x = (item->pose.pos.x & ~1023) + 512;
    item->pose.pos.z = (item->pose.pos.z & ~1023) + 512;
  }
}

}  // namespace skel
