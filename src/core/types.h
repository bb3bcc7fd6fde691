// The small value types every subsystem shares: world positions, 16-bit
// angles and poses. World units: 1024 to a floor sector's side, heights in
// clicks of 256, y grows downwards.
#pragma once

#include <cstdint>

namespace skel {

constexpr int32_t kSectorSize = 1024;
constexpr int32_t kClickSize = 256;
constexpr int16_t kNone = -1;  // "no item / room / box / effect"

// 65536 = a full turn, so 16384 is 90 degrees; arithmetic wraps.
using Angle = int16_t;
constexpr int32_t kDegree = 182;  // 65536 / 360, rounded down as the game uses it

struct Vec3 {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Pose {
  Vec3 pos;
  Angle xRot = 0;
  Angle yRot = 0;
  Angle zRot = 0;
  friend bool operator==(const Pose&, const Pose&) = default;
};

}  // namespace skel
