// The raptor: violent; walks, runs leaning into its turns, and bites from a
// stop, on the run or with a lunge.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "shell/random.h"

namespace skel {

namespace {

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

void BiteOnce(GameItem* item, int16_t nextVia) {
  if (item->viaState == 0 && Touches(item, kRaptorTouch)) {
    BitePlayer(item, kRaptorBitePoint, kRaptorDamage);
    item->viaState = nextVia;
  }
}

void RaptorStates(GameItem* item, CreatureData& creature, const SensedTarget& s) {
  const bool bored = creature.mood == kMoodBored;
  switch (item->currentState) {
    case kRaptorStop:
      creature.maxTurn = 0;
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
      if (!bored) {
        item->targetState = kRaptorStop;
      } else if (ControlRandom() < kWarnChance) {
        item->viaState = kRaptorWarn;
        item->targetState = kRaptorStop;
      }
      break;
    case kRaptorRun:
      creature.maxTurn = kRaptorRunTurn;
      if (bored) {
        item->targetState = kRaptorStop;
      } else if (s.ahead && s.distanceSquared < kRunBiteRange2) {
        item->targetState = s.inBiteRange ? kRaptorRunBite : kRaptorStop;
      }
      break;
    case kRaptorBite:
    case kRaptorLunge:
      BiteOnce(item, kRaptorStop);
      break;
    case kRaptorRunBite:
      BiteOnce(item, kRaptorRun);
      break;
    case kRaptorWarn:
      item->targetState = kRaptorStop;
      break;
    default:
      break;
  }
}

}  // namespace

void RaptorTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData* creature = CreatureOf(item);
  int16_t angle = 0;
  int16_t head = 0;
  if (item->hitPoints > 0) {
    SensedTarget s;
    SenseTarget(item, &s);
    ChooseMood(item, &s, 1);
    angle = TurnCreature(item, creature->maxTurn);
    if (s.ahead) head = s.angle;
    RaptorStates(item, *creature, s);
  } else if (item->currentState != kRaptorDeath) {
    StartTypeAnimation(item, static_cast<int16_t>(kRaptorDeathAnim + ControlRandom() / kRaptorDeathSpread), kRaptorDeath);
  }
  TiltCreature(item, angle);
  TurnCreatureHead(item, head);
  MoveCreature(itemNumber, angle, angle);
}

}  // namespace skel
