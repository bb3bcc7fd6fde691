// The tyrant: violent; hurts whoever touches it, runs the player down and
// kills her in its jaws, with the camera held on the scene.
#include <cstdint>

#include "camera/camera.h"
#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "player/player.h"

namespace skel {

namespace {

constexpr uint32_t kJawsTouch = 0x3000;
constexpr int16_t kWalkTurn = 364;
constexpr int16_t kRunTurn = 728;
constexpr int16_t kTouchDamage = 1;
constexpr int16_t kRunTouchDamage = 10;
constexpr int16_t kKillDamage = 10000;
constexpr int32_t kKillRange2 = 2250000;    // 1500 squared
constexpr int32_t kSlowRange2 = 25000000;   // 5000 squared
constexpr int32_t kRoarChance = 512;
constexpr Angle kKillCameraAngle = 30940;
constexpr Angle kKillCameraElevation = static_cast<Angle>(60986);

// Hurts the player by kKillDamage, seizes her into the tyrant's kill animation and holds the
// camera at a fixed angle and elevation on the scene.
void Kill(GameItem* item) {
  HurtPlayer(kKillDamage);
  SeizePlayer(item, kTyrantKillAnim);
  camera.mode = kCameraFixed;
  camera.targetAngle = kKillCameraAngle;
  camera.targetElevation = kKillCameraElevation;
}

// Stop is the hub. A via state queued elsewhere is honoured there first. For example, a bored walk
// that draws a random value under kRoarChance sets via roar and target stop; at stop the target
// becomes roar, and roar leads back to stop.
void TyrantStates(GameItem* item, CreatureData& creature, const SensedTarget& s) {
  const bool bored = creature.mood == kMoodBored;
  switch (item->currentState) {
    case kTyrantStop:
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (s.inBiteRange && s.distanceSquared < kKillRange2) {
        item->targetState = kTyrantKill;
      } else {
        item->targetState = bored ? kTyrantWalk : kTyrantRun;
      }
      break;
    case kTyrantWalk:
      creature.maxTurn = kWalkTurn;
      BoredWalk(item, bored, kTyrantStop, kTyrantRoar, kRoarChance);
      break;
    case kTyrantRun:
      creature.maxTurn = kRunTurn;
      // Running gives way to stop inside the slow range, and only from stop does the kill start,
      // and then only inside the smaller kill range.
      if (bored || (s.inBiteRange && s.distanceSquared < kSlowRange2)) item->targetState = kTyrantStop;
      break;
    case kTyrantKill:
      if (Touches(item, kJawsTouch)) {
        Kill(item);
        item->targetState = kTyrantFeed;
      }
      break;
    case kTyrantRoar:
      item->targetState = kTyrantStop;
      break;
    default:
      break;
  }
}

}  // namespace

// Runs its own tick rather than RunCreatureTick. It makes the item collidable on every tick and
// never banks.
void TyrantTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData* creature = CreatureOf(item);
  item->status |= kItemCollidable;
  int16_t angle = 0;
  int16_t head = 0;
  if (item->hitPoints > 0) {
    SensedTarget s;
    angle = SenseAndTurn(item, &s, 1, &head);
    // The head turns toward only half the sensed angle.
    head = static_cast<int16_t>(head / 2);
    // Damage is dealt on every tick of contact: 10 while running, 1 otherwise.
    if (item->touchedMeshes != 0) HurtPlayer(item->currentState == kTyrantRun ? kRunTouchDamage : kTouchDamage);
    TyrantStates(item, *creature, s);
  } else {
    // A dying tyrant first returns to stop from any other state, and only from stop enters death.
    item->targetState = item->currentState == kTyrantStop ? kTyrantDeath : kTyrantStop;
  }
  TurnCreatureHead(item, head);
  // The neck copies the head after TurnCreatureHead has clamped it.
  creature->neckTurn = creature->headTurn;
  MoveCreature(itemNumber, angle, 0);
}

}  // namespace skel
