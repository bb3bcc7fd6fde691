// Internal to the object drawing: one walk over a skeleton that moves the
// main matrix stack and, while an item is drawn between two key frames, the
// interpolation stack in step with it.
#pragma once

#include <cstdint>

#include "math/matrix.h"

namespace skel {

struct ModelWalk {
  const int16_t* frame0 = nullptr;  // key frame on the main stack
  const int16_t* frame1 = nullptr;  // key frame on the interpolation stack; null: none
  int clip = 0;
  const Matrix3x4* base = nullptr;  // the main stack's top when the walk began
};

// The packed rotation of mesh k in a key frame (low word first).
uint32_t PackedRotation(const int16_t* frame, int k);

// Starts a walk: remembers the main stack's top (pops never go below it) and,
// with a second frame, resets the interpolation stack to it.
void BeginWalk(ModelWalk& walk);
void WalkPush(const ModelWalk& walk);
void WalkPop(const ModelWalk& walk);
void WalkTranslate(const ModelWalk& walk, int32_t x, int32_t y, int32_t z);
// Rotation of mesh k from each stack's key frame.
void WalkRotateMesh(const ModelWalk& walk, int k);
// The same packed rotation on both stacks (arm frames have one key frame).
void WalkRotatePacked(const ModelWalk& walk, uint32_t packed);
void WalkRotateYXZ(const ModelWalk& walk, int32_t y, int32_t x, int32_t z);
void WalkRotateX(const ModelWalk& walk, int32_t angle);
void WalkRotateY(const ModelWalk& walk, int32_t angle);
void WalkRotateZ(const ModelWalk& walk, int32_t angle);
// Draws a mesh with the top matrix, blended between the stacks when interpolating.
void WalkDraw(const ModelWalk& walk, const int16_t* mesh);

// Bone k's steps: the pop and push its flags ask for, its offset and mesh
// k's key-frame rotation (the extra turns are the caller's).
void WalkBone(const ModelWalk& walk, const int32_t* bone, int k);

// The model's bone record for mesh k (k >= 1): flags, x, y, z; null when the
// level's bone array does not hold it.
const int32_t* BoneFor(int32_t firstBone, int k);

}  // namespace skel
