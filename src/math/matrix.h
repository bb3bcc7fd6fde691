// The 40-entry matrix stack every transform works on, the world-to-view
// matrix built from the camera, and the rotations and translations on them.
// Rotation parts carry 14 fraction bits; the translation column holds view
// coordinates scaled by 16384 (except in ViewMatrix, see below).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

// Twelve elements in row order: rows (m0 m1 m2 m3), (m4 m5 m6 m7), (m8 m9 m10 m11).
struct Matrix3x4 {
  int32_t m[12];
};

constexpr int kMatrixStackSize = 40;

// Entry 0 holds the world-to-view matrix after BuildViewMatrix; `top` is the
// current transform. Pushing past the last entry or popping below entry 0 is
// a fatal error rather than a write outside the table.
struct MatrixStack {
  Matrix3x4 entries[kMatrixStackSize];
  Matrix3x4* top;
};
extern MatrixStack matrixStack;

// A copy of the world-to-view matrix kept apart from the stack: rotation as in
// entry 0, but m3, m7, m11 hold the camera's world position in world units.
extern Matrix3x4 ViewMatrix;

// Stack top back to entry 0 and every entry cleared (for tests and start-up).
void ResetMatrixStack();

void PushMatrix();    // copies the top to the next entry, which becomes the top
void PopMatrix();     // the previous entry becomes the top
// Advances the top and sets its 3x3 part to identity. Kept as the original:
// the translation column keeps whatever that entry held before.
void PushIdentity();
void SetUnitRotation();  // top 3x3 = identity, translation unchanged

// top = top * R(angle); nothing happens when the low 16 bits are 0.
void RotateX(int32_t angle);
void RotateY(int32_t angle);
void RotateZ(int32_t angle);
void RotateYXZ(int32_t y, int32_t x, int32_t z);
// y = bits 10-19, x = bits 20-29, z = bits 0-9, each times 64; zero fields skipped.
void RotatePackedAngles(uint32_t packed);

// top translation += rotation * (x, y, z). Returns 1 when each translation
// element has magnitude <= far z (the matrix changes either way), else 0.
int TranslateLocal(int32_t x, int32_t y, int32_t z);
// top translation = top rotation * ((x, y, z) - camera position).
void TranslateWorld(int32_t x, int32_t y, int32_t z);

// The same operations on any matrix (the draw code keeps a second stack for
// interpolation between keyframes).
void RotateMatrixX(Matrix3x4& matrix, int32_t angle);
void RotateMatrixY(Matrix3x4& matrix, int32_t angle);
void RotateMatrixZ(Matrix3x4& matrix, int32_t angle);
void RotateMatrixYXZ(Matrix3x4& matrix, int32_t y, int32_t x, int32_t z);
void RotateMatrixPacked(Matrix3x4& matrix, uint32_t packed);
void TranslateMatrixLocal(Matrix3x4& matrix, int32_t x, int32_t y, int32_t z);
void TranslateMatrixWorld(Matrix3x4& matrix, int32_t x, int32_t y, int32_t z);

// Builds entry 0 and ViewMatrix from the camera pose; the top becomes entry 0.
void BuildViewMatrix(const Pose& pose);
// BuildViewMatrix of a pose at the source looking at the target, z rotation = roll.
void AimView(int32_t sx, int32_t sy, int32_t sz, int32_t tx, int32_t ty, int32_t tz, int32_t roll);
// out[0] = yaw, out[1] = pitch (looking up at a target above gives a positive pitch).
void GetVectorAngles(int32_t dx, int32_t dy, int32_t dz, Angle out[2]);

}  // namespace skel
