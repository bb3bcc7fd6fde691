// The rats: a land rat that runs and bites, turning into a swimming rat in
// water and back again on land.
#include <algorithm>
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "items/anim.h"
#include "items/objects.h"
#include "shell/random.h"
#include "world/floor.h"

namespace skel {

namespace {

constexpr uint32_t kRatTouch = 0x300018f;
constexpr BitePoint kRatBitePoint{0, -11, 108, 3};
constexpr int16_t kRatDamage = 20;
constexpr int16_t kRatRunTurn = 1092;
constexpr int16_t kWaterRatTurn = 546;
constexpr int16_t kRatDeathAnim = 8;
constexpr int16_t kWaterRatDeathAnim = 2;
constexpr int32_t kBiteRange2 = 116281;     // 341 squared
constexpr int32_t kPounceRange2 = 1048576;  // 1024 squared
constexpr int32_t kRearChance = 256;
constexpr int32_t kSurfaceStep = 32;

int32_t WaterAt(const GameItem& item) {
  return WaterSurfaceHeight(item.pose.pos.x, item.pose.pos.y, item.pose.pos.z, item.room);
}

bool InBite(const SensedTarget& s) { return s.inBiteRange && s.distanceSquared < kBiteRange2; }

void Bite(GameItem* item, int16_t next) { BiteOnce(item, kRatTouch, kRatBitePoint, kRatDamage, next); }

int16_t RatStates(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t, int16_t*) {
  switch (item->currentState) {
    case kRatStop:
      creature.maxTurn = 0;
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (InBite(s)) {
        item->targetState = kRatBite;
      } else {
        item->targetState = kRatRun;
      }
      break;
    case kRatRun:
      creature.maxTurn = kRatRunTurn;
      if (InBite(s)) {
        item->targetState = kRatStop;
      } else if (s.inBiteRange && s.distanceSquared < kPounceRange2 && creature.mood == kMoodAttack) {
        item->targetState = kRatPounce;
      } else if (creature.mood == kMoodBored && ControlRandom() < kRearChance) {
        item->viaState = kRatRear;
        item->targetState = kRatStop;
      }
      break;
    case kRatBite:
      Bite(item, kRatStop);
      break;
    case kRatPounce:
      Bite(item, kRatRun);
      break;
    case kRatRear:
      if (creature.mood != kMoodBored || ControlRandom() < kRearChance) item->targetState = kRatStop;
      break;
    default:
      break;
  }
  return 0;
}

// In water the land rat becomes a swimming one, at the surface.
bool RatSwims(GameItem* item) {
  const int32_t water = WaterAt(*item);
  if (water == kNoHeight) return false;
  ChangeCreatureType(item, WaterRat);
  item->pose.pos.y = water;
  return true;
}

constexpr CreatureBrain kRatBrain{
    .violent = 0, .changeForm = RatSwims, .states = RatStates, .deathAnim = kRatDeathAnim, .death = kRatDeath};

}  // namespace

void RatTick(int16_t itemNumber) { RunCreatureTick(itemNumber, kRatBrain); }

void WaterRatTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData* creature = CreatureOf(item);
  int16_t angle = 0;
  int16_t head = 0;
  const int32_t water = WaterAt(*item);
  if (item->hitPoints > 0) {
    if (water == kNoHeight) {
      ChangeCreatureType(item, Rat);
      return;
    }
    creature->maxTurn = kWaterRatTurn;
    SensedTarget s;
    angle = SenseAndTurn(item, &s, 1, &head);
    if (item->currentState == kWaterRatSwim && InBite(s)) {
      item->targetState = kWaterRatBite;
    } else if (item->currentState == kWaterRatBite) {
      Bite(item, kWaterRatSwim);
      item->targetState = kWaterRatSwim;
    }
  } else if (item->currentState != kWaterRatDeath) {
    StartTypeAnimation(item, kWaterRatDeathAnim, kWaterRatDeath);
  } else if (item->frame >= anims[item->anim].lastFrame) {
    // Its death has played out: it floats where it is, out of play, on
    // every level.
    RetireCreature(itemNumber);
    return;
  }
  TurnCreatureHead(item, head);
  const int32_t before = item->pose.pos.y;
  if (!MoveCreature(itemNumber, angle, 0)) return;
  // Swims at the surface: no more than 32 a frame toward it from where it
  // was, whatever the move's fall toward the floor did, so deep water does
  // not draw it down to the bottom.
  if (water != kNoHeight) item->pose.pos.y = before + std::clamp(water - before, -kSurfaceStep, kSurfaceStep);
}

}  // namespace skel
