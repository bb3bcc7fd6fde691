// Traps that fall, swing or stab: the crumbling tile (and the floor it
// forms until it falls), the swinging blade, slamming jaws, the falling
// ceiling, spikes and the falling sword.
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "creatures/behaviour.h"
#include "items/anim.h"
#include "items/effects.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_states.h"
#include "shell/random.h"
#include "world/collide.h"
#include "world/triggers.h"

namespace skel {

namespace {

// The tile's walkable top lies 512 above its origin. A player counts as standing on it only when
// her y is exactly the tile's y minus 512.
constexpr int32_t kTileFloor = 512;
constexpr int16_t kBladeDamage = 100;
constexpr int16_t kJawsDamage = 400;
constexpr int16_t kCeilingDamage = 300;
constexpr int16_t kSpikesDamage = 15;
constexpr int16_t kSwordDamage = 100;
constexpr int16_t kSwordLandSound = 103;
constexpr int16_t kSpikesDeathAnim = 149;
constexpr int16_t kSpikesDeathFrame = 3887;

// Points on the jaws passed one by one to SpawnAtBitePoint when a bite lands.
constexpr BitePoint kJawBites[] = {
    {-23, 0, -1718, 0}, {71, 0, -1718, 1}, {-23, 10, -1718, 0},
    {71, 10, -1718, 1}, {-23, -10, -1718, 0}, {71, -10, -1718, 1},
};

// The player's heading plus (ControlRandom() - 16384) / 8, used to scatter blood sprays.
Angle PlayerHeadingSpread(const GameItem* player) {
  return static_cast<Angle>(player->pose.yRot + (ControlRandom() - 16384) / 8);
}

void ClearFalling(GameItem* item) { item->status &= static_cast<uint16_t>(~kItemFalling); }

}  // namespace

// State 0 starts crumbling only if the player stands exactly on top. Otherwise it goes inactive
// and stops ticking until triggered again. State 1 moves on to 2, which falls until landing
// requests state 3.
void CrumblingTileTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  switch (item->currentState) {
    case 0: {
      const GameItem* player = ThePlayer();
      if (player != nullptr && item->pose.pos.y == player->pose.pos.y + kTileFloor) {
        item->targetState = 1;
      } else {
        SetItemStatus(*item, kStatusInactive);
        StopTicking(itemNumber);
        return;
      }
      break;
    }
    case 1: item->targetState = 2; break;
    case 2:
      // The fall flag is set only until landing has asked for state 3, so a landed tile does not
      // start falling again.
      if (item->targetState != 3) item->status |= kItemFalling;
      break;
    default: break;
  }
  AdvanceAnimation(item);
  // Once its animation leaves it deactivated, the tile stops ticking and skips the floor check.
  if (GetItemStatus(*item) == kStatusDeactivated) {
    StopTicking(itemNumber);
    return;
  }
  if (LookUpFloor(itemNumber) == nullptr) return;
  if (item->currentState == 2 && item->pose.pos.y >= item->floorY) {
    item->targetState = 3;
    item->verticalSpeed = 0;
    item->pose.pos.y = item->floorY;
    ClearFalling(item);
  }
}

// Acts as a floor only in states 0 and 1, before the fall. For example, a tile at y 2048 has its
// top at 1536; a query at y 1500 gets height 1536, and a query at 1600 is unchanged.
void CrumblingTileFloorHeight(GameItem* item, int32_t, int32_t y, int32_t, int16_t* height) {
  if (item->currentState > 1) return;
  if (item->pose.pos.y - kTileFloor >= y) *height = static_cast<int16_t>(item->pose.pos.y - kTileFloor);
}

// The underside is 256 below the top. A tile at y 2048 queried at y 1600 has top 1536 < 1600, so
// the ceiling is 1792.
void CrumblingTileCeilingHeight(GameItem* item, int32_t, int32_t y, int32_t, int16_t* height) {
  if (item->currentState > 1) return;
  if (item->pose.pos.y - kTileFloor < y) *height = static_cast<int16_t>(item->pose.pos.y - 256);
}

// Follows its trigger to state 2. It hurts the player only in that state and only while its meshes
// touch her, taking 100 each tick.
void SwingingBladeTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  FollowTrigger(item, 2);
  GameItem* player = ThePlayer();
  if (item->currentState == 2 && item->touchedMeshes != 0 && player != nullptr) {
    HurtPlayer(kBladeDamage);
    BloodAtPlayer(44, player->speed, PlayerHeadingSpread(player), player->room);
  }
  // The floor lookup's result is ignored; the call only refreshes the item's floor data before
  // animating.
  LookUpFloor(itemNumber);
  AdvanceAnimation(item);
}

// Closes while triggered and opens otherwise. A touch in the closed state costs 400 per tick, with
// blood at every bite point.
void SlammingJawsTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  if (IsTriggered(item)) {
    item->targetState = 1;
    if (item->touchedMeshes != 0 && item->currentState == 1) {
      HurtPlayer(kJawsDamage);
      for (const BitePoint& bite : kJawBites) SpawnAtBitePoint(item, bite, SpawnBlood);
    }
  } else {
    item->targetState = 0;
  }
  AdvanceAnimation(item);
}

