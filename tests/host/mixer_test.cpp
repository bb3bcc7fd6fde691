// The mixer core: known samples at known volume, pan and rate give known
// output samples; loops wrap, one-shots stop, advancing without output keeps
// the same positions as mixing.
#include "host/mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace skel::host {
namespace {

// The output rate for every voice. A voice's step comes from its own rate relative to this one.
constexpr int kDevice = 22050;

// Frames are bytes divided by (bytes per sample × channels). For example, 6 bytes of 16-bit stereo
// make 1 frame plus 2 bytes left over, which are not counted. The voice only points at the
// vector's data.
MixVoice Voice(const std::vector<uint8_t>& data, int bits, int channels, int rate, int volume, int pan, bool loop) {
  MixVoice v;
  v.data = data.data();
  v.frames = static_cast<uint32_t>(data.size() / (bits / 8 * channels));
  v.bits = static_cast<uint8_t>(bits);
  v.channels = static_cast<uint8_t>(channels);
  v.loop = loop;
  v.step = MixStep(rate, kDevice);
  v.playing = true;
  SetVoiceLevels(v, volume, pan);
  return v;
}

// Packs each value little-endian, low byte first: 1000 (0x03E8) gives E8 then 03.
std::vector<uint8_t> S16(std::initializer_list<int16_t> values) {
  std::vector<uint8_t> bytes;
  for (int16_t v : values) {
    bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  return bytes;
}

// Mixes `frames` frames of one voice into a fresh buffer.
std::vector<int32_t> Mix(MixVoice& v, int frames) {
  // The buffer is interleaved left and right, two entries per frame, and zeroed because MixVoices
  // adds into it.
  std::vector<int32_t> out(static_cast<size_t>(frames) * 2, 0);
  MixVoices(&v, 1, out.data(), frames);
  return out;
}

TEST(HostMixer, EightBitUnsignedAtHalfVolumeCentred) {
  const std::vector<uint8_t> data = {0xC0, 0x40, 0x80, 0xFF};  // +64, -64, 0, +127 around 128
  MixVoice v = Voice(data, 8, 1, kDevice, 16384, 0, false);
  // Half volume on both sides: (value - 128) * 256 / 2.
  EXPECT_EQ(Mix(v, 6), (std::vector<int32_t>{8192, 8192, -8192, -8192, 0, 0, 16256, 16256, 0, 0, 0, 0}));
  EXPECT_FALSE(v.playing);
}

TEST(HostMixer, PanMovesTheSoundBetweenSides) {
  struct Case {
    const char* name;
    int pan;
    int32_t left;
    int32_t right;
  };
  // 16000 at half volume is 8000. The side the pan moves away from drops linearly, to half at
  // ±16384 and to 0 at full pan.
  const Case cases[] = {
      {"centre", 0, 8000, 8000},
      {"full right", 32767, 0, 8000},
      {"full left", -32768, 8000, 0},
      {"half right", 16384, 4000, 8000},
      {"half left", -16384, 8000, 4000},
  };
  const std::vector<uint8_t> data = S16({16000});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MixVoice v = Voice(data, 16, 1, kDevice, 16384, c.pan, false);
    const std::vector<int32_t> out = Mix(v, 1);
    EXPECT_EQ(out[0], c.left);
    EXPECT_EQ(out[1], c.right);
  }
}

TEST(HostMixer, StereoSourceKeepsItsSides) {
  const std::vector<uint8_t> data = S16({1000, -2000, 3000, -4000});
  MixVoice v = Voice(data, 16, 2, kDevice, 16384, 0, false);
  // Each side is mixed from its own source channel at half volume, with no cross-over between
  // sides.
  EXPECT_EQ(Mix(v, 2), (std::vector<int32_t>{500, -1000, 1500, -2000}));
}

TEST(HostMixer, HalfRateInterpolatesBetweenSamples) {
  const std::vector<uint8_t> data = S16({0, 1000, 3000});
  MixVoice v = Voice(data, 16, 1, kDevice / 2, 16384, 0, false);
  // Positions 0, 0.5, 1, 1.5, 2, 2.5 (the last frame holds at the end), then done.
  const std::vector<int32_t> out = Mix(v, 7);
  const int32_t expected[] = {0, 250, 500, 1000, 1500, 1500, 0};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(out[i * 2], expected[i]);
    EXPECT_EQ(out[i * 2 + 1], expected[i]);
  }
  EXPECT_FALSE(v.playing);
}

