// Effects made from a body: sparkles at chosen meshes, an item blown apart
// into flying parts, and the missiles the mutants aim at the player.
#include <algorithm>

#include "items/anim.h"
#include "items/effects.h"
#include "items/items.h"
#include "items/objects.h"
#include "math/math.h"
#include "player/player.h"
#include "render3d/draw_objects.h"
#include "shell/random.h"

namespace skel {

namespace {

// Aims a missile three quarters of the way up the player's body, with a
// little spread.
void AimAtPlayer(EffectItem& fx) {
  // Without a player the missile keeps the zero rotations NewEffectAt gave it and flies straight
  // along z.
  if (PlayerItem == nullptr) return;
  const int16_t* bounds = GetInterpolatedBounds(PlayerItem);
  // Y grows downward, so with bounds minY -760 and maxY 0 this gives aimY = pos.y - 570, three
  // quarters of the way from the box's bottom to its top.
  const int32_t aimY = PlayerItem->pose.pos.y + bounds[kBoxMaxY] + (bounds[kBoxMinY] - bounds[kBoxMaxY]) * 3 / 4;
  const int32_t dx = PlayerItem->pose.pos.x - fx.pose.pos.x;
  const int32_t dz = PlayerItem->pose.pos.z - fx.pose.pos.z;
  // The squares are summed in 64 bits and capped at UINT32_MAX before IntSqrt, so a flat distance
  // beyond about 65535 is treated as about 65535.
  const int64_t flat2 = int64_t{dx} * dx + int64_t{dz} * dz;
  const int32_t distance = static_cast<int32_t>(IntSqrt(static_cast<uint32_t>(std::min<int64_t>(flat2, UINT32_MAX))));
  // Pitch is negated because MutantMissileTick moves y by FixedSin(-xRot); a target below the
  // missile then makes y grow.
  fx.pose.xRot = static_cast<Angle>(-ArcTan(distance, aimY - fx.pose.pos.y));
  fx.pose.yRot = static_cast<Angle>(ArcTan(dz, dx));
  // For a ControlRandom value r in 0..32767, (r - 16384) / 64 adds between -256 and 255 to each
  // angle.
  fx.pose.xRot = static_cast<Angle>(fx.pose.xRot + (ControlRandom() - 16384) / 64);
  fx.pose.yRot = static_cast<Angle>(fx.pose.yRot + (ControlRandom() - 16384) / 64);
}

// Returns the new effect's number, or kNone when the pool is full.
int16_t SpawnMissile(int16_t type, int16_t speed, int16_t shade, int32_t x, int32_t y, int32_t z, int16_t room) {
  EffectItem* fx = NewEffectAt(type, {x, y, z}, room);
  if (fx == nullptr) return kNone;
  fx->speed = speed;
  fx->shade = shade;
  AimAtPlayer(*fx);
  // The pointer came from &effects[n], so subtracting the pool base gives back n.
  return static_cast<int16_t>(fx - effects);
}

}  // namespace

int16_t SpawnMutantShard(int32_t x, int32_t y, int32_t z, int16_t, Angle, int16_t room) {
  return SpawnMissile(kMutantShardType, 250, 3584, x, y, z, room);
}

int16_t SpawnMutantBomb(int32_t x, int32_t y, int32_t z, int16_t, Angle, int16_t room) {
  return SpawnMissile(kMutantBombType, 220, 4096, x, y, z, room);
}

void SpawnBubbles(const GameItem& item, int count) {
  constexpr int kHeadMesh = 14;
  Vec3 at{0, 0, 50};
  JointWorldPosition(&item, &at, kHeadMesh);
  for (int i = 0; i < count; ++i) {
    EffectItem* fx = NewEffectAt(kBubbleType, at, item.room);
    if (fx == nullptr) return;
    // The speed is 10 to 15 and the start frame is 0, -1 or -2, so the bubbles rise at different
    // rates and out of step.
    fx->speed = static_cast<int16_t>(10 + EffectRandom() * 6 / 32768);
    fx->frame = static_cast<int16_t>(-(EffectRandom() * 3 / 32768));
  }
}

void SparklesAtMeshes(const GameItem& item, uint32_t meshMask) {
  BodySphere spheres[kMaxBodySpheres];
  const int count = CollectBodySpheres(&item, spheres, 1);
  // The mask shifts with the sphere index, so bit i selects sphere i.
  for (int i = 0; i < count; ++i, meshMask >>= 1) {
    if (!(meshMask & 1)) continue;
    const BodySphere& s = spheres[i];
    Vec3 at;
    // The point lands within one radius of the centre on each axis; with radius 100 and a random
    // value of 24576 the offset is +50.
    at.x = s.x + s.radius * (EffectRandom() - 16384) / 16384;
    at.y = s.y + s.radius * (EffectRandom() - 16384) / 16384;
    at.z = s.z + s.radius * (EffectRandom() - 16384) / 16384;
    if (NewEffectAt(kSparkleType, at, item.room) == nullptr) return;
  }
}

int ExplodeItem(int16_t itemNumber, uint32_t meshMask, int16_t damage) {
  GameItem& item = items[itemNumber];
  if (item.objectType < 0 || item.objectType >= kObjectTypeCount) return 0;
  const ObjectClass& object = objects[item.objectType];
  // Capped at 32 because both the mask and shownMeshes are 32 bits.
  const int meshes = std::clamp<int>(object.meshCount, 0, 32);
  // The giant mutant's parts fly twice as fast.
  const int shift = item.objectType == GiantMutant ? 7 : 8;
  for (int i = 0; i < meshes; ++i) {
    const uint32_t bit = 1u << i;
    // Meshes that are already hidden are skipped, so calling this again creates no duplicate
    // parts.
    if (!(meshMask & item.shownMeshes & bit)) continue;
    Vec3 at{0, 0, 0};
    JointWorldPosition(&item, &at, i);
    EffectItem* part = NewEffectAt(kBodyPartType, at, item.room);
    // When the pool is full the remaining meshes stay shown, so a later call can still blow them
    // off.
    if (part == nullptr) break;
    part->pose.yRot = static_cast<Angle>(2 * ControlRandom() - 32768);
    // A shift of 8 gives a speed of 0 to 127; a shift of 7 gives 0 to 255. The vertical speed is
    // negative, which sends the part upward.
    part->speed = static_cast<int16_t>(ControlRandom() >> shift);
    part->verticalSpeed = static_cast<int16_t>(-ControlRandom() >> shift);
    // BodyPartTick reads this as both the damage dealt and its reach.
    part->counter = damage;
    // For body parts, frame holds the absolute mesh number to draw.
    part->frame = static_cast<int16_t>(object.firstMesh + i);
    item.shownMeshes &= ~bit;
  }
  // Builds a mask of all the object's meshes; the shift would overflow at 32, so that case uses
  // all ones.
  const uint32_t all = meshes >= 32 ? ~0u : (1u << meshes) - 1;
  return (item.shownMeshes & all) == 0;
}

}  // namespace skel
