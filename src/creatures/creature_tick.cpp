// The parts of a tick the creature types share: its head (sense the player,
// choose a mood, turn toward the steering point), a bored walk broken now
// and then by a pause, the once-per-attack bite, the switch into a death
// animation, and the whole tick of the types that fit it.
#include <cstdint>

#include "creatures/behaviour.h"
#include "shell/random.h"

namespace skel {

int16_t SenseAndTurn(GameItem* item, SensedTarget* s, int violent, int16_t* head) {
  SenseTarget(item, s);
  ChooseMood(item, s, violent);
  const int16_t angle = TurnCreature(item, CreatureOf(item)->maxTurn);
  *head = s->ahead ? s->angle : 0;
  return angle;
}

void BoredWalk(GameItem* item, bool bored, int16_t stop, int16_t pause, int32_t chance) {
  if (!bored) {
    item->targetState = stop;
  } else if (ControlRandom() < chance) {
    item->viaState = pause;
    item->targetState = stop;
  }
}

void BiteOnce(GameItem* item, uint32_t touch, const BitePoint& bite, int16_t damage, int16_t next) {
  if (item->viaState == 0 && Touches(item, touch)) {
    BitePlayer(item, bite, damage);
    item->viaState = next;
  }
}

void StartDeath(GameItem* item, int16_t anim, int32_t spread, int16_t death) {
  if (item->currentState == death) return;
  const int32_t choice = spread != 0 ? ControlRandom() / spread : 0;
  StartTypeAnimation(item, static_cast<int16_t>(anim + choice), death);
}

void RunCreatureTick(int16_t itemNumber, const CreatureBrain& brain) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData& creature = *CreatureOf(item);
  int16_t angle = 0;
  int16_t tilt = 0;
  int16_t head = 0;
  if (item->hitPoints > 0) {
    if (brain.changeForm != nullptr && brain.changeForm(item)) return;
    SensedTarget s;
    angle = SenseAndTurn(item, &s, brain.violent, &head);
    tilt = brain.states(item, creature, s, angle, &head);
  } else if (brain.dying != nullptr) {
    angle = brain.dying(item, creature);
  } else {
    StartDeath(item, brain.deathAnim, brain.deathSpread, brain.death);
  }
  TiltCreature(item, tilt);
  TurnCreatureHead(item, head);
  MoveCreature(itemNumber, angle, tilt);
}

}  // namespace skel
