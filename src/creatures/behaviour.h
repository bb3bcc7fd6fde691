// The behaviour every creature type shares around its own state machine:
// sensing the player, choosing a mood and a target, turning, tilting and
// turning the head, the move by animation kept inside the boxes the creature
// may enter, bites at points on its meshes, the gunmen's aim and shots, and
// the switch to a death animation.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "creatures/creature_slots.h"
#include "items/items.h"

namespace skel {

// What a creature learns about the player this frame.
struct SensedTarget {
  int16_t zone = kNone;
  int16_t targetZone = kNone;  // bit 14 added: the player's box is blocked for it
  int32_t distanceSquared = 0;
  int32_t ahead = 0;
  int32_t inBiteRange = 0;
  int16_t angle = 0;           // bearing of the player from the creature's heading
  int16_t targetFacing = 0;    // 0: the player faces the creature
};

// A point on one of a creature's meshes: offset in the mesh's axes.
struct BitePoint {
  int32_t x;
  int32_t y;
  int32_t z;
  int32_t mesh;
};

// Spawners fed by SpawnAtBitePoint (blood, gun flashes, missiles...).
using BiteSpawner = int16_t (*)(int32_t x, int32_t y, int32_t z, int16_t speed, Angle heading, int16_t room);

constexpr uint16_t kTargetZoneBlocked = 0x4000;
constexpr int16_t kCreatureTiltStep = 546;
constexpr int16_t kCreatureHeadStep = 910;
constexpr int16_t kCreatureHeadLimit = 16384;
constexpr int32_t kSightRange2 = 51380224;  // 7168 squared

void SenseTarget(GameItem* item, SensedTarget* sensed);
// Chooses the mood and target box; returns ComputeSteeringTarget's result.
int ChooseMood(GameItem* item, const SensedTarget* sensed, int violent);
// Turns toward the steering point by at most maxTurn; the angle turned.
int16_t TurnCreature(GameItem* item, int16_t maxTurn);
void TiltCreature(GameItem* item, int16_t angle);
void TurnCreatureHead(GameItem* item, int16_t wanted);
// 1 normally, 0 when the creature has died and left the active list.
int MoveCreature(int16_t itemNumber, int16_t angle, int16_t tilt);
// A dead creature whose death is played out: out of reach (no hit points,
// not collidable), its AI slot freed and off the active list.
void RetireCreature(int16_t itemNumber);
int IsUnsafeFloor(int32_t x, int32_t y, int32_t z, int32_t h, int32_t next, int16_t room, const RouteData& route);
int IsCrowded(const GameItem* item);

// The world position of the point handed to the spawner with the item's
// speed, heading and room; the spawner's result.
int16_t SpawnAtBitePoint(const GameItem* item, const BitePoint& bite, BiteSpawner spawn);
// The player loses damage hit points, is marked hurt and bleeds at the point.
void BitePlayer(const GameItem* item, const BitePoint& bite, int16_t damage);
// True when the touch mask meets the meshes touching the player.
bool Touches(const GameItem* item, uint32_t mask);

// The creature takes hold of the player and kills her: she plays animation
// PlayerExtra's firstAnim + extraAnim in the scripted state at its place.
void SeizePlayer(const GameItem* item, int16_t extraAnim);

// The first steps of the tick of a mutant or centaur: the item once it is
// awake and alive; null when the tick ends here (no AI slot yet, or it was
// killed: it blows apart with damage and, once nothing of it is left, gives
// its slot back and leaves the level).
GameItem* WakeAlive(int16_t itemNumber, int16_t damage);

int CanSeePlayer(const GameItem* item, const SensedTarget* sensed);
// A shot from the gun point: blood and a flash on a hit, a ricochet and a
// flash on a miss; the flash turned by angle. 1 on a hit.
int ShootAtPlayer(const GameItem* item, int32_t distanceSquared, const BitePoint& gun, int16_t angle);

// The head of a live creature's tick: it senses the player, chooses its
// mood and turns toward its steering point by at most its maxTurn. The
// angle turned; *head is the player's bearing while she is ahead, else 0.
int16_t SenseAndTurn(GameItem* item, SensedTarget* s, int violent, int16_t* head);
// A walk: a roused creature goes back to `stop`; a bored one, with `chance`
// in 32768 a tick, stops for `pause` on the way.
void BoredWalk(GameItem* item, bool bored, int16_t stop, int16_t pause, int32_t chance);
// The bite of an attack state, once per attack: where the touch mask meets
// the player she is bitten and `next` becomes the via state.
void BiteOnce(GameItem* item, uint32_t touch, const BitePoint& bite, int16_t damage, int16_t next);
constexpr uint32_t kAnyMesh = 0xffffffff;
// A dead creature not yet in its death state starts animation `anim` in
// it; with a spread, ControlRandom() / spread more (one of several deaths).
void StartDeath(GameItem* item, int16_t anim, int32_t spread, int16_t death);

// What a type adds to the common tick: its mood (violent or not), a change
// of form that ends a live tick when it happens (the land rat and crocodile
// at the water), its live states after the head of the tick (they may
// change the head's wish; the tilt to lean by, 0 for a type that keeps
// level) and its death: a dying step of its own (the angle it still turns),
// or else StartDeath with the three numbers below.
struct CreatureBrain {
  int violent = 0;
  bool (*changeForm)(GameItem* item) = nullptr;
  int16_t (*states)(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t angle, int16_t* head);
  int16_t (*dying)(GameItem* item, CreatureData& creature) = nullptr;
  int16_t deathAnim = 0;
  int32_t deathSpread = 0;
  int16_t death = 0;
};
// Wake, the change of form, the head of the tick, the type's states or its
// death, then the lean, the head's turn and the move.
void RunCreatureTick(int16_t itemNumber, const CreatureBrain& brain);

// First frame of the type's animation firstAnim + offset (a death, a vault)
// in state; a level without that animation keeps the current one.
void StartTypeAnimation(GameItem* item, int16_t animOffset, int16_t state);
// The first tick step: an invisible item asks for an AI slot; 0 while it
// has none.
int WakeCreature(GameItem* item);
// The crocodiles and rats turn into their land or water type: first
// animation of the new type, its route kind and zone list.
void ChangeCreatureType(GameItem* item, int16_t type);

}  // namespace skel
