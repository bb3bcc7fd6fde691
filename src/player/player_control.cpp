// PlayerControl: once per logic tick, switches between land, underwater and
// surface from the water flag of her room, keeps air and death counts, and
// runs the tick of the current mode: state routine, turning, animation,
// item collisions, state collision, room update, weapons and triggers.
#include "camera/camera.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/items.h"
#include "math/math.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"
#include "world/floor.h"

namespace skel {

PlayerInfo playerInfo;
GameItem* PlayerItem = nullptr;

// Does nothing without a player. PlayerObjectCollisions clears the hit flag again at the start of
// its next pass.
void HurtPlayer(int32_t damage) {
  if (PlayerItem == nullptr) return;
  PlayerItem->hitPoints = static_cast<int16_t>(PlayerItem->hitPoints - damage);
  PlayerItem->status |= kItemHit;
}

namespace {

constexpr int16_t kScreamSound = 30;
constexpr int16_t kBreathSound = 36;
constexpr int32_t kAboveFeet = -381;  // room look-up point: her middle

// A room index outside the table counts as dry.
bool InWaterRoom(const GameItem& item) {
  return rooms != nullptr && item.room >= 0 && item.room < roomCount && (rooms[item.room].flags & kRoomWater);
}

void ClearHeadAndTorso() {
  for (int i = 0; i < 3; ++i) playerInfo.headRot[i] = playerInfo.torsoRot[i] = 0;
}

// Moves `value` toward 0 by `step`; 0 within -limit..limit.
Angle Settle(Angle value, int32_t limit, int32_t step) {
  // With limit and step 182: 500 becomes 318, 183 becomes 1, and 150 becomes 0. Since step equals
  // limit at every call, the value never crosses zero.
  if (value >= -limit && value <= limit) return 0;
  return static_cast<Angle>(value < 0 ? value + step : value - step);
}

// Decays a head angle: 0 strictly inside -limit..limit, else loses an eighth.
Angle Decay(Angle value, int32_t limit) {
  // With limit 364: 800 becomes 700, -800 becomes -700, and 363 becomes 0. 364 itself becomes 319,
  // since 364/8 truncates to 45.
  if (value > -limit && value < limit) return 0;
  return static_cast<Angle>(value - value / 8);
}

void EnterWater(GameItem* item) {
  playerInfo.air = kPlayerMaxAir;
  playerInfo.waterStatus = kWaterStatusUnder;
  item->status &= static_cast<uint16_t>(~kItemFalling);
  item->pose.pos.y += 100;
  UpdatePlayerRoom(item, 0);
  if (playerHooks.stopEffectSound != nullptr) playerHooks.stopEffectSound(kScreamSound);
  // A dive already under way keeps its animation, gets a pitch by state and one frame now, and
  // doubles its speed (80 to 160). Any other entry starts the dive animation at 3/2 speed (80 to
  // 120).
  if (item->currentState == JumpDive || item->currentState == JumpDiveFall) {
    item->pose.xRot = static_cast<Angle>(item->currentState == JumpDive ? -8190 : -15470);
    item->targetState = Dive;
    AnimatePlayer(item);
    item->verticalSpeed = static_cast<int16_t>(item->verticalSpeed * 2);
  } else {
    item->pose.xRot = -8190;
    SetPlayerAnim(item, 112, 1895, Dive);
    item->targetState = Swim;
    item->verticalSpeed = static_cast<int16_t>(item->verticalSpeed * 3 / 2);
  }
  ClearHeadAndTorso();
  SpawnSplash(*item);
}

void Surface(GameItem* item, int32_t surface) {
  SetPlayerAnim(item, 114, 1937, SurfaceIdle);
  item->targetState = SurfaceIdle;
  playerInfo.waterStatus = kWaterStatusSurface;
  ClearHeadAndTorso();
  item->pose.pos.y = surface + 1;
  item->verticalSpeed = 0;
  playerInfo.diveTimer = 11;
  item->pose.xRot = item->pose.zRot = 0;
  UpdatePlayerRoom(item, kAboveFeet);
  PlayPlayerSound(kBreathSound, item);
}

void LeaveWaterFalling(GameItem* item) {
  SetPlayerAnim(item, 34, 492, JumpForward);
  item->targetState = JumpForward;
  playerInfo.waterStatus = kWaterStatusLand;
  playerInfo.gunStatus = kGunStatusFree;
  // Vertical speed becomes forward speed at a quarter, so 120 becomes 30.
  item->speed = static_cast<int16_t>(item->verticalSpeed / 4);
  item->verticalSpeed = 0;
  item->status |= kItemFalling;
  ClearHeadAndTorso();
  item->pose.xRot = item->pose.zRot = 0;
}

void ProbeDefaults(CollisionProbe* probe, const GameItem* item, int32_t radius) {
  // oldPos is where she stood before the state routine or a current moved her. trigger starts
  // null, so testTriggers gets null unless the collision sets one.
  probe->oldPos = item->pose.pos;
  probe->radius = radius;
  probe->trigger = nullptr;
}

void FinishTick(GameItem* item, CollisionProbe* probe, int32_t roomOffset) {
  // Item touches and the state's collision settle her position first. The room is then looked up
  // at roomOffset, and weapons and triggers run after that.
  PlayerObjectCollisions(item, probe);
  RunPlayerCollision(item, probe);
  UpdatePlayerRoom(item, roomOffset);
  if (playerHooks.weaponControl != nullptr) playerHooks.weaponControl();
  if (playerHooks.testTriggers != nullptr) playerHooks.testTriggers(probe->trigger, 0);
}

}  // namespace

void PlayPlayerSound(int16_t sound, const GameItem* item) {
  if (playEffectSound == nullptr) return;
  const uint16_t roomFlags = (rooms != nullptr && item->room >= 0 && item->room < roomCount) ? rooms[item->room].flags : 0;
  playEffectSound(sound, &item->pose.pos, roomFlags);
}

void PlayerControlOnLand(GameItem* item, CollisionProbe* probe) {
  ProbeDefaults(probe, item, 100);
  // Keeps the bits outside kProbeDefinedFlags. Only on land are item push and hit reaction set.
  probe->flags = static_cast<uint8_t>((probe->flags & ~kProbeDefinedFlags) | kItemPush | kHitReaction);
  RunPlayerState(item, probe);

  if (camera.mode != kCameraLook) {
    playerInfo.headRot[1] = Decay(playerInfo.headRot[1], 364);
    playerInfo.torsoRot[1] = playerInfo.headRot[1];
    playerInfo.headRot[0] = Decay(playerInfo.headRot[0], 364);
    playerInfo.torsoRot[0] = playerInfo.headRot[0];
  }
  item->pose.zRot = Settle(item->pose.zRot, 182, 182);
  // A state-set turnRate within ±364 is dropped, and a larger one loses 364 before it turns her
  // this tick.
  playerInfo.turnRate = Settle(playerInfo.turnRate, 364, 364);
  item->pose.yRot = static_cast<Angle>(item->pose.yRot + playerInfo.turnRate);

  AnimatePlayer(item);
  FinishTick(item, probe, kAboveFeet);
}

void PlayerControlUnderwater(GameItem* item, CollisionProbe* probe) {
  ProbeDefaults(probe, item, 300);
  probe->badPos = kProbeBadPosAny;
  probe->badNeg = -400;
  probe->badCeiling = 400;
  probe->flags = 0;
  RunPlayerState(item, probe);

  item->pose.zRot = Settle(item->pose.zRot, 364, 364);
  // The roll is settled first, then pitch is held within ±18200 and roll within ±4004.
  if (item->pose.xRot < -18200) item->pose.xRot = -18200;
  if (item->pose.xRot > 18200) item->pose.xRot = 18200;
  if (item->pose.zRot < -4004) item->pose.zRot = -4004;
  if (item->pose.zRot > 4004) item->pose.zRot = 4004;
  if (playerInfo.currentStrength != 0) PlayerWaterCurrent(probe);

  AnimatePlayer(item);
  const int32_t s = item->verticalSpeed;
  const int32_t cx = FixedCos(item->pose.xRot);
  // Swimming follows the pitch: y moves by its sine, and the horizontal step along yRot is scaled
  // by the pitch cosine and shifted by kW2VShift.
  item->pose.pos.y -= (s * FixedSin(item->pose.xRot)) >> 16;
  item->pose.pos.x += (((s * FixedSin(item->pose.yRot)) >> 16) * cx) >> kW2VShift;
  item->pose.pos.z += (((s * FixedCos(item->pose.yRot)) >> 16) * cx) >> kW2VShift;
  FinishTick(item, probe, 0);
}

void PlayerControlOnSurface(GameItem* item, CollisionProbe* probe) {
  ProbeDefaults(probe, item, 100);
  probe->badPos = kProbeBadPosAny;
  probe->badNeg = -100;
  probe->badCeiling = 100;
  probe->flags = 0;
  camera.targetElevation = -4004;
  RunPlayerState(item, probe);

  item->pose.zRot = Settle(item->pose.zRot, 364, 364);
  if (camera.mode != kCameraLook) {
    playerInfo.headRot[0] = Decay(playerInfo.headRot[0], 546);
    // The torso takes half the head's yaw and none of its pitch. Surface motion below uses
    // moveAngle, not yRot.
    playerInfo.torsoRot[0] = static_cast<Angle>(playerInfo.headRot[0] / 2);
    playerInfo.headRot[1] = Decay(playerInfo.headRot[1], 546);
    playerInfo.torsoRot[1] = 0;
  }
  if (playerInfo.currentStrength != 0) PlayerWaterCurrent(probe);

  AnimatePlayer(item);
  const int32_t s = item->verticalSpeed;
  item->pose.pos.x += (s * FixedSin(playerInfo.moveAngle)) >> 16;
  item->pose.pos.z += (s * FixedCos(playerInfo.moveAngle)) >> 16;
  FinishTick(item, probe, 100);
}

void PlayerControl() {
  if (PlayerItem == nullptr) return;
  GameItem* item = PlayerItem;
  const bool water = InWaterRoom(*item);

  // The water flag switches the mode before the mode routine runs, so that routine already sees
  // the new status.
  if (playerInfo.waterStatus == kWaterStatusLand && water) {
    EnterWater(item);
  } else if (playerInfo.waterStatus == kWaterStatusUnder && !water) {
    const int32_t surface = WaterSurfaceHeight(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, item->room);
    const int32_t gap = surface - item->pose.pos.y;
    // A surface 1000 with y 1200 gives a gap of -200, and she surfaces at 1001. With y 1300 the
    // gap is -300, and she falls out as a jump.
    if (surface != kNoHeight && gap > -256 && gap < 256) {
      Surface(item, surface);
    } else {
      LeaveWaterFalling(item);
    }
  } else if (playerInfo.waterStatus == kWaterStatusSurface && !water) {
    LeaveWaterFalling(item);
  }

  // Dying pins hitPoints to -1. The music stops only on the first dying tick, and deathCount then
  // counts the dying ticks.
  if (item->hitPoints <= 0) {
    item->hitPoints = -1;
    if (playerInfo.deathCount == 0 && playerHooks.stopMusic != nullptr) playerHooks.stopMusic();
    ++playerInfo.deathCount;
  }

  CollisionProbe probe;
  switch (playerInfo.waterStatus) {
    case kWaterStatusLand:
      playerInfo.air = kPlayerMaxAir;
      PlayerControlOnLand(item, &probe);
      break;
    case kWaterStatusUnder:
      // Once dying has set -1, these tests stop all air changes.
      if (item->hitPoints >= 0) {
        --playerInfo.air;
        // From full air, 1801 underwater ticks bring air to -1. From then on it stays at -1, and
        // each tick costs 5 hit points.
        if (playerInfo.air < 0) {
          playerInfo.air = -1;
          item->hitPoints = static_cast<int16_t>(item->hitPoints - 5);
        }
      }
      PlayerControlUnderwater(item, &probe);
      break;
    default:
      if (item->hitPoints >= 0) {
        // Any other status, the surface included, refills 10 air per tick up to kPlayerMaxAir.
        playerInfo.air = static_cast<int16_t>(playerInfo.air + 10 > kPlayerMaxAir ? kPlayerMaxAir : playerInfo.air + 10);
      }
      PlayerControlOnSurface(item, &probe);
      break;
  }
  // The drawing copy is refreshed only after the mode routine has run.
  if (playerHooks.syncDraw != nullptr) playerHooks.syncDraw(playerInfo);
}

}  // namespace skel
