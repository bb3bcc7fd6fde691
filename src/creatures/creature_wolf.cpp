// The wolf: lies until the player comes into its zone, then stalks, runs,
// leaps and bites; not violent, so it keeps its distance when hurt or bored.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "shell/random.h"

namespace skel {

namespace {

constexpr uint32_t kWolfTouch = 0x774f;
constexpr BitePoint kWolfBitePoint{0, -14, 174, 6};
constexpr int16_t kWolfWalkTurn = 364;
constexpr int16_t kWolfRunTurn = 910;
constexpr int16_t kWolfLeapDamage = 50;
constexpr int16_t kWolfBiteDamage = 100;
constexpr int16_t kWolfHowl = 7;  // via state of a stalking wolf now and then
constexpr int16_t kWolfDeathAnim = 20;
constexpr int32_t kWolfDeathSpread = 11000;

// The bite also needs inBiteRange, as CanBite checks.
constexpr int32_t kBiteRange2 = 119025;           // 345 squared
constexpr int32_t kLeapRange2 = 2359295;          // nearer than 1536
constexpr int32_t kLeapAnywayRange2 = 1179649;
constexpr int32_t kStalkRange2 = 9437185;         // about 3072
constexpr int32_t kRunToStalkRange2 = 9437183;
constexpr int32_t kKeepStalkRange2 = 2359296;
constexpr int32_t kLieDownChance = 32;
constexpr int32_t kHowlChance = 384;

// True when targetFacing lies strictly between -16384 and 16384.
bool FacesCreature(const SensedTarget& s) { return s.targetFacing > -16384 && s.targetFacing < 16384; }
bool CanBite(const SensedTarget& s) { return s.distanceSquared < kBiteRange2 && s.inBiteRange; }

// A target that is ahead and within leap range is leapt at when it is very near or faces the wolf.
// Otherwise the wolf crouches with a queued stalk. For example, at distanceSquared 2000000 with
// targetFacing 20000, neither test holds, so it crouches and then stalks.
void WolfRun(GameItem* item, const CreatureData& creature, const SensedTarget& s) {
  if (s.ahead && s.distanceSquared <= kLeapRange2) {
    if (s.distanceSquared < kLeapAnywayRange2 || FacesCreature(s)) {
      item->targetState = kWolfLeap;
      item->viaState = 0;
    } else {
      item->viaState = kWolfStalk;
      item->targetState = kWolfCrouch;
    }
  } else if (creature.mood == kMoodStalk && s.distanceSquared <= kRunToStalkRange2) {
    item->viaState = kWolfStalk;
    item->targetState = kWolfCrouch;
  } else if (creature.mood == kMoodBored) {
    item->targetState = kWolfCrouch;
  }
}

// Escape runs and a bite is taken when possible. Within stalk range, a stalking wolf sometimes
// howls by way of crouch and a bored one crouches. An attacking wolf runs unless the target is
// ahead, inside kKeepStalkRange2 and turned away, in which case it keeps stalking. Beyond stalk
// range it always runs.
void WolfStalk(GameItem* item, const CreatureData& creature, const SensedTarget& s) {
  if (creature.mood == kMoodEscape) {
    item->targetState = kWolfRun;
  } else if (CanBite(s)) {
    item->targetState = kWolfBite;
  } else if (s.distanceSquared < kStalkRange2) {
    if (creature.mood == kMoodStalk) {
      if (ControlRandom() < kHowlChance) {
        item->viaState = kWolfHowl;
        item->targetState = kWolfCrouch;
      }
    } else if (creature.mood == kMoodBored) {
      item->targetState = kWolfCrouch;
    } else if (!(s.ahead && s.distanceSquared <= kKeepStalkRange2 && !FacesCreature(s))) {
      item->targetState = kWolfRun;
    }
  } else {
    item->targetState = kWolfRun;
  }
}

// A queued via state takes precedence over mood here, so crouch acts as a relay into howl, stalk
// or the state set by WolfRun.
void WolfCrouch(GameItem* item, const CreatureData& creature, const SensedTarget& s) {
  if (item->viaState != 0) {
    item->targetState = item->viaState;
  } else if (creature.mood == kMoodEscape) {
    item->targetState = kWolfRun;
  } else if (CanBite(s)) {
    item->targetState = kWolfBite;
  } else if (creature.mood == kMoodStalk) {
    item->targetState = kWolfStalk;
  } else if (creature.mood == kMoodAttack) {
    item->targetState = kWolfRun;
  } else {
    item->targetState = kWolfStand;
  }
}

// Leans into its turns only on the run; lying, it holds its head still.
int16_t WolfStates(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t angle, int16_t* head) {
  int16_t tilt = 0;
  switch (item->currentState) {
    case kWolfStand:
      // Stand passes on to the queued via state, or to walk when none is queued.
      item->targetState = item->viaState != 0 ? item->viaState : int16_t{kWolfWalk};
      break;
    case kWolfWalk:
      creature.maxTurn = kWolfWalkTurn;
      if (creature.mood != kMoodBored) {
        item->targetState = kWolfStalk;
        item->viaState = 0;
      } else if (ControlRandom() < kLieDownChance) {
        item->viaState = kWolfLying;
        item->targetState = kWolfStand;
      }
      break;
    case kWolfRun:
      creature.maxTurn = kWolfRunTurn;
      tilt = angle;
      WolfRun(item, creature, s);
      break;
    case kWolfStalk:
      creature.maxTurn = kWolfWalkTurn;
      WolfStalk(item, creature, s);
      break;
    case kWolfLeap:
      // WolfRun cleared viaState before the leap, so BiteOnce can strike. Setting viaState to run
      // then stops later leap ticks from biting again.
      BiteOnce(item, kWolfTouch, kWolfBitePoint, kWolfLeapDamage, kWolfRun);
      item->targetState = kWolfRun;
      break;
    case kWolfLying:
      *head = 0;
      // A lying wolf rises toward crouch when it must flee or when the target shares its zone.
      // Otherwise it sometimes gets up to walk.
      if (creature.mood == kMoodEscape || s.zone == s.targetZone) {
        item->viaState = kWolfCrouch;
        item->targetState = kWolfStand;
      } else if (ControlRandom() < kLieDownChance) {
        item->viaState = kWolfWalk;
        item->targetState = kWolfStand;
      }
      break;
    case kWolfCrouch:
      WolfCrouch(item, creature, s);
      break;
    case kWolfBite:
      // The bite lands only while the target is ahead, and it sets via crouch afterwards.
      if (s.ahead) BiteOnce(item, kWolfTouch, kWolfBitePoint, kWolfBiteDamage, kWolfCrouch);
      break;
    default:
      break;
  }
  return tilt;
}

// Dies in one of three ways, chosen by chance.
constexpr CreatureBrain kWolfBrain{
    .violent = 0, .states = WolfStates, .deathAnim = kWolfDeathAnim, .deathSpread = kWolfDeathSpread, .death = kWolfDeath};

}  // namespace

// The brain has no changeForm or dying routine, so death goes through StartDeath. A random value
// of 25000 gives 25000 / 11000 = 2, which plays animation 22.
void WolfTick(int16_t itemNumber) { RunCreatureTick(itemNumber, kWolfBrain); }

}  // namespace skel
