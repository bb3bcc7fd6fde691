// The skeleton walk shared by item drawing, the player's body and the
// skeleton queries: matrix steps applied to the main stack and, between two
// key frames, to the interpolation stack as well, with the blend per mesh.
#include "render3d/model_walk.h"

#include <cstdint>

#include "items/anim.h"
#include "items/objects.h"
#include "render3d/draw_objects.h"

namespace skel {

// Mirrors the main matrix stack for frame1 during an interpolated walk; BeginWalk resets it to a
// copy of the main stack's top.
Matrix3x4 interpolationStack[kInterpolationStackSize];
Matrix3x4* interpolationTop = &interpolationStack[0];
int32_t interpolationFraction = 0;
int32_t interpolationRate = 1;

namespace {

// Moves from the main value toward the interpolation value by fraction / rate. Rate 2 always gives
// the midpoint and rate 0 keeps the main value. With main 100, other 200, fraction 1 and rate 4,
// the result is 100 + 100 * 1 / 4 = 125. The 64-bit product keeps large fixed-point elements from
// overflowing.
int32_t Blend(int32_t main, int32_t other) {
  if (interpolationRate == 2) return (main + other) / 2;
  if (interpolationRate == 0) return main;
  return static_cast<int32_t>(main + (int64_t{other} - main) * interpolationFraction / interpolationRate);
}

}  // namespace

// Casting each word through uint16_t stops sign extension from filling the high half. For example,
// words 0x1234 and -1 give 0xFFFF1234.
uint32_t PackedRotation(const int16_t* frame, int k) {
  return static_cast<uint16_t>(frame[kKeyFrameHeader + 2 * k]) |
         (uint32_t{static_cast<uint16_t>(frame[kKeyFrameHeader + 2 * k + 1])} << 16);
}

void WalkBone(const ModelWalk& walk, const int32_t* bone, int k) {
  // The pop comes before the push, so a bone with both flags restarts from a fresh copy of its
  // parent's matrix.
  if (bone[0] & kBonePop) WalkPop(walk);
  if (bone[0] & kBonePush) WalkPush(walk);
  WalkTranslate(walk, bone[1], bone[2], bone[3]);
  WalkRotateMesh(walk, k);
}

const int32_t* BoneFor(int32_t firstBone, int k) {
  // Records are four int32 values each, and mesh 1 owns the first. With firstBone 40 and k 3, the
  // record starts at 48 and needs boneDataCount of at least 52. The 64-bit sum keeps a large
  // firstBone from wrapping past the check.
  const int64_t at = int64_t{firstBone} + 4 * int64_t{k - 1};
  if (!boneData || k < 1 || firstBone < 0 || at + 4 > boneDataCount) return nullptr;
  return boneData + at;
}

void BeginWalk(ModelWalk& walk) {
  // Set before the frame1 test, so WalkPop's floor also holds for walks with one key frame.
  walk.base = matrixStack.top;
  if (!walk.frame1) return;
  interpolationTop = &interpolationStack[0];
  *interpolationTop = *matrixStack.top;
}

void WalkPush(const ModelWalk& walk) {
  PushMatrix();
  if (!walk.frame1) return;
  // Kept within its 32 entries: a deeper model reuses the last one.
  if (interpolationTop < &interpolationStack[kInterpolationStackSize - 1]) {
    interpolationTop[1] = interpolationTop[0];
    ++interpolationTop;
  }
}

void WalkPop(const ModelWalk& walk) {
  // Bone data with more pops than pushes stays at the model's own level.
  if (matrixStack.top <= walk.base) return;
  PopMatrix();
  if (walk.frame1 && interpolationTop > &interpolationStack[0]) --interpolationTop;
}

void WalkTranslate(const ModelWalk& walk, int32_t x, int32_t y, int32_t z) {
  TranslateLocal(x, y, z);
  if (walk.frame1) TranslateMatrixLocal(*interpolationTop, x, y, z);
}

void WalkRotateMesh(const ModelWalk& walk, int k) {
  RotatePackedAngles(PackedRotation(walk.frame0, k));
  if (walk.frame1) RotateMatrixPacked(*interpolationTop, PackedRotation(walk.frame1, k));
}

void WalkRotatePacked(const ModelWalk& walk, uint32_t packed) {
  RotatePackedAngles(packed);
  if (walk.frame1) RotateMatrixPacked(*interpolationTop, packed);
}

void WalkRotateYXZ(const ModelWalk& walk, int32_t y, int32_t x, int32_t z) {
  RotateYXZ(y, x, z);
  if (walk.frame1) RotateMatrixYXZ(*interpolationTop, y, x, z);
}

void WalkRotateX(const ModelWalk& walk, int32_t angle) {
  RotateX(angle);
  if (walk.frame1) RotateMatrixX(*interpolationTop, angle);
}

void WalkRotateY(const ModelWalk& walk, int32_t angle) {
  RotateY(angle);
  if (walk.frame1) RotateMatrixY(*interpolationTop, angle);
}

void WalkRotateZ(const ModelWalk& walk, int32_t angle) {
  RotateZ(angle);
  if (walk.frame1) RotateMatrixZ(*interpolationTop, angle);
}

void WalkDraw(const ModelWalk& walk, const int16_t* mesh) {
  if (!walk.frame1) {
    DrawMesh(mesh, walk.clip);
    return;
  }
  PushMatrix();
  // The blend works on a pushed copy, so the main stack keeps the unblended frame0 matrix for the
  // bones that follow.
  BlendMatrix();
  DrawMesh(mesh, walk.clip);
  PopMatrix();
}

void BlendMatrix() {
  int32_t* m = matrixStack.top->m;
  const int32_t* other = interpolationTop->m;
  for (int e = 0; e < 12; ++e) m[e] = Blend(m[e], other[e]);
}

void BlendArmMatrix() {
  int32_t* m = matrixStack.top->m;
  // The rotation is copied from two entries below the top, or from the stack's first entry on a
  // shallower stack. Only the translation column is blended with the interpolation top.
  const Matrix3x4* base = matrixStack.top - 2;
  const int32_t* below = (base < &matrixStack.entries[0] ? &matrixStack.entries[0] : base)->m;
  const int32_t* other = interpolationTop->m;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) m[r * 4 + c] = below[r * 4 + c];
    m[r * 4 + 3] = Blend(m[r * 4 + 3], other[r * 4 + 3]);
  }
}

}  // namespace skel
