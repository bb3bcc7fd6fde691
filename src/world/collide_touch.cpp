// Whether the player's body touches an item: the box of the item's nearest
// key frame against the player's, turned by the item's y rotation only, then
// the mesh spheres of both; the proximity test of damaging effects; and the
// four standard touch routines built on them.
#include <cstdint>
#include <cstdlib>

#include "items/anim.h"
#include "items/objects.h"
#include "items/routines.h"
#include "math/math.h"
#include "world/collide.h"

namespace skel {

// Each hook read in this file is checked for null first, so an unset hook makes the test report no
// touch instead of crashing.
CollideHooks collideHooks;

namespace {

// NearPlayer rejects a point more than this far above or below the player's origin before it looks
// at the player's bounds.
constexpr int32_t kNearReachY = 3072;
// Added to the bounds' largest y; y grows downwards, so this reaches 100 units below the player's
// feet.
constexpr int32_t kNearBelowFeet = 100;

// An item whose animation the level does not have has no key frame to test.
const int16_t* KeyFrameOf(const GameItem* item) {
  // Checked before GetNearestKeyFrame so that the lookup never indexes the animation or object
  // tables out of range.
  if (anims == nullptr || item->anim < 0 || item->anim >= animCount) return nullptr;
  if (item->objectType < 0 || item->objectType >= kObjectTypeCount) return nullptr;
  return GetNearestKeyFrame(item);
}

int32_t Shift14(int64_t value) { return static_cast<int32_t>(value >> kW2VShift); }

int64_t Square(int64_t v) { return v * v; }

GameItem* ItemByNumber(int16_t itemNumber) {
  if (items == nullptr || itemNumber < 0 || itemNumber >= kMaxItems) return nullptr;
  return &items[itemNumber];
}

// The sphere test runs only when the boxes overlap, so when they do not, item->touchedMeshes keeps
// its previous value.
bool TouchesPlayer(GameItem* item, const GameItem* player, const CollisionProbe* probe) {
  return ItemBoundsTouchPlayer(item, player, probe->radius) && MeshSpheresTouch(item, player) != 0;
}

void PushIfTouching(GameItem* item, GameItem* player, CollisionProbe* probe, int hitReaction, int bigPush) {
  // The touch test runs before the flag test, so touchedMeshes is refreshed even for a probe that
  // does not push.
  if (TouchesPlayer(item, player, probe) && (probe->flags & kItemPush) != 0) {
    PushPlayerOutOfItem(item, player, probe, hitReaction, bigPush);
  }
}

}  // namespace

// Only the player's y extent is used; across the ground the player is a point, and the item's box
// is widened by radius instead. Example: item x from -512 to 512 with radius 100 accepts a local x
// of 612 but not 613.
int ItemBoundsTouchPlayer(const GameItem* item, const GameItem* player, int32_t radius) {
  const int16_t* ib = KeyFrameOf(item);
  const int16_t* pb = KeyFrameOf(player);
  if (ib == nullptr || pb == nullptr) return 0;
  const int64_t itemY = item->pose.pos.y;
  const int64_t playerY = player->pose.pos.y;
  // Strict tests: boxes that only meet at one height do not overlap.
  if (playerY + pb[kBoxMinY] >= itemY + ib[kBoxMaxY] || itemY + ib[kBoxMinY] >= playerY + pb[kBoxMaxY]) return 0;
  const int64_t c = FixedCos(item->pose.yRot);
  const int64_t s = FixedSin(item->pose.yRot);
  const int64_t dx = int64_t{player->pose.pos.x} - item->pose.pos.x;
  const int64_t dz = int64_t{player->pose.pos.z} - item->pose.pos.z;
  // Turns the world offset into the item's own axes by its y rotation, then divides out the
  // fixed-point scale of FixedCos and FixedSin.
  const int64_t lx = Shift14(c * dx - s * dz);
  if (lx < ib[kBoxMinX] - radius || lx > ib[kBoxMaxX] + radius) return 0;
  const int64_t lz = Shift14(c * dz + s * dx);
  return lz >= ib[kBoxMinZ] - radius && lz <= ib[kBoxMaxZ] + radius ? 1 : 0;
}

// Bit i is set when the item's sphere i overlaps any of the player's spheres; the mask is stored
// on the item and returned, and it is 0 when the hook is unset.
uint32_t MeshSpheresTouch(GameItem* item, const GameItem* player) {
  BodySphere itemSpheres[kMaxBodySpheres];
  BodySphere playerSpheres[kMaxBodySpheres];
  uint32_t result = 0;
  if (collideHooks.collectBodySpheres != nullptr) {
    // The result has a bit per mesh: meshes past the 32nd cannot be told apart.
    int itemCount = collideHooks.collectBodySpheres(item, itemSpheres, 1);
    // A shift of 32 or more would fall outside the 32-bit mask.
    if (itemCount > 32) itemCount = 32;
    const int playerCount = collideHooks.collectBodySpheres(player, playerSpheres, 1);
    for (int i = 0; i < itemCount; ++i) {
      const BodySphere& a = itemSpheres[i];
      // Spheres with no radius are skipped on both sides.
      if (a.radius <= 0) continue;
      for (int j = 0; j < playerCount && j < kMaxBodySpheres; ++j) {
        const BodySphere& b = playerSpheres[j];
        if (b.radius <= 0) continue;
        // Squared distances avoid a square root. Example: centres 300 apart with radii 100 and 150
        // give 90000, not below 62500, so there is no touch; exactly touching spheres do not count
        // either.
        const int64_t distance = Square(int64_t{a.x} - b.x) + Square(int64_t{a.y} - b.y) + Square(int64_t{a.z} - b.z);
        if (distance < Square(int64_t{a.radius} + b.radius)) {
          result |= uint32_t{1} << i;
          // One overlapping player sphere is enough for mesh i.
          break;
        }
      }
    }
  }
  item->touchedMeshes = result;
  return result;
}

int NearPlayer(const Vec3* point, int32_t range) {
  const GameItem* player = collideHooks.playerItem != nullptr ? *collideHooks.playerItem : nullptr;
  if (player == nullptr) return 0;
  const int64_t dx = int64_t{point->x} - player->pose.pos.x;
  const int64_t dy = int64_t{point->y} - player->pose.pos.y;
  const int64_t dz = int64_t{point->z} - player->pose.pos.z;
  // Cheap per-axis rejection before the circular test.
  if (std::abs(dx) > range || std::abs(dz) > range || dy < -kNearReachY || dy > kNearReachY) return 0;
  if (Square(dx) + Square(dz) > Square(range)) return 0;
  // GetInterpolatedBounds is reached only for a player whose animation and type are valid.
  if (KeyFrameOf(player) == nullptr) return 0;
  const int16_t* bounds = GetInterpolatedBounds(player);
  return dy >= bounds[kBoxMinY] && dy <= bounds[kBoxMaxY] + kNearBelowFeet ? 1 : 0;
}

void CreatureTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  GameItem* item = ItemByNumber(itemNumber);
  if (item == nullptr) return;
  // Only a living creature makes the player flinch.
  const int hitReaction = item->hitPoints > 0 && (probe->flags & kHitReaction) != 0;
  // Creatures push out of their unwidened box.
  PushIfTouching(item, player, probe, hitReaction, 0);
}

void SolidTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  GameItem* item = ItemByNumber(itemNumber);
  if (item == nullptr) return;
  // Solid items never cause a flinch and push with the box widened by the probe radius.
  PushIfTouching(item, player, probe, 0, 1);
}

void DoorTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  GameItem* item = ItemByNumber(itemNumber);
  if (item == nullptr) return;
  // Only a moving door makes the player flinch.
  const int hitReaction = item->currentState != item->targetState && (probe->flags & kHitReaction) != 0;
  PushIfTouching(item, player, probe, hitReaction, 1);
}

void HarmfulTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe) {
  GameItem* item = ItemByNumber(itemNumber);
  if (item == nullptr) return;
  // Active: only touchedMeshes is refreshed and there is no push. Invisible: nothing happens. Any
  // other status: the item acts as a plain solid.
  switch (GetItemStatus(*item)) {
    case kStatusActive:
      // The item's tick reads touchedMeshes to hurt the player.
      TouchesPlayer(item, player, probe);
      break;
    case kStatusInvisible:
      break;
    default:
      SolidTouch(itemNumber, player, probe);
      break;
  }
}

void RegisterCollisionRoutines() {
  // Binds each routine to its slot so that object types can name it.
  RegisterRoutine(Routine::CreatureTouch, CreatureTouch);
  RegisterRoutine(Routine::SolidTouch, SolidTouch);
  RegisterRoutine(Routine::DoorTouch, DoorTouch);
  RegisterRoutine(Routine::HarmfulTouch, HarmfulTouch);
}

}  // namespace skel
