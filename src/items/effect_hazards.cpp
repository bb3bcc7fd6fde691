// The effects that can hurt the player: flying body parts, the mutants'
// shards and bombs, lava particles and flames (standing in the level or
// burning on the player), and the mist a waterfall throws up.
#include <cstdlib>

#include "items/effects.h"
#include "items/items.h"
#include "items/objects.h"
#include "items/routines.h"
#include "math/math.h"
#include "player/player.h"
#include "render3d/draw_objects.h"
#include "shell/random.h"
#include "sound/sound_effects.h"
#include "world/collide.h"
#include "world/floor.h"

namespace skel {

namespace {

constexpr int32_t kRicochetSound = 10;
constexpr int32_t kPlayerHitSound = 31;
constexpr int32_t kShardHitSound = 50;
constexpr int32_t kExplosionSound = 104;
constexpr int32_t kFlameSound = 150;
// Added to verticalSpeed every tick; positive is down.
constexpr int32_t kGravity = 6;

// Turns the effect into an explosion in place, keeping its number and list links; counter 0 is the
// phase that ExplosionTick toggles.
void BecomeExplosion(EffectItem& fx) {
  fx.objectType = kExplosionType;
  fx.speed = 0;
  fx.frame = 0;
  fx.counter = 0;
  PlayEffectSound(kExplosionSound, &fx.pose.pos, 0);
}

// The floor and ceiling of the sector holding the effect's position; `room`
// becomes the room found there.
void Bounds(const EffectItem& fx, int16_t& room, int32_t& floor, int32_t& ceiling) {
  room = fx.room;
  const Vec3& p = fx.pose.pos;
  const FloorCell* cell = FindFloorCell(p.x, p.y, p.z, &room);
  floor = GetHeight(cell, p.x, p.y, p.z);
  ceiling = GetCeiling(cell, p.x, p.y, p.z);
}

// The >> 14 scales the fixed-point sine, so with speed 100 heading along +x, x grows by 100 per
// tick.
void Fall(EffectItem& fx) {
  fx.pose.pos.x += fx.speed * FixedSin(fx.pose.yRot) >> 14;
  fx.pose.pos.z += fx.speed * FixedCos(fx.pose.yRot) >> 14;
  fx.verticalSpeed = static_cast<int16_t>(fx.verticalSpeed + kGravity);
  fx.pose.pos.y += fx.verticalSpeed;
}

void BodyPartTick(int16_t number) {
  EffectItem& fx = effects[number];
  // Spins the part on two axes as it tumbles.
  fx.pose.xRot = static_cast<Angle>(fx.pose.xRot + 910);
  fx.pose.zRot = static_cast<Angle>(fx.pose.zRot + 1820);
  Fall(fx);
  int16_t room;
  int32_t floor, ceiling;
  Bounds(fx, room, floor, ceiling);
  // A part that rises into the ceiling is clamped there and bounces down.
  if (fx.pose.pos.y < ceiling) {
    fx.pose.pos.y = ceiling;
    fx.verticalSpeed = static_cast<int16_t>(-fx.verticalSpeed);
  }
  if (fx.pose.pos.y >= floor) {
    // On landing, a harmless part vanishes and a damaging one explodes. Returning here skips the
    // room update.
    if (fx.counter == 0) {
      FreeEffect(number);
    } else {
      BecomeExplosion(fx);
    }
    return;
  }
  // The reach is twice the damage, so a part with counter 0 has reach 0.
  if (PlayerItem != nullptr && NearPlayer(&fx.pose.pos, 2 * fx.counter)) {
    HurtPlayer(fx.counter);
    if (fx.counter == 0) {
      FreeEffect(number);
      return;
    }
    BecomeExplosion(fx);
    // Points the player's hit reaction at this effect's position, which stays valid because the
    // explosion reuses the same record.
    playerInfo.hitSource = &fx.pose.pos;
    playerInfo.hitCount = 5;
  }
  // Room changes are followed only while the part is still flying.
  if (room != fx.room) MoveEffectToRoom(number, room);
}

void MutantMissileTick(int16_t number) {
  EffectItem& fx = effects[number];
  const bool shard = fx.objectType == kMutantShardType;
  fx.pose.pos.y += fx.speed * FixedSin(-fx.pose.xRot) >> 14;
  // h is the horizontal share of the speed after pitch; it is then split along yRot into z and x.
  const int32_t h = fx.speed * FixedCos(fx.pose.xRot) >> 14;
  fx.pose.pos.z += h * FixedCos(fx.pose.yRot) >> 14;
  fx.pose.pos.x += h * FixedSin(fx.pose.yRot) >> 14;
  int16_t room;
  int32_t floor, ceiling;
  Bounds(fx, room, floor, ceiling);

  // Still in open space: follow into the new room, then test for a hit within 200.
  if (fx.pose.pos.y < floor && fx.pose.pos.y > ceiling) {
    if (room != fx.room) MoveEffectToRoom(number, room);
    if (PlayerItem == nullptr || !NearPlayer(&fx.pose.pos, 200)) return;
    if (shard) {
      // The shard costs 30 hit points and becomes blood; the bomb costs 100 and becomes an
      // explosion.
      HurtPlayer(30);
      fx.objectType = kBloodType;
      PlayEffectSound(kShardHitSound, &fx.pose.pos, 0);
    } else {
      HurtPlayer(100);
      fx.objectType = kExplosionType;
      PlayEffectSound(kExplosionSound, &fx.pose.pos, 0);
      // The hurt sound and hit reaction happen only while the player is still alive.
      if (PlayerItem->hitPoints > 0) {
        PlayEffectSound(kPlayerHitSound, &PlayerItem->pose.pos, 0);
        playerInfo.hitSource = &fx.pose.pos;
        playerInfo.hitCount = 5;
      }
    }
    // The spray or blast goes on with the player.
    fx.pose.yRot = PlayerItem->pose.yRot;
    fx.speed = PlayerItem->speed;
    fx.frame = 0;
    fx.counter = 0;
    return;
  }

  // A shard that hits floor or ceiling becomes a still ricochet that lasts 6 ticks, starting on
  // frame 0, -1 or -2.
  if (shard) {
    fx.objectType = kRicochetType;
    fx.speed = 0;
    fx.counter = 6;
    fx.frame = static_cast<int16_t>(-ControlRandom() / 11000);
    PlayEffectSound(kRicochetSound, &fx.pose.pos, 0);
    return;
  }
  BecomeExplosion(fx);
  if (PlayerItem == nullptr) return;
  const int64_t dx = PlayerItem->pose.pos.x - fx.pose.pos.x;
  const int64_t dy = PlayerItem->pose.pos.y - fx.pose.pos.y;
  const int64_t dz = PlayerItem->pose.pos.z - fx.pose.pos.z;
  const int64_t d2 = dx * dx + dy * dy + dz * dz;
  // Blast damage falls off with squared distance and reaches zero at 1024 units; at 512 units d2
  // is 262144, giving 100 * 786432 >> 20 = 75.
  if (d2 <= 1048575) HurtPlayer(static_cast<int32_t>(100 * (1048576 - d2) >> 20));
}

void LavaParticleTick(int16_t number) {
  EffectItem& fx = effects[number];
  Fall(fx);
  int16_t room;
  int32_t floor, ceiling;
  Bounds(fx, room, floor, ceiling);
  // A lava particle dies on touching floor or ceiling, or after hurting the player once for 10.
  if (fx.pose.pos.y >= floor || fx.pose.pos.y < ceiling) {
    FreeEffect(number);
  } else if (PlayerItem != nullptr && NearPlayer(&fx.pose.pos, 200)) {
    HurtPlayer(10);
    FreeEffect(number);
  } else if (room != fx.room) {
    MoveEffectToRoom(number, room);
  }
}

void FlameTick(int16_t number) {
  EffectItem& fx = effects[number];
  // The frame loops: with meshCount -4 the frames run 0, -1, -2, -3 and then wrap to 0, so a flame
  // never ends by itself.
  if (--fx.frame <= objects[kFlameType].meshCount) fx.frame = 0;
  if (PlayerItem == nullptr) return;

  // A negative counter means the flame is attached to the player's mesh -counter - 1. Counter -1
  // is mesh 0, offset 100 back.
  if (fx.counter < 0) {
    // Burning on the player: mesh -counter - 1 (the hips a little behind).
    Vec3 at = fx.counter == -1 ? Vec3{0, 0, -100} : Vec3{0, 0, 0};
    JointWorldPosition(PlayerItem, &at, -fx.counter - 1);
    fx.pose.pos = at;
    const int32_t surface = WaterSurfaceHeight(at.x, at.y, at.z, PlayerItem->room);
    // Y grows downward, so a surface above the mesh point means the mesh is underwater; this puts
    // the flame out and stops its sound.
    if (surface != kNoHeight && surface < at.y) {
      fx.counter = 0;
      StopEffectSound(kFlameSound, nullptr);
      FreeEffect(number);
      return;
    }
    PlayEffectSound(kFlameSound, &fx.pose.pos, 0);
    // An attached flame costs 5 hit points every tick.
    HurtPlayer(5);
    return;
  }

  PlayEffectSound(kFlameSound, &fx.pose.pos, 0);
  // A positive counter is the cooldown after setting the player alight; no damage is done until it
  // runs out.
  if (fx.counter > 0) {
    --fx.counter;
    return;
  }
  // Within 600 the flame hurts for 3. Within a flat 300 (90000 is 300 squared) it sets the player
  // alight.
  if (!NearPlayer(&fx.pose.pos, 600)) return;
  HurtPlayer(3);
  const int64_t dx = PlayerItem->pose.pos.x - fx.pose.pos.x;
  const int64_t dz = PlayerItem->pose.pos.z - fx.pose.pos.z;
  if (dx * dx + dz * dz >= 90000) return;
  // Close enough to catch fire.
  fx.counter = 100;
  const int16_t burning = NewEffect(PlayerItem->room);
  if (burning == kNone) return;
  EffectItem& flame = effects[burning];
  flame.objectType = kFlameType;
  flame.pose = PlayerItem->pose;
  flame.speed = 0;
  flame.verticalSpeed = 0;
  flame.frame = 0;
  // Counter -1 attaches the new flame to mesh 0. Its copied pose is replaced on its first tick.
  flame.counter = -1;
  flame.shade = 0;
}

// This runs as an item's tick, not an effect's. It adds one splash per tick, but only when all the
// item's code bits are set.
void WaterfallMistTick(int16_t itemNumber) {
  const GameItem& item = items[itemNumber];
  if ((item.flags & kItemCodeBits) != kItemCodeBits || PlayerItem == nullptr) return;
  const Vec3& p = PlayerItem->pose.pos;
  const Vec3& at = item.pose.pos;
  // The range test uses each axis separately, so it covers a cube 10240 units in each direction
  // rather than a sphere.
  if (std::abs(p.x - at.x) > 10240 || std::abs(p.y - at.y) > 10240 || std::abs(p.z - at.z) > 10240) return;
  const int16_t number = NewEffect(item.room);
  if (number == kNone) return;
  EffectItem& fx = effects[number];
  fx.objectType = kSplashType;
  fx.pose = Pose{};
  // The offset spans about -512 to 512; a random value of 0 gives -16384 * 1024 / 32767 = -512.
  fx.pose.pos.x = at.x + (EffectRandom() - 16384) * 1024 / 32767;
  fx.pose.pos.y = at.y;
  fx.pose.pos.z = at.z + (EffectRandom() - 16384) * 1024 / 32767;
  // With speed 0, SplashTick plays the sprite in place.
  fx.speed = 0;
  fx.verticalSpeed = 0;
  fx.frame = 0;
  fx.counter = 0;
}

}  // namespace

void RegisterHazardRoutines() {
  RegisterRoutine(Routine::BodyPartTick, BodyPartTick);
  RegisterRoutine(Routine::MutantMissileTick, MutantMissileTick);
  RegisterRoutine(Routine::LavaParticleTick, LavaParticleTick);
  RegisterRoutine(Routine::FlameTick, FlameTick);
  RegisterRoutine(Routine::WaterfallMistTick, WaterfallMistTick);
}

}  // namespace skel
