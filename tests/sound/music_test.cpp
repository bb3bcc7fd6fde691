// Music: the track table over disc tracks (music/trackNN files played by the
// headless host) and sound-effect cues, a missing track, looping through the
// service, the volume, and the program without disc audio.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "shell/platform.h"
#include "shell/sound_start.h"
#include "sound/music.h"
#include "sound_fixture.h"

namespace skel::test {
namespace {

// Each test runs with the scratch folder as the working directory, so track files written under
// scratch_/music sit at the relative path music/trackNN.wav.
class Music : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    scratch_ = TestScratchDir();
    std::filesystem::create_directories(scratch_ / "music");
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);
    InitSound(kPlatformNoSound | kPlatformCdAudio);
    musicVolume = 10;
    currentTrack = 0;
    cdAudio = CdAudio{};
    // Effects 173 and 178 are defined before Reset, which builds the slots only for effects
    // defined so far; the cue tests look for these two.
    Define(173, 20000);
    Define(178, 20000);
    Reset();
  }
  void TearDown() override {
    // Music is stopped before the working directory is restored and the scratch folder with its
    // track files is removed.
    StopMusic();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(scratch_);
    ShutdownSound();
    SoundTest::TearDown();
  }

  // Disc track n: `ticks` sixtieths of a second of 16-bit mono at 22050 Hz.
  void WriteTrack(int n, int ticks) {
    // Two bytes per frame at 22050 frames a second: 120 ticks gives 120*22050/60*2 = 88200 bytes
    // (two seconds), 30 ticks gives 22050 bytes (half a second).
    const uint32_t bytes = static_cast<uint32_t>(ticks) * 22050 / 60 * 2;
    char name[32];
    std::snprintf(name, sizeof name, "music/track%02d.wav", n);
    std::ofstream f(scratch_ / name, std::ios::binary);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { f.put(static_cast<char>(v & 0xFF)); f.put(static_cast<char>(v >> 8)); };
    f.write("RIFF", 4);
    // The RIFF size counts everything after its first 8 bytes: the 36 remaining header bytes plus
    // the audio.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    // Byte rate 44100 is 22050 Hz times the block size of 2 bytes (one 16-bit channel).
    u32(44100);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    // A nonzero ramp (i*37 kept to 16 bits) so the track is not silence.
    for (uint32_t i = 0; i < bytes / 2; ++i) u16(static_cast<uint16_t>(i * 37));
  }

 private:
  std::filesystem::path scratch_;
  std::filesystem::path old_;
};

TEST_F(Music, TracksMapToDiscTracks) {
  struct Case {
    int32_t track;
    int32_t disc;
  };
  // Each case writes its disc file first, so a failed match shows as a wrong cdAudio.track rather
  // than a missing file.
  for (const Case& c : {Case{2, 2}, Case{57, 3}, Case{60, 6}, Case{22, 7}, Case{25, 10}}) {
    SCOPED_TRACE(c.track);
    WriteTrack(c.disc, 120);
    PlayMusic(c.track);
    EXPECT_EQ(currentTrack, c.track);
    EXPECT_EQ(cdAudio.track, c.disc);
    EXPECT_EQ(cdAudio.playState, kCdPlaying);
    EXPECT_TRUE(host::TrackPlaying());
  }
  StopMusic();
  EXPECT_EQ(currentTrack, 0);
  EXPECT_FALSE(host::TrackPlaying());
  EXPECT_EQ(cdAudio.playState, kCdIdle);
}

TEST_F(Music, MissingTrackFilePlaysNothingAndStaysQuiet) {
  PlayMusic(58);
  EXPECT_EQ(currentTrack, 58);
  EXPECT_FALSE(host::TrackPlaying());
  EXPECT_EQ(cdAudio.playState, kCdIdle);
  // Three service periods with no file: servicing must not start or report playback for the
  // missing track.
  for (int t = 0; t < 3 * kMusicServiceCalls; ++t) {
    Ticks(1);
    ServiceMusic();
  }
  EXPECT_FALSE(host::TrackPlaying());
  EXPECT_EQ(cdAudio.playState, kCdIdle);
}

TEST_F(Music, EndedTrackIsRestartedWithinTwoServicePeriods) {
  WriteTrack(3, 30);
  PlayMusic(57);
  int ended = -1;
  int restarted = -1;
  // Finds the first tick the half-second track stopped, then the first tick after that it plays
  // again; 400 ticks bounds the search if it never returns.
  for (int t = 1; t <= 400 && restarted < 0; ++t) {
    Ticks(1);
    ServiceMusic();
    const bool playing = host::TrackPlaying();
    if (!playing && ended < 0) ended = t;
    if (playing && ended >= 0) restarted = t;
  }
  ASSERT_GE(ended, 0);
  ASSERT_GE(restarted, 0) << "the track came back";
  EXPECT_LE(restarted - ended, 2 * kMusicServiceCalls);
  EXPECT_EQ(currentTrack, 57);
}

TEST_F(Music, CuesAreSoundEffects) {
  WriteTrack(3, 600);
  PlayMusic(57);
  // Track 30 stops the disc and plays effect 178 as a sound effect in a slot, yet still becomes
  // the current track.
  PlayMusic(30);
  EXPECT_FALSE(host::TrackPlaying()) << "the disc stopped";
  EXPECT_NE(SlotOf(178), nullptr);
  EXPECT_EQ(currentTrack, 30);
  StopMusic();
  EXPECT_EQ(SlotOf(178), nullptr);
  EXPECT_EQ(currentTrack, 0);
}

TEST_F(Music, SecretCueAndUnusedTracksLeaveTheCurrentTrack) {
  WriteTrack(3, 600);
  PlayMusic(57);
  // Track 13 plays effect 173 without touching the disc, and track 5 changes nothing.
  PlayMusic(13);
  EXPECT_NE(SlotOf(173), nullptr);
  PlayMusic(5);
  EXPECT_EQ(currentTrack, 57);
  EXPECT_TRUE(host::TrackPlaying());
  StopEffectSound(173, nullptr);
  // With the music volume at 0, neither the cue nor a track change has any effect.
  musicVolume = 0;
  PlayMusic(13);
  EXPECT_EQ(SlotOf(173), nullptr);
  PlayMusic(30);
  EXPECT_EQ(currentTrack, 57) << "music off: nothing changes";
}

TEST_F(Music, VolumeGoesToTheDrive) {
  struct Case {
    int32_t given;
    int32_t drive;
  };
  // The drive gets the given value kept within 0..255: 255 and 105 pass through, 999 becomes 255,
  // -3 becomes 0.
  for (const Case& c : {Case{10 * 25 + 5, 255}, Case{4 * 25 + 5, 105}, Case{0, 0}, Case{999, 255}, Case{-3, 0}}) {
    SCOPED_TRACE(c.given);
    SetMusicVolume(c.given);
    EXPECT_EQ(cdAudio.volume, c.drive);
  }
}

TEST_F(Music, WithoutDiscAudioOnlyCuesPlay) {
  // Sound is started again without the disc audio flag, so SetMusicVolume leaves the drive at 255
  // and track 57 is recorded but not played.
  InitSound(kPlatformNoSound);
  WriteTrack(3, 600);
  SetMusicVolume(30);
  EXPECT_EQ(cdAudio.volume, 255) << "untouched";
  PlayMusic(57);
  EXPECT_FALSE(host::TrackPlaying());
  EXPECT_EQ(currentTrack, 57);
  PlayMusic(30);
  EXPECT_NE(SlotOf(178), nullptr);
}

}  // namespace
}  // namespace skel::test
