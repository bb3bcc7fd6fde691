// The spawners other subsystems call to start effects: blood sprays,
// ricochets, gun flashes and the splash of something entering water. Each
// does nothing when the pool is full: callers never rely on an effect.
#include "items/effects.h"
#include "items/items.h"
#include "shell/random.h"
#include "sound/sound_effects.h"
#include "world/floor.h"

namespace skel {

namespace {

constexpr int32_t kRicochetSound = 10;
constexpr int32_t kSplashSound = 33;
constexpr int kSplashDrops = 10;

}  // namespace

int16_t SpawnBlood(int32_t x, int32_t y, int32_t z, int16_t speed, Angle heading, int16_t room) {
  int16_t number;
  if (EffectItem* fx = NewEffectAt(kBloodType, {x, y, z}, room, &number)) {
    fx->pose.yRot = heading;
    fx->speed = speed;
  }
  return number;
}

int16_t SpawnRicochet(const Vec3& point, int16_t room) {
  int16_t number;
  if (EffectItem* fx = NewEffectAt(kRicochetType, point, room, &number)) {
    fx->counter = 4;
    fx->frame = static_cast<int16_t>(-(EffectRandom() * 3 / 32768));
    PlayEffectSound(kRicochetSound, &fx->pose.pos, 0);
  }
  return number;
}

int16_t SpawnGunFlash(int32_t x, int32_t y, int32_t z, int16_t, Angle heading, int16_t room) {
  int16_t number;
  if (EffectItem* fx = NewEffectAt(kGunFlashType, {x, y, z}, room, &number)) {
    fx->pose.yRot = heading;
    fx->counter = 3;
    fx->shade = 4096;
  }
  return number;
}

void SpawnSplash(const GameItem& item) {
  const Vec3& at = item.pose.pos;
  const int32_t surface = WaterSurfaceHeight(at.x, at.y, at.z, item.room);
  int16_t room = item.room;
  FindFloorCell(at.x, surface, at.z, &room);
  PlayEffectSound(kSplashSound, &at, 0);
  for (int i = 0; i < kSplashDrops; ++i) {
    EffectItem* fx = NewEffectAt(kSplashType, {at.x, surface, at.z}, room);
    if (fx == nullptr) return;
    fx->pose.yRot = static_cast<Angle>(2 * EffectRandom() - 32768);
    fx->speed = static_cast<int16_t>(EffectRandom() / 256);
  }
}

}  // namespace skel
