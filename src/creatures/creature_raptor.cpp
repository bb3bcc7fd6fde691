// The raptor: violent; walks, runs leaning into its turns, and bites from a
// stop, on the run or with a lunge.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"

namespace skel {

namespace {

// Mesh mask BiteOnce checks for contact with the player.
constexpr uint32_t kRaptorTouch = 0xff7c00;
constexpr BitePoint kRaptorBitePoint{0, 66, 318, 22};
constexpr int16_t kRaptorWalkTurn = 182;
constexpr int16_t kRaptorRunTurn = 728;
constexpr int16_t kRaptorDamage = 100;
constexpr int16_t kRaptorDeathAnim = 9;
constexpr int32_t kRaptorDeathSpread = 11000;
constexpr int32_t kBiteRange2 = 462400;      // 680 squared
constexpr int32_t kLungeRange2 = 1849600;    // 1360 squared
constexpr int32_t kRunBiteRange2 = 2359296;  // 1536 squared
constexpr int32_t kWarnChance = 256;

// Every raptor bite uses the same point and damage; only the state that follows differs.
void Bite(GameItem* item, int16_t next) { BiteOnce(item, kRaptorTouch, kRaptorBitePoint, kRaptorDamage, next); }

// Leans into every turn.
int16_t RaptorStates(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t angle, int16_t*) {
  const bool bored = creature.mood == kMoodBored;
  switch (item->currentState) {
    case kRaptorStop:
      // It stands without turning while stopped.
      creature.maxTurn = 0;
      // A queued viaState is taken before any attack choice.
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (s.inBiteRange && s.distanceSquared < kBiteRange2) {
        item->targetState = kRaptorBite;
      } else if (s.inBiteRange && s.distanceSquared < kLungeRange2) {
        item->targetState = kRaptorLunge;
      } else {
        item->targetState = bored ? kRaptorWalk : kRaptorRun;
      }
      break;
    case kRaptorWalk:
      creature.maxTurn = kRaptorWalkTurn;
      // kWarnChance is the odds BoredWalk is given for switching to the warn state.
      BoredWalk(item, bored, kRaptorStop, kRaptorWarn, kWarnChance);
      break;
    case kRaptorRun:
      creature.maxTurn = kRaptorRunTurn;
      if (bored) {
        item->targetState = kRaptorStop;
      } else if (s.ahead && s.distanceSquared < kRunBiteRange2) {
        // Within 1536 and ahead, it bites on the run if the player is also within bite height, and
        // otherwise stops so the stop state can choose.
        item->targetState = s.inBiteRange ? kRaptorRunBite : kRaptorStop;
      }
      break;
    case kRaptorBite:
    // Bite and lunge share the same bite and both return to stop.
    case kRaptorLunge:
      Bite(item, kRaptorStop);
      break;
    case kRaptorRunBite:
      Bite(item, kRaptorRun);
      break;
    case kRaptorWarn:
      item->targetState = kRaptorStop;
      break;
    default:
      break;
  }
  // The turn angle is returned as it was given.
  return angle;
}

// Dies in one of three ways, chosen by chance.
constexpr CreatureBrain kRaptorBrain{
    .violent = 1, .states = RaptorStates, .deathAnim = kRaptorDeathAnim, .deathSpread = kRaptorDeathSpread, .death = kRaptorDeath};

}  // namespace

// All behaviour comes from kRaptorBrain through the shared creature tick.
void RaptorTick(int16_t itemNumber) { RunCreatureTick(itemNumber, kRaptorBrain); }

}  // namespace skel
