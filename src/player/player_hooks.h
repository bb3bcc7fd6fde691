// What the player asks of subsystems that sit above it (camera, triggers,
// effects, weapons, inventory, music, drawing): function slots those
// subsystems fill when they start, each doing nothing while empty. Sounds go
// through the animation engine's playEffectSound slot (items/anim.h); camera
// requests are written into the camera record itself.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

struct GameItem;
struct PlayerInfo;

struct PlayerHooks {
  void (*stopEffectSound)(int16_t sound) = nullptr;
  void (*stopMusic)() = nullptr;
  // Fires the floor triggers at `data` (normal mode: heavy 0).
  void (*testTriggers)(const uint16_t* data, int heavy) = nullptr;
  // The weapons' per-tick control.
  void (*weaponControl)() = nullptr;
  // The inventory: the item chosen for use goes back to none after one
  // collision pass; a used medipack is taken away; at level start
  // prepareInventory hands over what she carries (PreparePlayerInventory),
  // through resetInventory and giveInventoryItem.
  void (*clearChosenItem)() = nullptr;
  void (*removeInventoryItem)(int16_t objectType) = nullptr;
  void (*prepareInventory)() = nullptr;
  void (*resetInventory)() = nullptr;
  void (*giveInventoryItem)(int16_t objectType) = nullptr;
  // The weapons code sets the body meshes and arms for gunType at level start.
  void (*readyWeapons)() = nullptr;
  // Steering along a water current through the player's own route data:
  // set up at each level start, then asked for the point to move toward
  // (0: no path).
  void (*prepareRoute)() = nullptr;
  int (*computeSteeringTarget)(Vec3* target, GameItem* item) = nullptr;
  // The drawing's copy of the body: reset at level start, refreshed after
  // each tick.
  void (*prepareDraw)(GameItem* item) = nullptr;
  void (*syncDraw)(const PlayerInfo& info) = nullptr;
};
extern PlayerHooks playerHooks;

}  // namespace skel
