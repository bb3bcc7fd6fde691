// One-shot effects: volume and pan from the listener, the hearing box, the
// wait and restart modes, the random pitch, volume and sample, the water
// test, stopping, and damaged sample tables that must play nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "items/effects.h"
#include "items/items.h"
#include "math/math.h"
#include "shell/random.h"
#include "sound_fixture.h"

namespace skel::test {
namespace {

using Effects = SoundTest;

// At the listener the distance is 0, so the driver volume is the info volume times master 32 over
// 64 (20000 to 10000), centred, at the plain sample rate.
TEST_F(Effects, AtTheListenerFullVolumeAndCentred) {
  Define(1, 20000);
  Reset();
  const Vec3 at{};
  ASSERT_EQ(PlayEffectSound(1, &at, 0), 1);
  const SoundSlot* slot = SlotOf(1);
  ASSERT_NE(slot, nullptr);
  ASSERT_GE(slot->handle, 0);
  EXPECT_TRUE(IsSamplePlaying(slot->handle));
  const KitChannel& channel = kitChannels[slot->handle];
  EXPECT_EQ(channel.volume, 20000 * 32 / 64);
  EXPECT_EQ(channel.pan, kCentrePan);
  EXPECT_EQ(channel.rate, kSampleRate);
  EXPECT_EQ(slot->flags, kSlotInUse);
}

TEST_F(Effects, DistanceLowersVolumeAndBearingPans) {
  struct Case {
    const char* name;
    Vec3 at;
    Angle facing;
    uint16_t flags;
    int32_t volume;  // driver volume, master 32
    int32_t pan;
  };
  // Volume is (info volume - 4 * distance) * 32/64 and pan is DriverPan of the bearing from the
  // facing: 1000 ahead gives (20000-4000)/2 = 8000 at centre 16384; the 3-4-0 diagonal is 500
  // away; height counts in the distance; the no-pan flag keeps a source on the right centred.
  const Case cases[] = {
      {"ahead 1000", {0, 0, 1000}, 0, 0, (20000 - 4000) / 2, 16384},
      {"right 3000", {3000, 0, 0}, 0, 0, (20000 - 12000) / 2, 32768},
      {"left 3000", {-3000, 0, 0}, 0, 0, (20000 - 12000) / 2, 0},
      {"behind mirrors ahead", {0, 0, -2000}, 0, 0, (20000 - 8000) / 2, 16384},
      {"diagonal 3-4-0", {300, 0, 400}, 0, 0, (20000 - 2000) / 2, DriverPan(static_cast<Angle>(ArcTan(400, 300)))},
      {"right while facing right", {3000, 0, 0}, 16384, 0, (20000 - 12000) / 2, 16384},
      {"above counts for distance", {0, -2500, 0}, 0, 0, (20000 - 10000) / 2, 16384},
      {"no-pan flag", {3000, 0, 0}, 0, kSampleNoPan, (20000 - 12000) / 2, 16384},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Define(2, 20000, c.flags);
    Reset();
    soundListener.facing = c.facing;
    ASSERT_EQ(PlayEffectSound(2, &c.at, 0), 1);
    const SoundSlot* slot = SlotOf(2);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(kitChannels[slot->handle].volume, c.volume);
    EXPECT_EQ(kitChannels[slot->handle].pan, c.pan);
  }
}

TEST_F(Effects, BearingIsFromThePlayerDistanceFromTheTarget) {
  Define(3, 20000);
  Reset();
  soundListener.target = {0, 0, 0};
  soundListener.player = {0, 0, 2000};  // the source is straight to her right
  const Vec3 at{1000, 0, 2000};
  // Seen from the player the source lies straight to the right, so the pan is full right, 32768,
  // while the volume uses the distance from the target.
  ASSERT_EQ(PlayEffectSound(3, &at, 0), 1);
  const SoundSlot* slot = SlotOf(3);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(kitChannels[slot->handle].pan, 32768);
  // distance from the target: sqrt(1000^2 + 2000^2) = 2236
  EXPECT_EQ(kitChannels[slot->handle].volume, (20000 - 4 * 2236) / 2);
}

TEST_F(Effects, ASourceWhereTheListenerStandsIsCentred) {
  struct Case {
    const char* name;
    Vec3 at;
    Angle facing;
    int32_t pan;
  };
  // She stands at (2000, 0, 2000); the camera's target is behind her.
  const Case cases[] = {
      {"her feet, facing east", {2000, 0, 2000}, 16384, kCentrePan},
      {"her feet, facing south-west", {2000, 0, 2000}, -24576, kCentrePan},
      {"her gun, above her", {2000, -650, 2000}, 16384, kCentrePan},
      {"a step to her right still pans", {2000, 0, 1000}, 16384, 32768},
  };
  // A source with no horizontal offset from her is centred whatever way she faces, even 650 above
  // her; a source 1000 to one side is panned fully, to 32768.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Define(25, 20000);
    Reset();
    soundListener.player = {2000, 0, 2000};
    soundListener.target = {0, 0, 2000};
    soundListener.facing = c.facing;
    ASSERT_EQ(PlayEffectSound(25, &c.at, 0), 1);
    const int32_t handle = SlotOf(25)->handle;
    EXPECT_EQ(kitChannels[handle].pan, c.pan) << "started";
    // The pan must also hold when the next frame re-levels the slot, not only when it starts.
    UpdateSoundSources();
    EXPECT_EQ(kitChannels[handle].pan, c.pan) << "re-levelled";
  }
}

// HearSource accepts up to 8192 on each axis, inclusive, in either direction; 8193 on one axis is
// out of hearing, and PlayEffectSound then reports 0 and takes no slot.
TEST_F(Effects, HearingBoxEndsAt8192OnEachAxis) {
  HeardSource heard;
  for (const Vec3& at : {Vec3{8192, 0, 0}, Vec3{0, -8192, 0}, Vec3{0, 0, 8192}}) {
    EXPECT_TRUE(HearSource(at, 32767, 0, heard));
  }
  for (const Vec3& at : {Vec3{8193, 0, 0}, Vec3{0, 8193, 0}, Vec3{0, 0, -8193}}) {
    EXPECT_FALSE(HearSource(at, 32767, 0, heard));
  }
  Define(4, 32767);
  Reset();
  const Vec3 far{8193, 0, 0};
  EXPECT_EQ(PlayEffectSound(4, &far, 0), 0);
  EXPECT_EQ(SlotOf(4), nullptr);
}

// Info volume 4000 at distance 1000 gives 4000 - 4*1000 = 0, which does not start; at 999 the
// volume is 4 and the effect plays.
TEST_F(Effects, VolumeThatReachesZeroDoesNotStart) {
  Define(5, 4000);
  Reset();
  const Vec3 at{0, 0, 1000};
  EXPECT_EQ(PlayEffectSound(5, &at, 0), 0);
  EXPECT_EQ(SlotOf(5), nullptr);
  const Vec3 nearer{0, 0, 999};
  EXPECT_EQ(PlayEffectSound(5, &nearer, 0), 1);
}

// A second request 40 ticks into a one-second sample: wait mode keeps the
// first (it ends at tick 60), restart mode starts over (it ends at tick 100).
TEST_F(Effects, WaitModeKeepsPlayingRestartModeStartsOver) {
  for (const uint16_t mode : {uint16_t{kSampleWait}, uint16_t{kSampleRestart}}) {
    SCOPED_TRACE(mode);
    Define(6, 20000, mode);
    Reset();
    const Vec3 at{0, 0, 100};
    ASSERT_EQ(PlayEffectSound(6, &at, 0), 1);
    const int32_t handle = SlotOf(6)->handle;
    Ticks(40);
    ASSERT_EQ(PlayEffectSound(6, &at, 0), 1);
    ASSERT_NE(SlotOf(6), nullptr);
    EXPECT_EQ(SlotOf(6)->handle, handle);
    EXPECT_EQ(SlotOf(6)->flags & kSlotFoundAgain, 0);
    // At tick 70 the waited sample has ended at 60 while the restarted one runs to 100; in both
    // modes the second request keeps the same handle and does not mark the slot found again.
    Ticks(30);
    EXPECT_EQ(IsSamplePlaying(handle), mode == kSampleRestart);
  }
}

// Slots are taken from the top down: the first source gets the last slot, and a second position
// for the same effect gets the next one down and its own channel.
TEST_F(Effects, OtherSourceTakesItsOwnSlotHighestFreeFirst) {
  Define(7, 20000);
  Reset();
  const Vec3 a{0, 0, 100};
  const Vec3 b{0, 0, 200};
  ASSERT_EQ(PlayEffectSound(7, &a, 0), 1);
  ASSERT_EQ(PlayEffectSound(7, &b, 0), 1);
  EXPECT_EQ(soundSlots[kSoundSlots - 1].position, &a);
  EXPECT_EQ(soundSlots[kSoundSlots - 2].position, &b);
  EXPECT_NE(soundSlots[kSoundSlots - 1].handle, soundSlots[kSoundSlots - 2].handle);
}

// Without a position the volume ignores the listener: 10000 * 32 / 64 = 5000 even with the target
// 5000 away, and the slot is marked as having no position.
TEST_F(Effects, NoPositionPlaysCentredAtTheInfoVolume) {
  Define(8, 10000);
  Reset();
  soundListener.target = {5000, 0, 0};
  ASSERT_EQ(PlayEffectSound(8, nullptr, 2), 1);
  const SoundSlot* slot = SlotOf(8);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->flags, kSlotInUse | kSlotNoPosition);
  EXPECT_EQ(kitChannels[slot->handle].volume, 5000);
  EXPECT_EQ(kitChannels[slot->handle].pan, kCentrePan);
}

