// The winged mutant and its wingless copies: claws near, shards and bombs
// from afar when the player is out of reach or far, and (winged only) flight
// when it escapes or cannot reach her. Killed, it blows apart.
#include <algorithm>
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "items/effects.h"
#include "items/objects.h"
#include "shell/random.h"

namespace skel {

namespace {

// Mesh mask used by Touches and BiteOnce: contact on these bits sends the stop state to slash and
// the run state to stop.
constexpr uint32_t kClawTouch = 0x678;
constexpr BitePoint kClaw{-27, 98, 0, 10};
constexpr BitePoint kShardGun{51, 213, 0, 14};
constexpr BitePoint kBombGun{-35, 269, 0, 9};
constexpr int16_t kWalkTurn = 364;
constexpr int16_t kRunTurn = 1092;
constexpr int16_t kExplodeDamage = 100;
constexpr int32_t kShootRange2 = 14745601;  // 3840 squared and a bit
constexpr int32_t kSlashRange2 = 90000;     // 300 squared
constexpr int32_t kClawRange2 = 360000;     // 600 squared
constexpr int32_t kRunClawRange2 = 6553600; // 2560 squared
constexpr int32_t kStalkRange2 = 21233664;  // 4608 squared
// Splits aiming by side: v.right holds for angles 1 to 8191 and v.left for -8191 to -1, so an
// angle of exactly 0 sets neither and no aim state is chosen.
constexpr int32_t kSideLimit = 8191;

// Creature flags.
constexpr uint16_t kShardPending = 1;
// Set by an aim state and cleared as its projectile spawns in the fire state; if both pending
// flags are set, the shard goes first.
constexpr uint16_t kBombPending = 2;
// Kept across frames in the creature flags: set by WingedMutantTick on the ground, cleared only
// while flying, once the mood is not escape and the player is reachable.
constexpr uint16_t kWantsToFly = 4;
// While set, the head angle goes to TurnCreatureHead and neckTurn is zeroed; otherwise the neck
// eases toward the head angle instead.
constexpr uint16_t kTorsoAim = 8;

// Worked out once per tick in WingedMutantTick and only read by MutantStates.
struct Sight {
  bool canShoot;
  bool right;
  bool left;
  bool reachable;
};

// Each claw state differs only in damage and the state BiteOnce moves to afterwards.
void Claw(GameItem* item, int16_t damage, int16_t via) { BiteOnce(item, kClawTouch, kClaw, damage, via); }

// Fall is always the negative of rise, so SetRoute(route, 256, 0) gives rise 256, fall -256 and no
// flight.
void SetRoute(RouteData& route, int16_t rise, int16_t fly) {
  route.maxRise = rise;
  route.maxFall = static_cast<int16_t>(-rise);
  route.flySpeed = fly;
}

// Chooses targetState from currentState; head is passed by pointer so the look state can zero the
// angle the tick then applies.
void MutantStates(GameItem* item, CreatureData& c, const SensedTarget& s, const Sight& v, int16_t* head) {
  const bool fly = (c.flags & kWantsToFly) != 0;
  const bool near = s.distanceSquared < kStalkRange2;
  const bool bored = c.mood == kMoodBored;
  const bool stalk = c.mood == kMoodStalk;
  switch (item->currentState) {
    case kMutantStop:
      // Passing through stop drops any shot left pending by an aborted aim, so a later fire state
      // cannot spawn it.
      c.flags &= static_cast<uint16_t>(~(kShardPending | kBombPending | kTorsoAim));
      if (fly) {
        item->targetState = kMutantFly;
      } else if (Touches(item, kClawTouch) || (s.inBiteRange && s.distanceSquared < kSlashRange2)) {
        item->targetState = kMutantSlash;
      } else if (s.inBiteRange && s.distanceSquared < kClawRange2) {
        item->targetState = kMutantClaw;
      } else if (v.canShoot && v.right) {
        item->targetState = kMutantAimShard;
      } else if (v.canShoot && v.left) {
        item->targetState = kMutantAimBomb;
      } else if (bored || (stalk && near)) {
        item->targetState = kMutantLook;
      } else {
        item->targetState = kMutantRun;
      }
      break;
    case kMutantWalk:
      c.maxTurn = kWalkTurn;
      if (v.canShoot || fly) {
        item->targetState = kMutantStop;
      } else if (bored || (stalk && !v.reachable)) {
        if (ControlRandom() < 80) item->targetState = kMutantLook;
      } else if (!stalk || !near) {
        item->targetState = kMutantStop;
      }
      break;
    case kMutantRun:
      c.maxTurn = kRunTurn;
      // Contact or claw range stops the run so the stop state can pick slash or claw.
      if (fly || Touches(item, kClawTouch) || (s.inBiteRange && s.distanceSquared < kClawRange2)) {
        item->targetState = kMutantStop;
      } else if (s.ahead && s.distanceSquared < kRunClawRange2) {
        item->targetState = kMutantRunClaw;
      } else if (v.canShoot || bored || (stalk && near)) {
        item->targetState = kMutantStop;
      }
      break;
    case kMutantLook:
      *head = 0;
      if (v.canShoot || fly) {
        item->targetState = kMutantStop;
      } else if (bored) {
        if (ControlRandom() < 256) item->targetState = kMutantWalk;
      } else if (stalk && near) {
        if (v.reachable || ControlRandom() < 256) item->targetState = kMutantWalk;
      } else {
        item->targetState = kMutantStop;
      }
      break;
    case kMutantRecover:
      item->targetState = kMutantStop;
      break;
    case kMutantClaw:
      Claw(item, 150, kMutantStop);
      break;
    case kMutantRunClaw:
      Claw(item, 100, kMutantRun);
      break;
    case kMutantSlash:
      Claw(item, 200, kMutantStop);
      break;
    case kMutantAimShard:
      c.flags |= kShardPending | kTorsoAim;
      // Fires only if the player is still on the same side and shootable; otherwise stop clears
      // the pending flag.
      item->targetState = v.canShoot && v.right ? kMutantFire : kMutantStop;
      break;
    case kMutantAimBomb:
      c.flags |= kBombPending;
      item->targetState = v.canShoot && v.left ? kMutantFire : kMutantStop;
      break;
    case kMutantFire:
      // The pending flag is cleared as its projectile spawns, so a fire state lasting several
      // frames spawns just one projectile.
      if ((c.flags & kShardPending) != 0) {
        c.flags &= static_cast<uint16_t>(~kShardPending);
        SpawnAtBitePoint(item, kShardGun, SpawnMutantShard);
      } else if ((c.flags & kBombPending) != 0) {
        c.flags &= static_cast<uint16_t>(~kBombPending);
        SpawnAtBitePoint(item, kBombGun, SpawnMutantBomb);
      }
      break;
    case kMutantFly:
      // Lands only when it no longer wants to fly and stands exactly at floor height.
      if (!fly && item->pose.pos.y == item->floorY) item->targetState = kMutantStop;
      break;
    default:
      break;
  }
}

}  // namespace

void WingedMutantTick(int16_t itemNumber) {
  GameItem* item = WakeAlive(itemNumber, kExplodeDamage);
  if (item == nullptr) return;
  CreatureData& c = *CreatureOf(item);
  // Walking limits are set every tick; the flight branch overwrites them while flying.
  SetRoute(c.route, 256, 0);
  SensedTarget s;
  SenseTarget(item, &s);
  Sight v{};
  v.reachable = s.zone == s.targetZone;
  // The walking type never shoots; the others shoot only when they see the player and either
  // cannot reach her or she is at least kShootRange2 away.
  v.canShoot = item->objectType != WalkingMutant && CanSeePlayer(item, &s) &&
               (!v.reachable || s.distanceSquared >= kShootRange2);
  v.right = s.angle > 0 && s.angle <= kSideLimit;
  v.left = s.angle >= -kSideLimit && s.angle < 0;
  bool violent = false;
  if (item->objectType == WingedMutant) {
    if (item->currentState == kMutantFly) {
      if (c.mood != kMoodEscape && v.reachable) c.flags &= static_cast<uint16_t>(~kWantsToFly);
      if ((c.flags & kWantsToFly) == 0) ChooseMood(item, &s, 1);
      // Flying limits are set before sensing again, because SenseTarget works out zones through
      // this route.
      SetRoute(c.route, 30720, 32);
      SenseTarget(item, &s);
      // The second mood choice is violent only while the wish to fly is still set.
      violent = (c.flags & kWantsToFly) != 0;
    } else if (c.mood == kMoodEscape || (!v.reachable && !v.canShoot && (!s.ahead || c.mood == kMoodBored))) {
      c.flags |= kWantsToFly;
    }
  }
  ChooseMood(item, &s, violent);
  const int16_t angle = TurnCreature(item, c.maxTurn);
  int16_t head = s.ahead ? s.angle : 0;
  MutantStates(item, c, s, v, &head);
  if ((c.flags & kTorsoAim) != 0) {
    TurnCreatureHead(item, head);
    c.neckTurn = 0;
  } else {
    // The neck moves at most kCreatureHeadStep toward the head angle each frame and stays within
    // kCreatureHeadLimit.
    const int32_t d = std::clamp<int32_t>(head - c.neckTurn, -kCreatureHeadStep, kCreatureHeadStep);
    c.neckTurn = static_cast<int16_t>(std::clamp<int32_t>(c.neckTurn + d, -kCreatureHeadLimit, kCreatureHeadLimit));
    c.headTurn = 0;
  }
  MoveCreature(itemNumber, angle, 0);
}

}  // namespace skel
