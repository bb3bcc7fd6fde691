// Turning a creature toward its steering point at a limited rate, banking it
// into the turn and turning its head toward what it watches.
#include <algorithm>
#include <cstdint>

#include "creatures/behaviour.h"
#include "math/math.h"

namespace skel {

int16_t TurnCreature(GameItem* item, int16_t maxTurn) {
  const CreatureData* creature = CreatureOf(item);
  if (creature == nullptr || item->speed == 0 || maxTurn == 0) return 0;
  const int32_t dx = creature->target.x - item->pose.pos.x;
  const int32_t dz = creature->target.z - item->pose.pos.z;
  int32_t a = static_cast<int16_t>(ArcTan(dz, dx) - item->pose.yRot);
  int32_t limit = maxTurn;
  if (a > 16384 || a < -16384) {
    // A target behind and inside the turning circle needs a tighter turn.
    const int64_t r = (int64_t{item->speed} << 14) / limit;
    if (int64_t{dx} * dx + int64_t{dz} * dz < r * r) limit /= 2;
  }
  a = std::clamp(a, -std::abs(limit), std::abs(limit));
  item->pose.yRot = static_cast<Angle>(item->pose.yRot + a);
  return static_cast<int16_t>(a);
}

void TiltCreature(GameItem* item, int16_t angle) {
  const int32_t d = std::clamp<int32_t>(4 * angle - item->pose.zRot, -kCreatureTiltStep, kCreatureTiltStep);
  item->pose.zRot = static_cast<Angle>(item->pose.zRot + d);
}

void TurnCreatureHead(GameItem* item, int16_t wanted) {
  CreatureData* creature = CreatureOf(item);
  if (creature == nullptr) return;
  const int32_t d = std::clamp<int32_t>(wanted - creature->headTurn, -kCreatureHeadStep, kCreatureHeadStep);
  creature->headTurn = static_cast<int16_t>(std::clamp<int32_t>(creature->headTurn + d, -kCreatureHeadLimit, kCreatureHeadLimit));
}

}  // namespace skel
