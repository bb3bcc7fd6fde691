// The big cats (lion, lioness, panther share one tick): violent; they
// prowl, roar, run at the player, pounce from a run and bite from a stop.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "items/objects.h"
#include "shell/random.h"

namespace skel {

namespace {

// Runs the big cats through the shared creature tick by handing it a brain. CatStates picks the
// next animation state each frame from the current state, the mood and what was sensed, and
// CatDying starts the death animation. Stop is where the choices are made, and a viaState queued
// there wins over them. Bite and pounce each strike through BiteOnce, naming stop as the state to
// return to.
constexpr uint32_t kCatTouch = 0x380066;
constexpr BitePoint kCatBitePoint{-2, -10, 132, 21};
constexpr int16_t kCatWalkTurn = 364;
constexpr int16_t kCatRunTurn = 910;
constexpr int16_t kPounceDamage = 150;
constexpr int16_t kBiteDamage = 250;
constexpr int32_t kBiteRange2 = 115600;     // 340 squared
constexpr int32_t kPounceRange2 = 1048576;  // 1024 squared
constexpr int32_t kRoarChance = 128;
constexpr int16_t kPantherDeathAnim = 4;
constexpr int16_t kLionDeathAnim = 7;
constexpr int32_t kTwoDeaths = 16384;

// Leans into its turns only on the run.
int16_t CatStates(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t angle, int16_t*) {
  const bool bored = creature.mood == kMoodBored;
  switch (item->currentState) {
    case kCatStop:
      // Standing still, the cat cannot turn at all.
      creature.maxTurn = 0;
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (!bored) {
        // Bites only when the target is both in the bite zone and within 340; at a squared
        // distance of 200000 it runs at the player instead.
        item->targetState = s.inBiteRange && s.distanceSquared < kBiteRange2 ? kCatBite : kCatRun;
      } else {
        // When bored, a random draw below 128 makes it roar and anything else makes it walk.
        item->targetState = ControlRandom() < kRoarChance ? kCatRoar : kCatWalk;
      }
      break;
    case kCatWalk:
      creature.maxTurn = kCatWalkTurn;
      BoredWalk(item, bored, kCatStop, kCatRoar, kRoarChance);
      break;
    case kCatRun:
      creature.maxTurn = kCatRunTurn;
      if (bored) {
        item->targetState = kCatStop;
      } else if (s.ahead && s.distanceSquared < kPounceRange2) {
        item->targetState = kCatPounce;
      }
      return angle;
    case kCatPounce:
      BiteOnce(item, kCatTouch, kCatBitePoint, kPounceDamage, kCatStop);
      break;
    case kCatBite:
      BiteOnce(item, kCatTouch, kCatBitePoint, kBiteDamage, kCatStop);
      break;
    case kCatRoar:
      item->targetState = kCatStop;
      break;
    default:
      break;
  }
  return 0;
}

int16_t CatDying(GameItem* item, CreatureData&) {
  // Panthers use a different offset into their own animation list than the other cats.
  StartDeath(item, item->objectType == Panther ? kPantherDeathAnim : kLionDeathAnim, kTwoDeaths, kCatDeath);
  return 0;
}

constexpr CreatureBrain kCatBrain{.violent = 1, .states = CatStates, .dying = CatDying};

}  // namespace

void BigCatTick(int16_t itemNumber) { RunCreatureTick(itemNumber, kCatBrain); }

}  // namespace skel
