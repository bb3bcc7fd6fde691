// The tests between the player and other items that the object types' touch
// routines share: the key-frame box test and the mesh-sphere test, the
// push out of solid items, the interaction bounds and the walk into an
// interaction pose, the proximity test of damaging effects, and the four
// standard touch routines.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "items/items.h"
#include "player/collision.h"
#include "player/player.h"
#include "render3d/draw_objects.h"

namespace skel {

// Where the player may stand, relative to an item, to act on it. Positions
// are along the item's local axes, rotations are signed differences from the
// item's; every range is inclusive.
struct InteractionBounds {
  int16_t minX, maxX;
  int16_t minY, maxY;
  int16_t minZ, maxZ;
  int16_t minRotX, maxRotX;
  int16_t minRotY, maxRotY;
  int16_t minRotZ, maxRotZ;
};

// The routines and records of the player and drawing code the tests use.
// They start as those; tests put recorders in their place. With a slot
// emptied: no spheres (so no mesh touches), the push stands without the
// world re-check or room update, no flinch, and NearPlayer finds no player.
struct CollideHooks {
  int (*collectBodySpheres)(const GameItem* item, BodySphere* spheres, int worldSpace) = CollectBodySpheres;
  void (*probeCollision)(CollisionProbe* probe, int32_t x, int32_t y, int32_t z, int16_t room,
                         int32_t height) = ProbeCollision;
  void (*updatePlayerRoom)(GameItem* item, int32_t heightOffset) = UpdatePlayerRoom;
  PlayerInfo* playerInfo = &skel::playerInfo;  // hitDirection and hitFrame of a flinch
  GameItem* const* playerItem = &PlayerItem;  // the player's item, for NearPlayer
};
extern CollideHooks collideHooks;

int ItemBoundsTouchPlayer(const GameItem* item, const GameItem* player, int32_t radius);
// Bit set of the item's meshes whose spheres meet one of the player's; also
// kept in the item's touchedMeshes.
uint32_t MeshSpheresTouch(GameItem* item, const GameItem* player);
void PushPlayerOutOfItem(const GameItem* item, GameItem* player, CollisionProbe* probe, int hitReaction,
                         int bigPush);

int PlayerInInteractionBounds(const InteractionBounds* bounds, const GameItem* item, const GameItem* player);
void AlignPlayerToItem(const Vec3* offset, const GameItem* item, GameItem* player);
int StepPlayerToItem(const Vec3* offset, const GameItem* item, GameItem* player);
int StepPoseToward(Pose* pose, const Pose* target, int32_t distanceStep, int32_t angleStep);

int NearPlayer(const Vec3* point, int32_t range);

void CreatureTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void SolidTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void DoorTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
void HarmfulTouch(int16_t itemNumber, GameItem* player, CollisionProbe* probe);
// Registers the four touch routines with the object type table (before a
// level's InitialiseObjectTable).
void RegisterCollisionRoutines();

}  // namespace skel