TEST_F(Effects, RandomPitchStaysWithinItsBoundsAndFollowsTheGenerator) {
  Define(9, 20000, kSampleRandomPitch | kSampleRestart);
  Reset();
  int32_t seen[2] = {kSampleRate, 0};
  // Each seed is used twice, once to predict the rate and then reseeded so PlayEffectSound makes
  // the same draw; the rate is 90 plus draw*10/16384 percent of the sample rate, within 90-109%
  // for draws from 0 to 32767.
  for (int seed = 0; seed < 50; ++seed) {
    SeedEffectRandom(seed);
    const int32_t expected = (EffectRandom() * 10 / 16384 + 90) * kSampleRate / 100;
    SeedEffectRandom(seed);
    ASSERT_EQ(PlayEffectSound(9, nullptr, 2), 1);
    const int32_t rate = kitChannels[SlotOf(9)->handle].rate;
    EXPECT_EQ(rate, expected);
    EXPECT_GE(rate, 90 * kSampleRate / 100);
    EXPECT_LE(rate, 109 * kSampleRate / 100);
    seen[0] = std::min(seen[0], rate);
    seen[1] = std::max(seen[1], rate);
  }
  EXPECT_LT(seen[0], seen[1]) << "the pitch varies";
}

TEST_F(Effects, RandomVolumeAndAlternativeSampleFollowTheGenerator) {
  // Three alternatives (bits 2-5), random volume; draws: volume, then sample.
  Define(10, 20000, kSampleRandomVolume | (3 << 2), 1);
  Reset();
  SeedEffectRandom(1234);
  const int32_t volumeDraw = EffectRandom();
  const int32_t sampleDraw = EffectRandom();
  SeedEffectRandom(1234);
  ASSERT_EQ(PlayEffectSound(10, nullptr, 2), 1);
  const KitChannel& channel = kitChannels[SlotOf(10)->handle];
  // Volume drops by up to 8192 before halving by the master level; the sample is one of three
  // alternatives starting at sample 1, picked by draw*3/32768.
  EXPECT_EQ(channel.volume, (20000 - volumeDraw * 8192 / 32768) / 2);
  EXPECT_EQ(channel.sample, 1 + sampleDraw * 3 / 32768);
}

