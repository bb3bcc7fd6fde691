// The gunman pattern: walks or runs after the player, stops to aim when it
// can see her and fires once per aim; looks around now and then when bored.
// Gunmen 1, 3 and 4 and the skateboarder differ in guns, damage, turning
// and what they drop.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "creatures/game_links.h"
#include "items/objects.h"
#include "shell/random.h"

namespace skel {

namespace {

constexpr int16_t kGunmanWalkTurn = 546;
constexpr int16_t kGunmanRunTurn = 1092;
constexpr int16_t kSkateboarderTurn = 728;
constexpr int32_t kLookChance = 96;
constexpr int32_t kWalkRange2 = 9437184;

constexpr BitePoint kGunman1Guns[] = {{-60, 170, 0, 14}};
constexpr BitePoint kSkateboarderGuns[] = {{0, 150, 34, 7}, {0, 150, 37, 4}};
constexpr BitePoint kGunman3Guns[] = {{1, 200, 41, 5}, {-2, 200, 40, 8}};
constexpr BitePoint kGunman4Guns[] = {{-20, 440, 20, 9}};

struct GunmanKind {
  const BitePoint* guns;
  int gunCount;
  int16_t damage;      // per gun that hits
  int16_t deathAnim;
  int violent;
  int distanceShift;   // 1: the shotgun aims at half the squared distance
  int16_t drop;        // pick-up left when killed, -1 none
  int16_t walkTurn;
  int16_t runTurn;
};

constexpr GunmanKind kGunman1{kGunman1Guns, 1, 50, 15, 0, 0, kNone, kGunmanWalkTurn, kGunmanRunTurn};
constexpr GunmanKind kSkateboarderKind{kSkateboarderGuns, 2, 25, 13, 0, 0, UzisPickup, kSkateboarderTurn, kSkateboarderTurn};
constexpr GunmanKind kGunman3{kGunman3Guns, 2, 25, 7, 0, 0, MagnumsPickup, kGunmanWalkTurn, kGunmanRunTurn};
constexpr GunmanKind kGunman4{kGunman4Guns, 1, 150, 14, 1, 1, ShotgunPickup, kGunmanWalkTurn, kGunmanRunTurn};

bool Chance(int32_t odds) { return ControlRandom() < odds; }

void Fire(GameItem* item, const CreatureData& creature, const SensedTarget& s, const GunmanKind& kind) {
  GameItem* player = TargetPlayer();
  for (int g = 0; g < kind.gunCount; ++g) {
    if (!ShootAtPlayer(item, s.distanceSquared >> kind.distanceShift, kind.guns[g], creature.headTurn)) continue;
    if (player == nullptr) continue;
    player->hitPoints = static_cast<int16_t>(player->hitPoints - kind.damage);
    player->status |= kItemHit;
  }
}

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
      creature.maxTurn = kind.walkTurn;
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
      creature.maxTurn = kind.runTurn;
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
        Fire(item, creature, s, kind);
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
    ChooseMood(item, &s, kind.violent);
    angle = TurnCreature(item, creature->maxTurn);
    if (s.ahead) head = s.angle;
    tilt = GunmanStates(item, *creature, s, angle, kind);
  } else if (item->currentState != kGunmanDeath) {
    StartDeath(item, kind.deathAnim, kGunmanDeath);
    if (kind.drop != kNone) SpawnItemAt(item, kind.drop);
  }
  TiltCreature(item, tilt);
  TurnCreatureHead(item, head);
  MoveCreature(itemNumber, angle, tilt);
}

}  // namespace

void Gunman1Tick(int16_t itemNumber) { GunmanTick(itemNumber, kGunman1); }
void Gunman3Tick(int16_t itemNumber) { GunmanTick(itemNumber, kGunman3); }
void Gunman4Tick(int16_t itemNumber) { GunmanTick(itemNumber, kGunman4); }
void SkateboarderTick(int16_t itemNumber) { GunmanTick(itemNumber, kSkateboarderKind); }

}  // namespace skel
