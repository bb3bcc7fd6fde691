// The flying boss. Phase one: it flies, banking with an extra yaw, and drops
// bombs; it lands to bombard the player when it sees her. Phase two (200 hit
// points or fewer): it comes down to rest invulnerable for a while, then
// hovers firing shards. Its flags: bit 15 flying, bits 0-14 frames since
// its last shot.
#include <algorithm>
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/creatures.h"
#include "items/effects.h"
#include "items/objects.h"
#include "shell/random.h"
#include "sound/music.h"
#include "sound/sound_effects.h"

namespace skel {

// Bank yaw held on top of the heading across frames. The tick takes it off around MoveCreature,
// and on the ground it is folded into the heading.
Angle flyingBossYaw = 0;

namespace {

constexpr BitePoint kBossGun{5, 220, 7, 4};
constexpr uint16_t kFlying = 0x8000;
constexpr uint16_t kCountMask = 0x7fff;
// Above this hit point value PhaseOne runs; at or below it, PhaseTwo.
constexpr int16_t kPhaseTwoHitPoints = 200;
constexpr int16_t kFlyTurn = 910;
constexpr int16_t kGroundTurn = 1092;
constexpr int32_t kVisibleAngle = 5460;
constexpr int32_t kLandChance = 256;
constexpr int16_t kBombInterval = 30;
constexpr int16_t kShardInterval = 20;
constexpr int16_t kRestFrames = 480;
constexpr int16_t kShotSound = 123;
constexpr int32_t kWakeMusic = 54;

// The count helpers leave the flying bit alone, and SetFlying leaves the count alone.
int Count(const CreatureData& c) { return c.flags & kCountMask; }
void ResetCount(CreatureData& c) { c.flags &= kFlying; }
void SetFlying(CreatureData& c, bool on) { c.flags = on ? (c.flags | kFlying) : (c.flags & kCountMask); }
bool Flying(const CreatureData& c) { return (c.flags & kFlying) != 0; }

// The fall limit mirrors the rise: rise 256 allows 256 up or down, and fly speed 0 keeps it on the
// ground.
void SetRoute(RouteData& route, int16_t rise, int16_t fly) {
  route.maxRise = rise;
  route.maxFall = static_cast<int16_t>(-rise);
  route.flySpeed = fly;
}

// A shot from the gun; the head snaps to the missile's pitch.
void Shoot(GameItem* item, CreatureData& c, BiteSpawner spawn, Angle turn) {
  // The turn is added to the missile only when one spawned. The count restarts either way, and
  // headTurn then decays in the tick.
  const int16_t fx = SpawnAtBitePoint(item, kBossGun, spawn);
  if (fx != kNone) {
    effects[fx].pose.yRot = static_cast<Angle>(effects[fx].pose.yRot + turn);
    c.headTurn = effects[fx].pose.xRot;
  }
  PlayEffectSound(kShotSound, &item->pose.pos, 0);
  ResetCount(c);
}

void PhaseOne(GameItem* item, CreatureData& c, SensedTarget& s, bool visible, int16_t* angle) {
  // It lands when a random draw falls below 256 while flying and seeing her. It takes off again
  // once out of the fly state and out of sight.
  if (item->currentState == kBossFly && Flying(c) && visible && ControlRandom() < kLandChance) {
    SetFlying(c, false);
  } else if (item->currentState != kBossFly && !visible) {
    SetFlying(c, true);
  }
  // Violent while still in the fly state but already set to land.
  const bool violent = item->currentState == kBossFly && !Flying(c);
  if (Flying(c)) {
    SetRoute(c.route, 20480, 32);
    // s is sensed again after the flying route is set, replacing what the tick sensed under the
    // ground route.
    SenseTarget(item, &s);
  }
  ChooseMood(item, &s, violent);
  // In flight it keeps its turn and banks into it by as much again; on the
  // ground the turn is undone and the bank becomes its heading.
  item->pose.yRot = static_cast<Angle>(item->pose.yRot - flyingBossYaw);
  *angle = TurnCreature(item, kFlyTurn);
  if (item->currentState == kBossFly) {
    // Example: a turn of 600 adds 600 to the bank, while a turn of 2000 would add only 910.
    flyingBossYaw = static_cast<Angle>(flyingBossYaw + std::clamp<int32_t>(*angle, -kFlyTurn, kFlyTurn));
  } else {
    // On the ground the turn just made is taken back and the bank becomes the heading. Zeroing the
    // bank makes the add below change nothing.
    item->pose.yRot = static_cast<Angle>(item->pose.yRot - *angle + flyingBossYaw);
    flyingBossYaw = 0;
  }
  item->pose.yRot = static_cast<Angle>(item->pose.yRot + flyingBossYaw);
  switch (item->currentState) {
    case kBossStand:
      item->targetState = Flying(c) ? kBossFly : kBossAim;
      ResetCount(c);
      break;
    case kBossFly:
      if (!Flying(c) && item->pose.pos.y == item->floorY) item->targetState = kBossStand;
      // A bomb every 30 frames in flight.
      if (Count(c) >= kBombInterval) Shoot(item, c, SpawnMutantBomb, 0);
      break;
    case kBossAim:
      if (item->viaState != 0) {
        item->targetState = item->viaState;
      } else {
        item->targetState = visible ? kBossBombard : kBossStand;
      }
      break;
    case kBossBombard:
      // viaState serves as a once-only guard: three bombs, then stand is queued. The spread is (r
      // - 16384) / 4, e.g. r = 0 gives -4096.
      if (item->viaState == 0) {
        Shoot(item, c, SpawnMutantBomb, 0);
        Shoot(item, c, SpawnMutantBomb, static_cast<Angle>((ControlRandom() - 16384) / 4));
        Shoot(item, c, SpawnMutantBomb, static_cast<Angle>((ControlRandom() - 16384) / 4));
        item->viaState = kBossStand;
      }
      break;
    default:
      break;
  }
}

// Mood is always violent here, and any bank is folded into the heading so it turns like a walker.
void PhaseTwo(GameItem* item, CreatureData& c, const SensedTarget& s, bool visible, int16_t* angle) {
  ChooseMood(item, &s, 1);
  item->pose.yRot = static_cast<Angle>(item->pose.yRot + flyingBossYaw);
  flyingBossYaw = 0;
  *angle = TurnCreature(item, kGroundTurn);
  switch (item->currentState) {
    case kBossStand:
    case kBossAim:
    case kBossBombard:
      item->targetState = kBossRest;
      item->flags &= static_cast<uint16_t>(~kItemCodeBits);
      ResetCount(c);
      break;
    case kBossFly:
      item->targetState = kBossLand;
      ResetCount(c);
      break;
    case kBossLand:
      item->speed = 0;
      if (item->pose.pos.y < item->floorY) {
        item->status |= kItemFalling;
      } else {
        item->status &= static_cast<uint16_t>(~kItemFalling);
        item->targetState = kBossRest;
        ResetCount(c);
      }
      break;
    case kBossRest:
      // Hit points are reset to kNoHitPoints on every frame of rest; the tick's alive test accepts
      // that value.
      item->hitPoints = kNoHitPoints;
      // After 480 frames it gets 200 hit points back, its item flags are cleared, the music
      // starts, and it goes to aim shards.
      if (Count(c) >= kRestFrames) {
        item->targetState = kBossShardAim;
        item->flags = 0;
        item->hitPoints = kPhaseTwoHitPoints;
        PlayMusic(kWakeMusic);
      }
      break;
    case kBossHover:
      TiltCreature(item, *angle);
      if (Count(c) >= kShardInterval) Shoot(item, c, SpawnMutantShard, 0);
      // Hover and shard aim swap on sight, and both fire every 20 frames.
      if (visible) item->targetState = kBossShardAim;
      break;
    case kBossShardAim:
      if (!visible) item->targetState = kBossHover;
      if (Count(c) >= kShardInterval) Shoot(item, c, SpawnMutantShard, 0);
      break;
    default:
      break;
  }
}

}  // namespace

void FlyingBossTick(int16_t itemNumber) {
  GameItem* item = &items[itemNumber];
  if (!WakeCreature(item)) return;
  CreatureData& c = *CreatureOf(item);
  // The frame count rises by one each tick, capped at 0x7fff, and the flying bit is kept.
  c.flags = static_cast<uint16_t>((c.flags & kFlying) | std::min(Count(c) + 1, int{kCountMask}));
  // The resting value kNoHitPoints counts as alive, so rest is not taken for death.
  const bool alive = item->hitPoints > 0 || item->hitPoints <= kNoHitPoints;
  int16_t angle = 0;
  int16_t wanted = 0;
  const int16_t head = c.headTurn;
  // Head pitch from the last shot shrinks by an eighth each tick; for example, 800 becomes 700.
  c.headTurn = static_cast<int16_t>(head - head / 8);
  if (alive) {
    // Ground route by default; PhaseOne replaces it while flying.
    SetRoute(c.route, 256, 0);
    SensedTarget s;
    SenseTarget(item, &s);
    // Visible only within 5460 either side of straight ahead and with a clear line of sight.
    const bool visible = s.angle > -kVisibleAngle && s.angle < kVisibleAngle && CanSeePlayer(item, &s);
    if (s.ahead) wanted = s.angle;
    if (item->hitPoints > kPhaseTwoHitPoints) {
      PhaseOne(item, c, s, visible, &angle);
    } else {
      PhaseTwo(item, c, s, visible, &angle);
    }
  } else {
    item->targetState = kBossDead;
  }
  // The neck turns against her angle when she is ahead, and otherwise relaxes to 0.
  c.neckTurn = static_cast<int16_t>(-wanted);
  TiltCreature(item, 0);
  // MoveCreature sees the heading without the bank, which is put back afterwards.
  item->pose.yRot = static_cast<Angle>(item->pose.yRot - flyingBossYaw);
  MoveCreature(itemNumber, angle, 0);
  item->pose.yRot = static_cast<Angle>(item->pose.yRot + flyingBossYaw);
}

}  // namespace skel
