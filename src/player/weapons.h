// The player's weapons: the constant weapon table, drawing and holstering
// with the arm frame counters and the mesh swaps, choosing and following a
// target, aiming the arms and firing instant shots with their ammunition.
// UpdateWeapons runs once per tick from each control mode after collision.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "items/items.h"
#include "player/player.h"
#include "world/los.h"

namespace skel {

struct WeaponInfo {
  Angle lockAngles[4];   // y min, y max, x min, x max
  Angle leftAngles[4];
  Angle rightAngles[4];
  Angle aimSpeed;
  Angle shotAccuracy;
  int32_t gunHeight;
  int32_t damage;
  int32_t targetDistance;
  int16_t recoilFrame;
  int16_t flashTime;
  int16_t sound;
};
extern const WeaponInfo weapons[5];  // indexed by GunType; entry 0 all zero

// What the weapons ask of subsystems above the player; empty slots do nothing.
struct WeaponHooks {
  // Camera to combat mode, unless it is playing a cut scene or looking.
  void (*combatCamera)() = nullptr;
  // A target killed: the level's kill count.
  void (*countKill)() = nullptr;
};
extern WeaponHooks weaponHooks;

// Shot results.
constexpr int kShotHit = 1;
constexpr int kShotMiss = -1;
constexpr int kShotNoAmmo = 0;

// Per-tick control (the player's weaponControl hook).
void UpdateWeapons();
// Arms, target and frame bases for the current gun type.
void ResetArms();
// Level start, before the start record's weapons are handed over: her body,
// or the other outfit, with the holsters and the shotgun on her back for the
// start gun type and the kStartOwns* bits of `startFlags`.
constexpr uint8_t kStartOtherOutfit = 32;
void SetPlayerMeshes(int16_t gunType, uint8_t startFlags);
// `angles` are y then x. `target` may be null: the shot misses.
int ShootWeapon(int16_t gunType, GameItem* target, const GameItem* shooter, const Angle angles[2]);
void DamageTarget(GameItem* item, const Vec3& point, int32_t damage);
// The ammunition record of a gun type (the pistols' for no gun).
AmmoInfo& AmmoOf(int16_t gunType);
// Drops the target when its item leaves the level (the pool's itemRemovedHook).
void ForgetTarget(int16_t itemNumber);

// Aiming (aim.cpp).
void GetTargetPoint(const GameItem* item, RoomPoint* point);
void UpdateAimAngles(const WeaponInfo& w);
void SelectTarget(const WeaponInfo& w);
void AimArm(const WeaponInfo& w, PlayerArm* arm);

// Mesh sets of the draw and holster animations (weapons.cpp).
void SetDrawnMeshes(int16_t gunType);
void SetHolsteredMeshes(int16_t gunType, bool leftArm);
// First key frame of a weapon object's first animation, or null.
int16_t* WeaponFrameBase(int16_t objectType);
// The weapon object of a gun type.
int16_t WeaponObject(int16_t gunType);
// Both arms ready at the first frame of a weapon animation object, aim and target cleared.
void ArmWeapon(int16_t animationObject);

// The two families of draw and fire sequences (guns_pistols.cpp, guns_shotgun.cpp).
void RaisePistols();
void LowerPistols();
void PistolControl(int16_t gunType);
void RaiseShotgun();
void LowerShotgun();
void ShotgunControl();

}  // namespace skel
