// The shotgun: both arms share one frame counter through raising, drawing
// off the back, aiming, the pump after each shot, holstering and lowering.
#include <initializer_list>

#include "items/objects.h"
#include "player/player_states_internal.h"
#include "player/weapons.h"
#include "shell/input.h"
#include "shell/random.h"

namespace skel {

namespace {

// Runs the shotgun with one frame counter kept equal on both arms. RaiseShotgun steps it from 13
// to 47, swapping the meshes at 23, and arms the weapon at 47 with the counter reset to 0.
// ShotgunControl aims the left arm only. StepShotgunArms then covers aiming from 0 to 13, holding
// at 47, firing from 48 to 79 with the pump sound at 57, and lowering from 114 to 127 back to 0.
// LowerShotgun sends any phase into the holster run from 80 to 114, swapping the meshes back at
// 101 and freeing the gun at 114.
constexpr int16_t kDrawSound = 6;
constexpr int16_t kPumpSound = 9;
constexpr int kPellets = 6;
constexpr int32_t kPelletSpread = 3640;

constexpr int16_t kRaiseEnd = 13;
constexpr int16_t kLeavesBack = 23;
constexpr int16_t kAimed = 47;
constexpr int16_t kFireStart = 48;
constexpr int16_t kPump = 57;
constexpr int16_t kFireCancel = 60;
constexpr int16_t kHolsterStart = 80;
constexpr int16_t kGoesBack = 101;
constexpr int16_t kLowerStart = 114;
constexpr int16_t kLowerEnd = 127;

bool ActionHeld() { return (inputBits & InputAction) != 0; }

void SetBoth(int16_t f) { playerInfo.leftArm.frameNumber = playerInfo.rightArm.frameNumber = f; }

void Sound(int16_t sound) {
  if (PlayerItem != nullptr) PlayPlayerSound(sound, PlayerItem);
}

// Each call gives an offset of roughly ±1820. For example, a draw of 0 gives -910.
Angle PelletSpread() { return static_cast<Angle>(((ControlRandom() - 16384) * kPelletSpread) / 65536); }

void ShootShotgun() {
  PlayerInfo& info = playerInfo;
  const GameItem* player = PlayerItem;
  bool fired = false;
  // Each pellet calls ShootWeapon, which takes its own round, and all pellets use the left arm's
  // angles. The sound plays once if any pellet fired.
  for (int i = 0; i < kPellets; ++i) {
    const Angle s1 = PelletSpread();
    const Angle s2 = PelletSpread();
    const Angle angles[2] = {static_cast<Angle>(info.leftArm.yRot + player->pose.yRot + s1),
                             static_cast<Angle>(info.leftArm.xRot + s2)};
    if (ShootWeapon(kGunTypeShotgun, info.target, player, angles) != kShotNoAmmo) fired = true;
  }
  if (fired) Sound(weapons[kGunTypeShotgun].sound);
}

// The firing stretch, aiming or putting away; returns the next counter.
int16_t StepFiring(int16_t f, bool locked, bool pump) {
  ++f;
  if (pump && f == kPump) Sound(kPumpSound);
  if (!locked && f == kFireCancel) return 0;
  if (f == kHolsterStart) return locked ? kAimed : kLowerStart;
  return f;
}

void StepShotgunArms() {
  int16_t f = playerInfo.leftArm.frameNumber;
  const bool locked = playerInfo.leftArm.lock != 0;
  if (f >= 0 && f < kRaiseEnd) {
    // At 0, with no lock and no Action, the arms stay down.
    if (!locked && f == 0 && !ActionHeld()) {
      SetBoth(0);
      return;
    }
    // At the end of the raise, the counter either holds the aim or starts lowering.
    if (++f == kRaiseEnd) f = (locked || ActionHeld()) ? kAimed : kLowerStart;
  } else if (f == kAimed) {
    // Action fires at 47 even with no target lock.
    if (ActionHeld()) {
      ShootShotgun();
      f = kFireStart;
    } else if (!locked) {
      f = kLowerStart;
    }
  } else if (f >= kFireStart && f < kHolsterStart) {
    f = StepFiring(f, locked, true);
  } else if (f >= kLowerStart && f < kLowerEnd) {
    if (++f == kLowerEnd) f = 0;
  }
  SetBoth(f);
}

}  // namespace

void RaiseShotgun() {
  int16_t c = static_cast<int16_t>(playerInfo.leftArm.frameNumber + 1);
  // A counter outside 13..47 restarts the draw at 13.
  if (c < kRaiseEnd || c > kAimed) c = kRaiseEnd;
  if (c == kLeavesBack) {
    SetDrawnMeshes(kGunTypeShotgun);
    Sound(kDrawSound);
  } else if (c == kAimed) {
    ArmWeapon(ShotgunAnimation);
    c = 0;
  }
  SetBoth(c);
}

void LowerShotgun() {
  PlayerInfo& info = playerInfo;
  int16_t f = info.leftArm.frameNumber;
  // From 0 the holster run starts at 80. A raise in progress first finishes, then goes through the
  // 114..127 lowering and on to 80.
  if (f == 0) {
    f = kHolsterStart;
  } else if (f > 0 && f < kRaiseEnd) {
    if (++f == kRaiseEnd) f = kLowerStart;
  } else if (f == kAimed) {
    f = kLowerStart;
  } else if (f >= kFireStart && f < kHolsterStart) {
    f = StepFiring(f, false, false);
  } else if (f >= kLowerStart && f < kLowerEnd) {
    if (++f == kLowerEnd) f = kHolsterStart;
  } else if (f >= kHolsterStart && f < kLowerStart) {
    ++f;
    if (f == kGoesBack) {
      SetHolsteredMeshes(kGunTypeShotgun, true);
      Sound(kDrawSound);
    } else if (f == kLowerStart) {
      info.gunStatus = kGunStatusFree;
      info.target = nullptr;
      info.leftArm.lock = info.rightArm.lock = 0;
      f = 0;
    }
  }
  // The torso turn halves on each call, easing back toward straight.
  info.torsoRot[0] = static_cast<Angle>(info.torsoRot[0] - info.torsoRot[0] / 2);
  info.torsoRot[1] = static_cast<Angle>(info.torsoRot[1] - info.torsoRot[1] / 2);
  info.headRot[0] = info.headRot[1] = 0;
  SetBoth(f);
}

void ShotgunControl() {
  PlayerInfo& info = playerInfo;
  const WeaponInfo& w = weapons[kGunTypeShotgun];
  if (ActionHeld()) {
    UpdateAimAngles(w);
  } else {
    info.target = nullptr;
  }
  if (info.target == nullptr) SelectTarget(w);
  AimArm(w, &info.leftArm);
  // The torso follows half of the left arm's angles only while it is locked on.
  if (info.leftArm.lock) {
    info.torsoRot[0] = static_cast<Angle>(info.leftArm.yRot / 2);
    info.torsoRot[1] = static_cast<Angle>(info.leftArm.xRot / 2);
    info.headRot[0] = info.headRot[1] = 0;
  }
  StepShotgunArms();
}

}  // namespace skel
