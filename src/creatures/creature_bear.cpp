// The bear: violent; walks on all fours, charges, bites, rears up to swipe,
// and when killed while rearing falls forward onto a player beneath it.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "player/player.h"

namespace skel {

namespace {

constexpr uint32_t kBearTouch = 0x2406c;
constexpr BitePoint kBearBitePoint{0, 96, 335, 14};
constexpr int16_t kBearWalkTurn = 364;
constexpr int16_t kBearChargeTurn = 910;
constexpr int16_t kBearDyingTurn = 182;
constexpr int16_t kChargeDamage = 3;   // per frame of contact
constexpr int16_t kBiteDamage = 200;
constexpr int16_t kSwipeDamage = 400;
constexpr int16_t kCrushDamage = 200;
constexpr int32_t kSwipeRange2 = 360000;    // 600 squared
constexpr int32_t kCloseRange2 = 1048576;   // 1024 squared: stop charging
constexpr int32_t kRoarChance = 80;

// Creature flags.
constexpr uint16_t kBearHurt = 1;
// These flags persist across frames. Hurt makes a close charge end in rearing rather than a bite;
// fell-rearing and crushed together limit the death crush to one hit.
constexpr uint16_t kBearFellRearing = 2;
constexpr uint16_t kBearCrushed = 4;

// Called through kBearBrain while alive. The unnamed parameters are unused and the result is
// always 0.
int16_t BearAlive(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t, int16_t*) {
  // Hurt is never cleared, so one hit turns every later close charge into rearing.
  if ((item->status & kItemHit) != 0) creature.flags |= kBearHurt;
  // Escape counts as bored, so a fleeing bear walks rather than charges.
  const bool bored = creature.mood == kMoodBored || creature.mood == kMoodEscape;
  switch (item->currentState) {
    case kBearStand:
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else {
        item->targetState = bored ? kBearWalk : kBearCharge;
      }
      break;
    case kBearWalk:
      creature.maxTurn = kBearWalkTurn;
      BoredWalk(item, bored, kBearStand, kBearRoar, kRoarChance);
      break;
    case kBearCharge:
      creature.maxTurn = kBearChargeTurn;
      // Contact during a charge costs the player 3 on every frame it lasts.
      if (Touches(item, kBearTouch)) HurtPlayer(kChargeDamage);
      if (bored) {
        item->targetState = kBearStand;
      } else if (s.ahead && s.distanceSquared < kCloseRange2) {
        item->targetState = kBearStand;
        item->viaState = (creature.flags & kBearHurt) != 0 ? kBearRear : kBearBite;
      }
      break;
    case kBearRear:
      if (s.inBiteRange && s.distanceSquared < kSwipeRange2) {
        item->targetState = kBearSwipe;
      } else if (bored || s.distanceSquared >= 4 * kCloseRange2) {
        item->targetState = kBearStand;
      } else {
        item->targetState = kBearUpright;
      }
      break;
    case kBearUpright:
      item->targetState = kBearRear;
      break;
    case kBearRoar:
      item->targetState = kBearStand;
      break;
    case kBearBite:
      BiteOnce(item, kBearTouch, kBearBitePoint, kBiteDamage, kBearStand);
      break;
    case kBearSwipe:
      // Unlike the bite, which settles back to stand, the swipe returns to rear so another swipe
      // can follow.
      BiteOnce(item, kBearTouch, kBearBitePoint, kSwipeDamage, kBearRear);
      break;
    default:
      break;
  }
  return 0;
}

// Turns slowly while it comes down onto all fours to die.
int16_t BearDying(GameItem* item, CreatureData& creature) {
  const int16_t angle = TurnCreature(item, kBearDyingTurn);
  // Each live state is walked down to death: four-legged actions go through stand, and upright or
  // swipe go back to rear first, which records the fall.
  switch (item->currentState) {
    case kBearWalk:
    case kBearCharge:
    case kBearBite:
    case kBearRoar:
      item->targetState = kBearStand;
      break;
    case kBearStand:
      item->targetState = kBearDeath;
      break;
    case kBearRear:
      creature.flags |= kBearFellRearing;
      item->targetState = kBearDeath;
      break;
    case kBearUpright:
    case kBearSwipe:
      item->targetState = kBearRear;
      break;
    case kBearDeath:
      // Flags equal to fell-rearing alone mean it fell from rearing and has not crushed yet, so
      // 200 damage lands once, on contact.
      if ((creature.flags & (kBearFellRearing | kBearCrushed)) == kBearFellRearing && Touches(item, kBearTouch)) {
        HurtPlayer(kCrushDamage);
        creature.flags |= kBearCrushed;
      }
      break;
    default:
      break;
  }
  return angle;
}

// Ties the live and dying choices above together for RunCreatureTick.
constexpr CreatureBrain kBearBrain{.violent = 1, .states = BearAlive, .dying = BearDying};

}  // namespace

void BearTick(int16_t itemNumber) { RunCreatureTick(itemNumber, kBearBrain); }

}  // namespace skel
