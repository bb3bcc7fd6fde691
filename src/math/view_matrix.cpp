// The world-to-view matrix: built from a camera pose into stack entry 0 and
// ViewMatrix, or aimed from a source at a target.
#include "math/math.h"
#include "math/matrix.h"

namespace skel {
namespace {

// Every product is brought back to 14 fraction bits as soon as it is formed.
constexpr int32_t Mul(int32_t a, int32_t b) { return (a * b) >> kW2VShift; }

}  // namespace

void BuildViewMatrix(const Pose& pose) {
  const int32_t sx = FixedSin(pose.xRot), cx = FixedCos(pose.xRot);
  const int32_t sy = FixedSin(pose.yRot), cy = FixedCos(pose.yRot);
  const int32_t sz = FixedSin(pose.zRot), cz = FixedCos(pose.zRot);
  Matrix3x4& view = matrixStack.entries[0];
  int32_t* m = view.m;
  m[0] = Mul(Mul(sx, sy), sz) + Mul(cy, cz);
  m[1] = Mul(cx, sz);
  m[2] = Mul(Mul(sx, cy), sz) - Mul(sy, cz);
  m[3] = pose.pos.x;
  m[4] = Mul(Mul(sx, sy), cz) - Mul(cy, sz);
  m[5] = Mul(cx, cz);
  m[6] = Mul(sy, sz) + Mul(Mul(sx, cy), cz);
  m[7] = pose.pos.y;
  m[8] = Mul(cx, sy);
  m[9] = -sx;
  m[10] = Mul(cx, cy);
  m[11] = pose.pos.z;
  ViewMatrix = view;
  matrixStack.top = &matrixStack.entries[0];
}

void GetVectorAngles(int32_t dx, int32_t dy, int32_t dz, Angle out[2]) {
  out[0] = static_cast<Angle>(ArcTan(dz, dx));
  auto fits16 = [](int32_t v) { return v >= -32768 && v <= 32767; };
  while (!fits16(dx) || !fits16(dy) || !fits16(dz)) {
    dx >>= 2;
    dy >>= 2;
    dz >>= 2;
  }
  const uint32_t h = IntSqrt(static_cast<uint32_t>(dx * dx) + static_cast<uint32_t>(dz * dz));
  Angle pitch = static_cast<Angle>(ArcTan(static_cast<int32_t>(h), dy));
  if ((dy > 0 && pitch > 0) || (dy < 0 && pitch < 0)) pitch = static_cast<Angle>(-pitch);
  out[1] = pitch;
}

void AimView(int32_t sx, int32_t sy, int32_t sz, int32_t tx, int32_t ty, int32_t tz, int32_t roll) {
  Angle angles[2];
  auto offset = [](int32_t to, int32_t from) { return static_cast<int32_t>(int64_t{to} - from); };
  GetVectorAngles(offset(tx, sx), offset(ty, sy), offset(tz, sz), angles);
  Pose pose;
  pose.pos = {sx, sy, sz};
  pose.xRot = angles[1];
  pose.yRot = angles[0];
  pose.zRot = static_cast<Angle>(roll);
  BuildViewMatrix(pose);
}

}  // namespace skel
