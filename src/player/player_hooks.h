// What the player asks of subsystems that sit above it (camera, triggers,
// effects, weapons, inventory, music, drawing): function slots those
// subsystems fill when they start, each doing nothing while empty, and the
// camera request record the state routines write. Sounds go through the
// animation engine's playEffectSound slot (items/anim.h).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

struct GameItem;
struct PlayerInfo;

enum PlayerCameraMode : uint8_t {
  kPlayerCameraChase = 0,
  kPlayerCameraLook = 2,
};

// What the state routines ask of the camera this tick. `mode` persists (the
// player switches look mode on and off); the other fields are cleared at the
// start of every tick, a negative follow or distance meaning "no request"
// and `hasAngle`/`hasElevation` saying whether the angles were set.
struct CameraRequest {
  uint8_t mode = kPlayerCameraChase;
  int16_t follow = -1;
  bool hasAngle = false;
  Angle targetAngle = 0;
  bool hasElevation = false;
  Angle targetElevation = 0;
  int32_t targetDistance = -1;
};
extern CameraRequest playerCamera;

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
  // Hands this tick's camera requests (playerCamera) to the camera, after
  // her control and before the camera's update.
  void (*syncCamera)(const CameraRequest& request) = nullptr;
};
extern PlayerHooks playerHooks;

void ClearCameraRequest();
void RequestCameraAngle(Angle angle);
void RequestCameraElevation(Angle elevation);

}  // namespace skel
