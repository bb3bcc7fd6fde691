// Instant shots: ammunition, the random spread, the ray against the
// target's body spheres, the damage a hit does and the ricochet of a miss.
#include <cstdlib>

#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "math/math.h"
#include "player/weapons.h"
#include "shell/random.h"
#include "world/collide.h"
#include "world/los.h"

namespace skel {

namespace {

// Fires one instant shot. ShootWeapon takes a round from the gun's AmmoInfo record, scatters both
// aim angles by the weapon's accuracy and builds the shot's axes in fixed point. It then tests
// each of the target's body spheres against the ray. The nearest sphere hit is passed to
// DamageTarget. A miss is traced 16384 units through LineOfSight and leaves a ricochet where the
// trace ends. Pistols, and any gun while the completion hook returns true, are refilled to 1000
// rounds before each shot.
constexpr int16_t kEmptySound = 48;
constexpr int32_t kMissRange = 16384;
constexpr int32_t kPlentyOfAmmo = 1000;

struct HurtSound {
  int16_t objectType;
  int16_t sound;
};
constexpr HurtSound kHurtSounds[] = {
    {Wolf, 20}, {Bear, 16}, {Lion, 85}, {Lioness, 85}, {Rat, 95}, {Skateboarder, 132}, {GiantMutant, 142},
};

void PlaySoundAt(int16_t sound, const Vec3& at) {
  if (playEffectSound != nullptr) playEffectSound(sound, &at, 0);
}

Angle Spread(Angle base, Angle accuracy) {
  // The random draw minus 16384 is scaled by accuracy/65536. For example, a draw of 32768 with
  // accuracy 1000 adds 250.
  return static_cast<Angle>(base + ((ControlRandom() - 16384) * accuracy) / 65536);
}

// Unit axes of the shot (14 fraction bits): across, up and along it.
struct ShotFrame {
  int32_t right[3];
  int32_t up[3];
  int32_t forward[3];
};

// The products of two fixed-point values are shifted back once. Forward is (sin y·cos x, -sin x,
// cos y·cos x).
ShotFrame MakeFrame(Angle yRot, Angle xRot) {
  const int32_t sy = FixedSin(yRot), cy = FixedCos(yRot);
  const int32_t sx = FixedSin(xRot), cx = FixedCos(xRot);
  return {{cy, 0, -sy},
          {(sy * sx) >> kW2VShift, cx, (cy * sx) >> kW2VShift},
          {(sy * cx) >> kW2VShift, -sx, (cy * cx) >> kW2VShift}};
}

int32_t Dot(const int32_t axis[3], int64_t dx, int64_t dy, int64_t dz) {
  // The sum is taken in 64 bits before the shift, so world offsets times fixed-point axes do not
  // overflow.
  return static_cast<int32_t>((dx * axis[0] + dy * axis[1] + dz * axis[2]) >> kW2VShift);
}

}  // namespace

AmmoInfo& AmmoOf(int16_t gunType) {
  switch (gunType) {
    case kGunTypeMagnums: return playerInfo.magnums;
    case kGunTypeUzis: return playerInfo.uzis;
    case kGunTypeShotgun: return playerInfo.shotgun;
    default: return playerInfo.pistols;
  }
}

int ShootWeapon(int16_t gunType, GameItem* target, const GameItem* shooter, const Angle angles[2]) {
  // Gun types outside pistols..shotgun read the stats at index 1.
  const WeaponInfo& w = weapons[gunType >= kGunTypePistols && gunType <= kGunTypeShotgun ? gunType : 1];
  AmmoInfo& record = AmmoOf(gunType);
  if (&record == &playerInfo.pistols || (gameCompletedHook != nullptr && gameCompletedHook())) record.ammo = kPlentyOfAmmo;
  // An empty gun clicks, requests pistols and returns before any ray is cast.
  if (record.ammo < 1) {
    record.ammo = 0;
    PlaySoundAt(kEmptySound, shooter->pose.pos);
    playerInfo.requestGunType = kGunTypePistols;
    return kShotNoAmmo;
  }
  --record.ammo;

  const Vec3 origin{shooter->pose.pos.x, shooter->pose.pos.y - w.gunHeight, shooter->pose.pos.z};
  const Angle xRot = Spread(angles[1], w.shotAccuracy);
  const Angle yRot = Spread(angles[0], w.shotAccuracy);
  const ShotFrame frame = MakeFrame(yRot, xRot);

  int32_t best = -1;
  int32_t bestDepth = 0;
  if (target != nullptr && collideHooks.collectBodySpheres != nullptr) {
    BodySphere spheres[kMaxBodySpheres];
    const int count = collideHooks.collectBodySpheres(target, spheres, 1);
    for (int i = 0; i < count && i < kMaxBodySpheres; ++i) {
      const int64_t dx = spheres[i].x - origin.x, dy = spheres[i].y - origin.y, dz = spheres[i].z - origin.z;
      const int32_t x = Dot(frame.right, dx, dy, dz), y = Dot(frame.up, dx, dy, dz);
      const int32_t z = Dot(frame.forward, dx, dy, dz), r = spheres[i].radius;
      // The centre must lie within the radius across and up, and more than one radius ahead along
      // the shot.
      if (std::abs(x) >= r || std::abs(y) >= r || z <= r) continue;
      if (int64_t{x} * x + int64_t{y} * y > int64_t{r} * r) continue;
      // The nearest sphere wins by its front surface, z - r. For example, (z 500, r 60) gives 440
      // and (z 300, r 80) gives 220, so the second sphere wins.
      if (best < 0 || z - r < bestDepth) {
        best = i;
        bestDepth = z - r;
      }
    }
  }

  if (best >= 0) {
    ++record.hits;
    // The hit point is bestDepth units along the shot from the origin.
    const Vec3 point{origin.x + static_cast<int32_t>((int64_t{frame.forward[0]} * bestDepth) >> kW2VShift),
                     origin.y + static_cast<int32_t>((int64_t{frame.forward[1]} * bestDepth) >> kW2VShift),
                     origin.z + static_cast<int32_t>((int64_t{frame.forward[2]} * bestDepth) >> kW2VShift)};
    DamageTarget(target, point, w.damage);
    return kShotHit;
  }
  ++record.misses;
  const RoomPoint start{origin.x, origin.y, origin.z, shooter->room};
  RoomPoint end{origin.x + ((frame.forward[0] * kMissRange) >> kW2VShift),
                origin.y + ((frame.forward[1] * kMissRange) >> kW2VShift),
                origin.z + ((frame.forward[2] * kMissRange) >> kW2VShift), shooter->room};
  // The ricochet spawns at end and end.room as LineOfSight leaves them.
  LineOfSight(&start, &end);
  SpawnRicochet(Vec3{end.x, end.y, end.z}, end.room);
  return kShotMiss;
}

void DamageTarget(GameItem* item, const Vec3& point, int32_t damage) {
  // The kill is counted only when this damage takes positive hit points to zero or below, so a
  // target already at zero is not counted again.
  if (item->hitPoints > 0 && item->hitPoints <= damage && weaponHooks.countKill != nullptr) weaponHooks.countKill();
  item->status |= kItemHit;
  item->hitPoints = static_cast<int16_t>(item->hitPoints - damage);
  SpawnBlood(point.x, point.y, point.z, item->speed, item->pose.yRot, item->room);
  // Blood spawns for every hit, but only a target that survives plays its hurt sound from the
  // table.
  if (item->hitPoints <= 0) return;
  for (const HurtSound& h : kHurtSounds) {
    if (h.objectType == item->objectType) PlaySoundAt(h.sound, item->pose.pos);
  }
}

}  // namespace skel
