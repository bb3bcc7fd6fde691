// Looped effects: the ambient list and its limit of 8, the nearest source
// winning its slot each tick, the map state choosing the sources, the
// continuing flip effect of the sound frame, and stopping the ambient slots.
#include <gtest/gtest.h>

#include "math/math.h"
#include "sound_fixture.h"

namespace skel::test {
namespace {

using Ambient = SoundTest;

int flipEffectCalls = 0;

TEST_F(Ambient, LoopedEffectsTakeTheFirstSlotsInEffectOrder) {
  Define(40, 20000, kSampleLooped);
  Define(3, 20000, kSampleLooped);
  Define(5, 20000);
  Reset();
  ASSERT_EQ(ambientCount, 2);
  EXPECT_EQ(ambientEffects[0], 3);
  EXPECT_EQ(ambientEffects[1], 40);
  const Vec3 at{0, 0, 500};
  ASSERT_EQ(PlayEffectSound(40, &at, 0), 1);
  EXPECT_EQ(soundSlots[1].effect, 40);
  EXPECT_EQ(soundSlots[1].flags, kSlotInUse | kSlotLooped);
  EXPECT_TRUE(kitChannels[soundSlots[1].handle].looped);
}

TEST_F(Ambient, EightLoopedEffectsFitANinthIsFatal) {
  for (int e = 0; e < kAmbientSlots; ++e) Define(100 + e, 1000, kSampleLooped);
  Reset();
  EXPECT_EQ(ambientCount, kAmbientSlots);
  // The one-shot slots are what is left: the highest one first.
  Define(1, 20000);
  Reset();
  ASSERT_EQ(PlayEffectSound(1, nullptr, 2), 1);
  EXPECT_EQ(soundSlots[kSoundSlots - 1].effect, 1);

  Define(200, 1000, kSampleLooped);
  try {
    Reset();
    FAIL() << "no fatal error";
  } catch (const std::string& message) {
    EXPECT_EQ(message, "Ran out of ambient fx slots in mn_reset_sound_effects()");
  }
}

TEST_F(Ambient, NearestSourceIsHeardAndTheOtherTakesOver) {
  Define(30, 20000, kSampleLooped);
  Reset();
  SoundSource sources[2];
  sources[0] = {0, 0, 1000, 30, kSoundSourceUnflipped};
  sources[1] = {0, 0, -3000, 30, kSoundSourceUnflipped};
  soundSources = sources;
  soundSourceCount = 2;

  UpdateSoundSources();
  const SoundSlot& slot = soundSlots[0];
  ASSERT_EQ(slot.flags, kSlotInUse | kSlotLooped);
  EXPECT_EQ(slot.position, &sources[0]);
  EXPECT_EQ(kitChannels[slot.handle].volume, (20000 - 4000) / 2);
  EXPECT_EQ(kitChannels[slot.handle].pan, kCentrePan);
  const int32_t handle = slot.handle;

  // The listener walks towards the second source: it wins the next tick.
  soundListener.target = {0, 0, -2500};
  soundListener.player = soundListener.target;
  UpdateSoundSources();
  EXPECT_EQ(slot.position, &sources[1]);
  EXPECT_EQ(slot.handle, handle) << "the loop keeps playing";
  EXPECT_EQ(kitChannels[handle].volume, (20000 - 2000) / 2);
  EXPECT_EQ(kitChannels[handle].pan, DriverPan(static_cast<Angle>(ArcTan(-500, 0))));
  EXPECT_NEAR(kitChannels[handle].pan, kCentrePan, 1) << "behind her, mirrored to the front";

  // Only the first source asks now (the second plays in the flipped map).
  sources[1].flags = kSoundSourceFlipped;
  UpdateSoundSources();
  EXPECT_EQ(slot.position, &sources[0]);
  EXPECT_EQ(kitChannels[handle].volume, (20000 - 4 * 3500) / 2);

  // No source asks: the loop stops at the end of the tick.
  sources[0].flags = 0;
  UpdateSoundSources();
  EXPECT_EQ(slot.flags, 0);
  EXPECT_FALSE(IsSamplePlaying(handle));
}

TEST_F(Ambient, FlippedMapPlaysTheFlippedSources) {
  Define(31, 20000, kSampleLooped);
  Reset();
  SoundSource source{0, 0, 100, 31, kSoundSourceFlipped};
  soundSources = &source;
  soundSourceCount = 1;
  UpdateSoundSources();
  EXPECT_EQ(soundSlots[0].flags, 0);
  soundHooks.mapFlipped = [] { return 1; };
  UpdateSoundSources();
  EXPECT_EQ(soundSlots[0].flags, kSlotInUse | kSlotLooped);
}

TEST_F(Ambient, SilentSourceHoldsNoLoop) {
  Define(32, 4000, kSampleLooped);
  Reset();
  const Vec3 far{0, 0, 2000};  // volume 4000 - 8000
  EXPECT_EQ(PlayEffectSound(32, &far, 0), 1) << "handled";
  EXPECT_EQ(soundSlots[0].flags, 0);
  EXPECT_EQ(soundSlots[0].distance, UINT32_MAX);
  const Vec3 outside{0, 0, 9000};
  EXPECT_EQ(PlayEffectSound(32, &outside, 0), 0);
}

TEST_F(Ambient, StopAmbientSoundsFreesTheLoopsUntilASourceAsksAgain) {
  Define(33, 20000, kSampleLooped);
  Reset();
  SoundSource source{0, 0, 100, 33, kSoundSourceUnflipped};
  soundSources = &source;
  soundSourceCount = 1;
  UpdateSoundSources();
  const int32_t handle = soundSlots[0].handle;
  ASSERT_TRUE(IsSamplePlaying(handle));
  StopAmbientSounds();
  EXPECT_FALSE(IsSamplePlaying(handle));
  EXPECT_EQ(soundSlots[0].flags, 0);
  UpdateSoundSources();
  EXPECT_TRUE(IsSamplePlaying(soundSlots[0].handle));
}

TEST_F(Ambient, FrameRunsTheContinuingFlipEffectEvenWithoutSound) {
  flipEffectCalls = 0;
  soundHooks.continuingFlipEffect = [] { ++flipEffectCalls; };
  UpdateSoundSources();
  soundEnabled = 0;
  UpdateSoundSources();
  EXPECT_EQ(flipEffectCalls, 2);
}

}  // namespace
}  // namespace skel::test