TEST_F(Effects, ChanceDrawsFromTheGenerator) {
  // With chance 16000 the effect plays only when the draw is at most 16000.
  Define(11, 20000, 0, 0, 16000);
  Reset();
  for (int seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    SeedEffectRandom(seed);
    const bool plays = EffectRandom() <= 16000;
    SeedEffectRandom(seed);
    // Stopping first frees the slot from the previous seed, so every request is a fresh start.
    StopEffectSound(11, nullptr);
    EXPECT_EQ(PlayEffectSound(11, nullptr, 2), plays ? 1 : 0);
  }
}

TEST_F(Effects, WhereFollowsTheCameraRoomsWater) {
  RoomData room[2];
  room[1].flags = kRoomWater;
  rooms = room;
  roomCount = 2;
  Define(12, 20000, kSampleRestart);
  Reset();
  struct Case {
    int16_t room;
    int32_t where;
    int plays;
  };
  // Where 0 plays only when the listener's room is dry, 1 only in a water room, 2 always; a room
  // number past roomCount with where 1 plays nothing.
  for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 0}, Case{0, 2, 1}, Case{1, 0, 0}, Case{1, 1, 1}, Case{1, 2, 1},
                        Case{7, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "room " << c.room << " where " << c.where);
    soundListener.room = c.room;
    EXPECT_EQ(PlayEffectSound(12, nullptr, c.where), c.plays);
  }
}