TEST(HostMixer, DoubleRateSkipsEverySecondSample) {
  const std::vector<uint8_t> data = S16({100, 200, 300, 400, 500, 600});
  MixVoice v = Voice(data, 16, 1, kDevice * 2, 16384, 0, false);
  const std::vector<int32_t> out = Mix(v, 4);
  // A step of two source frames per output frame reads samples 0, 2 and 4 at half volume (50, 150,
  // 250), then runs past the end and adds zero.
  EXPECT_EQ(out, (std::vector<int32_t>{50, 50, 150, 150, 250, 250, 0, 0}));
}

TEST(HostMixer, LoopWrapsAndInterpolatesIntoTheStart) {
  const std::vector<uint8_t> data = S16({0, 2000, 4000});
  MixVoice v = Voice(data, 16, 1, kDevice / 2, 16384, 0, true);
  const std::vector<int32_t> out = Mix(v, 8);
  // 0, 0.5, 1, 1.5, 2, 2.5 (halfway from the last sample back to the first), 0, 0.5
  const int32_t expected[] = {0, 500, 1000, 1500, 2000, 1000, 0, 500};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(out[i * 2], expected[i]);
  }
  EXPECT_TRUE(v.playing);
}

TEST(HostMixer, StoppedVoiceAddsNothing) {
  const std::vector<uint8_t> data = S16({1000, 1000});
  MixVoice v = Voice(data, 16, 1, kDevice, 32767, 0, true);
  v.playing = false;
  // A voice marked not playing adds nothing, even when looped and at full volume.
  EXPECT_EQ(Mix(v, 2), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST(HostMixer, VoicesAddUpAndClampToSixteenBits) {
  const std::vector<uint8_t> loud = S16({30000, -30000});
  MixVoice voices[2] = {Voice(loud, 16, 1, kDevice, 32767, 0, false), Voice(loud, 16, 1, kDevice, 32767, 0, false)};
  std::vector<int32_t> accum(4, 0);
  MixVoices(voices, 2, accum.data(), 2);
  // Each voice gives (30000*32767)>>15 = 29999, so the accumulator holds 59998 without clamping.
  // ClampToS16 then saturates that and the negative sums to the 16-bit limits.
  EXPECT_EQ(accum[0], 2 * ((30000 * 32767) >> 15));
  int16_t out[4];
  ClampToS16(accum.data(), out, 4);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], 32767);
  EXPECT_EQ(out[2], -32768);
  EXPECT_EQ(out[3], -32768);
}

// Passing a null output only advances each voice. After every 735-frame block its position and
// playing flag must match a voice that really mixed.
TEST(HostMixer, AdvancingWithoutOutputMatchesMixing) {
  std::vector<uint8_t> data(1000);
  // 1000 source frames at 11025 Hz span about 2000 output frames, so the one-shot ends during the
  // third block and the comparison covers that end.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looped" : "one-shot");
    MixVoice mixed = Voice(data, 8, 1, 11025, 20000, 0, loop);
    MixVoice advanced = mixed;
    for (int block = 0; block < 10; ++block) {
      Mix(mixed, 735);
      MixVoices(&advanced, 1, nullptr, 735);
      EXPECT_EQ(mixed.position, advanced.position);
      EXPECT_EQ(mixed.playing, advanced.playing);
    }
  }
}

TEST(HostMixer, LevelsClampVolumeAndPan) {
  MixVoice v;
  // Volume is clamped to 32767 and a negative volume gives 0 gain. A pan far past full right is
  // clamped to 32767, which silences the left side.
  SetVoiceLevels(v, 99999, 0);
  EXPECT_EQ(v.volume, 32767);
  EXPECT_EQ(v.gainLeft, 32767);
  SetVoiceLevels(v, -5, 0);
  EXPECT_EQ(v.gainLeft, 0);
  SetVoiceLevels(v, 32767, 1 << 20);
  EXPECT_EQ(v.pan, 32767);
  EXPECT_EQ(v.gainRight, 32767);
  EXPECT_EQ(v.gainLeft, 0);
}

}  // namespace
}  // namespace skel::host
