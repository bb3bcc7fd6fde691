// The gunman pattern: walks or runs after the player, stops to aim when it
// can see her and fires once per aim; looks around now and then when bored.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "creatures/game_links.h"
#include "shell/random.h"

namespace skel {

namespace {

constexpr BitePoint kGunman1Gun{-60, 170, 0, 14};
constexpr int16_t kGunman1Damage = 50;
constexpr int16_t kGunman1DeathAnim = 15;
constexpr int16_t kGunmanWalkTurn = 546;
constexpr int16_t kGunmanRunTurn = 1092;
constexpr int32_t kLookChance = 96;
constexpr int32_t kWalkRange2 = 9437184;

struct GunmanKind {
  const BitePoint* gun;
  int16_t damage;
  int16_t deathAnim;
};

bool Chance(int32_t odds) { return ControlRandom() < odds; }

int16_t GunmanStates(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t angle,
                     const GunmanKind& kind) {
  int16_t tilt = 0;
  const uint8_t mood = creature.mood;
  switch (item->currentState) {
    case kGunmanStand:
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (mood == kMoodBored) {
        item->targetState = Chance(kLookChance) ? kGunmanLook : kGunmanWalk;
      } else {
        item->targetState = mood == kMoodEscape ? kGunmanRun : kGunmanWalk;
      }
      break;
    case kGunmanWalk:
      creature.maxTurn = kGunmanWalkTurn;
      if (mood == kMoodBored && Chance(kLookChance)) {
        item->viaState = kGunmanLook;
      } else if (mood == kMoodEscape) {
        item->viaState = kGunmanRun;
      } else if (CanSeePlayer(item, &s)) {
        item->viaState = kGunmanAim;
      } else if (!(s.ahead && s.distanceSquared <= kWalkRange2)) {
        item->viaState = kGunmanRun;
      }
      if (item->viaState != 0) item->targetState = kGunmanStand;
      break;
    case kGunmanRun:
      creature.maxTurn = kGunmanRunTurn;
      tilt = static_cast<int16_t>(angle / 2);
      if (mood == kMoodBored && Chance(kLookChance)) {
        item->viaState = kGunmanLook;
      } else if (CanSeePlayer(item, &s)) {
        item->viaState = kGunmanAim;
      } else if (s.ahead && s.distanceSquared < kWalkRange2) {
        item->viaState = kGunmanWalk;
      }
      if (item->viaState != 0) item->targetState = kGunmanStand;
      break;
    case kGunmanAim:
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else {
        item->targetState = CanSeePlayer(item, &s) ? kGunmanShoot : kGunmanStand;
      }
      break;
    case kGunmanLook:
      if (mood != kMoodBored) {
        item->targetState = kGunmanStand;
      } else if (Chance(kLookChance)) {
        item->viaState = kGunmanWalk;
        item->targetState = kGunmanStand;
      }
      break;
    case kGunmanShoot:
      if (item->viaState == 0) {
        if (ShootAtPlayer(item, s.distanceSquared, *kind.gun, creature.headTurn)) {
          GameItem* player = TargetPlayer();
          player->hitPoints = static_cast<int16_t>(player->hitPoints - kind.damage);
          player->status |= kItemHit;
        }
        item->viaState = kGunmanAim;
      }
      if (mood == kMoodEscape) item->viaState = kGunmanStand;
      break;
    default:
      break;
  }
  return tilt;
}

void GunmanTick(int16_t itemNumber, const GunmanKind& kind) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData* creature = CreatureOf(item);
  int16_t angle = 0;
  int16_t tilt = 0;
  int16_t head = 0;
  if (item->hitPoints > 0) {
    SensedTarget s;
    SenseTarget(item, &s);
    ChooseMood(item, &s, 0);
    angle = TurnCreature(item, creature->maxTurn);
    if (s.ahead) head = s.angle;
    tilt = GunmanStates(item, *creature, s, angle, kind);
  } else if (item->currentState != kGunmanDeath) {
    StartDeath(item, kind.deathAnim, kGunmanDeath);
  }
  TiltCreature(item, tilt);
  TurnCreatureHead(item, head);
  MoveCreature(itemNumber, angle, tilt);
}

}  // namespace

void Gunman1Tick(int16_t itemNumber) {
  static constexpr GunmanKind kGunman1{&kGunman1Gun, kGunman1Damage, kGunman1DeathAnim};
  GunmanTick(itemNumber, kGunman1);
}

}  // namespace skel
