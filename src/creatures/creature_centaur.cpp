// The centaur: violent; fires bombs from its rocket arm when it can see the
// player, kicks with a hoof up close, and blows apart when killed.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "items/effects.h"

namespace skel {

namespace {

// Runs the centaur each frame. WakeAlive yields a live item, and SenseAndTurn fills what it senses
// and the turn angle. CentaurStates then picks the next state, the head turns, and MoveCreature
// applies the move with no tilt. Stop branches to kick, aim or run, and run hands back to stop
// through viaState when it can see the player.
constexpr BitePoint kRocket{11, 415, 41, 13};
constexpr BitePoint kHoof{50, 30, 0, 5};
constexpr int16_t kCentaurTurn = 728;
constexpr int16_t kHoofDamage = 200;
constexpr int16_t kExplodeDamage = 100;
constexpr int32_t kKickRange2 = 1048576;  // 1024 squared

void CentaurStates(GameItem* item, CreatureData& c, const SensedTarget& s) {
  // Worked out once so that stop and run use the same kick test: in the bite zone and within 1024.
  const bool kickable = s.inBiteRange && s.distanceSquared < kKickRange2;
  switch (item->currentState) {
    case kCentaurStop:
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (kickable) {
        item->targetState = kCentaurKick;
      } else if (CanSeePlayer(item, &s)) {
        item->targetState = kCentaurAim;
      } else {
        item->targetState = kCentaurRun;
      }
      break;
    case kCentaurRun:
      c.maxTurn = kCentaurTurn;
      if (kickable) {
        item->targetState = kCentaurStop;
      } else if (CanSeePlayer(item, &s)) {
        // Queued through stop, so the centaur halts before it aims.
        item->viaState = kCentaurAim;
        item->targetState = kCentaurStop;
      }
      break;
    case kCentaurAim:
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else {
        item->targetState = CanSeePlayer(item, &s) ? kCentaurFire : kCentaurStop;
      }
      break;
    case kCentaurFire:
      // viaState works as a latch here, so one bomb is spawned per fire state; aim is then queued
      // for the way back.
      if (item->viaState == 0) {
        SpawnAtBitePoint(item, kRocket, SpawnMutantBomb);
        item->viaState = kCentaurAim;
      }
      break;
    case kCentaurKick:
      BiteOnce(item, kAnyMesh, kHoof, kHoofDamage, kCentaurStop);
      break;
    default:
      break;
  }
}

}  // namespace

void CentaurTick(int16_t itemNumber) {
  // A centaur already dead goes to ExplodeCreature with 100 damage inside WakeAlive, and this tick
  // does nothing more.
  GameItem* item = WakeAlive(itemNumber, kExplodeDamage);
  if (item == nullptr) return;
  CreatureData& c = *CreatureOf(item);
  SensedTarget s;
  int16_t head = 0;
  const int16_t angle = SenseAndTurn(item, &s, 1, &head);
  CentaurStates(item, c, s);
  TurnCreatureHead(item, head);
  MoveCreature(itemNumber, angle, 0);
}

}  // namespace skel
