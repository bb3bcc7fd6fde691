// The picture and sound encoders: PCX files the picture loader accepts and
// that decode back to the same pixels, WAVE images with the canonical header.
#include <gtest/gtest.h>

#include <cstring>

#include "levelkit/pcx_writer.h"
#include "levelkit/wav_synth.h"

namespace skel::levelkit {
namespace {

int Read16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Decodes as the picture loader does: one block of width * height pixels.
std::vector<uint8_t> DecodePcx(const std::vector<uint8_t>& file, int width, int height) {
  std::vector<uint8_t> out;
  size_t at = 128;
  while (out.size() < size_t(width) * height && at < file.size()) {
    const uint8_t b = file[at++];
    if (b >= 192) {
      const int run = b & 63;
      const uint8_t v = file[at++];
      out.insert(out.end(), run, v);
    } else {
      out.push_back(b);
    }
  }
  return out;
}

TEST(PcxWriterTest, RoundTripsRunsLiteralsAndHighValues) {
  const int w = 70, h = 3;
  std::vector<uint8_t> pixels(w * h);
  for (int i = 0; i < w * h; ++i) pixels[i] = i < 70 ? 5 : i < 140 ? uint8_t(200 + i % 3) : uint8_t(i);
  Palette palette{};
  palette[3] = 63;
  const auto file = EncodePcx(w, h, pixels, palette);
  EXPECT_EQ(file[0], 10);
  EXPECT_GE(file[1], 5);
  EXPECT_EQ(file[2], 1);
  EXPECT_EQ(file[3], 8);
  EXPECT_EQ(file[65], 1);
  EXPECT_EQ(Read16(file, 8) + 1, w);
  EXPECT_EQ(Read16(file, 10) + 1, h);
  EXPECT_EQ(DecodePcx(file, w, h), pixels);
  // The palette closes the file, scaled so that byte / 4 gives it back.
  ASSERT_GE(file.size(), 769u);
  EXPECT_EQ(file[file.size() - 769], 12);
  EXPECT_EQ(file[file.size() - 768 + 3] / 4, 63);
}

TEST(WavSynthTest, CanonicalHeaderDescribesTheData) {
  for (SoundShape shape : {SoundShape::kClick, SoundShape::kSplash, SoundShape::kBeep, SoundShape::kScream,
                           SoundShape::kPing, SoundShape::kPump, SoundShape::kCrackle, SoundShape::kStep}) {
    const auto wav = SynthesizeWav(shape);
    ASSERT_GT(wav.size(), 44u + 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(Read16(wav, 22), 1);         // mono
    EXPECT_EQ(Read32(wav, 24), 11025u);    // rate
    EXPECT_EQ(Read16(wav, 34), 8);         // bits
    EXPECT_EQ(Read32(wav, 40), wav.size() - 44);
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav, SynthesizeWav(shape));  // same bytes every time
  }
}

}  // namespace
}  // namespace skel::levelkit
