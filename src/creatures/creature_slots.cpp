// The AI slots: set up at level start, handed to creatures as they wake
// (taking the slot of the creature farthest from the camera when all eight
// are busy), and given back when a creature dies or changes type.
#include "creatures/creature_slots.h"

#include <cstdint>
#include <new>

#include "creatures/creatures.h"
#include "creatures/game_links.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "shell/memory.h"

namespace skel {

// Null until InitialiseCreatureSlots runs; while null, UnpauseBaddie hands out no slots.
CreatureData* creatureSlots = nullptr;
// Kept by GiveSlot and FreeSlot as the count of slots held by an item.
int32_t creatureSlotsUsed = 0;

namespace {

constexpr int16_t kFlyingType26 = 26;

struct RouteKind {
  int16_t objectType;
  int16_t maxRise;
  int16_t maxFall;
  int16_t flySpeed;
  uint16_t blockMask;
};

// Types whose route differs from a plain walker's (rise 256, fall -256,
// no flying, stopped by boxes blocked for ordinary creatures).
constexpr RouteKind kRouteKinds[] = {
    {Bat, 20480, -20480, 16, kBoxBlocked},
    {WaterCrocodile, 20480, -20480, 16, kBoxBlocked},
    {kFlyingType26, 20480, -20480, 16, kBoxBlocked},
    {Ape, 512, -1024, 0, kBoxBlocked},
    {Wolf, 256, -1024, 0, kBoxBlocked},
    {Lion, 256, -1024, 0, kBoxBlocked},
    {Lioness, 256, -1024, 0, kBoxBlocked},
    {Panther, 256, -1024, 0, kBoxBlocked},
    {Tyrant, 256, -256, 0, kBoxBlockable},
    {WingedMutant, 256, -256, 0, kBoxBlockable},
    {Centaur, 256, -256, 0, kBoxBlockable},
};

// 64-bit terms keep far-off squares from overflowing.
int64_t CameraDistanceSquared(const GameItem& item, const Vec3& camera) {
  const int64_t dx = item.pose.pos.x - camera.x;
  const int64_t dy = item.pose.pos.y - camera.y;
  const int64_t dz = item.pose.pos.z - camera.z;
  return dx * dx + dy * dy + dz * dz;
}

int16_t ItemNumberOf(const GameItem* item) { return static_cast<int16_t>(item - items); }

// SetRouteKind runs before ResetRoute and BuildZoneList, so both work from this type's rise, fall,
// flight and block mask.
void GiveSlot(GameItem* item, CreatureData& slot) {
  item->data = &slot;
  slot.mood = kMoodBored;
  slot.headTurn = 0;
  slot.neckTurn = 0;
  slot.maxTurn = kCreatureStartTurn;
  slot.flags = 0;
  SetRouteKind(slot.route, item->objectType);
  slot.itemNumber = ItemNumberOf(item);
  ResetRoute(slot.route);
  BuildZoneList(item);
  ++creatureSlotsUsed;
}

// item->data is not cleared here; each caller clears it on the item.
void FreeSlot(CreatureData& slot) {
  slot.itemNumber = kNone;
  --creatureSlotsUsed;
}

CreatureData* TakeSlotArray() {
  // The pool memory must be aligned enough for the placement new below.
  static_assert(alignof(CreatureData) <= kPoolAlignment);
  return static_cast<CreatureData*>(game_malloc(kCreatureSlots * int32_t{sizeof(CreatureData)}, kCreatureDataLabel));
}

}  // namespace

void InitialiseCreatureSlots() {
  creatureSlots = TakeSlotArray();
  for (int i = 0; i < kCreatureSlots; ++i) {
    CreatureData& slot = *new (&creatureSlots[i]) CreatureData{};
    // Nodes are allocated only when the level has boxes; otherwise the pointer stays null, which
    // SenseTarget checks before reading it.
    if (boxCount > 0) {
      slot.route.nodes = static_cast<BoxNode*>(game_malloc(boxCount * int32_t{sizeof(BoxNode)}, kCreatureLotLabel));
    }
    ResetRoute(slot.route);
  }
  creatureSlotsUsed = 0;
  flyingBossYaw = 0;
  gunman2Acting = kNone;
}

void SetRouteKind(RouteData& route, int16_t objectType) {
  route.maxRise = 256;
  route.maxFall = -256;
  route.flySpeed = 0;
  route.blockMask = kBoxBlocked;
  // A later match in kRouteKinds would overwrite an earlier one; types not listed keep the walker
  // defaults.
  for (const RouteKind& kind : kRouteKinds) {
    if (kind.objectType != objectType) continue;
    route.maxRise = kind.maxRise;
    route.maxFall = kind.maxFall;
    route.flySpeed = kind.flySpeed;
    route.blockMask = kind.blockMask;
  }
}

// Returns 1 when the item holds a slot afterwards and 0 when none could be had.
int UnpauseBaddie(GameItem* item, int force) {
  if (item->data != nullptr) return 1;
  if (creatureSlots == nullptr) return 0;
  // A free slot is looked for only when the count says one exists; if none is found, that is a
  // fatal error.
  if (creatureSlotsUsed < kCreatureSlots) {
    for (int i = 0; i < kCreatureSlots; ++i) {
      if (creatureSlots[i].itemNumber != kNone) continue;
      GiveSlot(item, creatureSlots[i]);
      return 1;
    }
    FatalError("UnpauseBaddie() grimmer!");
  }
  const Vec3 camera = cameraPositionHook();
  // Without force, only a creature farther from the camera than this one can lose its slot; for
  // example, at 1000² from the camera with others at 800² and 1200², it takes the slot of the
  // 1200² one, and if all were nearer it gets nothing.
  int64_t farthest = force ? 0 : CameraDistanceSquared(*item, camera);
  CreatureData* candidate = nullptr;
  for (int i = 0; i < kCreatureSlots; ++i) {
    // Every slot is busy here, so each itemNumber indexes a live item.
    const int64_t d = CameraDistanceSquared(items[creatureSlots[i].itemNumber], camera);
    if (d > farthest) {
      farthest = d;
      candidate = &creatureSlots[i];
    }
  }
  if (candidate == nullptr) return 0;
  GameItem& paused = items[candidate->itemNumber];
  // The displaced creature is hidden and its data cleared, so it must win a slot again to run.
  SetItemStatus(paused, kStatusInvisible);
  paused.data = nullptr;
  FreeSlot(*candidate);
  GiveSlot(item, *candidate);
  return 1;
}

void ReleaseAISlot(GameItem* item) {
  CreatureData* slot = CreatureOf(item);
  item->data = nullptr;
  // Frees the slot only if it is still held; data is cleared first in any case.
  if (slot != nullptr && slot->itemNumber != kNone) FreeSlot(*slot);
}

}  // namespace skel