TEST_F(Effects, DamagedTablesAndDisabledSoundPlayNothing) {
  Define(13, 20000);
  Define(14, 20000, 0, 50);  // a sample past the registered ones
  Define(15, 20000, kSampleNever);
  Reset();
  sampleMap[16] = static_cast<int16_t>(sampleInfoCount + 5);  // past the infos
  EXPECT_EQ(PlayEffectSound(16, nullptr, 2), 0);
  EXPECT_EQ(PlayEffectSound(14, nullptr, 2), 0);
  // Effect numbers below 0 or from kEffectNumbers up are refused.
  EXPECT_EQ(PlayEffectSound(-1, nullptr, 2), 0);
  EXPECT_EQ(PlayEffectSound(kEffectNumbers, nullptr, 2), 0);
  EXPECT_EQ(PlayEffectSound(15, nullptr, 2), 1);  // handled: never played
  soundEnabled = 0;
  EXPECT_EQ(PlayEffectSound(13, nullptr, 2), 0);
  soundEnabled = 1;
  // None of the refused requests, nor the one made with sound disabled, may have taken a slot.
  for (const SoundSlot& slot : soundSlots) EXPECT_EQ(slot.flags, 0);
  EXPECT_EQ(PlayEffectSound(13, nullptr, 2), 1);
}

TEST_F(Effects, StopBySourceByEffectAndAll) {
  Define(17, 20000);
  Define(18, 20000);
  Reset();
  const Vec3 a{0, 0, 100};
  const Vec3 b{0, 0, 200};
  ASSERT_EQ(PlayEffectSound(17, &a, 0), 1);
  ASSERT_EQ(PlayEffectSound(18, &a, 0), 1);
  ASSERT_EQ(PlayEffectSound(17, &b, 0), 1);
  // Slots fill from the top: 17 at a, then 18 at a, then 17 at b three slots down.
  const int32_t handleB = soundSlots[kSoundSlots - 3].handle;
  // Stopping by effect and source frees only that slot; -1 as the effect stops everything at a
  // source, and a null source stops the effect wherever it plays.
  StopEffectSound(18, &a);
  EXPECT_EQ(soundSlots[kSoundSlots - 2].flags, 0);
  EXPECT_NE(soundSlots[kSoundSlots - 1].flags, 0);
  StopEffectSound(-1, &a);
  EXPECT_EQ(soundSlots[kSoundSlots - 1].flags, 0);
  EXPECT_TRUE(IsSamplePlaying(handleB));
  StopEffectSound(17, nullptr);
  EXPECT_EQ(SlotOf(17), nullptr);
  EXPECT_FALSE(IsSamplePlaying(handleB));
}

TEST_F(Effects, FrameRelevelsOneShotsAndFreesFinishedOnes) {
  Define(19, 20000);
  Reset();
  Vec3 at{0, 0, 1000};
  ASSERT_EQ(PlayEffectSound(19, &at, 0), 1);
  const int32_t handle = SlotOf(19)->handle;
  // A source that is not an item is heard where it last asked.
  at = {0, 0, 0};
  soundListener.target = {0, 0, -1000};
  UpdateSoundSources();
  // The volume still comes from (0, 0, 1000), which is 2000 from the new target: (20000 - 8000) /
  // 2.
  EXPECT_EQ(kitChannels[handle].volume, (20000 - 4 * 2000) / 2);
  // The source is now 1000 - (1000 - 8193) = 8193 away along z, one past the hearing box.
  soundListener.target = {0, 0, 1000 - 8193};
  UpdateSoundSources();
  EXPECT_EQ(SlotOf(19), nullptr) << "out of hearing: stopped";
  EXPECT_FALSE(IsSamplePlaying(handle));

  ASSERT_EQ(PlayEffectSound(19, nullptr, 2), 1);
  // Sixty ticks let the sample finish, and the next frame frees its slot.
  Ticks(60);
  UpdateSoundSources();
  EXPECT_EQ(SlotOf(19), nullptr) << "finished: freed";
}

