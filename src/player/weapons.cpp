// The weapon table, the per-tick weapon control that decides when to draw
// and holster, the arm reset and the mesh sets swapped between holsters,
// back and hands.
#include "player/weapons.h"

#include <initializer_list>

#include "items/anim.h"
#include "items/objects.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"
#include "shell/input.h"

namespace skel {

namespace {

// Each part index is used both as the slot in playerInfo.meshes and as the mesh index in the
// source model.
constexpr int kHeadPart = 14;
constexpr int kLeftHolsterPart = 1;
constexpr int kRightHolsterPart = 4;
constexpr int kBackPart = 7;
constexpr int kRightHandPart = 10;
constexpr int kLeftHandPart = 13;

// Every pistol-type entry shares the arm limits, aim speed 1820, accuracy 1456, gun height 650 and
// target distance 8192. They differ only in damage, recoil frame, flash time and sound. Values
// follow WeaponInfo's field order.
constexpr WeaponInfo kPistolType(int16_t recoil, int16_t flash, int16_t sound, int32_t damage) {
  return {{-10920, 10920, -10920, 10920}, {-30940, 10920, -14560, 14560}, {-10920, 30940, -14560, 14560},
          1820, 1456, 650, damage, 8192, recoil, flash, sound};
}

// A null mesh leaves the slot as it is, so a model without that mesh changes nothing.
void SetPart(int part, int16_t type, int typePart) {
  const int16_t* mesh = ModelMesh(type, typePart);
  if (mesh != nullptr) playerInfo.meshes[part] = mesh;
}

// Returns whether UpdateWeapons should start a draw or a holster this tick. When dead it forces
// the free status and never toggles. Away from land it toggles only when ready, which holsters.
// For a requested gun change, a free player switches type and resets the arms, and the true result
// then starts drawing the new gun. A ready player holsters first, and drawing or holstering waits.
// Otherwise the draw key decides.
bool Toggle(const GameItem* item) {
  PlayerInfo& info = playerInfo;
  if (item->hitPoints <= 0) {
    info.gunStatus = kGunStatusFree;
    return false;
  }
  if (info.waterStatus != kWaterStatusLand) return info.gunStatus == kGunStatusReady;
  if (info.requestGunType != info.gunType) {
    if (info.gunStatus == kGunStatusFree) {
      info.gunType = info.requestGunType;
      ResetArms();
      return true;
    }
    return info.gunStatus == kGunStatusReady;
  }
  return (inputBits & InputDraw) != 0;
}

// A range check on GunType values, from pistols to uzis inclusive.
bool IsPistolType(int16_t gunType) { return gunType >= kGunTypePistols && gunType <= kGunTypeUzis; }

void CombatCamera() {
  if (weaponHooks.combatCamera != nullptr) weaponHooks.combatCamera();
}

}  // namespace

// Indexed by GunType, with entry 0 all zero. Entries 1 to 3 come from kPistolType, and entry 2
// does double damage.
const WeaponInfo weapons[5] = {
    {},
    kPistolType(9, 3, 8, 1),
    kPistolType(9, 3, 44, 2),
    kPistolType(3, 2, 43, 1),
    {{-10920, 10920, -10010, 10010}, {-14560, 14560, -11830, 11830}, {-14560, 14560, -11830, 11830},
     1820, 0, 500, 4, 8192, 9, 3, 45},
};

WeaponHooks weaponHooks;

// Any other value, no gun included, gives the pistols object.
int16_t WeaponObject(int16_t gunType) {
  switch (gunType) {
    case kGunTypeMagnums: return MagnumsAnimation;
    case kGunTypeUzis: return UzisAnimation;
    case kGunTypeShotgun: return ShotgunAnimation;
    default: return PistolsAnimation;
  }
}

int16_t* WeaponFrameBase(int16_t objectType) {
  const ObjectClass& object = objects[objectType];
  // Null when the object is not loaded or its first animation is out of range. Callers store the
  // null as the arm's frame base.
  if (!(object.flags & kObjectLoaded) || anims == nullptr) return nullptr;
  if (object.firstAnim < 0 || object.firstAnim >= animCount) return nullptr;
  return anims[object.firstAnim].frames;
}

void ArmWeapon(int16_t animationObject) {
  PlayerInfo& info = playerInfo;
  info.gunStatus = kGunStatusReady;
  int16_t* base = WeaponFrameBase(animationObject);
  for (PlayerArm* arm : {&info.leftArm, &info.rightArm}) {
    arm->frameNumber = arm->lock = 0;
    arm->yRot = arm->xRot = arm->zRot = 0;
    arm->frameBase = base;
  }
  for (int i = 0; i < 3; ++i) info.headRot[i] = info.torsoRot[i] = 0;
  info.target = nullptr;
}

// The gun meshes go to both hands. The places they came from, the back for the shotgun or both
// holsters otherwise, get the body meshes back.
void SetDrawnMeshes(int16_t gunType) {
  const int16_t type = WeaponObject(gunType);
  SetPart(kRightHandPart, type, kRightHandPart);
  SetPart(kLeftHandPart, type, kLeftHandPart);
  if (gunType == kGunTypeShotgun) {
    SetPart(kBackPart, Player, kBackPart);
  } else {
    SetPart(kLeftHolsterPart, Player, kLeftHolsterPart);
    SetPart(kRightHolsterPart, Player, kRightHolsterPart);
  }
}

// Pistol types put back one side per call. The shotgun clears both hands at once and goes on the
// back.
void SetHolsteredMeshes(int16_t gunType, bool leftArm) {
  const int16_t type = WeaponObject(gunType);
  if (gunType == kGunTypeShotgun) {
    SetPart(kRightHandPart, Player, kRightHandPart);
    SetPart(kLeftHandPart, Player, kLeftHandPart);
    SetPart(kBackPart, type, kBackPart);
  } else if (leftArm) {
    SetPart(kLeftHolsterPart, type, kLeftHolsterPart);
    SetPart(kLeftHandPart, Player, kLeftHandPart);
  } else {
    SetPart(kRightHolsterPart, type, kRightHolsterPart);
    SetPart(kRightHandPart, Player, kRightHandPart);
  }
}

void ResetArms() {
  PlayerInfo& info = playerInfo;
  for (PlayerArm* arm : {&info.leftArm, &info.rightArm}) {
    arm->frameNumber = arm->lock = arm->flashTimer = 0;
    arm->yRot = arm->xRot = arm->zRot = 0;
  }
  info.target = nullptr;
  int16_t* base = WeaponFrameBase(Player);
  // Only gun types with arm animations get a weapon frame base; any other type keeps the player's
  // own. If the gun is not free, it is shown drawn.
  if (IsPistolType(info.gunType) || info.gunType == kGunTypeShotgun) {
    base = WeaponFrameBase(info.gunType == kGunTypeShotgun ? ShotgunAnimation : PistolsAnimation);
    if (info.gunStatus != kGunStatusFree) SetDrawnMeshes(info.gunType);
  }
  info.leftArm.frameBase = info.rightArm.frameBase = base;
}

void SetPlayerMeshes(int16_t gunType, uint8_t startFlags) {
  // The other outfit takes every part from PlayerExtra except the head, and shows no holsters or
  // shotgun.
  if ((startFlags & kStartOtherOutfit) && (objects[PlayerExtra].flags & kObjectLoaded)) {
    for (int part = 0; part < kPlayerMeshCount; ++part) SetPart(part, part == kHeadPart ? Player : PlayerExtra, part);
    return;
  }
  for (int part = 0; part < kPlayerMeshCount; ++part) SetPart(part, Player, part);
  int16_t holsters = kGunTypeNone;
  if (IsPistolType(gunType)) {
    holsters = gunType;
  } else if (gunType == kGunTypeShotgun && (startFlags & (kStartOwnsPistols | kStartOwnsMagnums | kStartOwnsUzis))) {
    holsters = kGunTypePistols;
  }
  if (holsters != kGunTypeNone) {
    SetPart(kLeftHolsterPart, WeaponObject(holsters), kLeftHolsterPart);
    SetPart(kRightHolsterPart, WeaponObject(holsters), kRightHolsterPart);
  }
  if (startFlags & kStartOwnsShotgun) SetPart(kBackPart, ShotgunAnimation, kBackPart);
}

void ForgetTarget(int16_t itemNumber) {
  if (items == nullptr || itemNumber < 0 || itemNumber >= kMaxItems) return;
  // The target is matched by address in the item pool.
  if (playerInfo.target == &items[itemNumber]) playerInfo.target = nullptr;
}

void UpdateWeapons() {
  GameItem* item = PlayerItem;
  if (item == nullptr) return;
  PlayerInfo& info = playerInfo;
  // Flash timers count down every tick, even without a gun.
  for (PlayerArm* arm : {&info.leftArm, &info.rightArm}) {
    if (arm->flashTimer > 0) --arm->flashTimer;
  }
  const bool toggle = Toggle(item);
  const bool armed = IsPistolType(info.gunType) || info.gunType == kGunTypeShotgun;
  // Only free and ready react to a toggle. A toggle during drawing or holstering is ignored.
  if (toggle && armed) {
    if (info.gunStatus == kGunStatusFree) {
      info.leftArm.frameNumber = info.rightArm.frameNumber = 0;
      info.gunStatus = kGunStatusDrawing;
    } else if (info.gunStatus == kGunStatusReady) {
      info.gunStatus = kGunStatusHolstering;
    }
  }
  // Toggle has already run, so death still clears the gun status.
  if (!armed) return;
  const bool pistols = info.gunType != kGunTypeShotgun;
  switch (info.gunStatus) {
    case kGunStatusDrawing:
      CombatCamera();
      pistols ? RaisePistols() : RaiseShotgun();
      break;
    case kGunStatusHolstering:
      // Resetting the head every tick undoes the swap made while ready.
      SetPart(kHeadPart, Player, kHeadPart);
      pistols ? LowerPistols() : LowerShotgun();
      break;
    case kGunStatusReady: {
      SetPart(kHeadPart, Player, kHeadPart);
      // With ammunition and action held, the head mesh comes from the UzisAnimation object. It
      // reverts on the first tick the condition fails, because the line before resets it.
      if (AmmoOf(info.gunType).ammo != 0 && (inputBits & InputAction)) SetPart(kHeadPart, UzisAnimation, kHeadPart);
      CombatCamera();
      pistols ? PistolControl(info.gunType) : ShotgunControl();
      break;
    }
    default:
      break;
  }
}

}  // namespace skel
