// The two generators: the rule, and their independence.
#include <gtest/gtest.h>

#include "shell/random.h"

namespace skel {
namespace {

TEST(Random, SeedZeroSequence) {
  SeedControlRandom(0);
  EXPECT_EQ(ControlRandom(), 12);
  EXPECT_EQ(ControlRandom(), 30469);
  EXPECT_EQ(ControlRandom(), 16649);
}

TEST(Random, GeneratorsAreIndependent) {
  SeedControlRandom(0);
  SeedEffectRandom(0);
  EXPECT_EQ(EffectRandom(), 12);
  EXPECT_EQ(EffectRandom(), 30469);
  EXPECT_EQ(ControlRandom(), 12) << "drawing effects must not move the logic sequence";
}

TEST(Random, DemoSeedRepeats) {
  SeedControlRandom(static_cast<int32_t>(0xD371F947));
  const int32_t first = ControlRandom();
  const int32_t second = ControlRandom();
  SeedControlRandom(static_cast<int32_t>(0xD371F947));
  EXPECT_EQ(ControlRandom(), first);
  EXPECT_EQ(ControlRandom(), second);
  EXPECT_GE(first, 0);
  EXPECT_LE(first, 32767);
}

}  // namespace
}  // namespace skel