TEST_F(Effects, MasterVolumeFromTheUserLevel) {
  Define(20, 20000);
  // 112 AND 63 leaves 48, so the volume is 20000 * 48 / 64 = 15000.
  SetSoundVolume(64 + 48);  // AND 63
  EXPECT_EQ(soundMasterLevel, 48);
  Reset();
  ASSERT_EQ(PlayEffectSound(20, nullptr, 2), 1);
  EXPECT_EQ(kitChannels[SlotOf(20)->handle].volume, 20000 * 48 / 64);
}

TEST_F(Effects, DriverPanFromBearing) {
  struct Case {
    int32_t bearing;
    int32_t pan;
  };
  // Pan is 16384 plus the bearing, with bearings behind folded to the front: 24576 mirrors to 8192
  // and pans 24576, and 32768 mirrors to 0 and pans at the centre.
  for (const Case& c : {Case{0, 16384}, Case{16384, 32768}, Case{-16384, 0}, Case{8192, 24576}, Case{-8192, 8192},
                        Case{32768, 16384}, Case{24576, 24576}, Case{-24576, 8192}}) {
    SCOPED_TRACE(c.bearing);
    EXPECT_EQ(DriverPan(static_cast<Angle>(c.bearing)), c.pan);
  }
}

// A position inside the items array is read again each frame: moved to (-2000, 0, 0) it is 2000
// away, so (20000-8000)/2, and full left.
TEST_F(Effects, ItemSourcesAreFollowedWhileTheySound) {
  GameItem pool[kMaxItems];
  items = pool;
  Define(22, 20000);
  Reset();
  pool[3].pose.pos = {0, 0, 1000};
  ASSERT_EQ(PlayEffectSound(22, &pool[3].pose.pos, 0), 1);
  const int32_t handle = SlotOf(22)->handle;
  EXPECT_EQ(kitChannels[handle].volume, (20000 - 4000) / 2);
  pool[3].pose.pos = {-2000, 0, 0};
  UpdateSoundSources();
  EXPECT_EQ(kitChannels[handle].volume, (20000 - 8000) / 2);
  EXPECT_EQ(kitChannels[handle].pan, 0) << "now to her left";
  items = nullptr;
}

// The same holds for a position inside the effects array, and moving it out of hearing stops it.
TEST_F(Effects, EffectSourcesAreFollowedWhileTheySound) {
  std::vector<EffectItem> pool(kMaxEffects);
  effects = pool.data();
  Define(24, 20000);
  Reset();
  EffectItem& flame = pool[7];
  flame.pose.pos = {0, 0, 1000};
  ASSERT_EQ(PlayEffectSound(24, &flame.pose.pos, 0), 1);
  const int32_t handle = SlotOf(24)->handle;
  EXPECT_EQ(kitChannels[handle].pan, 16384);
  flame.pose.pos = {3000, 0, 0};
  UpdateSoundSources();
  EXPECT_EQ(kitChannels[handle].volume, (20000 - 12000) / 2);
  EXPECT_EQ(kitChannels[handle].pan, 32768) << "it has moved to her right";
  flame.pose.pos = {0, 0, 8193};
  UpdateSoundSources();
  EXPECT_EQ(SlotOf(24), nullptr) << "moved out of hearing: stopped";
  effects = nullptr;
}

TEST_F(Effects, NoFreeChannelPlaysNothing) {
  Define(23, 20000);
  Reset();
  // Looped samples take channels 0 upwards until none is left; freeing channel 5 gives the next
  // effect that handle.
  for (int channel = 0; channel < kKitChannels; ++channel) ASSERT_EQ(StartLoopedSample(0, 1000, 100, kCentrePan), channel);
  EXPECT_EQ(PlayEffectSound(23, nullptr, 2), 0);
  EXPECT_EQ(SlotOf(23), nullptr);
  StopSample(5);
  EXPECT_EQ(PlayEffectSound(23, nullptr, 2), 1);
  EXPECT_EQ(SlotOf(23)->handle, 5);
}

TEST_F(Effects, BadInfoVolumeIsFatal) {
  Define(21, -5);
  // Fatal errors reach the test as a thrown std::string, and Reset rejects a negative info volume.
  try {
    Reset();
    FAIL() << "no fatal error";
  } catch (const std::string& message) {
    EXPECT_EQ(message, "sample info for effect 21 has incorrect volume(-5)");
  }
}

}  // namespace
}  // namespace skel::test
