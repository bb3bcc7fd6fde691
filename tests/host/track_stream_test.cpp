// Streaming a track gives exactly what mixing the whole decoded track gives,
// across window refills and loop wraps, at rates above and below the
// device's.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "host/track.h"
#include "support/scratch.h"

namespace skel::host {
namespace {

// A 16-bit WAV with a waveform that differs frame to frame and channel to
// channel, so any misplaced frame changes the mix.
std::vector<int16_t> WriteWav(const std::filesystem::path& path, int frames, int channels, int rate) {
  std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i * 7919) % 60000 - 30000);
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (i * 8))); };
  auto u16 = [&](uint32_t v) { for (int i = 0; i < 2; ++i) f.put(static_cast<char>(v >> (i * 8))); };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(channels * 2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return samples;
}

struct StreamCase {
  int frames;
  int channels;
  int rate;
  bool loop;
};

class TrackStreamTest : public testing::TestWithParam<StreamCase> {};

TEST_P(TrackStreamTest, MixesLikeTheWholeTrack) {
  const StreamCase c = GetParam();
  const auto dir = test::TestScratchDir();
  const std::vector<int16_t> samples = WriteWav(dir / "t.wav", c.frames, c.channels, c.rate);

  TrackStream stream;
  std::string error;
  ASSERT_TRUE(OpenTrackStream((dir / "t.wav").string(), c.loop, stream, error)) << error;
  MixVoice streamed;
  streamed.step = MixStep(c.rate, 44100);
  streamed.playing = true;
  SetVoiceLevels(streamed, 30000, -9000);

  MixVoice whole = streamed;
  whole.data = reinterpret_cast<const uint8_t*>(samples.data());
  whole.frames = static_cast<uint32_t>(c.frames);
  whole.bits = 16;
  whole.channels = static_cast<uint8_t>(c.channels);
  whole.loop = c.loop;

  // Long enough to pass the window several times and, looping, the end.
  const int chunks = static_cast<int>(int64_t{c.frames} * 44100 / c.rate / 512) * 2 + 8;
  for (int chunk = 0; chunk < chunks; ++chunk) {
    SCOPED_TRACE(chunk);
    std::vector<int32_t> got(512 * 2, 0), want(512 * 2, 0);
    // Every third chunk only advances, as the headless machine does.
    const bool silent = chunk % 3 == 2;
    MixTrack(stream, streamed, silent ? nullptr : got.data(), 512);
    MixVoices(&whole, 1, silent ? nullptr : want.data(), 512);
    ASSERT_EQ(got, want);
    ASSERT_EQ(streamed.playing, whole.playing);
    if (!c.loop) {
      ASSERT_EQ(streamed.position, whole.position);
    }
  }
  EXPECT_EQ(streamed.playing, c.loop) << "a single run ends, a loop goes on";
  CloseTrackStream(stream);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackStreamTest,
                         testing::Values(StreamCase{40000, 2, 44100, false}, StreamCase{40000, 2, 44100, true},
                                         StreamCase{50001, 1, 22050, true}, StreamCase{30000, 2, 96000, false},
                                         StreamCase{30000, 2, 96000, true}, StreamCase{100, 1, 11025, true}));

TEST(TrackStream, EmptyAndDamagedFilesAreRefused) {
  const auto dir = test::TestScratchDir();
  std::ofstream(dir / "bad.wav", std::ios::binary) << "RIFF not a sound file";
  WriteWav(dir / "empty.wav", 0, 1, 22050);
  for (const char* name : {"bad.wav", "empty.wav", "missing.wav"}) {
    SCOPED_TRACE(name);
    TrackStream stream;
    std::string error;
    EXPECT_FALSE(OpenTrackStream((dir / name).string(), true, stream, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(stream.file, nullptr);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel::host
