// The creature's mood (bored, attack, escape, stalk) from what it senses,
// and the target box each mood looks for; ends with the steering point.
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/game_links.h"
#include "items/anim.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "shell/random.h"
#include "world/rooms.h"

namespace skel {

namespace {

// Updates a creature's mood and turns it into a route target. ChooseMood drops a wanted box that
// is now blocked or unreachable and moves the mood by the violent or timid rules. It clears the
// wanted box whenever the mood changes, lets TargetByMood pick a box for the new mood, and then
// computes the steering point into creature.target. A mood becomes or stays attack only when the
// target shares the creature's zone.
constexpr int32_t kAttackRange2 = 9437184;  // 3072 squared
constexpr int32_t kHurtEscapeChance = 2048;
constexpr int32_t kEscapeToStalkChance = 256;

bool Hurt(const GameItem& item) { return (item.status & kItemHit) != 0; }

Mood ViolentMood(Mood mood, bool sameZone, bool hurt) {
  switch (mood) {
    case kMoodBored:
    case kMoodStalk:
      // A violent creature that shares the target's zone always attacks; otherwise only being hurt
      // changes a bored or stalking mood, and then to escape.
      if (sameZone) return kMoodAttack;
      return hurt ? kMoodEscape : mood;
    case kMoodAttack:
      return sameZone ? mood : kMoodBored;
    default:
      // Escape lasts until the target shares its zone, and then it attacks.
      return sameZone ? kMoodAttack : mood;
  }
}

bool EscapesWhenHurt(bool hurt, bool sameZone) {
  // A hurt creature outside the target's zone always escapes; inside it, only a draw under 2048
  // makes it escape.
  return hurt && (ControlRandom() < kHurtEscapeChance || !sameZone);
}

Mood TimidMood(Mood mood, bool sameZone, bool hurt, const SensedTarget& s, const RouteData& route) {
  switch (mood) {
    case kMoodBored:
    case kMoodStalk:
      if (EscapesWhenHurt(hurt, sameZone)) return kMoodEscape;
      if (!sameZone) return mood;
      // Within 3072, or when stalking with no wanted box left, it attacks; farther away it stalks.
      if (s.distanceSquared < kAttackRange2 || (mood == kMoodStalk && route.wantedBox == kNone)) return kMoodAttack;
      return kMoodStalk;
    case kMoodAttack:
      if (EscapesWhenHurt(hurt, sameZone)) return kMoodEscape;
      return sameZone ? mood : kMoodBored;
    default:
      // An escaping timid creature goes back to stalking only in the same zone and on a draw under
      // 256.
      return sameZone && ControlRandom() < kEscapeToStalkChance ? kMoodStalk : mood;
  }
}

// A flyer aims at the top of the player's body unless she is in water.
int32_t AttackHeight(const GameItem& player, const RouteData& route) {
  if (route.flySpeed == 0 || (rooms[player.room].flags & kRoomWater) != 0) return player.pose.pos.y;
  const int16_t* frame = anims != nullptr ? GetNearestKeyFrame(&player) : nullptr;
  return frame != nullptr ? player.pose.pos.y + frame[kBoxMinY] : player.pose.pos.y;
}

void TargetByMood(GameItem* item, CreatureData& creature, const SensedTarget& s, bool sameZone) {
  RouteData& route = creature.route;
  const GameItem* player = TargetPlayer();
  switch (creature.mood) {
    case kMoodAttack:
      // Retargets only when a draw is under the object type's retargetChance, so the attack point
      // can lag a moving player.
      if (player == nullptr || ControlRandom() >= objects[item->objectType].retargetChance) return;
      route.target = player->pose.pos;
      route.target.y = AttackHeight(*player, route);
      route.wantedBox = player->box;
      return;
    case kMoodBored: {
      const int16_t b = RandomZoneBox(route);
      if (!BoxIsReachable(item, s.zone, b)) return;
      // A random box near the target turns boredom into stalking; any other box is taken only when
      // nothing is wanted.
      if (BoxNearTarget(item, b)) {
        PickPointInBox(route, b);
        creature.mood = kMoodStalk;
      } else if (route.wantedBox == kNone) {
        PickPointInBox(route, b);
      }
      return;
    }
    case kMoodStalk: {
      // A wanted box that is still near the target is kept as it is.
      if (route.wantedBox != kNone && BoxNearTarget(item, route.wantedBox)) return;
      const int16_t b = RandomZoneBox(route);
      if (!BoxIsReachable(item, s.zone, b)) return;
      if (BoxNearTarget(item, b)) {
        PickPointInBox(route, b);
      } else if (route.wantedBox == kNone) {
        PickPointInBox(route, b);
        // With nothing near the target, a stalk outside the target's zone falls back to bored.
        if (!sameZone) creature.mood = kMoodBored;
      }
      return;
    }
    default: {
      const int16_t b = RandomZoneBox(route);
      // Fleeing keeps any wanted box. A new box is taken if it leads away, or, in the same zone
      // and near the target, as the start of a stalk.
      if (!BoxIsReachable(item, s.zone, b) || route.wantedBox != kNone) return;
      if (BoxLeadsAway(item, b)) {
        PickPointInBox(route, b);
      } else if (sameZone && BoxNearTarget(item, b)) {
        PickPointInBox(route, b);
        creature.mood = kMoodStalk;
      }
      return;
    }
  }
}

}  // namespace

int ChooseMood(GameItem* item, const SensedTarget* sensed, int violent) {
  CreatureData* creature = CreatureOf(item);
  if (creature == nullptr) return kNoPath;
  RouteData& route = creature->route;
  const SensedTarget& s = *sensed;
  const uint8_t old = creature->mood;
  // Drops the wanted box when the box it stands in was marked blocked in the current search.
  if (IsBox(item->box) && route.nodes[item->box].visit == (route.searchNumber | kVisitBlocked)) route.wantedBox = kNone;
  const bool sameZone = s.zone == s.targetZone;
  // Attack keeps its target; any other mood gives up an unreachable one, and becomes bored if it
  // shares the zone.
  if (old != kMoodAttack && route.wantedBox != kNone && !BoxIsReachable(item, s.zone, route.targetBox)) {
    if (sameZone) creature->mood = kMoodBored;
    route.wantedBox = kNone;
  }
  const GameItem* player = TargetPlayer();
  const bool hurt = Hurt(*item);
  if (player == nullptr || player->hitPoints <= 0) {
    creature->mood = kMoodBored;
  } else if (violent) {
    creature->mood = ViolentMood(static_cast<Mood>(creature->mood), sameZone, hurt);
  } else {
    creature->mood = TimidMood(static_cast<Mood>(creature->mood), sameZone, hurt, s, route);
  }
  if (creature->mood != old) {
    // On leaving attack it picks a new point in the current target box.
    if (old == kMoodAttack && IsBox(route.targetBox)) PickPointInBox(route, route.targetBox);
    route.wantedBox = kNone;
  }
  TargetByMood(item, *creature, s, sameZone);
  // With no target box, it aims at a point in its own box.
  if (route.targetBox == kNone && IsBox(item->box)) PickPointInBox(route, item->box);
  return ComputeSteeringTarget(&creature->target, item, route);
}

}  // namespace skel
