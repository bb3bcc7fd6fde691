// FixedSin, FixedCos, ArcTan and IntSqrt, and the two tables behind them.
// The tables are computed while compiling (nearest integers of the exact
// values); the tests compare them with the C library.
#include <cstdlib>
#include <numbers>
#include <utility>

#include "math/math.h"

namespace skel {
namespace {

constexpr double kPi = std::numbers::pi;

// Taylor series; x stays within 0 .. pi/2, where 16 terms are far below the
// last bit of a double.
constexpr double ConstSin(double x) {
  double term = x;
  double sum = x;
  for (int n = 1; n < 16; ++n) {
    term *= -x * x / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

constexpr double ConstSqrt(double v) {
  double r = v < 1 ? 1.0 : v;
  for (int i = 0; i < 64; ++i) {
    const double next = 0.5 * (r + v / r);
    if (next == r) break;
    r = next;
  }
  return r;
}

// atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))), applied twice for 0 <= t <= 1,
// leaves t <= 0.2 where the power series converges quickly.
constexpr double ConstAtan(double t) {
  double scale = 1;
  for (int i = 0; i < 2; ++i) {
    t = t / (1 + ConstSqrt(1 + t * t));
    scale *= 2;
  }
  double power = t;
  double sum = 0;
  for (int k = 0; k < 26; ++k) {
    sum += (k % 2 ? -power : power) / (2 * k + 1);
    power *= t * t;
  }
  return scale * sum;
}

constexpr uint16_t Nearest(double v) { return static_cast<uint16_t>(v + 0.5); }

constexpr std::array<uint16_t, kSinTableSize> MakeSinTable() {
  std::array<uint16_t, kSinTableSize> table{};
  for (int i = 0; i < kSinTableSize; ++i) table[i] = Nearest(16384 * ConstSin(i * kPi / 2048));
  return table;
}

constexpr std::array<uint16_t, kAtanTableSize> MakeAtanTable() {
  std::array<uint16_t, kAtanTableSize> table{};
  for (int i = 0; i < kAtanTableSize; ++i) table[i] = Nearest(ConstAtan(i / 2048.0) * 32768 / kPi);
  return table;
}

constexpr std::array<uint16_t, kSinTableSize> kSinValues = MakeSinTable();
constexpr std::array<uint16_t, kAtanTableSize> kAtanValues = MakeAtanTable();
static_assert(kSinValues[0] == 0 && kSinValues[1024] == 16384);
static_assert(kAtanValues[0] == 0 && kAtanValues[2048] == 8192);

// Added to the table value per octant (bit 2: a < 0, bit 1: b < 0, bit 0: axes
// swapped); the magnitude of the sum is the angle.
// Kept as the original: the third offset is -65535, not -65536.
constexpr int32_t kOctantOffsets[] = {0, -16384, -65535, 49152, -32768, 16384, 32768, -49152};
static_assert(std::size(kOctantOffsets) == 8);

}  // namespace

const std::array<uint16_t, kSinTableSize> kSinTable = kSinValues;
const std::array<uint16_t, kAtanTableSize> kAtanTable = kAtanValues;

int32_t FixedSin(int32_t angle) {
  int32_t a = angle & 0xFFFF;
  const bool negative = a >= 32768;
  if (negative) a -= 32768;
  if (a > 16384) a = 32768 - a;
  const int32_t value = kSinValues[a >> 4];
  return negative ? -value : value;
}

int32_t FixedCos(int32_t angle) { return FixedSin(angle + 16384); }

int32_t ArcTan(int32_t first, int32_t second) {
  // 64-bit so that the negation of the most negative value is defined.
  int64_t a = first;
  int64_t b = second;
  if (a == 0 && b == 0) return 0;
  int octant = 0;
  if (a < 0) {
    octant += 4;
    a = -a;
  }
  if (b < 0) {
    octant += 2;
    b = -b;
  }
  if (b > a) {
    octant += 1;
    std::swap(a, b);
  }
  const int64_t index = (b << 11) / a;
  return std::abs(kAtanValues[index] + kOctantOffsets[octant]);
}

uint32_t IntSqrt(uint32_t value) {
  uint32_t bit = 1u << 30;
  uint32_t root = 0;
  while (bit != 0) {
    if (value >= root + bit) {
      value -= root + bit;
      root = (root >> 1) | bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return root;
}

}  // namespace skel
