// Object lighting: the room's ambient level plus its strongest light, taken
// as one directional light in view space, and distance darkening; or a fixed
// shade for static meshes, effects and items that carry their own.
#include <algorithm>

#include "math/math.h"
#include "math/view.h"
#include "render3d/draw_objects.h"
#include "world/rooms.h"

namespace skel {

int32_t ambientShade = 0;
int32_t lightDivisor = 0;
int32_t lightDirection[3] = {0, 0, 0};
Angle lightPitch = 0;
Angle lightYaw = 0;

namespace {

// View distance of the top matrix's origin beyond the depth-cue start.
int32_t DistanceDarkening() {
  const int32_t z = matrixStack.top->m[11] >> 14;
  return z > kDepthCueStart ? z - kDepthCueStart : 0;
}

}  // namespace

void RotateLightDirection(Angle pitch, Angle yaw) {
  lightPitch = pitch;
  lightYaw = yaw;
  const int32_t cp = FixedCos(pitch), sp = FixedSin(pitch);
  const int32_t dx = (cp * FixedSin(yaw)) >> 14;
  const int32_t dy = -sp;
  const int32_t dz = (cp * FixedCos(yaw)) >> 14;
  const int32_t* m = ViewMatrix.m;
  for (int r = 0; r < 3; ++r) {
    lightDirection[r] = (m[r * 4] * dx + m[r * 4 + 1] * dy + m[r * 4 + 2] * dz) >> 14;
  }
}

void LightModel(int32_t x, int32_t y, int32_t z, int16_t roomNumber) {
  if (roomNumber < 0 || roomNumber >= roomCount) {
    lightDivisor = 0;
    return;
  }
  const RoomData& room = rooms[roomNumber];
  if (room.lightCount <= 0 || !room.lights) {
    ambientShade = room.ambient;
    lightDivisor = 0;
  } else {
    const int32_t inverse = 8191 - room.ambient;
    int32_t best = 0;
    // With no light brighter than nothing the light comes from straight above.
    int32_t lx = 0, ly = 1, lz = 0;
    for (int i = 0; i < room.lightCount; ++i) {
      const RoomLight& light = room.lights[i];
      const int64_t ddx = x - light.x, ddy = y - light.y, ddz = z - light.z;
      const int64_t distance2 = ddx * ddx + ddy * ddy + ddz * ddz;
      const int64_t f = (int64_t{light.falloff} * light.falloff) >> 12;
      const int64_t denominator = (distance2 >> 12) + f;
      const int32_t b = static_cast<int32_t>(
          (denominator > 0 ? light.intensity * f / denominator : 0) + inverse);
      if (b > best) {
        best = b;
        lx = static_cast<int32_t>(ddx);
        ly = static_cast<int32_t>(ddy);
        lz = static_cast<int32_t>(ddz);
      }
    }
    const int32_t average = (inverse + best) / 2;
    lightDivisor = (best == average) ? 0 : 67108864 / (best - average);
    ambientShade = 8191 - average;
    Angle angles[2];
    GetVectorAngles(lx, ly, lz, angles);
    RotateLightDirection(angles[1], angles[0]);
  }
  ambientShade = std::min(ambientShade + DistanceDarkening(), kMaxShade);
}

void LightStaticMesh(int32_t shade) { ambientShade = shade - 4096 + DistanceDarkening(); }

void CalculateItemLight(const GameItem* item, const int16_t* keyframe) {
  if (item->shade >= 0) {
    LightStaticMesh(item->shade);
    return;
  }
  PushIdentity();
  Matrix3x4& m = *matrixStack.top;
  m.m[3] = m.m[7] = m.m[11] = 0;
  RotateYXZ(item->pose.yRot, item->pose.xRot, item->pose.zRot);
  TranslateLocal((keyframe[0] + keyframe[1]) / 2, (keyframe[2] + keyframe[3]) / 2,
                 (keyframe[4] + keyframe[5]) / 2);
  const int32_t x = item->pose.pos.x + (m.m[3] >> 14);
  const int32_t y = item->pose.pos.y + (m.m[7] >> 14);
  const int32_t z = item->pose.pos.z + (m.m[11] >> 14);
  PopMatrix();
  LightModel(x, y, z, item->room);
}

}  // namespace skel
