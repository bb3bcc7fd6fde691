// The creature types' set-up and tick routines, and their registration with
// the object type table. Each tick is a small state machine over the states
// of the type's animation set, run on the shared behaviour of behaviour.h.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

// Wolf states (its animation set; frame 96 is the lying pose).
enum WolfState : int16_t {
  kWolfStand = 1, kWolfWalk = 2, kWolfRun = 3, kWolfStalk = 5, kWolfLeap = 6,
  kWolfLying = 8, kWolfCrouch = 9, kWolfDeath = 11, kWolfBite = 12,
};
constexpr int16_t kWolfLyingFrame = 96;

// Bear states: on all fours 1 walk, 2 stand, 3 charge, 6 bite, 8 roar;
// upright 4 rear, 5 stand tall, 7 swipe; 9 death.
enum BearState : int16_t {
  kBearWalk = 1, kBearStand = 2, kBearCharge = 3, kBearRear = 4, kBearUpright = 5,
  kBearBite = 6, kBearSwipe = 7, kBearRoar = 8, kBearDeath = 9,
};

// Gunman states.
enum GunmanState : int16_t {
  kGunmanStand = 1, kGunmanWalk = 2, kGunmanRun = 3, kGunmanAim = 4, kGunmanDeath = 5,
  kGunmanLook = 6, kGunmanShoot = 7,
};

// Mummy states (it holds no AI slot).
enum MummyState : int16_t { kMummyStand = 1, kMummyFall = 2 };

// Bat states.
enum BatState : int16_t { kBatStart = 1, kBatFly = 2, kBatAttack = 3, kBatFall = 4, kBatDeath = 5 };

// Rat states: land 1 stop, 2 bite, 3 run, 4 pounce, 5 death, 6 rear up;
// water 1 swim, 2 bite, 3 death.
enum RatState : int16_t {
  kRatStop = 1, kRatBite = 2, kRatRun = 3, kRatPounce = 4, kRatDeath = 5, kRatRear = 6,
};
enum WaterRatState : int16_t { kWaterRatSwim = 1, kWaterRatBite = 2, kWaterRatDeath = 3 };

// Crocodile states: land 1 stop, 2 walk, 3 run, 5 attack, 7 death;
// water 1 swim, 2 attack, 3 death.
enum CrocodileState : int16_t {
  kCrocodileStop = 1, kCrocodileWalk = 2, kCrocodileRun = 3, kCrocodileAttack = 5, kCrocodileDeath = 7,
};
enum WaterCrocodileState : int16_t { kWaterCrocodileSwim = 1, kWaterCrocodileAttack = 2, kWaterCrocodileDeath = 3 };

// Big cat states (lion, lioness, panther).
enum BigCatState : int16_t {
  kCatStop = 1, kCatWalk = 2, kCatRun = 3, kCatPounce = 4, kCatDeath = 5, kCatRoar = 6, kCatBite = 7,
};

// Raptor states: 4 bite standing, 7 bite running, 8 lunge.
enum RaptorState : int16_t {
  kRaptorStop = 1, kRaptorWalk = 2, kRaptorRun = 3, kRaptorBite = 4, kRaptorDeath = 5,
  kRaptorWarn = 6, kRaptorRunBite = 7, kRaptorLunge = 8,
};

// Tyrant states.
enum TyrantState : int16_t {
  kTyrantStop = 1, kTyrantWalk = 2, kTyrantRun = 3, kTyrantDeath = 5, kTyrantRoar = 6,
  kTyrantKill = 7, kTyrantFeed = 8,
};
// The player's extra animation (from PlayerExtra's firstAnim) of the tyrant's kill.
constexpr int16_t kTyrantKillAnim = 2;

// Giant mutant states.
enum GiantMutantState : int16_t {
  kGiantStop = 1, kGiantTurnLeft = 2, kGiantTurnRight = 3, kGiantSlam1 = 4, kGiantSlam2 = 5,
  kGiantGrab = 6, kGiantWalk = 7, kGiantDrop = 8, kGiantFall = 9, kGiantDeath = 10, kGiantKill = 11,
};

// Mutant states (winged, shooting and walking mutants).
enum MutantState : int16_t {
  kMutantStop = 1, kMutantWalk = 2, kMutantRun = 3, kMutantClaw = 4, kMutantLook = 6, kMutantRunClaw = 7,
  kMutantSlash = 8, kMutantAimShard = 9, kMutantAimBomb = 10, kMutantFire = 11, kMutantRecover = 12,
  kMutantFly = 13,
};

// Centaur states.
enum CentaurState : int16_t {
  kCentaurStop = 1, kCentaurFire = 2, kCentaurRun = 3, kCentaurAim = 4, kCentaurKick = 6,
};

// Ape states: 8 and 9 step aside by a quarter turn, 11 vaults up a ledge.
enum ApeState : int16_t {
  kApeStop = 1, kApeWalk = 2, kApeRun = 3, kApeAttack = 4, kApeDeath = 5, kApeWarning = 6,
  kApeWarning2 = 7, kApeRunLeft = 8, kApeRunRight = 9, kApeJump = 10, kApeVault = 11,
};
constexpr int16_t kApeVaultAnim = 19;

// Flying boss states.
enum FlyingBossState : int16_t {
  kBossStand = 1, kBossFly = 2, kBossHover = 3, kBossAim = 4, kBossRest = 5, kBossBombard = 6,
  kBossLand = 7, kBossShardAim = 8, kBossDead = 9,
};
// The flying boss's banking yaw, cleared at every level start.
extern Angle flyingBossYaw;
// The one gunman 2 that acts (kNone: none yet), cleared at every level start
// so that an item number of the last level never stands for it.
extern int16_t gunman2Acting;

void CreatureSetup(int16_t itemNumber);
void WolfSetup(int16_t itemNumber);
void Gunman4Setup(int16_t itemNumber);
void SkateboarderSetup(int16_t itemNumber);
void MummySetup(int16_t itemNumber);
void WinglessMutantSetup(int16_t itemNumber);

void WolfTick(int16_t itemNumber);
void BearTick(int16_t itemNumber);
void BatTick(int16_t itemNumber);
void FlyingBossTick(int16_t itemNumber);
void ApeTick(int16_t itemNumber);
void WingedMutantTick(int16_t itemNumber);
void CentaurTick(int16_t itemNumber);
void TyrantTick(int16_t itemNumber);
void GiantMutantTick(int16_t itemNumber);
void BigCatTick(int16_t itemNumber);
void RaptorTick(int16_t itemNumber);
void RatTick(int16_t itemNumber);
void WaterRatTick(int16_t itemNumber);
void CrocodileTick(int16_t itemNumber);
void WaterCrocodileTick(int16_t itemNumber);
void Gunman1Tick(int16_t itemNumber);
void Gunman2Tick(int16_t itemNumber);
void Gunman3Tick(int16_t itemNumber);
void Gunman4Tick(int16_t itemNumber);
void SkateboarderTick(int16_t itemNumber);
void MummyTick(int16_t itemNumber);

// Registers every creature set-up and tick above with RegisterRoutine.
void RegisterCreatureRoutines();

}  // namespace skel
