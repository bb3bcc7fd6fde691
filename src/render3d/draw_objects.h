// Object drawing: skeletal items interpolated between key frames, the
// player's body with its arms, blob shadows, single meshes with their
// lighting (the room's ambient plus its strongest light, darkened with
// distance), and the skeleton queries the game logic asks (mesh spheres, the
// world position of a point fixed to one mesh).
#pragma once

#include <cstdint>

#include "core/types.h"
#include "items/items.h"
#include "math/matrix.h"

namespace skel {

// ---- Lighting ----------------------------------------------------------------------
extern int32_t ambientShade;       // 0..8191, larger is darker
extern int32_t lightDivisor;       // 0: no directional light
extern int32_t lightDirection[3];  // view space, 14 fraction bits
extern Angle lightPitch;
extern Angle lightYaw;

void LightModel(int32_t x, int32_t y, int32_t z, int16_t room);
void LightStaticMesh(int32_t shade);
void CalculateItemLight(const GameItem* item, const int16_t* keyframe);
void RotateLightDirection(Angle pitch, Angle yaw);

// ---- Meshes ------------------------------------------------------------------------
// Object mesh words: sphere x, y, z, radius; flags; vertex count and
// vertices; lighting count and normals (or -count shades); then textured
// quads, textured triangles, coloured quads, coloured triangles.
constexpr int16_t kMeshNearClip = 1;  // flags bit 0: faces are cut at the near plane

// The mesh of number `n`, or null when the level has no such mesh.
const int16_t* MeshPointer(int32_t n);
// Transforms, lights and queues one mesh with the top matrix. Returns false
// when nothing was queued (no mesh, too many vertices, or every vertex behind
// or off one side of the clip rectangle).
bool DrawMesh(const int16_t* mesh, int clip);
// Eight-sided darkening polygon on the item's floor, `size` / 1024 of the box.
void DrawShadow(int32_t size, const int16_t* box, const GameItem* item);

// ---- Draw routines of object types -------------------------------------------------------
// Registers every draw routine with the object type table (before a level's
// InitialiseObjectTable).
void RegisterDrawRoutines();
void DrawAnimatedModel(GameItem* item);
void DrawAnimatedModelUnclipped(GameItem* item);
void DrawPushableBlock(GameItem* item);
void DrawSkateboarder(GameItem* item);
void DrawPlayerDouble(GameItem* item);
void DrawNothing(GameItem* item);
// A model alone in one key frame, every mesh shown, with the top matrix as
// its base (the tools' model sheets; lighting as set by the caller).
void DrawModelKeyFrame(int16_t type, const int16_t* frame);
void DrawPlayer(GameItem* item);

// ---- Interpolation ----------------------------------------------------------------------
// The second stack that follows the main one while an item is drawn between
// two key frames.
constexpr int kInterpolationStackSize = 32;
extern Matrix3x4 interpolationStack[kInterpolationStackSize];
extern Matrix3x4* interpolationTop;
extern int32_t interpolationFraction;
extern int32_t interpolationRate;
void BlendMatrix();
void BlendArmMatrix();

// ---- The player's body ----------------------------------------------------------------------
// What the drawing reads of the player: the player code keeps it up to date
// (the 15 body meshes, head and torso turns, the weapons' arm state).
constexpr int kPlayerMeshes = 15;
struct ArmDrawState {
  int16_t* frameBase = nullptr;  // the arm animation's key frames (body-sized)
  int16_t frameNumber = 0;
  Angle rotY = 0;
  Angle rotX = 0;
  Angle rotZ = 0;
  int16_t flashTimer = 0;
};
struct PlayerDrawState {
  GameItem* item = nullptr;  // the player's item; null: no player drawn
  const int16_t* meshes[kPlayerMeshes] = {};
  Angle headRot[3] = {0, 0, 0};   // y, x, z
  Angle torsoRot[3] = {0, 0, 0};  // y, x, z
  int16_t gunStatus = 0;
  int16_t gunType = 0;
  int16_t hitDirection = -1;
  int16_t hitFrame = 0;
  ArmDrawState leftArm;
  ArmDrawState rightArm;
};
extern PlayerDrawState playerDraw;
// Points the 15 body meshes at the player model's own (type 0) and forgets
// the weapon state; the level start calls it.
void ResetPlayerDraw(GameItem* item);

// ---- Skeleton queries --------------------------------------------------------------------------
struct BodySphere {
  int32_t x;
  int32_t y;
  int32_t z;
  int32_t radius;
};
// One sphere per mesh; world units, in world space or relative to the camera.
// Returns the mesh count (at most kMaxBodySpheres; meshes past it are left out).
constexpr int kMaxBodySpheres = 34;
int CollectBodySpheres(const GameItem* item, BodySphere* spheres, int worldSpace);
// vec: offset in mesh `joint`'s coordinates in, world position out.
void JointWorldPosition(const GameItem* item, Vec3* vec, int joint);

}  // namespace skel
