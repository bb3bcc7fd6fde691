// Integer trigonometry and square root shared by game logic and drawing.
// Angles are 16-bit (65536 = a full turn, only the low 16 bits of an argument
// count); sines and cosines are fractions with 14 fraction bits (16384 = 1.0).
#pragma once

#include <array>
#include <cstdint>

namespace skel {

constexpr int kW2VShift = 14;            // fraction bits of sines and matrix elements
constexpr int32_t kFixedOne = 1 << kW2VShift;

// Sine of the low 16 bits of `angle`, -16384 .. 16384.
int32_t FixedSin(int32_t angle);
// FixedSin(angle + 16384).
int32_t FixedCos(int32_t angle);

// Angle 0 .. 65535 of the direction with component `a` along the first axis
// and `b` along the second; 0 when both are 0. A heading from a world offset
// is ArcTan(dz, dx): 0 faces +z, 16384 faces +x.
// Kept as the original: directions just below the first axis give 65535 - t
// instead of 65536 - t (the octant offset is -65535).
int32_t ArcTan(int32_t a, int32_t b);

// Floor of the square root.
uint32_t IntSqrt(uint32_t value);

// The quarter-turn sine table (1025 entries) and the arctangent table
// (2049 entries, atan(i / 2048) in angle units); exposed for tests.
constexpr int kSinTableSize = 1025;
constexpr int kAtanTableSize = 2049;
extern const std::array<uint16_t, kSinTableSize> kSinTable;
extern const std::array<uint16_t, kAtanTableSize> kAtanTable;

}  // namespace skel
