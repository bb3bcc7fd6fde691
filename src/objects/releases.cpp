// Statues and pods that release a creature made at set-up, the moving cabin
// that needs a fresh trigger for each stage, and the earthquake's shakes.
#include "objects/object_routines.h"
#include "objects/object_util.h"

#include "camera/camera.h"
#include "creatures/creature_slots.h"
#include "items/anim.h"
#include "items/effects.h"
#include "items/objects.h"
#include "shell/memory.h"
#include "shell/random.h"
#include "sound/sound_effects.h"
#include "world/triggers.h"

namespace skel {

namespace {

// Added to the Centaur's first animation to pick the pose the statue's centaur waits in;
// StatueSetup uses it only when that animation index is below animCount.
constexpr int16_t kStatueAnimOffset = 7;
// Frames past that animation's first frame where the waiting centaur starts.
constexpr int16_t kStatueFrameOffset = 36;
// Horizontal radius of the statue's trigger circle; StatueTick compares squared distances against
// it, so 3584² = 12,845,056 is the threshold.
constexpr int32_t kStatueReach = 3584;
// Half the side of the cube around a pod in which the player opens it; each axis is tested on its
// own, so inclusive limits of ±4095 apply.
constexpr int32_t kPodReach = 4095;
// Mask stored in shownMeshes at pod set-up; PodTick replaces it with kPodOpenMeshes when the pod
// opens.
constexpr uint32_t kPodClosedMeshes = 0xff0001ff;
constexpr uint32_t kPodOpenMeshes = 0x00ffffff;
// Mask of meshes PodTick hands to ExplodeItem when the pod opens.
constexpr uint32_t kPodShellMeshes = 0xfffe00;
constexpr int16_t kBurstSound = 104;
constexpr int16_t kQuakeSound = 147;
constexpr int16_t kRumbleSound = 70;
constexpr int kCabinFlipSlot = 3;

// A creature at the releasing item's place, invisible until released; its
// number is kept in the item's data. Returns kNone when the pool is full.
int16_t MakeCompanion(GameItem* item, int16_t type) {
  const int16_t number = AllocateItem();
  // Nothing is allocated for the link when no item number is free, so item->data is left
  // untouched.
  if (number == kNone) return kNone;
  GameItem& creature = items[number];
  creature.objectType = type;
  creature.room = item->room;
  creature.pose.pos = item->pose.pos;
  creature.pose.yRot = item->pose.yRot;
  creature.flags = kItemOneShot;
  creature.shade = -1;
  SetUpItem(number);
  auto* link = static_cast<int16_t*>(game_malloc(sizeof(int16_t), kSpriteTexturesLabel));
  *link = number;
  item->data = link;
  ++levelItemCount;
  return number;
}

// Returns null when the item never got a link, for example when MakeCompanion failed.
GameItem* CompanionOf(const GameItem& item) {
  const auto* link = static_cast<const int16_t*>(item.data);
  return link != nullptr ? ObjectItem(*link) : nullptr;
}

// Maps the pod's code bits to a creature type. Example: code 4 gives GiantMutant; a code of 3 or
// any value above 8 gives WingedMutant.
int16_t PodCreature(int code) {
  if (code > 8) return WingedMutant;
  switch (code) {
    case 1: return ShootingMutant;
    case 2: return Centaur;
    case 4: return GiantMutant;
    case 8: return WalkingMutant;
    default: return WingedMutant;
  }
}

}  // namespace

void StatueSetup(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  const int16_t number = MakeCompanion(item, Centaur);
  // The statue cannot work without its centaur, so a full item pool stops the game here.
  if (number == kNone) FatalError("FATAL: Cannot create CENTAUR in STATUE");
  GameItem& centaur = items[number];
  const int32_t anim = objects[Centaur].firstAnim + kStatueAnimOffset;
  // Without a loaded animation table, or with an index past animCount, the centaur keeps whatever
  // SetUpItem gave it.
  if (anims != nullptr && anim < animCount) {
    centaur.anim = static_cast<int16_t>(anim);
    centaur.frame = static_cast<int16_t>(anims[anim].firstFrame + kStatueFrameOffset);
    centaur.currentState = anims[anim].state;
    centaur.targetState = anims[anim].state;
  }
  centaur.pose.yRot = item->pose.yRot;
}

void StatueTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  const GameItem* player = ThePlayer();
  if (item == nullptr || player == nullptr) return;
  const int32_t dx = player->pose.pos.x - item->pose.pos.x;
  const int32_t dy = player->pose.pos.y - item->pose.pos.y;
  const int32_t dz = player->pose.pos.z - item->pose.pos.z;
  // Fires only within 1023 units above or below and inside the circle. Example: dx = 3000, dz =
  // 2000 gives 13,000,000, which is not below 12,845,056, so nothing happens. The products are
  // int64 so they cannot overflow.
  if (dy < -1023 || dy >= 1024 || int64_t{dx} * dx + int64_t{dz} * dz >= int64_t{kStatueReach} * kStatueReach) return;
  // Passes a mesh mask with every bit set to ExplodeItem.
  ExplodeItem(itemNumber, 0xffffffff, 0);
  RemoveItem(itemNumber);
  SetItemStatus(*item, kStatusDeactivated);
  GameItem* centaur = CompanionOf(*item);
  if (centaur == nullptr) return;
  centaur->touchedMeshes = 0;
  // Converts the pointer back to an item number by its offset in the items array.
  StartTicking(static_cast<int16_t>(centaur - items));
  UnpauseBaddie(centaur, 1);
  SetItemStatus(*centaur, kStatusActive);
  SoundAt(kBurstSound, centaur->pose.pos);
}

