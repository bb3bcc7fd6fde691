// Effects: short-lived objects (blood, splashes, bubbles, explosions,
// ricochets, sparkles, gun flashes, body parts, missiles, flames) in a pool
// of their own. An effect has a position, rotations, a room, a few counters
// and an object type whose tick routine moves it and decides when it ends.
// Like items, effects are linked by number: each one in use sits in exactly
// one room's list and in the active list; free ones form the free list.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

struct GameItem;

constexpr int kMaxEffects = 100;

// Effect object types.
constexpr int16_t kExplosionType = 151;
constexpr int16_t kSplashType = 153;
constexpr int16_t kBubbleType = 155;
constexpr int16_t kBloodType = 158;
constexpr int16_t kDartPuffType = 160;
constexpr int16_t kRicochetType = 164;
constexpr int16_t kSparkleType = 165;
constexpr int16_t kGunFlashType = 166;
constexpr int16_t kBodyPartType = 168;
constexpr int16_t kBossMissileType = 171;
constexpr int16_t kMutantShardType = 172;
constexpr int16_t kMutantBombType = 173;
constexpr int16_t kLavaParticleType = 176;
constexpr int16_t kFlameType = 178;

struct EffectItem {
  Pose pose;                 // yRot is also the direction of travel
  int16_t room = 0;
  int16_t objectType = 0;
  int16_t roomLink = kNone;  // next in the room's list, or in the free list
  int16_t activeLink = kNone;
  int16_t speed = 0;         // horizontal, along yRot
  int16_t verticalSpeed = 0; // positive is down
  int16_t frame = 0;         // sprite step (0, -1, ...) or, for body parts, a mesh number
  int16_t counter = 0;       // per type: life, sub-frame timer, damage or flame attachment
  int16_t shade = 0;         // fixed light of mesh effects
};

// An effect's state, field by field, for the state hash; the size check makes
// a new field stop the build until it joins this list.
template <typename Visit>
void VisitEffectState(const EffectItem& e, Visit&& visit) {
  visit(e.pose, e.room, e.objectType, e.roomLink, e.activeLink, e.speed, e.verticalSpeed, e.frame, e.counter, e.shade);
}
static_assert(sizeof(EffectItem) == 40, "EffectItem has a new field: add it to VisitEffectState");

// The pool: kMaxEffects records taken from the game memory pool at level
// start ("Effects_Array").
extern EffectItem* effects;
extern int16_t firstActiveEffect;
extern int16_t firstFreeEffect;

// Empties the active list and chains every record into the free list.
void ResetEffectPool();
// Takes a free effect into `room`'s list and the active list; -1 when the
// pool is full or the room does not exist. The caller fills the rest.
int16_t NewEffect(int16_t room);
// A fresh effect of `type` at the point, unmoving, frame, counter and shade 0;
// null when the pool is full. `number`, when given, gets NewEffect's result.
EffectItem* NewEffectAt(int16_t type, const Vec3& at, int16_t room, int16_t* number = nullptr);
void FreeEffect(int16_t effect);
void MoveEffectToRoom(int16_t effect, int16_t room);

// True once a sprite sequence effect has stepped past its type's sprites.
bool EffectSequenceEnded(const EffectItem& fx);

// Spawners; each does nothing when the pool is full.
int16_t SpawnBlood(int32_t x, int32_t y, int32_t z, int16_t speed, Angle heading, int16_t room);
int16_t SpawnRicochet(const Vec3& point, int16_t room);
int16_t SpawnGunFlash(int32_t x, int32_t y, int32_t z, int16_t speed, Angle heading, int16_t room);
void SpawnSplash(const GameItem& item);
// The mutants' missiles, aimed at the player (speed and heading unused: they
// share the spawn routine signature of the bite points).
int16_t SpawnMutantShard(int32_t x, int32_t y, int32_t z, int16_t speed, Angle heading, int16_t room);
int16_t SpawnMutantBomb(int32_t x, int32_t y, int32_t z, int16_t speed, Angle heading, int16_t room);
// `count` bubbles 50 units along the z axis of the item's mesh 14 (the
// player's head).
void SpawnBubbles(const GameItem& item, int count);
// One sparkle at each mesh of the item named in the mask.
void SparklesAtMeshes(const GameItem& item, uint32_t meshMask);
// Blows the masked meshes off the item as body parts that hurt by `damage`;
// 1 when none of its meshes is left shown.
int ExplodeItem(int16_t itemNumber, uint32_t meshMask, int16_t damage);

// Registers the effect types' tick routines (and the waterfall mist's) with
// the object table.
void RegisterEffectRoutines();
void RegisterHazardRoutines();

}  // namespace skel
