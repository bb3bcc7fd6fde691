// The host's channels and disc audio without a device: channel state follows
// the virtual clock exactly, tracks decode through libsndfile.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace skel::host {
namespace {

using HostAudio = HeadlessHost;

// A one-second 16-bit mono WAV at 22050 Hz, written byte by byte.
void WriteWav(const std::filesystem::path& path, int frames) {
  // Opens the file that the header and samples below fill in; the header follows the standard RIFF
  // WAVE layout, so 22050 frames at 22050 Hz give exactly one second.
  std::ofstream f(path, std::ios::binary);
  // Writes v low byte first, as WAV fields are little-endian: each shift by i*8 brings the next
  // byte into the low bits that the char cast keeps.
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (i * 8))); };
  auto u16 = [&](uint16_t v) { f.put(static_cast<char>(v & 0xFF)); f.put(static_cast<char>(v >> 8)); };
  // Two bytes per frame for 16-bit mono, so 22050 frames make 44100 data bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
  f.write("RIFF", 4);
  // The RIFF size counts everything after this field: 36 bytes for the WAVE tag, the fmt chunk and
  // the data header, plus the samples.
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  // The fmt chunk is 16 bytes long, then PCM format 1 and one channel follow.
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  // The byte rate is the sample rate times two bytes per frame, which agrees with the block align
  // of 2 and the 16 bits below.
  u32(22050 * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  // Each sample is i*37 cut to 16 bits, a ramp that wraps, so the data is not silence.
  for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i * 37));
}

// Runs the test in a scratch folder (tracks are looked up under music/).
class HostTrack : public HeadlessHost {
 protected:
  void SetUp() override {
    HeadlessHost::SetUp();
    // Keeps the starting folder so TearDown can go back to it, because the working folder is
    // process-wide.
    old_ = std::filesystem::current_path();
    std::filesystem::create_directories(Scratch() / "music");
    // Tracks are looked up relative to the working folder, so files written as music/... land
    // where the host looks.
    std::filesystem::current_path(Scratch());
  }
  void TearDown() override {
    // Restores the folder first, so later tests do not run inside this test's scratch folder.
    std::filesystem::current_path(old_);
    HeadlessHost::TearDown();
  }

 private:
  std::filesystem::path old_;
};

TEST_F(HostAudio, OneSecondSampleEndsAfterSixtyTicks) {
  StartHost();
  ASSERT_TRUE(AudioPresent());
  // 11025 bytes of 8-bit mono at 11025 Hz last one second, so at sixty ticks a second the channel
  // must end on the 60th tick and not before.
  const std::vector<uint8_t> second(11025, 0x80);
  // After the format come volume, playback rate, pan and loop, in the order the audio log test's
  // line reports them.
  StartChannel(3, second.data(), static_cast<uint32_t>(second.size()), SampleFormat{11025, 8, 1}, 32767, 11025, 0,
               false);
  for (int t = 0; t < 59; ++t) WaitTick();
  EXPECT_TRUE(ChannelPlaying(3)) << "still playing after 59 ticks";
  WaitTick();
  EXPECT_FALSE(ChannelPlaying(3)) << "done after 60 ticks";
}

TEST_F(HostAudio, PlaybackRateSetsTheLength) {
  StartHost();
  // 16-bit stereo, 11025 frames, played at twice its rate: half a second.
  const std::vector<uint8_t> data(11025 * 4, 0);
  // 11025*4 bytes make 11025 frames of 16-bit stereo. Played at 22050 Hz they last half a second,
  // 30 ticks, so the length follows the playback rate and not the format's rate.
  StartChannel(0, data.data(), static_cast<uint32_t>(data.size()), SampleFormat{11025, 16, 2}, 1000, 22050, -5000,
               false);
  for (int t = 0; t < 29; ++t) WaitTick();
  EXPECT_TRUE(ChannelPlaying(0));
  WaitTick();
  EXPECT_FALSE(ChannelPlaying(0));
}