// Starts its fall on the first tick. While falling (state 1), touching meshes costs 300 per tick.
// Reaching floorY snaps it down and requests state 2.
void FallingCeilingTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  if (item->currentState == 0) {
    item->targetState = 1;
    item->status |= kItemFalling;
  } else if (item->currentState == 1 && item->touchedMeshes != 0) {
    HurtPlayer(kCeilingDamage);
  }
  AdvanceAnimation(item);
  if (GetItemStatus(*item) == kStatusDeactivated) {
    StopTicking(itemNumber);
    return;
  }
  if (item->currentState == 1 && item->pose.pos.y >= item->floorY) {
    item->targetState = 2;
    item->pose.pos.y = item->floorY;
    item->verticalSpeed = 0;
    ClearFalling(item);
  }
}

// Does nothing to a player whose hitPoints are already negative. n starts as ControlRandom() /
// 24576 blood sprays.
void SpikesTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr || player->hitPoints < 0) return;
  if (!ItemBoundsTouchPlayer(item, player, probe->radius) || !MeshSpheresTouch(item, player)) return;
  int n = ControlRandom() / 24576;
  if (player->status & kItemFalling) {
    // Landing on the spikes while moving down kills her and sprays 20 times. Rising through them
    // is treated like walking into them.
    if (player->verticalSpeed > 0) {
      player->hitPoints = -1;
      n = 20;
    }
  } else if (player->speed < 30) {
    return;
  }
  player->hitPoints = static_cast<int16_t>(player->hitPoints - kSpikesDamage);
  for (int i = 0; i < n; ++i) BloodAtPlayer(64, 20, static_cast<Angle>(ControlRandom()), item->room);
  // At zero or below, she plays the spikes death animation, placed at the spikes' y and no longer
  // falling.
  if (player->hitPoints <= 0) {
    player->anim = kSpikesDeathAnim;
    player->frame = kSpikesDeathFrame;
    player->currentState = Death;
    player->targetState = Death;
    player->pose.pos.y = item->pose.pos.y;
    ClearFalling(player);
  }
}

// The sword keeps its x and z speed in currentState and targetState and its
// spin in viaState.
void FallingSwordSetup(int16_t itemNumber) {
  // Gives a random heading, a spin of (ControlRandom() - 16384) / 16 per tick, and a starting fall
  // speed of 50.
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  item->pose.yRot = static_cast<Angle>(ControlRandom());
  item->viaState = static_cast<int16_t>((ControlRandom() - 16384) / 16);
  item->verticalSpeed = 50;
}

void FallingSwordTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  if (item->status & kItemFalling) {
    item->pose.yRot = static_cast<Angle>(item->pose.yRot + item->viaState);
    // Accelerates by 6 per tick until the speed reaches 128, then by 1. It also drifts in x and z
    // by the speeds stored at release.
    item->verticalSpeed = static_cast<int16_t>(item->verticalSpeed + (item->verticalSpeed < 128 ? 6 : 1));
    item->pose.pos.y += item->verticalSpeed;
    item->pose.pos.x += item->currentState;
    item->pose.pos.z += item->targetState;
    // Passing floorY ends the fall 10 below the floor, with a landing sound. The sword is
    // deactivated and stops ticking.
    if (item->pose.pos.y > item->floorY) {
      SoundAt(kSwordLandSound, item->pose.pos);
      item->pose.pos.y = item->floorY + 10;
      ClearFalling(item);
      SetItemStatus(*item, kStatusDeactivated);
      StopTicking(itemNumber);
    }
    return;
  }
  // A sword already resting at its floor height does nothing more.
  if (item->pose.pos.y == item->floorY) return;
  item->pose.yRot = static_cast<Angle>(item->pose.yRot + item->viaState);
  const GameItem* player = ThePlayer();
  if (player == nullptr) return;
  const int32_t dx = player->pose.pos.x - item->pose.pos.x;
  const int32_t dy = player->pose.pos.y - item->pose.pos.y;
  const int32_t dz = player->pose.pos.z - item->pose.pos.z;
  // Released when the player is within 1536 in x and z and her y is 1 to 3071 greater. The drift
  // is the gap / 32 per tick, so dx 1536 gives 48.
  if (dx >= -1536 && dx <= 1536 && dz >= -1536 && dz <= 1536 && dy > 0 && dy < 3072) {
    item->currentState = static_cast<int16_t>(dx / 32);
    item->targetState = static_cast<int16_t>(dz / 32);
    item->status |= kItemFalling;
  }
}

void FallingSwordTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // Only a sword that reaches her hurts her.
  if (!ItemBoundsTouchPlayer(item, player, probe->radius)) return;
  // A still sword only pushes; damage comes only while it falls.
  if (probe->flags & kItemPush) PushPlayerOutOfItem(item, player, probe, 0, 1);
  if (item->status & kItemFalling) {
    player->hitPoints = static_cast<int16_t>(player->hitPoints - kSwordDamage);
    BloodAtPlayer(44, player->speed, PlayerHeadingSpread(player), player->room);
  }
}

}  // namespace skel
