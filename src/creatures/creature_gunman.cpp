// The gunman pattern: walks or runs after the player, stops to aim when it
// can see her and fires once per aim; looks around now and then when bored.
// The gunmen and the skateboarder differ in guns, damage, turning and what
// they drop; gunman 2 also cannot be worn down: it flees and vanishes.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "creatures/game_links.h"
#include "camera/camera.h"
#include "items/objects.h"
#include "world/los.h"
#include "world/rooms.h"
#include "shell/random.h"

namespace skel {

int16_t gunman2Acting = kNone;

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
constexpr BitePoint kGunman2Guns[] = {{60, 200, 0, 11}, {-57, 200, 0, 14}};

constexpr int16_t kNoDrops[] = {kNone};
constexpr int16_t kGunman2Drops[] = {MagnumsPickup, Artefact2, Key1};
constexpr int16_t kGunman3Drops[] = {MagnumsPickup};
constexpr int16_t kGunman4Drops[] = {ShotgunPickup};
constexpr int16_t kSkateboarderDrops[] = {UzisPickup};

struct GunmanKind {
  const BitePoint* guns;
  int gunCount;
  int16_t damage;      // per gun that hits
  int16_t deathAnim;
  int violent;
  int distanceShift;   // 1: the shotgun aims at half the squared distance
  const int16_t* drops;  // pick-ups left when killed (-1 ends)
  int dropCount;
  int16_t walkTurn;
  int16_t runTurn;
  bool flees;            // gunman 2: cannot be worn down, flees and vanishes
};

constexpr GunmanKind kGunman1{kGunman1Guns, 1, 50, 15, 0, 0, kNoDrops, 0, kGunmanWalkTurn, kGunmanRunTurn, false};
constexpr GunmanKind kGunman2{kGunman2Guns, 2, 25, 12, 0, 0, kGunman2Drops, 3, kGunmanWalkTurn, kGunmanRunTurn, true};
constexpr GunmanKind kSkateboarderKind{kSkateboarderGuns, 2, 25, 13, 0, 0, kSkateboarderDrops, 1,
                                       kSkateboarderTurn, kSkateboarderTurn, false};
constexpr GunmanKind kGunman3{kGunman3Guns, 2, 25, 7, 0, 0, kGunman3Drops, 1, kGunmanWalkTurn, kGunmanRunTurn, false};
constexpr GunmanKind kGunman4{kGunman4Guns, 1, 150, 14, 1, 1, kGunman4Drops, 1, kGunmanWalkTurn, kGunmanRunTurn, false};

// Gunman 2: its least hit points and the flee count past which it vanishes.
constexpr int16_t kGunman2LeastHitPoints = 40;
constexpr uint16_t kGunman2VanishCount = 10;
constexpr int32_t kSeenHeight = 1024;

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

void Vanish(int16_t itemNumber, GameItem* item) {
  item->hitPoints = kNoHitPoints;
  ReleaseAISlot(item);
  RemoveItem(itemNumber);
  if (gunman2Acting == itemNumber) gunman2Acting = kNone;
}

// Only one gunman 2 acts: a newcomer with the one-shot flag replaces the
// acting one, any other newcomer is removed. False when this one went.
bool Gunman2MayAct(int16_t itemNumber, GameItem* item) {
  const int16_t acting = gunman2Acting;
  const bool actingValid = acting >= 0 && acting < kMaxItems && items[acting].objectType == Gunman2 &&
                           (items[acting].status & kItemActive) != 0;
  if (!actingValid || acting == itemNumber) {
    gunman2Acting = itemNumber;
    return true;
  }
  if ((item->flags & kItemOneShot) != 0) {
    Vanish(acting, &items[acting]);
    gunman2Acting = itemNumber;
    return true;
  }
  Vanish(itemNumber, item);
  return false;
}

// Worn down to 40 it stops losing hit points and counts frames of fleeing.
void Gunman2Endures(GameItem* item, CreatureData& creature) {
  if ((item->flags & kItemOneShot) != 0 || item->hitPoints > kGunman2LeastHitPoints) return;
  item->hitPoints = kGunman2LeastHitPoints;
  ++creature.flags;
}

// A fleeing gunman 2 out of the camera's sight for long enough, or in
// water, is gone; seen, it starts counting again.
void Gunman2Hides(int16_t itemNumber, GameItem* item, CreatureData& creature) {
  if ((rooms[item->room].flags & kRoomWater) != 0) {
    Vanish(itemNumber, item);
    return;
  }
  if (creature.flags == 0) return;
  RoomPoint feet{item->pose.pos.x, item->pose.pos.y - kSeenHeight, item->pose.pos.z, item->room};
  if (LineOfSight(&camera.pos, &feet)) creature.flags = 1;
  if (creature.flags > kGunman2VanishCount) Vanish(itemNumber, item);
}

void GunmanTick(int16_t itemNumber, const GunmanKind& kind) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  if (kind.flees && !Gunman2MayAct(itemNumber, item)) return;
  CreatureData* creature = CreatureOf(item);
  int16_t angle = 0;
  int16_t tilt = 0;
  int16_t head = 0;
  if (item->hitPoints > 0) {
    if (kind.flees) Gunman2Endures(item, *creature);
    SensedTarget s;
    SenseTarget(item, &s);
    if (kind.flees && creature->flags != 0) {
      // Fleeing: the player counts as out of reach and it as hurt.
      s.targetZone = static_cast<int16_t>(s.targetZone | kTargetZoneBlocked);
      item->status |= kItemHit;
    }
    ChooseMood(item, &s, kind.violent);
    angle = TurnCreature(item, creature->maxTurn);
    if (s.ahead) head = s.angle;
    tilt = GunmanStates(item, *creature, s, angle, kind);
  } else if (item->currentState != kGunmanDeath) {
    StartTypeAnimation(item, kind.deathAnim, kGunmanDeath);
    for (int d = 0; d < kind.dropCount; ++d) SpawnItemAt(item, kind.drops[d]);
  }
  TiltCreature(item, tilt);
  TurnCreatureHead(item, head);
  if (!MoveCreature(itemNumber, angle, tilt)) return;
  if (kind.flees && item->hitPoints > 0) Gunman2Hides(itemNumber, item, *creature);
}

}  // namespace

void Gunman1Tick(int16_t itemNumber) { GunmanTick(itemNumber, kGunman1); }
void Gunman2Tick(int16_t itemNumber) { GunmanTick(itemNumber, kGunman2); }
void Gunman3Tick(int16_t itemNumber) { GunmanTick(itemNumber, kGunman3); }
void Gunman4Tick(int16_t itemNumber) { GunmanTick(itemNumber, kGunman4); }
void SkateboarderTick(int16_t itemNumber) { GunmanTick(itemNumber, kSkateboarderKind); }

}  // namespace skel
