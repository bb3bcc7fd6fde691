// The player's cylinder test against the world: CollisionProbe, the probe
// itself (floor and ceiling at the centre and three points around it, the
// static meshes, one collision type and a shift out of walls), and the
// reactions the per-state collision routines share: stopping, deflecting,
// vaulting, grabbing ledges, sliding and landing damage.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "world/rooms.h"

namespace skel {

struct GameItem;

enum CollisionType : uint16_t {
  kCollideNone = 0,
  kCollideFront = 1,
  kCollideLeft = 2,
  kCollideRight = 4,
  kCollideTop = 8,
  kCollideTopFront = 16,
  kCollideClamp = 32,
};

enum ProbeFlags : uint8_t {
  kSlopesAreWalls = 1,
  kSlopesArePits = 2,
  kLavaIsPit = 4,
  kItemPush = 8,
  kHitReaction = 16,
};
constexpr uint8_t kProbeDefinedFlags = 0x1f;

// The height a probe reports where there is no floor or ceiling.
constexpr int32_t kNoFloor = -32512;
// What the slope-as-wall rule turns an upward steep slope into.
constexpr int32_t kImpassable = -32767;
constexpr int32_t kProbeBadPosAny = 32512;

struct CollisionProbe {
  int32_t midFloor = 0;
  int32_t midCeiling = 0;
  int32_t midType = 0;
  int32_t frontFloor = 0;
  int32_t frontCeiling = 0;
  int32_t frontType = 0;
  int32_t leftFloor = 0;
  int32_t leftCeiling = 0;
  int32_t leftType = 0;
  int32_t rightFloor = 0;
  int32_t rightCeiling = 0;
  int32_t rightType = 0;
  int32_t radius = 0;
  int32_t badPos = 0;
  int32_t badNeg = 0;
  int32_t badCeiling = 0;
  Vec3 shift;
  Vec3 oldPos;
  Angle facing = 0;
  uint16_t quadrant = 0;
  uint16_t collisionType = kCollideNone;
  const uint16_t* trigger = nullptr;
  int8_t tiltX = 0;
  int8_t tiltZ = 0;
  uint8_t hitStatic = 0;
  uint8_t flags = 0;
};

// The downhill direction of the last slide started (1: none yet).
extern Angle lastSlideAngle;

void ProbeCollision(CollisionProbe* probe, int32_t x, int32_t y, int32_t z, int16_t room, int32_t height);
int32_t SectorEdgeShift(int32_t a, int32_t b);
int CollideStaticMeshes(CollisionProbe* probe, int32_t x, int32_t y, int32_t z, int16_t room, int32_t height);
void ApplyShift(GameItem* item, CollisionProbe* probe);
// The slope word of the lowest floor below the cell at (x, z), or 0.
uint16_t GetFloorTilt(const FloorCell* cell, int32_t x, int32_t y, int32_t z);
// Floor `distance` units from the item along `angle`, relative to its y.
int32_t FloorAhead(const GameItem* item, Angle angle, int32_t distance);

// Shared reactions of the collision routines.
int StopAtCeiling(GameItem* item, CollisionProbe* probe);
int DeflectOnGround(GameItem* item, CollisionProbe* probe);
void DeflectInAir(GameItem* item, CollisionProbe* probe);
void DeflectOnGrab(GameItem* item, CollisionProbe* probe);
int TestVault(GameItem* item, CollisionProbe* probe);
int TestLedgeGrab(GameItem* item, CollisionProbe* probe);
int TestJumpUpGrab(GameItem* item, CollisionProbe* probe);
int TestSlide(GameItem* item, CollisionProbe* probe);
int TestLandingDamage(GameItem* item, CollisionProbe* probe);
// Room under the ledge for the feet when hanging.
bool LedgeHasOpenFace(const GameItem* item, Angle snapped);

// The y rotation snapped to a quarter turn when it lies within the vault
// (or the wider grab) window of one; false outside every window.
bool SnapToVaultWindow(Angle yRot, Angle* snapped);
bool SnapToGrabWindow(Angle yRot, Angle* snapped);

}  // namespace skel
