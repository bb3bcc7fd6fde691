// The reciprocal division of the row fills equals the division operator.
#include <gtest/gtest.h>

#include "raster/divide.h"

namespace skel {
namespace {

TEST(DivideSpanTest, MatchesTheDivisionOperator) {
  const int32_t dividends[] = {0, 1, -1, 65535, 65536, -65536, 1 << 24, -(1 << 24),
                               kReciprocalRange - 1, -(kReciprocalRange - 1), kReciprocalRange,
                               2000000000, -2000000000};
  for (int32_t d = 1; d < kReciprocalLimit + 8; ++d) {
    for (int32_t n : dividends) ASSERT_EQ(DivideSpan(n, d), n / d) << n << " / " << d;
    // Every multiple and its neighbours, where rounding errors would show.
    for (int32_t q = -(kReciprocalRange / d) + 1; q < kReciprocalRange / d; q += 1 + 997 / d * 37) {
      for (int32_t n : {q * d - 1, q * d, q * d + 1}) ASSERT_EQ(DivideSpan(n, d), n / d) << n << " / " << d;
    }
  }
}

}  // namespace
}  // namespace skel
