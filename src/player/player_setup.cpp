// Setting the player up: the object-table routine that finds her item, the
// start-of-level preparation, and the weapons and medipacks used from the
// inventory ring.
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "items/routines.h"
#include "level/level_data.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"
#include "world/collide.h"
#include "world/rooms.h"

namespace skel {

namespace {

// Sound effect passed to PlayPlayerSound once a medipack has healed her.
constexpr int16_t kMedipackSound = 116;

// One weapon entry: UsePlayerItem accepts either the pickup object type or the ring object type
// and maps both to the same gun type.
struct WeaponChoice {
  int16_t pickupType;
  int16_t ringType;
  int16_t gunType;
};
constexpr WeaponChoice kWeaponChoices[] = {
    {PistolsPickup, 99, kGunTypePistols},
    {ShotgunPickup, 100, kGunTypeShotgun},
    {MagnumsPickup, 101, kGunTypeMagnums},
    {UzisPickup, 102, kGunTypeUzis},
};

// One medipack entry: either object type selects it, and `heal` hit points are added before the
// total is clamped to kPlayerHitPoints.
struct MedipackChoice {
  int16_t pickupType;
  int16_t ringType;
  int16_t heal;
};
constexpr MedipackChoice kMedipacks[] = {
    {SmallMediPackPickup, 108, 500},
    {LargeMediPackPickup, 109, 1000},
};

}  // namespace

// The index is the model's first mesh plus `part`. It is checked only against the whole mesh
// table, not against the model's own mesh count. An unloaded model, a missing table or an index
// outside 0..meshPointerCount-1 all yield null.
const int16_t* ModelMesh(int16_t type, int part) {
  const ObjectClass& object = objects[type];
  if (!(object.flags & kObjectLoaded) || meshPointers == nullptr) return nullptr;
  const int32_t index = object.firstMesh + part;
  return index >= 0 && index < meshPointerCount ? meshPointers[index] : nullptr;
}

// Replaces every player mesh slot with the PlayerExtra model's mesh of the same index, and does
// nothing when that model is not loaded. PreparePlayer puts the Player model's meshes back.
void UseExtraMeshes() {
  if (!(objects[PlayerExtra].flags & kObjectLoaded)) return;
  for (int i = 0; i < kPlayerMeshCount; ++i) playerInfo.meshes[i] = ModelMesh(PlayerExtra, i);
}

// PreparePlayer returns at once while PlayerItem is unset, so this must run before it.
void PlayerSetup(int16_t itemNumber) {
  playerInfo.itemNumber = itemNumber;
  PlayerItem = &items[itemNumber];
}

// The collision hooks get the address of the PlayerItem variable itself. Because of this they see
// the item that PlayerSetup assigns later, even though registration happens first.
void RegisterPlayerRoutines() {
  RegisterRoutine(Routine::PlayerSetup, PlayerSetup);
  RegisterRoutine(Routine::PlayerDoubleSetup, PlayerDoubleSetup);
  RegisterRoutine(Routine::PlayerDoubleTick, PlayerDoubleTick);
  collideHooks.probeCollision = ProbeCollision;
  collideHooks.updatePlayerRoom = UpdatePlayerRoom;
  collideHooks.playerInfo = &playerInfo;
  collideHooks.playerItem = &PlayerItem;
}

void PreparePlayer() {
  if (PlayerItem == nullptr) return;
  GameItem* item = PlayerItem;
  item->data = &playerInfo;
  item->hitPoints = kPlayerHitPoints;
  // She starts with the collidable bit cleared.
  item->status &= static_cast<uint16_t>(~kItemCollidable);

  PlayerInfo& info = playerInfo;
  for (int i = 0; i < 3; ++i) info.headRot[i] = info.torsoRot[i] = 0;
  info.pendingFallSpeed = 0;
  info.hitFrame = 0;
  info.hitDirection = 0;
  info.deathCount = 0;
  info.turnRate = 0;
  info.moveAngle = 0;
  info.meshSwapFlags = 0;
  info.hitCount = 0;
  info.target = nullptr;
  info.hitSource = nullptr;
  info.currentStrength = 0;
  info.leftArm.lock = info.rightArm.lock = 0;
  info.leftArm.flashTimer = info.rightArm.flashTimer = 0;
  info.air = kPlayerMaxAir;

  // An out-of-range room or a missing room table counts as land.
  const bool water = rooms != nullptr && item->room >= 0 && item->room < roomCount &&
                     (rooms[item->room].flags & kRoomWater);
  if (water) {
    info.waterStatus = kWaterStatusUnder;
    SetPlayerAnim(item, 108, 1736, WaterIdle);
    item->targetState = WaterIdle;
    item->verticalSpeed = 0;
  } else {
    info.waterStatus = kWaterStatusLand;
    SetPlayerAnim(item, 11, 185, Stand);
    item->targetState = Stand;
  }
  // Restores the Player model's meshes, which undoes any UseExtraMeshes swap.
  for (int i = 0; i < kPlayerMeshCount; ++i) info.meshes[i] = ModelMesh(Player, i);
  // TestSlide only ever stores 0, 16384, -16384 or -32768 here. The value 1 never matches any of
  // them, so the next slide always starts its animation afresh.
  lastSlideAngle = 1;
  // Each hook is optional and is skipped when null. They run in route, draw, inventory order.
  if (playerHooks.prepareRoute != nullptr) playerHooks.prepareRoute();
  if (playerHooks.prepareDraw != nullptr) playerHooks.prepareDraw(item);
  if (playerHooks.prepareInventory != nullptr) playerHooks.prepareInventory();
}

// Weapons are matched first and only touch playerInfo, so they work even without a player item;
// medipacks need PlayerItem.
void UsePlayerItem(int16_t objectType) {
  for (const WeaponChoice& w : kWeaponChoices) {
    if (objectType != w.pickupType && objectType != w.ringType) continue;
    playerInfo.requestGunType = w.gunType;
    // The weapon in hand chosen again with free hands: the weapons control
    // draws it next tick.
    if (playerInfo.gunStatus == kGunStatusFree && playerInfo.gunType == w.gunType) playerInfo.gunType = kGunTypeNone;
    return;
  }
  GameItem* item = PlayerItem;
  if (item == nullptr) return;
  for (const MedipackChoice& m : kMedipacks) {
    if (objectType != m.pickupType && objectType != m.ringType) continue;
    // A dead or full-health player uses nothing: there is no heal, no removal and no sound.
    if (item->hitPoints <= 0 || item->hitPoints >= kPlayerHitPoints) return;
    // The sum is taken in 32 bits before clamping. For example, 800 below the maximum plus a large
    // pack's 1000 gives 200 over the maximum, which clamps to the maximum instead of overflowing
    // an int16.
    const int32_t healed = item->hitPoints + m.heal;
    item->hitPoints = static_cast<int16_t>(healed > kPlayerHitPoints ? kPlayerHitPoints : healed);
    // The item is removed by its pickup type even when it was chosen by its ring type.
    if (playerHooks.removeInventoryItem != nullptr) playerHooks.removeInventoryItem(m.pickupType);
    PlayPlayerSound(kMedipackSound, item);
    return;
  }
}

}  // namespace skel
