// The matrix stack and its operations: pushes and pops, rotations about the
// three axes, local and world translations. Products of elements are 32-bit
// as in the original; they are formed in 64 bits and wrapped back to 32 so
// that an overflow wraps instead of being undefined.
#include <cstdlib>

#include "math/math.h"
#include "math/matrix.h"
#include "math/view.h"
#include "shell/memory.h"

namespace skel {

// The top starts at entry 0, so pushes work even before ResetMatrixStack or SetViewWindow has run.
MatrixStack matrixStack = {{}, &matrixStack.entries[0]};
Matrix3x4 ViewMatrix = {};

namespace {

// Keeps the low 32 bits of a 64-bit result, so 2^31 becomes -2^31 rather than saturating.
constexpr int32_t Wrap(int64_t v) { return static_cast<int32_t>(v); }

// Laid out like Matrix3x4 so the same indices apply; only the 3x3 elements are read, and indices
// 3, 7 and 11 never are.
constexpr int32_t kIdentity3x3[12] = {kFixedOne, 0, 0, 0, 0, kFixedOne, 0, 0, 0, 0, kFixedOne, 0};

// Checks before advancing, so the top can reach the last of the 40 entries but never one past it;
// both kinds of push go through here.
Matrix3x4* NextEntry() {
  if (matrixStack.top >= &matrixStack.entries[kMatrixStackSize - 1]) {
    FatalError("Matrix stack overflow: more than %d nested transforms", kMatrixStackSize);
  }
  return ++matrixStack.top;
}

void SetRotationIdentity(Matrix3x4& matrix) {
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) matrix.m[row * 4 + col] = kIdentity3x3[row * 4 + col];
  }
}

// Rotates columns i and j of every row: new i = (c*i + s*j) >> 14,
// new j = (c*j - s*i) >> 14, both from the old values.
void RotateColumns(Matrix3x4& matrix, int i, int j, int32_t s, int32_t c) {
  for (int row = 0; row < 3; ++row) {
    int32_t* r = &matrix.m[row * 4];
    // Both old values are read first because the second formula needs the old i; at a quarter turn
    // (s = 16384, c = 0) new i = b and new j = -a.
    const int32_t a = r[i];
    const int32_t b = r[j];
    r[i] = Wrap((int64_t{c} * a + int64_t{s} * b) >> kW2VShift);
    r[j] = Wrap((int64_t{c} * b - int64_t{s} * a) >> kW2VShift);
  }
}

}  // namespace

void ResetMatrixStack() {
  // Value-initialising the whole stack nulls `top` as well, which is why it is pointed back at
  // entry 0 next.
  matrixStack = {};
  matrixStack.top = &matrixStack.entries[0];
  ViewMatrix = {};
}

void PushMatrix() {
  // A reference to the old top; NextEntry moves the pointer, but this still names the entry being
  // copied.
  const Matrix3x4& previous = *matrixStack.top;
  *NextEntry() = previous;
}

void PopMatrix() {
  if (matrixStack.top <= &matrixStack.entries[0]) {
    FatalError("Matrix stack underflow: pop without a matching push");
  }
  // Only the pointer moves; the popped entry keeps its contents until it is overwritten.
  --matrixStack.top;
}

void PushIdentity() { SetRotationIdentity(*NextEntry()); }

void SetUnitRotation() { SetRotationIdentity(*matrixStack.top); }

void RotateMatrixX(Matrix3x4& matrix, int32_t angle) {
  if ((angle & 0xFFFF) == 0) return;
  RotateColumns(matrix, 1, 2, FixedSin(angle), FixedCos(angle));
}

void RotateMatrixY(Matrix3x4& matrix, int32_t angle) {
  if ((angle & 0xFFFF) == 0) return;
  // m0 = (c*m0 - s*m2) >> 14, m2 = (s*m0 + c*m2) >> 14: columns 2 and 0.
  RotateColumns(matrix, 2, 0, FixedSin(angle), FixedCos(angle));
}

void RotateMatrixZ(Matrix3x4& matrix, int32_t angle) {
  if ((angle & 0xFFFF) == 0) return;
  RotateColumns(matrix, 0, 1, FixedSin(angle), FixedCos(angle));
}

// Post-multiplies in the order Y, X, Z, giving top * Ry * Rx * Rz.
void RotateMatrixYXZ(Matrix3x4& matrix, int32_t y, int32_t x, int32_t z) {
  RotateMatrixY(matrix, y);
  RotateMatrixX(matrix, x);
  RotateMatrixZ(matrix, z);
}

void RotateMatrixPacked(Matrix3x4& matrix, uint32_t packed) {
  // Each 10-bit field times 64 is an angle in 64-unit steps: a field of 256 gives 16384, a quarter
  // turn.
  const int32_t z = static_cast<int32_t>(packed & 0x3FF) << 6;
  const int32_t y = static_cast<int32_t>((packed >> 10) & 0x3FF) << 6;
  const int32_t x = static_cast<int32_t>((packed >> 20) & 0x3FF) << 6;
  RotateMatrixYXZ(matrix, y, x, z);
}

void TranslateMatrixLocal(Matrix3x4& matrix, int32_t x, int32_t y, int32_t z) {
  int32_t* m = matrix.m;
  for (int row = 0; row < 3; ++row) {
    int32_t* r = &m[row * 4];
    // A row times (x, y, z) with 14-fraction-bit rotation leaves the sum scaled by 16384: under
    // identity, x = 100 adds 1638400.
    r[3] = Wrap(int64_t{r[3]} + int64_t{r[0]} * x + int64_t{r[1]} * y + int64_t{r[2]} * z);
  }
}

void TranslateMatrixWorld(Matrix3x4& matrix, int32_t x, int32_t y, int32_t z) {
  // Offsets from the camera in world units; the result replaces the old translation instead of
  // adding to it.
  const int32_t dx = Wrap(int64_t{x} - ViewMatrix.m[3]);
  const int32_t dy = Wrap(int64_t{y} - ViewMatrix.m[7]);
  const int32_t dz = Wrap(int64_t{z} - ViewMatrix.m[11]);
  for (int row = 0; row < 3; ++row) {
    int32_t* r = &matrix.m[row * 4];
    r[3] = Wrap(int64_t{r[0]} * dx + int64_t{r[1]} * dy + int64_t{r[2]} * dz);
  }
}

void RotateX(int32_t angle) { RotateMatrixX(*matrixStack.top, angle); }
void RotateY(int32_t angle) { RotateMatrixY(*matrixStack.top, angle); }
void RotateZ(int32_t angle) { RotateMatrixZ(*matrixStack.top, angle); }
void RotateYXZ(int32_t y, int32_t x, int32_t z) { RotateMatrixYXZ(*matrixStack.top, y, x, z); }
void RotatePackedAngles(uint32_t packed) { RotateMatrixPacked(*matrixStack.top, packed); }

int TranslateLocal(int32_t x, int32_t y, int32_t z) {
  Matrix3x4& top = *matrixStack.top;
  TranslateMatrixLocal(top, x, y, z);
  // far z is already scaled by 16384, like the translation; the 64-bit abs keeps INT32_MIN
  // defined.
  const int64_t far = viewWindow.farZ;
  for (int i : {3, 7, 11}) {
    if (std::abs(int64_t{top.m[i]}) > far) return 0;
  }
  return 1;
}

void TranslateWorld(int32_t x, int32_t y, int32_t z) { TranslateMatrixWorld(*matrixStack.top, x, y, z); }

}  // namespace skel
