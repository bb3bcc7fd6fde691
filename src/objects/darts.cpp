// The dart emitter, which fires a dart at the start of each cycle of its
// firing animation, and the dart, which hurts the player it touches and
// ends in a ricochet where it meets the floor.
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "player/player.h"
#include "shell/random.h"

namespace skel {

namespace {

constexpr int32_t kDartDrop = 512;
constexpr int32_t kDartBack = 412;
constexpr int16_t kDartDamage = 50;
constexpr int16_t kDartSound = 151;

// A puff or ricochet effect at a pose; kNone when the pool is full.
int16_t EffectAt(int16_t type, const Pose& pose, int16_t room) {
  const int16_t fx = NewEffect(room);
  if (fx == kNone) return kNone;
  EffectItem& e = effects[fx];
  e.pose = pose;
  e.objectType = type;
  e.speed = 0;
  e.frame = 0;
  e.counter = 0;
  return fx;
}

void FireDart(const GameItem& emitter) {
  const int16_t number = AllocateItem();
  if (number == kNone) return;
  GameItem& dart = items[number];
  dart.objectType = Dart;
  dart.shade = -1;
  dart.room = emitter.room;
  dart.pose.yRot = emitter.pose.yRot;
  dart.pose.pos = {emitter.pose.pos.x, emitter.pose.pos.y - kDartDrop, emitter.pose.pos.z};
  switch (emitter.pose.yRot) {
    case 0: dart.pose.pos.z -= kDartBack; break;
    case 16384: dart.pose.pos.x -= kDartBack; break;
    case -32768: dart.pose.pos.z += kDartBack; break;
    case -16384: dart.pose.pos.x += kDartBack; break;
    default: break;
  }
  SetUpItem(number);
  StartTicking(number);
  SetItemStatus(dart, kStatusActive);
  const int16_t fx = EffectAt(kDartPuffType, dart.pose, dart.room);
  if (fx != kNone) SoundAt(kDartSound, effects[fx].pose.pos);
}

}  // namespace

void DartEmitterTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  FollowTrigger(item, 1);
  if (item->currentState == 1 && anims != nullptr && item->anim >= 0 && item->anim < animCount &&
      item->frame == anims[item->anim].firstFrame) {
    FireDart(*item);
  }
  AdvanceAnimation(item);
}

void DartTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  const GameItem* player = ThePlayer();
  if (item->touchedMeshes != 0 && player != nullptr) {
    HurtPlayer(kDartDamage);
    SpawnBlood(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, player->speed, player->pose.yRot,
               player->room);
  }
  AdvanceAnimation(item);
  if (LookUpFloor(itemNumber) == nullptr) return;
  if (item->pose.pos.y >= item->floorY) {
    RemoveItem(itemNumber);
    const int16_t fx = EffectAt(kRicochetType, item->pose, item->room);
    if (fx != kNone) {
      effects[fx].counter = 6;
      effects[fx].frame = static_cast<int16_t>(-(ControlRandom() * 3 / 32768));
    }
  }
}

}  // namespace skel
