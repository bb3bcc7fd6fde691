// Attacks: points on a creature's meshes where bites draw blood and guns
// flash, the damage a bite does, the gunmen's shot with its odds, and the
// grip in which a creature kills the player.
#include <algorithm>
#include <cstdint>

#include "creatures/behaviour.h"
#include "creatures/game_links.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "player/player.h"
#include "player/player_states.h"
#include "render3d/draw_objects.h"
#include "shell/random.h"
#include "sound/sound_effects.h"

namespace skel {

namespace {

constexpr int32_t kShotOddsDivisor = 1568;
constexpr int32_t kShotOddsOffset = 8192;
constexpr int32_t kPlayerHitMeshes = 25;
constexpr int32_t kRicochetSpread = 512;
constexpr int16_t kPlayerShotSound = 50;

// Blood at a random mesh of the player (clamped to her model), then the
// flash at the gun.
int16_t HitSpawner(int32_t x, int32_t y, int32_t z, int16_t speed, Angle heading, int16_t room) {
  GameItem* player = TargetPlayer();
  if (player != nullptr) {
    int32_t mesh = ControlRandom() * kPlayerHitMeshes / 32767;
    mesh = std::clamp<int32_t>(mesh, 0, std::max<int32_t>(0, objects[player->objectType].meshCount - 1));
    Vec3 at{};
    JointWorldPosition(player, &at, mesh);
    SpawnBlood(at.x, at.y, at.z, player->speed, player->pose.yRot, player->room);
    PlayEffectSound(kPlayerShotSound, &player->pose.pos, 0);
  }
  return SpawnGunFlash(x, y, z, speed, heading, room);
}

// A ricochet on the floor near the player, then the flash at the gun.
int16_t MissSpawner(int32_t x, int32_t y, int32_t z, int16_t speed, Angle heading, int16_t room) {
  const GameItem* player = TargetPlayer();
  if (player != nullptr) {
    const int32_t offX = (EffectRandom() - 16384) * kRicochetSpread >> 14;
    const int32_t offZ = (EffectRandom() - 16384) * kRicochetSpread >> 14;
    SpawnRicochet({player->pose.pos.x + offX, player->floorY, player->pose.pos.z + offZ}, player->room);
  }
  return SpawnGunFlash(x, y, z, speed, heading, room);
}

}  // namespace

int16_t SpawnAtBitePoint(const GameItem* item, const BitePoint& bite, BiteSpawner spawn) {
  Vec3 at{bite.x, bite.y, bite.z};
  JointWorldPosition(item, &at, bite.mesh);
  return spawn(at.x, at.y, at.z, item->speed, item->pose.yRot, item->room);
}

void BitePlayer(const GameItem* item, const BitePoint& bite, int16_t damage) {
  if (TargetPlayer() == nullptr) return;
  HurtPlayer(damage);
  SpawnAtBitePoint(item, bite, SpawnBlood);
}

bool Touches(const GameItem* item, uint32_t mask) { return (item->touchedMeshes & mask) != 0; }

void SeizePlayer(const GameItem* item, int16_t extraAnim) {
  GameItem* player = TargetPlayer();
  if (player == nullptr) return;
  // Without the extra model her own animation plays on: its numbers would
  // land in someone else's animations.
  const int32_t anim = objects[PlayerExtra].firstAnim + extraAnim;
  if ((objects[PlayerExtra].flags & kObjectLoaded) && anims != nullptr && anim >= 0 && anim < animCount) {
    player->anim = static_cast<int16_t>(anim);
    player->frame = anims[anim].firstFrame;
  }
  player->currentState = Scripted;
  player->targetState = Scripted;
  if (player->room != item->room) MoveItemToRoom(static_cast<int16_t>(player - items), item->room);
  player->pose = item->pose;
  player->pose.xRot = 0;
  player->pose.zRot = 0;
  player->hitPoints = -1;
  player->status &= static_cast<uint16_t>(~kItemFalling);
  playerInfo.gunType = kGunTypeNone;
  playerInfo.gunStatus = kGunStatusBusy;
  playerInfo.air = -1;
}

int ShootAtPlayer(const GameItem* item, int32_t distanceSquared, const BitePoint& gun, int16_t angle) {
  int hit = 0;
  if (distanceSquared <= kSightRange2) {
    hit = ControlRandom() < (kSightRange2 - distanceSquared) / kShotOddsDivisor - kShotOddsOffset;
  }
  const int16_t flash = SpawnAtBitePoint(item, gun, hit ? HitSpawner : MissSpawner);
  if (flash != kNone) effects[flash].pose.yRot = static_cast<Angle>(effects[flash].pose.yRot + angle);
  return hit;
}

}  // namespace skel
