// The camera: one record that other subsystems steer by writing requests
// into it (mode, fixed camera number, item to look at, angles, distance,
// shake), and UpdateCamera, which once per logic tick picks the target on
// the player or a named item, works out the ideal position for the mode,
// keeps it inside the level's navigable space, moves the real camera part of
// the way there and builds the view matrix.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "items/items.h"
#include "world/los.h"

namespace skel {

struct GameItem;
struct CinematicFrame;

enum CameraMode : uint8_t {
  kCameraChase = 0,
  kCameraFixed = 1,
  kCameraLook = 2,
  kCameraCombat = 3,
  kCameraCinematic = 4,
  kCameraFixedHeld = 5,  // a fixed camera a heavy trigger chose: kept until its timer runs out
};

// Camera flags (one value at a time).
constexpr int32_t kCameraFollowCentre = 1;
constexpr int32_t kCameraExactHeights = 2;
constexpr int32_t kCameraChaseItem = 3;

constexpr int32_t kCameraDistance = 1536;
constexpr Angle kCameraMaxElevation = 15470;

struct CinematicOrigin {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  Angle yRot = 0;
};

struct CameraInfo {
  RoomPoint pos;
  RoomPoint target;
  uint8_t mode = kCameraChase;
  int32_t shift = 0;           // vertical correction added to pos.y for the view
  int32_t flags = 0;
  int32_t itemTargetLast = 0;  // the last update targeted a named item
  int32_t frameCount = 1;      // logic ticks the last drawn frame covered
  int32_t bounce = 0;          // > 0 one jolt, < 0 a decaying random shake
  int32_t underwater = 0;
  int32_t targetDistance = kCameraDistance;
  int32_t targetSquare = 0;    // the wanted horizontal distance, squared
  Angle targetAngle = 0;       // relative to the subject's facing
  Angle actualAngle = 0;
  Angle targetElevation = 0;
  int16_t number = kNone;      // fixed camera asked for this tick
  int16_t last = kNone;        // fixed camera used in the previous update
  int16_t timer = 0;           // ticks a fixed camera still stays; -1 run out
  int16_t speed = 1;           // divisor of the fixed, look and combat moves
  GameItem* item = nullptr;    // item to target or look at this tick
  GameItem* lastItem = nullptr;
  CinematicOrigin cinematicOrigin;
  int16_t cutSceneNumber = 0;
  int16_t cinematicFrame = 0;
};

// The camera's state, field by field, for the state hash; items count by
// number. The size check makes a new field stop the build until it joins
// this list.
template <typename Visit>
void VisitCameraState(const CameraInfo& c, Visit&& visit) {
  visit(c.pos.x, c.pos.y, c.pos.z, c.pos.room, c.target.x, c.target.y, c.target.z, c.target.room, c.mode, c.shift,
        c.flags, c.itemTargetLast, c.frameCount, c.bounce, c.underwater, c.targetDistance, c.targetSquare,
        c.targetAngle, c.actualAngle, c.targetElevation, c.number, c.last, c.timer, c.speed,
        ItemNumberOrNone(c.item), ItemNumberOrNone(c.lastItem), c.cinematicOrigin.x, c.cinematicOrigin.y,
        c.cinematicOrigin.z, c.cinematicOrigin.yRot, c.cutSceneNumber, c.cinematicFrame);
}
static_assert(sizeof(CameraInfo) == 128, "CameraInfo has a new field: add it to VisitCameraState");
static_assert(sizeof(RoomPoint) == 16, "RoomPoint has a new field: add it to VisitCameraState");
static_assert(sizeof(CinematicOrigin) == 16, "CinematicOrigin has a new field: add it to VisitCameraState");

extern CameraInfo camera;

// Level start, after the player is placed.
void ResetCamera();
// Once per logic tick, after the player and the items have moved.
void UpdateCamera();

// A cinematic frame's target and camera points in world space, turned by
// the origin's y rotation; the rooms are left to the caller.
void CinematicFramePoints(const CinematicFrame& frame, const CinematicOrigin& origin, RoomPoint* target,
                          RoomPoint* position);

// 1 unless the point lies strictly between the floor and the ceiling of its
// sector.
int CameraPointBlocked(int32_t x, int32_t y, int32_t z, int16_t room);
// Pushes the point in from the walls of its navigation box where the world
// beyond is closed; returns the vertical correction that keeps it `margin`
// clear of floor and ceiling.
int32_t ClampCameraToBox(RoomPoint* point, int32_t margin);

// The clip routines of KeepCameraInBoxes: a is the coordinate along the
// crossed wall's axis, b the other; ta, tb the target's; wall and far wall,
// near corner and far corner along b.
using CameraClip = void (*)(int32_t* a, int32_t* b, int32_t ta, int32_t tb, int32_t wall, int32_t nearCorner,
                            int32_t farWall, int32_t farCorner);
void ClipCameraToCircle(int32_t* a, int32_t* b, int32_t ta, int32_t tb, int32_t wall, int32_t nearCorner,
                        int32_t farWall, int32_t farCorner);
void ClipCameraToLine(int32_t* a, int32_t* b, int32_t ta, int32_t tb, int32_t wall, int32_t nearCorner,
                      int32_t farWall, int32_t farCorner);
// Keeps the ideal point in view of the target and inside the navigation
// boxes around it, clipping with `clip` where a side is closed.
void KeepCameraInBoxes(RoomPoint* ideal, CameraClip clip);
// Moves the camera 1/divisor of the way to the ideal point, out of floor and
// ceiling, adds the shake and builds the view matrix.
void StepCamera(const RoomPoint& ideal, int32_t divisor);

// Registers the cut-scene actors' routines (object types 77 to 80).
void RegisterCameraRoutines();

}  // namespace skel
