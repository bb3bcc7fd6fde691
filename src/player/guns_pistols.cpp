// The pistol-type weapons (pistols, magnums, uzis): each arm draws, aims,
// fires and recoils on its own frame counter.
#include <initializer_list>

#include "items/anim.h"
#include "items/objects.h"
#include "player/player_states_internal.h"
#include "player/weapons.h"
#include "shell/input.h"

namespace skel {

namespace {

// Drives the pistol-type weapons with one frame counter per arm, where the counter's value encodes
// the phase. RaisePistols moves both counters together from 5 through 23, swapping in the drawn
// meshes at 13 and arming the weapon at 23, then resets them to 0. PistolControl aims and then
// steps each arm on its own: it raises toward 4, fires at 4 and counts recoil from 24.
// LowerPistols eases each arm down to 0, wraps it to 23 and counts it down to 5, holstering at 12.
// When both arms reach 5 the gun is freed.
constexpr int16_t kDrawSound = 6;
constexpr int16_t kHolsterSound = 7;
constexpr int16_t kAimed = 4;
constexpr int16_t kHolsterEnd = 5;
constexpr int16_t kSwapHandsDraw = 13;
constexpr int16_t kSwapHandsHolster = 12;
constexpr int16_t kDrawnEnd = 23;
constexpr int16_t kRecoilStart = 24;

bool ActionHeld() { return (inputBits & InputAction) != 0; }

void StepArm(PlayerArm* arm, int16_t gunType) {
  const WeaponInfo& w = weapons[gunType];
  PlayerInfo& info = playerInfo;
  int16_t& c = arm->frameNumber;
  // An arm keeps aiming while it is locked on, or while Action is held with no target. Otherwise
  // its recoil snaps back to 4 and it lowers toward 0.
  if (arm->lock || (ActionHeld() && info.target == nullptr)) {
    if (c >= 0 && c < kAimed) {
      ++c;
    } else if (c == kAimed && ActionHeld()) {
      const GameItem* player = PlayerItem;
      const Angle angles[2] = {static_cast<Angle>(arm->yRot + player->pose.yRot), arm->xRot};
      if (ShootWeapon(gunType, info.target, player, angles) != kShotNoAmmo) {
        arm->flashTimer = w.flashTime;
        PlayPlayerSound(w.sound, player);
      }
      // Recoil starts even when ShootWeapon reports no ammo.
      c = kRecoilStart;
    } else if (c >= kRecoilStart) {
      // With recoilFrame 3, the counter runs 24, 25, 26, 27 and then returns to 4, so another shot
      // can fire.
      if (++c == w.recoilFrame + kRecoilStart) c = kAimed;
    }
  } else if (c >= kRecoilStart) {
    c = kAimed;
  } else if (c >= 1 && c <= kAimed) {
    --c;
  }
}

void LowerArm(PlayerArm* arm, int16_t gunType, bool left) {
  int16_t& c = arm->frameNumber;
  if (c >= kRecoilStart) {
    c = kAimed;
  } else if (c >= 1 && c <= kAimed) {
    // Dividing by the counter removes the angle evenly over the remaining frames. For example,
    // xRot 800 becomes 600, 400, 200 and then 0 as c goes 4, 3, 2, 1.
    arm->xRot = static_cast<Angle>(arm->xRot - arm->xRot / c);
    arm->yRot = static_cast<Angle>(arm->yRot - arm->yRot / c);
    --c;
  } else if (c == 0) {
    arm->xRot = arm->yRot = 0;
    // Lowering wraps from 0 to the top of the draw range and then counts down to 5.
    c = kDrawnEnd;
  } else if (c > kHolsterEnd && c <= kDrawnEnd) {
    if (--c == kSwapHandsHolster) {
      SetHolsteredMeshes(gunType, left);
      if (PlayerItem != nullptr) PlayPlayerSound(kHolsterSound, PlayerItem);
    }
  }
}

}  // namespace

void RaisePistols() {
  PlayerInfo& info = playerInfo;
  // Both arms follow the left arm's counter. Any value outside 5..23, such as 1 from a free gun,
  // restarts the draw at 5.
  int16_t c = static_cast<int16_t>(info.leftArm.frameNumber + 1);
  if (c < kHolsterEnd || c > kDrawnEnd) c = kHolsterEnd;
  if (c == kSwapHandsDraw) {
    SetDrawnMeshes(info.gunType);
    if (PlayerItem != nullptr) PlayPlayerSound(kDrawSound, PlayerItem);
  } else if (c == kDrawnEnd) {
    ArmWeapon(PistolsAnimation);
    c = 0;
  }
  info.leftArm.frameNumber = info.rightArm.frameNumber = c;
}

void LowerPistols() {
  PlayerInfo& info = playerInfo;
  LowerArm(&info.leftArm, info.gunType, true);
  LowerArm(&info.rightArm, info.gunType, false);
  if (info.leftArm.frameNumber == kHolsterEnd && info.rightArm.frameNumber == kHolsterEnd) {
    info.gunStatus = kGunStatusFree;
    info.leftArm.frameNumber = info.rightArm.frameNumber = 0;
    info.target = nullptr;
    info.leftArm.lock = info.rightArm.lock = 0;
  }
  // A quarter of the two arms' sum is half their average, so the torso and head turn half as far
  // as the arms.
  info.torsoRot[0] = info.headRot[0] = static_cast<Angle>((info.leftArm.yRot + info.rightArm.yRot) / 4);
  info.torsoRot[1] = info.headRot[1] = static_cast<Angle>((info.leftArm.xRot + info.rightArm.xRot) / 4);
}

void PistolControl(int16_t gunType) {
  PlayerInfo& info = playerInfo;
  const WeaponInfo& w = weapons[gunType];
  if (ActionHeld()) {
    UpdateAimAngles(w);
  } else {
    info.target = nullptr;
  }
  if (info.target == nullptr) SelectTarget(w);
  AimArm(w, &info.leftArm);
  AimArm(w, &info.rightArm);
  const PlayerArm& l = info.leftArm;
  const PlayerArm& r = info.rightArm;
  if (l.lock && r.lock) {
    info.torsoRot[0] = info.headRot[0] = static_cast<Angle>((l.yRot + r.yRot) / 4);
    info.torsoRot[1] = info.headRot[1] = static_cast<Angle>((l.xRot + r.xRot) / 4);
  } else if (l.lock || r.lock) {
    // With only one arm locked on, the torso and head follow half of that arm's angles.
    const PlayerArm& arm = l.lock ? l : r;
    info.torsoRot[0] = info.headRot[0] = static_cast<Angle>(arm.yRot / 2);
    info.torsoRot[1] = info.headRot[1] = static_cast<Angle>(arm.xRot / 2);
  }
  StepArm(&info.rightArm, gunType);
  StepArm(&info.leftArm, gunType);
}

}  // namespace skel
