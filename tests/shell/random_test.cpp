// The two generators: the rule, and their independence.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "game/game_loop.h"
#include "host/host.h"
#include "render3d/draw_rooms.h"
#include "shell/platform.h"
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

// A headless run seeds both generators with its run seed, so the same input
// gives the same game.
TEST(Random, HeadlessRunTakesTheRunSeed) {
  setenv("SKEL_VIDEO", "headless", 1);
  setenv("SKEL_AUDIO", "none", 1);
  unsetenv("SKEL_SCRIPT");
  for (const char* seed : {"", "99"}) {
    SCOPED_TRACE(seed);
    setenv("SKEL_SEED", seed, 1);
    std::string error;
    ASSERT_TRUE(host::Start("test", error)) << error;
    SeedControlRandom(5);
    SeedEffectRandom(6);
    SeedForRun();
    const uint32_t expected = *seed ? 99u : host::kHeadlessSeed;
    EXPECT_EQ(ControlRandomState(), expected);
    EXPECT_EQ(EffectRandomState(), expected);
    host::Stop();
  }
  unsetenv("SKEL_SEED");
}

// The game's start-up seeds once the host is up and knows the seed.
TEST(Random, StartUpTakesTheRunSeed) {
  setenv("SKEL_VIDEO", "headless", 1);
  setenv("SKEL_AUDIO", "none", 1);
  unsetenv("SKEL_SCRIPT");
  setenv("SKEL_SEED", "4242", 1);
  SeedControlRandom(5);
  SeedEffectRandom(6);
  StartupSystem();
  EXPECT_EQ(ControlRandomState(), 4242u);
  // The water tables have drawn from the effect generator since.
  const uint32_t effect = EffectRandomState();
  SeedEffectRandom(4242);
  InitWaterTables();
  EXPECT_EQ(EffectRandomState(), effect);
  StopPlatform();
  unsetenv("SKEL_SEED");
}

}  // namespace
}  // namespace skel
