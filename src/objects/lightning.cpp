// The lightning emitter: while triggered it alternates a bolt (20 frames,
// the flip map showing the lit rooms) and darkness (35..79 frames); a bolt
// strikes the player when she is near, else a point of its model or the
// floor.
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "items/objects.h"
#include "player/player.h"
#include "render3d/draw_objects.h"
#include "render3d/sprites.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "world/collide.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel {

namespace {

// LightningSetup attaches a LightningState to the item, and while the item is triggered
// LightningTick counts it down. At zero an idle emitter strikes for 20 ticks and an active one
// goes dark for 35 to 79, with thunder at each change. Strike aims at a nearby player and hurts
// her, else at a model joint, else at the floor below. It then adds two branches and flips to the
// alternate rooms; going dark or losing the trigger flips them back.
constexpr int32_t kShownFrames = 20;
constexpr int16_t kLightningDamage = 400;
constexpr int16_t kThunderSound = 98;
constexpr int16_t kMaxHitFrame = 34;

void ClearJitter(Vec3* jitter, int count) {
  for (int i = 0; i < count; ++i) jitter[i] = Vec3{0, 0, 0};
}

void Strike(GameItem* item, LightningState* bolt) {
  bolt->active = 1;
  bolt->countdown = kShownFrames;
  ClearJitter(bolt->jitter, 8);
  const Vec3 at = item->pose.pos;
  GameItem* player = ThePlayer();
  // A single-mesh emitter reaches the player only within 1024 units, others within 2560.
  if (NearPlayer(&at, bolt->noTarget ? 1024 : 2560) && player != nullptr) {
    bolt->target = player->pose.pos;
    HurtPlayer(kLightningDamage);
    bolt->struck = 1;
  } else if (bolt->noTarget) {
    int16_t room = 0;
    FloorCell* cell = FloorUnder(*item, &room);
    const int32_t floor = cell != nullptr ? GetHeight(cell, at.x, at.y, at.z) : at.y;
    bolt->target = {at.x, floor, at.z};
    bolt->struck = 0;
  } else {
    Vec3 point{0, 0, 0};
    // The joint is 1 + r*5/32767: r = 16384 picks joint 3.
    JointWorldPosition(item, &point, 1 + ControlRandom() * 5 / 32767);
    bolt->target = point;
    bolt->struck = 0;
  }
  for (int b = 0; b < 2; ++b) {
    // branchStart is r*7/32767 (3 for r = 16384). Each branch end is offset from the target along
    // positive x and z by r*1024/32767, which is 256 for r = 8192.
    bolt->branchStart[b] = ControlRandom() * 7 / 32767;
    const int32_t dx = ControlRandom() * 1024 / 32767;
    const int32_t dz = ControlRandom() * 1024 / 32767;
    bolt->branchTarget[b] = {bolt->target.x + dx, bolt->target.y, bolt->target.z + dz};
    ClearJitter(bolt->branchJitter[b], 8);
  }
  // Flips only when unflipped, so a strike never undoes a flip already in place.
  if (flipStatus == 0) ToggleAlternateRooms();
}

}  // namespace

void LightningSetup(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  auto* bolt = static_cast<LightningState*>(game_malloc(sizeof(LightningState), kSpriteTexturesLabel));
  *bolt = LightningState{};
  item->data = bolt;
  if (objects[item->objectType].meshCount < 2) {
    bolt->noTarget = 1;
  } else {
    item->shownMeshes = 1;
    bolt->noTarget = 0;
  }
  bolt->active = 0;
  // A countdown of 1 makes the first triggered tick reach zero and strike at once.
  bolt->countdown = 1;
  bolt->struck = 0;
}

void LightningTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr || item->data == nullptr) return;
  auto* bolt = static_cast<LightningState*>(item->data);
  // Untriggered: the state returns to its setup values and the normal rooms are shown.
  if (!IsTriggered(item)) {
    bolt->countdown = 1;
    bolt->active = 0;
    bolt->struck = 0;
    if (flipStatus != 0) ToggleAlternateRooms();
    StopTicking(itemNumber);
    SetItemStatus(*item, kStatusInactive);
    return;
  }
  if (--bolt->countdown > 0) return;
  if (bolt->active) {
    bolt->active = 0;
    bolt->countdown = ControlRandom() * 45 / 32768 + 35;
    bolt->struck = 0;
    if (flipStatus != 0) ToggleAlternateRooms();
  } else {
    Strike(item, bolt);
  }
  SoundAt(kThunderSound, item->pose.pos);
}

void LightningTouch(int16_t itemNumber, GameItem*, CollisionProbe*) {
  const GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr || item->data == nullptr) return;
  if (!static_cast<const LightningState*>(item->data)->struck) return;
  // The hit direction is r*4/32767 + 1, which is 3 for r = 16384.
  playerInfo.hitDirection = static_cast<int16_t>(ControlRandom() * 4 / 32767 + 1);
  if (playerInfo.hitFrame < kMaxHitFrame) ++playerInfo.hitFrame;
}

}  // namespace skel