TEST_F(HostAudio, LoopPlaysUntilStopped) {
  StartHost();
  const std::vector<uint8_t> data(100, 0x90);
  // A 100-byte sample lasts far less than the 200 ticks waited, so it is still playing only
  // because it loops.
  StartChannel(31, data.data(), 100, SampleFormat{}, 20000, 11025, 0, true);
  for (int t = 0; t < 200; ++t) WaitTick();
  EXPECT_TRUE(ChannelPlaying(31));
  // A volume of zero and a full pan change do not stop the channel; only StopChannel does.
  SetChannelVolume(31, 0);
  SetChannelPan(31, 32767);
  EXPECT_TRUE(ChannelPlaying(31));
  StopChannel(31);
  EXPECT_FALSE(ChannelPlaying(31));
}

TEST_F(HostAudio, BadRequestsAreIgnored) {
  StartHost();
  const std::vector<uint8_t> data(100, 0x90);
  StartChannel(2, data.data(), 100, SampleFormat{}, 20000, 11025, 0, true);
  // Out-of-range channels: nothing happens, nothing plays.
  StartChannel(-1, data.data(), 100, SampleFormat{}, 20000, 11025, 0, false);
  StartChannel(kMixerChannels, data.data(), 100, SampleFormat{}, 20000, 11025, 0, false);
  EXPECT_FALSE(ChannelPlaying(kMixerChannels));
  StopChannel(99);
  // An unplayable sample (bad format, no data, zero rate, too short) replaces
  // what the channel played and does not play.
  struct Case {
    const char* name;
    const uint8_t* data;
    uint32_t bytes;
    SampleFormat format;
    int rate;
  };
  const Case cases[] = {
      {"12-bit", data.data(), 100, SampleFormat{11025, 12, 1}, 11025},
      {"3 channels", data.data(), 100, SampleFormat{11025, 8, 3}, 11025},
      {"no data", nullptr, 100, SampleFormat{}, 11025},
      {"zero rate", data.data(), 100, SampleFormat{}, 0},
      {"shorter than one frame", data.data(), 1, SampleFormat{11025, 16, 1}, 11025},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a looping sample on channel 2, so a silent channel afterwards shows
    // that the bad sample replaced it and was not simply ignored.
    StartChannel(2, data.data(), 100, SampleFormat{}, 20000, 11025, 0, true);
    ASSERT_TRUE(ChannelPlaying(2));
    StartChannel(2, c.data, c.bytes, c.format, 20000, c.rate, 0, false);
    EXPECT_FALSE(ChannelPlaying(2));
  }
}

TEST_F(HostAudio, NoAudioMeansNothingPlays) {
  // With SKEL_AUDIO=none the host starts without audio; the calls still return, but nothing plays.
  setenv("SKEL_AUDIO", "none", 1);
  StartHost();
  EXPECT_FALSE(AudioPresent());
  const std::vector<uint8_t> data(100, 0x90);
  StartChannel(0, data.data(), 100, SampleFormat{}, 20000, 11025, 0, true);
  EXPECT_FALSE(ChannelPlaying(0));
}

TEST_F(HostTrack, TrackPlaysForItsLength) {
  // 22050 frames at 22050 Hz last one second, 60 ticks. Track 2 is read from music/track02.wav in
  // the scratch folder.
  WriteWav("music/track02.wav", 22050);
  StartHost();
  EXPECT_FALSE(TrackPlaying());
  ASSERT_TRUE(PlayTrack(2, false));
  EXPECT_TRUE(TrackPlaying());
  SetTrackVolume(100);
  for (int t = 0; t < 59; ++t) WaitTick();
  EXPECT_TRUE(TrackPlaying());
  WaitTick();
  EXPECT_FALSE(TrackPlaying());

  // Plays the same file again with looping on; 150 ticks is well past its one-second length.
  ASSERT_TRUE(PlayTrack(2, true));
  for (int t = 0; t < 150; ++t) WaitTick();
  EXPECT_TRUE(TrackPlaying()) << "a looped track goes on";
  StopTrack();
  EXPECT_FALSE(TrackPlaying());
}

TEST_F(HostTrack, MissingOrDamagedTrackDoesNotPlay) {
  // Tracks 4, 5 and 6 exist under music/ but cannot play: a WAV with a broken header, an empty OGG
  // and a folder with a track's name. Tracks 3, -1 and 100 have no file.
  std::ofstream("music/track04.wav", std::ios::binary) << "RIFF this is not a sound file";
  std::ofstream("music/track05.ogg", std::ios::binary) << "";
  std::filesystem::create_directories("music/track06.flac");
  StartHost();
  for (int track : {3, 4, 5, 6, -1, 100}) {
    SCOPED_TRACE(track);
    EXPECT_FALSE(PlayTrack(track, false));
    EXPECT_FALSE(TrackPlaying());
  }
}

