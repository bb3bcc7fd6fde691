// The crocodiles: violent; a land crocodile that walks, runs and snaps,
// and its swimming form that keeps below the surface; each turns into the
// other where water begins or ends. A dead swimmer floats to the surface.
#include <algorithm>
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "items/anim.h"
#include "items/objects.h"
#include "world/floor.h"
#include "world/rooms.h"

namespace skel {

namespace {

// Drives both crocodile forms. The land one goes through the shared creature tick with LandStates
// and a changeForm hook that swaps it to the water type in a water room. The swimmer has its own
// tick: it reads the water surface first, and with no water it turns back into the land type
// standing on its floor. Otherwise it steers, snaps, moves and is held at depth. Both forms snap
// through the same BiteOnce wrapper.
constexpr BitePoint kCrocodileBite{5, -21, 467, 9};
constexpr int16_t kCrocodileTurn = 546;
constexpr int16_t kCrocodileDamage = 100;
constexpr int16_t kLandDeathAnim = 11;
constexpr int16_t kWaterDeathAnim = 4;
constexpr int32_t kSnapRange2 = 189225;  // 435 squared
constexpr int32_t kBelowSurface = 256;
constexpr int32_t kFloatStep = 32;

// A snap needs the bite zone and a squared distance under 189225.
bool InSnap(const SensedTarget& s) { return s.inBiteRange && s.distanceSquared < kSnapRange2; }

void Snap(GameItem* item, int16_t next) { BiteOnce(item, kAnyMesh, kCrocodileBite, kCrocodileDamage, next); }

int16_t LandStates(GameItem* item, CreatureData& creature, const SensedTarget& s, int16_t, int16_t*) {
  const bool bored = creature.mood == kMoodBored;
  switch (item->currentState) {
    case kCrocodileStop:
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else if (InSnap(s)) {
        item->targetState = kCrocodileAttack;
      } else {
        item->targetState = bored ? kCrocodileWalk : kCrocodileRun;
      }
      break;
    case kCrocodileWalk:
      // Walking turns at half the run rate, 273 per frame.
      creature.maxTurn = kCrocodileTurn / 2;
      // A walk ends for a snap or once the crocodile is no longer bored; stop then picks run.
      if (InSnap(s) || !bored) item->targetState = kCrocodileStop;
      break;
    case kCrocodileRun:
      creature.maxTurn = kCrocodileTurn;
      if (InSnap(s) || bored) item->targetState = kCrocodileStop;
      break;
    case kCrocodileAttack:
      Snap(item, kCrocodileStop);
      break;
    default:
      break;
  }
  return 0;
}

// In a water room the land crocodile becomes a swimming one.
bool CrocodileSwims(GameItem* item) {
  if ((rooms[item->room].flags & kRoomWater) == 0) return false;
  ChangeCreatureType(item, WaterCrocodile);
  return true;
}

constexpr CreatureBrain kCrocodileBrain{
    .violent = 1, .changeForm = CrocodileSwims, .states = LandStates, .deathAnim = kLandDeathAnim, .death = kCrocodileDeath};

}  // namespace

void CrocodileTick(int16_t itemNumber) { RunCreatureTick(itemNumber, kCrocodileBrain); }

void WaterCrocodileTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData* creature = CreatureOf(item);
  const int32_t water = WaterSurfaceHeight(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, item->room);
  if (item->hitPoints <= 0) {
    // The death animation is started only once; after that it just advances.
    if (item->currentState != kWaterCrocodileDeath) StartTypeAnimation(item, kWaterDeathAnim, kWaterCrocodileDeath);
    AdvanceAnimation(item);
    const int32_t surface = water != kNoHeight ? water : item->pose.pos.y;
    // Rises 32 a frame and never past the surface. From -900 with the surface at -1000 it goes to
    // -932, -964, -996, then -1000. With no water, the surface is its own height, so it stops at
    // once.
    item->pose.pos.y = std::max(surface, item->pose.pos.y - kFloatStep);
    // At the surface it gives its AI slot back.
    if (item->pose.pos.y == surface) ReleaseAISlot(item);
    return;
  }
  if (water == kNoHeight) {
    ChangeCreatureType(item, Crocodile);
    // The land form is placed straight onto its floor.
    item->pose.pos.y = item->floorY;
    return;
  }
  creature->maxTurn = kCrocodileTurn;
  SensedTarget s;
  int16_t head = 0;
  const int16_t angle = SenseAndTurn(item, &s, 1, &head);
  if (item->currentState == kWaterCrocodileSwim && InSnap(s)) {
    item->targetState = kWaterCrocodileAttack;
  } else if (item->currentState == kWaterCrocodileAttack) {
    Snap(item, kWaterCrocodileSwim);
    // Goes back to swimming after a single snap.
    item->targetState = kWaterCrocodileSwim;
  }
  TurnCreatureHead(item, head);
  // The depth is not clamped when MoveCreature returns 0.
  if (!MoveCreature(itemNumber, angle, 0)) return;
  // Holds it at least 256 below the surface but never under its floor. A surface of -1000 and a
  // floor of 0 give a bound of -744; a floor of -900 gives -900.
  item->pose.pos.y = std::max(item->pose.pos.y, std::min(water + kBelowSurface, item->floorY));
}

}  // namespace skel
