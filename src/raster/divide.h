// Exact integer division of a row's value range by its pixel count through a
// reciprocal table: the fills take three or four such quotients per row, and
// a hardware divide per quotient costs more than the pixels of a short row.
#pragma once

#include <array>
#include <cstdint>

namespace skel {

constexpr int kReciprocalLimit = 1024;  // divisors below this use the table
constexpr int32_t kReciprocalRange = 1 << 25;  // dividends of smaller magnitude

// ceil(2^36 / d): with d < 2^10 and |n| < 2^25 the product's error stays
// below one quotient step, so the result equals n / d exactly.
constexpr std::array<uint64_t, kReciprocalLimit> kReciprocals = [] {
  std::array<uint64_t, kReciprocalLimit> table{};
  for (uint64_t d = 1; d < kReciprocalLimit; ++d) table[d] = ((uint64_t{1} << 36) + d - 1) / d;
  return table;
}();

// n / d rounded toward zero, as the division operator; d > 0.
inline int32_t DivideSpan(int32_t n, int32_t d) {
  if (d >= kReciprocalLimit || n >= kReciprocalRange || n <= -kReciprocalRange) return n / d;
  const uint64_t magnitude = n < 0 ? static_cast<uint64_t>(-int64_t{n}) : static_cast<uint64_t>(n);
  const auto q = static_cast<int32_t>((magnitude * kReciprocals[d]) >> 36);
  return n < 0 ? -q : q;
}

}  // namespace skel
