// The drawing code's float expressions round every operation on its own with
// every compiler and machine: fused multiply-adds (which g++ and clang would
// otherwise make, in different places, on machines with FMA) give other
// pixels. The build's -ffp-contract=off is what this checks.
#include <gtest/gtest.h>

namespace skel {
namespace {

// Read through volatiles so the compiler cannot fold the sums.
volatile float a = 1.0f + 0x1p-12f;
volatile float b = 1.0f + 0x1p-12f;
volatile float c = -(1.0f + 0x1p-11f);

TEST(FloatRounding, MultiplyThenAddRoundsTwice) {
  const float x = a, y = b, z = c;
  // x * y is 1 + 2^-11 + 2^-24: rounded alone it loses the 2^-24, which a
  // fused multiply-add would keep.
  EXPECT_EQ(x * y + z, 0.0f);
  const float lerp = z + x * (y - z);  // the clipper's form
  const float product = x * (y - z);
  EXPECT_EQ(lerp, z + product);
}

}  // namespace
}  // namespace skel
