// The bat: a flyer that circles in, clings biting while it touches the
// player, and drops to the floor when killed.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"

namespace skel {

namespace {

constexpr BitePoint kBatBite{0, 16, 45, 4};
constexpr int16_t kBatTurn = 3640;
constexpr int16_t kBatDamage = 2;  // per frame of contact

void BatDying(GameItem* item, CreatureData& creature) {
  // The body drops like a walker: no flying toward a target any more.
  creature.route.flySpeed = 0;
  item->speed = 0;
  if (item->pose.pos.y < item->floorY) {
    item->targetState = kBatFall;
    item->status |= kItemFalling;
  } else {
    item->targetState = kBatDeath;
    item->pose.pos.y = item->floorY;
    item->status &= static_cast<uint16_t>(~kItemFalling);
  }
}

}  // namespace

void BatTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData* creature = CreatureOf(item);
  int16_t angle = 0;
  if (item->hitPoints > 0) {
    SensedTarget s;
    SenseTarget(item, &s);
    ChooseMood(item, &s, 0);
    creature->maxTurn = kBatTurn;
    angle = TurnCreature(item, creature->maxTurn);
    switch (item->currentState) {
      case kBatStart:
        item->targetState = kBatFly;
        break;
      case kBatFly:
        if (item->touchedMeshes != 0) item->targetState = kBatAttack;
        break;
      case kBatAttack:
        if (item->touchedMeshes != 0) {
          BitePlayer(item, kBatBite, kBatDamage);
        } else {
          item->targetState = kBatFly;
          creature->mood = kMoodBored;
        }
        break;
      default:
        break;
    }
  } else {
    BatDying(item, *creature);
  }
  MoveCreature(itemNumber, angle, 0);
}

}  // namespace skel
