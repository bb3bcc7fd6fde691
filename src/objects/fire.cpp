// Fire and lava: the flame emitter's one flame, the lava emitter's stream of
// particles, the lava wedge that slides until a drop or wall and sets the
// player alight, and the lava death itself.
#include "objects/objects.h"
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "camera/camera.h"
#include "items/effects.h"
#include "items/objects.h"
#include "player/player.h"
#include "shell/random.h"
#include "sound/sound_effects.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

constexpr int16_t kFlameSound = 150;
constexpr int16_t kLavaSound = 149;
constexpr int32_t kWedgeStep = 25;
constexpr int32_t kWedgeLookAhead = 2048;
constexpr int kPlayerFlames = 10;
// The y given to the floor search under the player in SetPlayerOnFire.
constexpr int32_t kLowestPoint = 32000;

// Places a flame effect at the item; returns kNone when NewEffect has none to give.
int16_t FlameAt(const GameItem& item) {
  const int16_t fx = NewEffect(item.room);
  if (fx == kNone) return kNone;
  EffectItem& e = effects[fx];
  e.pose.pos = item.pose.pos;
  e.objectType = kFlameType;
  e.frame = 0;
  e.counter = 0;
  return fx;
}

}  // namespace

// Keeps at most one flame per emitter. A trigger with no flame spawns one and retries next tick if
// the pool is full. No trigger stops the flame's sound and frees it.
void FlameEmitterTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // data holds the flame's effect number + 1, or 0 while none burns.
  const auto burning = static_cast<int16_t>(reinterpret_cast<intptr_t>(item->data));
  if (IsTriggered(item)) {
    if (burning == 0) {
      const int16_t fx = FlameAt(*item);
      if (fx != kNone) item->data = reinterpret_cast<void*>(static_cast<intptr_t>(fx + 1));
    }
  } else if (burning != 0) {
    const int16_t fx = static_cast<int16_t>(burning - 1);
    // The stored number is range-checked before effects is indexed.
    if (fx >= 0 && fx < kMaxEffects && effects != nullptr) {
      StopEffectSound(kFlameSound, &effects[fx].pose.pos);
      FreeEffect(fx);
    }
    item->data = nullptr;
  }
}

// Adds one lava particle per tick when the pool has room, with random heading, speed, rise and
// starting frame. The sound plays every tick regardless.
void LavaEmitterTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  const int16_t fx = NewEffect(item->room);
  if (fx != kNone) {
    EffectItem& e = effects[fx];
    e.pose.pos = item->pose.pos;
    e.objectType = kLavaParticleType;
    e.pose.yRot = static_cast<Angle>(2 * ControlRandom() - 32768);
    e.speed = static_cast<int16_t>(ControlRandom() >> 10);
    e.verticalSpeed = static_cast<int16_t>(-ControlRandom() / 200);
    e.frame = static_cast<int16_t>(ControlRandom() * -4 / 32767);
  }
  SoundAt(kLavaSound, item->pose.pos);
}

void LavaWedgeTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  int16_t room = 0;
  // First moves the wedge into whichever room is under it.
  if (FloorUnder(*item, &room) != nullptr && room != item->room) MoveItemToRoom(itemNumber, room);
  if (GetItemStatus(*item) != kStatusDeactivated) {
    const Vec3 old = item->pose.pos;
    int32_t dx = 0;
    int32_t dz = 0;
    switch (item->pose.yRot) {
      case 0: dz = 1; break;
      case -32768: dz = -1; break;
      case 16384: dx = 1; break;
      default: dx = -1; break;
    }
    item->pose.pos.x += dx * kWedgeStep;
    item->pose.pos.z += dz * kWedgeStep;
    // The probe is 2048 ahead of the position before this tick's step. Any floor height there
    // other than the wedge's own y, whether a drop or a wall, deactivates it, so it stops after at
    // most one more 25-unit step.
    const int32_t aheadX = old.x + dx * kWedgeLookAhead;
    const int32_t aheadZ = old.z + dz * kWedgeLookAhead;
    int16_t aheadRoom = item->room;
    if (ObjectRoom(aheadRoom) != nullptr) {
      FloorCell* cell = FindFloorCell(aheadX, old.y, aheadZ, &aheadRoom);
      if (GetHeight(cell, aheadX, old.y, aheadZ) != old.y) SetItemStatus(*item, kStatusDeactivated);
    }
  }
  // Contact sets the player alight and fixes the camera on the wedge, even after the wedge has
  // stopped.
  if (item->touchedMeshes == 0) return;
  GameItem* player = ThePlayer();
  if (player != nullptr && player->hitPoints > 0) SetPlayerOnFire(player);
  camera.item = item;
  camera.flags = kCameraChaseItem;
  camera.mode = kCameraFixed;
  camera.targetAngle = -32768;
  camera.targetDistance = 3072;
}

// Only takes effect if the floor found under her matches her own floorY. She is then killed and
// flagged as hit. Up to 10 flames spawn, stopping early if the pool runs out.
void SetPlayerOnFire(GameItem* player) {
  if (player == nullptr || player->hitPoints < 0) return;
  int16_t room = player->room;
  if (ObjectRoom(room) == nullptr) return;
  FloorCell* cell = FindFloorCell(player->pose.pos.x, kLowestPoint, player->pose.pos.z, &room);
  if (GetHeight(cell, player->pose.pos.x, kLowestPoint, player->pose.pos.z) != player->floorY) return;
  player->hitPoints = -1;
  player->status |= kItemHit;
  // Flames past her meshes follow her hips (mesh 0).
  const int32_t meshes = objects[kFlameType].meshCount;
  for (int i = 0; i < kPlayerFlames; ++i) {
    const int16_t fx = NewEffect(player->room);
    if (fx == kNone) return;
    EffectItem& e = effects[fx];
    e.pose.pos = player->pose.pos;
    e.objectType = kFlameType;
    e.frame = static_cast<int16_t>(meshes * ControlRandom() / 32767);
    // The mesh number is stored as counter -mesh - 1, so mesh 5 gives -6 and mesh 0 gives -1.
    int32_t mesh = ControlRandom() * 24 / 32767;
    if (mesh >= kPlayerMeshCount) mesh = 0;
    e.counter = static_cast<int16_t>(-mesh - 1);
  }
}

}  // namespace skel
