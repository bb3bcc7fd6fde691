// Pushing the player out of a solid item: out through the nearest side of
// the item's key-frame box (widened by the player's radius for a big push),
// a flinch away from the box's centre when asked, and a re-check against the
// world that undoes a push into a wall.
#include <cstdint>

#include "items/anim.h"
#include "items/objects.h"
#include "math/math.h"
#include "world/collide.h"

namespace skel {

namespace {

constexpr int16_t kPushHitSound = 27;
constexpr int16_t kMaxHitFrame = 34;
// The probe limits of the re-check: any drop, a step of 384, no low ceiling.
constexpr int32_t kRecheckBadPos = 32512;
constexpr int32_t kRecheckBadNeg = -384;
constexpr int32_t kRecheckBadCeiling = 0;
constexpr int32_t kRecheckHeight = 762;
constexpr int32_t kRoomHeightOffset = -10;

int32_t Shift14(int64_t value) { return static_cast<int32_t>(value >> kW2VShift); }

void Flinch(GameItem* player, int64_t c, int64_t s, const int16_t* box, int64_t dx, int64_t dz) {
  PlayerInfo* info = collideHooks.playerInfo;
  if (info == nullptr) return;
  const int64_t cx = (box[kBoxMinX] + box[kBoxMaxX]) / 2;
  const int64_t cz = (box[kBoxMinZ] + box[kBoxMaxZ]) / 2;
  const int32_t away = ArcTan(static_cast<int32_t>(dz - Shift14(c * cz - s * cx)),
                              static_cast<int32_t>(dx - Shift14(c * cx + s * cz)));
  const uint32_t relative = static_cast<uint32_t>(player->pose.yRot - (away - 32768) + 8192) & 0xffff;
  info->hitDirection = static_cast<int16_t>(relative >> 14);
  if (info->hitFrame == 0 && playEffectSound != nullptr) playEffectSound(kPushHitSound, &player->pose.pos, 0);
  if (info->hitFrame < kMaxHitFrame) ++info->hitFrame;
}

}  // namespace

void PushPlayerOutOfItem(const GameItem* item, GameItem* player, CollisionProbe* probe, int hitReaction,
                         int bigPush) {
  if (anims == nullptr || item->anim < 0 || item->anim >= animCount) return;
  if (item->objectType < 0 || item->objectType >= kObjectTypeCount) return;
  const int16_t* box = GetNearestKeyFrame(item);
  const int64_t dx = int64_t{player->pose.pos.x} - item->pose.pos.x;
  const int64_t dz = int64_t{player->pose.pos.z} - item->pose.pos.z;
  const int64_t c = FixedCos(item->pose.yRot);
  const int64_t s = FixedSin(item->pose.yRot);
  const int64_t widen = bigPush ? probe->radius : 0;
  const int64_t minX = box[kBoxMinX] - widen;
  const int64_t maxX = box[kBoxMaxX] + widen;
  const int64_t minZ = box[kBoxMinZ] - widen;
  const int64_t maxZ = box[kBoxMaxZ] + widen;

  int64_t lx = Shift14(dx * c - dz * s);
  if (lx < minX || lx > maxX) return;
  int64_t lz = Shift14(dz * c + dx * s);
  if (lz < minZ || lz > maxZ) return;

  // Out through the nearest side; ties go to the side named first.
  const int64_t left = lx - minX;
  const int64_t right = maxX - lx;
  const int64_t front = maxZ - lz;
  const int64_t back = lz - minZ;
  if (left <= right && left <= front && left <= back) {
    lx = minX;
  } else if (right <= left && right <= front && right <= back) {
    lx = maxX;
  } else if (front <= left && front <= right && front <= back) {
    lz = maxZ;
  } else {
    lz = minZ;
  }
  player->pose.pos.x = static_cast<int32_t>(item->pose.pos.x + Shift14(c * lx + s * lz));
  player->pose.pos.z = static_cast<int32_t>(item->pose.pos.z + Shift14(c * lz - s * lx));

  if (hitReaction) Flinch(player, c, s, box, dx, dz);

  if (collideHooks.probeCollision == nullptr) return;
  probe->badPos = kRecheckBadPos;
  probe->badNeg = kRecheckBadNeg;
  probe->badCeiling = kRecheckBadCeiling;
  const Angle facing = probe->facing;
  probe->facing = static_cast<Angle>(
      ArcTan(player->pose.pos.z - probe->oldPos.z, player->pose.pos.x - probe->oldPos.x));
  collideHooks.probeCollision(probe, player->pose.pos.x, player->pose.pos.y, player->pose.pos.z, player->room,
                              kRecheckHeight);
  probe->facing = facing;

  if (probe->collisionType != kCollideNone) {
    player->pose.pos.x = probe->oldPos.x;
    player->pose.pos.z = probe->oldPos.z;
  } else {
    probe->oldPos = player->pose.pos;
    if (collideHooks.updatePlayerRoom != nullptr) collideHooks.updatePlayerRoom(player, kRoomHeightOffset);
  }
}

}  // namespace skel
