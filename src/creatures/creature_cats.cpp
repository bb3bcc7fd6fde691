// The big cats (lion, lioness, panther share one tick): violent; they
// prowl, roar, run at the player, pounce from a run and bite from a stop.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "items/objects.h"
#include "shell/random.h"

namespace skel {

namespace {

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

void AttackOnce(GameItem* item, int16_t damage) {
  if (item->viaState == 0 && Touches(item, kCatTouch)) {
    BitePlayer(item, kCatBitePoint, damage);
    item->viaState = kCatStop;
  }
}

int16_t CatStates(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t angle) {
  const bool bored = creature.mood == kMoodBored;
  switch (item->currentState) {
    case kCatStop:
      creature.maxTurn = 0;
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (!bored) {
        item->targetState = s.inBiteRange && s.distanceSquared < kBiteRange2 ? kCatBite : kCatRun;
      } else {
        item->targetState = ControlRandom() < kRoarChance ? kCatRoar : kCatWalk;
      }
      break;
    case kCatWalk:
      creature.maxTurn = kCatWalkTurn;
      if (!bored) {
        item->targetState = kCatStop;
      } else if (ControlRandom() < kRoarChance) {
        item->viaState = kCatRoar;
        item->targetState = kCatStop;
      }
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
      AttackOnce(item, kPounceDamage);
      break;
    case kCatBite:
      AttackOnce(item, kBiteDamage);
      break;
    case kCatRoar:
      item->targetState = kCatStop;
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

void BigCatTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData* creature = CreatureOf(item);
  int16_t angle = 0;
  int16_t tilt = 0;
  int16_t head = 0;
  if (item->hitPoints > 0) {
    SensedTarget s;
    SenseTarget(item, &s);
    ChooseMood(item, &s, 1);
    angle = TurnCreature(item, creature->maxTurn);
    if (s.ahead) head = s.angle;
    tilt = CatStates(item, *creature, s, angle);
  } else if (item->currentState != kCatDeath) {
    const int16_t first = item->objectType == Panther ? kPantherDeathAnim : kLionDeathAnim;
    StartTypeAnimation(item, static_cast<int16_t>(first + (ControlRandom() >> 14)), kCatDeath);
  }
  TiltCreature(item, tilt);
  TurnCreatureHead(item, head);
  MoveCreature(itemNumber, angle, tilt);
}

}  // namespace skel