void PodSetup(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // The code bits start at bit 9 of flags. They are read before the next line clears flags.
  const int code = (item->flags & kItemCodeBits) >> 9;
  MakeCompanion(item, PodCreature(code));
  item->flags = 0;
  item->shownMeshes = kPodClosedMeshes;
}

void PodTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // Once targetState is 1 the pod has opened. Later ticks skip the whole check and only advance
  // the animation.
  if (item->targetState != 1) {
    // PodSetup cleared flags, so kItemOneShot counts only if it is set again after set-up. A
    // BigMutantPod opens on its first tick without a distance test.
    bool open = (item->flags & kItemOneShot) || item->objectType == BigMutantPod;
    const GameItem* player = ThePlayer();
    if (!open && player != nullptr) {
      const int32_t dx = player->pose.pos.x - item->pose.pos.x;
      const int32_t dy = player->pose.pos.y - item->pose.pos.y;
      const int32_t dz = player->pose.pos.z - item->pose.pos.z;
      open = dx >= -kPodReach && dx <= kPodReach && dy >= -kPodReach && dy <= kPodReach && dz >= -kPodReach &&
             dz <= kPodReach;
    }
    if (open) {
      item->targetState = 1;
      item->status &= static_cast<uint16_t>(~kItemCollidable);
      item->shownMeshes = kPodOpenMeshes;
      ExplodeItem(itemNumber, kPodShellMeshes, 0);
      if (GameItem* creature = CompanionOf(*item)) {
        creature->touchedMeshes = 0;
        StartTicking(static_cast<int16_t>(creature - items));
        // The creature becomes active when UnpauseBaddie succeeds; otherwise it is made invisible.
        SetItemStatus(*creature, UnpauseBaddie(creature, 0) ? kStatusActive : kStatusInvisible);
      }
    }
  }
  AdvanceAnimation(item);
}

void MovingCabinTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr) return;
  // Acts only when every code bit is set. Clearing flags afterwards means each stage needs a fresh
  // trigger.
  if ((item->flags & kItemCodeBits) == kItemCodeBits) {
    // States 0 to 2 each ask for the next one. Example: currentState 2 sets targetState 3; in
    // state 3 a trigger is used up without changing the target.
    if (item->currentState >= 0 && item->currentState <= 2) {
      item->targetState = static_cast<int16_t>(item->currentState + 1);
    }
    item->flags = 0;
  }
  // Reaching state 4 sets the flip slot, swaps in the alternate rooms and removes the cabin. It
  // returns before animating a removed item.
  if (item->currentState == 4) {
    flipSlots[kCabinFlipSlot] = kCodeBits;
    ToggleAlternateRooms();
    RemoveItem(itemNumber);
    return;
  }
  AdvanceAnimation(item);
}

void EarthquakeTick(int16_t itemNumber) {
  GameItem* item = ObjectItem(itemNumber);
  if (item == nullptr || !IsTriggered(item)) return;
  // The stronger shake (bounce -150) is tried first. The weaker rumble (bounce 50) is rolled only
  // when it misses, and neither may happen on a given tick.
  if (EffectRandom() < 256) {
    camera.bounce = -150;
    PlayEffectSound(kQuakeSound, nullptr, 0);
  } else if (ControlRandom() < 1024) {
    camera.bounce = 50;
    PlayEffectSound(kRumbleSound, nullptr, 0);
  }
}

}  // namespace skel