// The SDL device path with SDL's silent "dummy" driver: the device opens and
// channel changes go through the device lock.
TEST_F(HostAudio, SdlDeviceTakesChannelsUnderItsLock) {
  // SDL's dummy driver opens a device that outputs nothing, so the device path runs on machines
  // without sound.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SKEL_AUDIO", "sdl", 1);
  StartHost();
  ASSERT_TRUE(AudioPresent());
  const std::vector<uint8_t> data(4000, 0xA0);
  for (int channel = 0; channel < kMixerChannels; ++channel) {
    // Pans start at -16000 and rise by 1000 per channel, so each channel gets a different pan.
    StartChannel(channel, data.data(), static_cast<uint32_t>(data.size()), SampleFormat{}, 3000, 11025, channel * 1000 - 16000, true);
  }
  for (int channel = 0; channel < kMixerChannels; ++channel) EXPECT_TRUE(ChannelPlaying(channel)) << channel;
  SetChannelVolume(7, 100);
  SetChannelPan(7, -32768);
  StopChannel(7);
  EXPECT_FALSE(ChannelPlaying(7));
  EXPECT_TRUE(ChannelPlaying(8));
  // Stop closes the device; afterwards no audio is present and no channel reports playing.
  Stop();
  EXPECT_FALSE(AudioPresent());
  EXPECT_FALSE(ChannelPlaying(8));
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  // A file that cannot be opened reads as no lines.
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Every event the host sees, at its tick; changes of nothing are not events.
TEST_F(HostTrack, AudioLogWritesEachEventAtItsTick) {
  WriteWav(Scratch() / "music" / "track02.wav", 22050);
  const auto log = Scratch() / "audio.log";
  // Set before StartHost, because the host opens the log when it starts.
  setenv("SKEL_AUDIO_LOG", log.c_str(), 1);
  StartHost();
  const std::vector<uint8_t> second(11025, 0x80);
  // One tick passes first, so the channel start is logged at tick 1.
  WaitTick();
  StartChannel(3, second.data(), static_cast<uint32_t>(second.size()), SampleFormat{11025, 8, 1}, 20000, 22050,
               -100, true, 42);
  WaitTick();
  SetChannelVolume(3, 1000);
  // Setting the same volume twice logs it once; changes that change nothing are not events, like
  // the volume on idle channel 4 and the second stop.
  SetChannelVolume(3, 1000);
  SetChannelPan(3, 500);
  SetChannelVolume(4, 9);  // nothing plays there
  WaitTick();
  StopChannel(3);
  StopChannel(3);
  EXPECT_TRUE(PlayTrack(2, true));
  // A track with no file still logs its request, marked "no file".
  EXPECT_FALSE(PlayTrack(9, false));
  StopTrack();
  Stop();
  // The variable is process-wide, so it is cleared before later tests start a host.
  unsetenv("SKEL_AUDIO_LOG");
  EXPECT_EQ(ReadLines(log), (std::vector<std::string>{
                                "1 channel 3 start sample 42 volume 20000 pan -100 rate 22050 of 11025 loop 1",
                                "2 channel 3 volume 1000",
                                "2 channel 3 pan 500",
                                "3 channel 3 stop",
                                "3 track 2 start loop 1",
                                "3 track 9 start loop 0 no file",
                                "3 track stop",
                            }));
}

TEST_F(HostAudio, UnwritableAudioLogStopsStart) {
  // A log inside folders that do not exist cannot be created, so Start fails and its error names
  // the variable.
  setenv("SKEL_AUDIO_LOG", (Scratch() / "no" / "such" / "folder" / "audio.log").c_str(), 1);
  std::string error;
  EXPECT_FALSE(Start("test", error));
  EXPECT_NE(error.find("SKEL_AUDIO_LOG"), std::string::npos) << error;
  unsetenv("SKEL_AUDIO_LOG");
}

}  // namespace
}  // namespace skel::host
