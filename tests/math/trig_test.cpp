// Sine, cosine, arctangent and square root against the C library, plus the
// exact values the game relies on.
#include <cmath>
#include <cstdint>
#include <numbers>

#include <gtest/gtest.h>

#include "math/math.h"

namespace skel {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAngleToRadians = 2 * kPi / 65536;

TEST(TrigTables, SineTableIsNearestIntegerOfExactSine) {
  for (int i = 0; i < kSinTableSize; ++i) {
    ASSERT_EQ(kSinTable[i], std::lround(16384 * std::sin(i * kPi / 2048))) << "entry " << i;
  }
}

TEST(TrigTables, ArcTanTableIsNearestIntegerOfExactArcTan) {
  for (int i = 0; i < kAtanTableSize; ++i) {
    ASSERT_EQ(kAtanTable[i], std::lround(std::atan(i / 2048.0) * 32768 / kPi)) << "entry " << i;
  }
}

// The table holds every 16th angle and the angle is truncated to it, so the
// result may lag the exact sine by up to 16 angle units: with a slope of at
// most 16384 per radian that is 16 * 2pi/65536 * 16384 = 25.1, plus half a
// unit of table rounding.
TEST(FixedSin, FollowsTheCLibraryOverAllAngles) {
  for (int32_t a = 0; a < 65536; ++a) {
    const double exact = 16384 * std::sin(a * kAngleToRadians);
    ASSERT_LE(std::abs(FixedSin(a) - exact), 25.7) << "angle " << a;
    const double exactCos = 16384 * std::cos(a * kAngleToRadians);
    ASSERT_LE(std::abs(FixedCos(a) - exactCos), 25.7) << "angle " << a;
  }
}

TEST(FixedSin, IsOddAndCosineIsSineShiftedByAQuarterTurn) {
  for (int32_t a = 0; a < 65536; ++a) {
    ASSERT_EQ(FixedSin(-a), -FixedSin(a)) << "angle " << a;
    ASSERT_EQ(FixedCos(a), FixedSin(a + 16384)) << "angle " << a;
  }
}

TEST(FixedSin, ExactValuesAndLow16Bits) {
  EXPECT_EQ(FixedSin(0), 0);
  EXPECT_EQ(FixedSin(16384), 16384);
  EXPECT_EQ(FixedSin(32768), 0);
  EXPECT_EQ(FixedSin(49152), -16384);
  EXPECT_EQ(FixedCos(0), 16384);
  EXPECT_EQ(FixedCos(32768), -16384);
  for (int32_t a : {1, 4000, 16383, 30000, 50000, 65535}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(FixedSin(a + 65536), FixedSin(a));
    EXPECT_EQ(FixedSin(a + 5 * 65536), FixedSin(a));
    EXPECT_EQ(FixedSin(a - 65536), FixedSin(a));
  }
}

// Angle distance on the circle.
int32_t CircularDifference(int32_t a, int32_t b) {
  const int32_t d = (a - b) & 0xFFFF;
  return d > 32768 ? 65536 - d : d;
}

double ExactAngle(double a, double b) {
  double angle = std::atan2(b, a) * 32768 / kPi;
  if (angle < 0) angle += 65536;
  return angle;
}

// The table index is truncated: the tangent may be low by up to 1/2048, worth
// at most (1/2048) * 32768/pi = 5.1 angle units (atan's slope is at most 1),
// plus half a unit of table rounding and one unit where the octant offset is
// -65535: within 7.
TEST(ArcTan, FollowsTheCLibraryOnADenseSweep) {
  for (int32_t step = 0; step < 65536; ++step) {
    const double theta = step * kAngleToRadians;
    for (double radius : {3000.0, 100000.0, 2.0e9}) {
      const auto a = static_cast<int32_t>(std::lround(radius * std::cos(theta)));
      const auto b = static_cast<int32_t>(std::lround(radius * std::sin(theta)));
      const int32_t got = ArcTan(a, b);
      ASSERT_GE(got, 0);
      ASSERT_LE(got, 65535);
      const auto expected = static_cast<int32_t>(std::lround(ExactAngle(a, b)));
      ASSERT_LE(CircularDifference(got, expected), 7) << "a " << a << " b " << b;
    }
  }
}

TEST(ArcTan, SpecialDirections) {
  struct Case {
    int32_t a, b, expected;
  };
  const Case cases[] = {
      {0, 0, 0},           {1, 0, 0},          {0, 1, 16384},       {-1, 0, 32768},
      {0, -1, 49152},      {100, 100, 8192},   {-100, 100, 24576},  {-100, -100, 40960},
      {100, -100, 57343},  {100000, -1, 65535}, {INT32_MIN, INT32_MIN, 40960},
      {INT32_MAX, 0, 0},   {0, INT32_MIN, 49152},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ArcTan(" << c.a << ", " << c.b << ")");
    EXPECT_EQ(ArcTan(c.a, c.b), c.expected);
  }
}

void ExpectFloorSqrt(uint32_t v) {
  const uint64_t r = IntSqrt(v);
  ASSERT_LE(r * r, v) << "value " << v;
  ASSERT_GT((r + 1) * (r + 1), v) << "value " << v;
  ASSERT_EQ(r, static_cast<uint64_t>(std::sqrt(static_cast<double>(v)))) << "value " << v;
}

TEST(IntSqrt, ExactValues) {
  EXPECT_EQ(IntSqrt(0), 0u);
  EXPECT_EQ(IntSqrt(1), 1u);
  EXPECT_EQ(IntSqrt(15), 3u);
  EXPECT_EQ(IntSqrt(16), 4u);
  EXPECT_EQ(IntSqrt(0xFFFFFFFFu), 65535u);
  EXPECT_EQ(IntSqrt(0xFFFE0001u), 65535u);  // 65535 squared
  EXPECT_EQ(IntSqrt(0xFFFE0000u), 65534u);
}

TEST(IntSqrt, FloorOfTheCLibraryRootOverAWideRange) {
  for (uint32_t v = 0; v < (1u << 20); ++v) ExpectFloorSqrt(v);
  for (uint64_t v = 1u << 20; v <= 0xFFFFFFFFu; v += 4099) ExpectFloorSqrt(static_cast<uint32_t>(v));
  for (uint32_t r = 1; r <= 65535; ++r) {
    ExpectFloorSqrt(r * r);
    ExpectFloorSqrt(r * r - 1);
    ExpectFloorSqrt(r * r + 1);
  }
  ExpectFloorSqrt(0xFFFFFFFFu);
}

}  // namespace
}  // namespace skel
