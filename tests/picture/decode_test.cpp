// The PCX decoder on files built in code: header tests, run-length decoding,
// the palette scale, and the limits that keep a damaged file from writing
// outside the frame buffer.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "picture/pcx_builder.h"
#include "render3d/picture.h"

namespace skel {
namespace {

using namespace testing_pcx;

constexpr int kFrameBytes = 640 * 480;
constexpr int kGuard = 256;  // bytes past the frame buffer that must never change
constexpr uint8_t kUntouched = 0xEE;

class DecodeTest : public testing::Test {
 protected:
  DecodeTest() : frame(kFrameBytes + kGuard, kUntouched), palette(768, 0x77) {}

  int Decode(const std::vector<uint8_t>& file) {
    return DecodePicture(file.data(), static_cast<int32_t>(file.size()), frame.data(), kFrameBytes,
                         palette.data(), &info);
  }
  void ExpectGuardIntact() const {
    for (int i = kFrameBytes; i < kFrameBytes + kGuard; ++i) ASSERT_EQ(frame[i], kUntouched) << "byte " << i;
  }
  void ExpectPixels(const std::vector<uint8_t>& pixels) const {
    ASSERT_EQ(std::memcmp(frame.data(), pixels.data(), pixels.size()), 0);
  }

  std::vector<uint8_t> frame;
  std::vector<uint8_t> palette;
  PictureInfo info;
};

std::vector<uint8_t> Pattern(int count) {
  std::vector<uint8_t> pixels(count);
  for (int i = 0; i < count; ++i) pixels[i] = static_cast<uint8_t>((i * 37 + i / 640) % 256);
  return pixels;
}

TEST_F(DecodeTest, FullScreenPictureFills307200Bytes) {
  std::vector<uint8_t> pixels = Pattern(kFrameBytes);
  std::fill(pixels.begin() + 1000, pixels.begin() + 5000, 3);  // some long runs too
  ASSERT_EQ(Decode(MakePcx(HeaderFor(640, 480), EncodeRuns(pixels), TestPalette())), 1);
  EXPECT_EQ(info.width, 640);
  EXPECT_EQ(info.height, 480);
  ExpectPixels(pixels);
  ExpectGuardIntact();
}

TEST_F(DecodeTest, PaletteComponentsAreDividedByFour) {
  ASSERT_EQ(Decode(MakePcx(HeaderFor(2, 1), {1, 2}, TestPalette())), 1);
  const std::vector<uint8_t> source = TestPalette();
  for (int i = 0; i < 768; ++i) ASSERT_EQ(palette[i], source[i] / 4) << "component " << i;
  EXPECT_EQ(palette[1], 63);  // colour 0's green, 255
}

TEST_F(DecodeTest, LastLiteralByteIsWritten) {
  // 3 x 2: a run of 5 and then one literal pixel ends the data.
  ASSERT_EQ(Decode(MakePcx(HeaderFor(3, 2), {0xC5, 9, 42}, TestPalette())), 1);
  ExpectPixels({9, 9, 9, 9, 9, 42});
  EXPECT_EQ(frame[6], kUntouched);
}

TEST_F(DecodeTest, RunsOf63AndEscapedBytes) {
  // 0xFF is a run of 63; values of 192 and more need a run of 1.
  const std::vector<uint8_t> data = {0xFF, 7, 0xFF, 200, 0xC1, 0xC0, 0xC1, 255, 5};
  ASSERT_EQ(Decode(MakePcx(HeaderFor(129, 1), data, TestPalette())), 1);
  std::vector<uint8_t> expected(63, 7);
  expected.insert(expected.end(), 63, 200);
  expected.insert(expected.end(), {0xC0, 255, 5});
  ExpectPixels(expected);
  EXPECT_EQ(frame[129], kUntouched);
}

TEST_F(DecodeTest, ZeroLengthRunWritesNothing) {
  ASSERT_EQ(Decode(MakePcx(HeaderFor(2, 1), {0xC0, 9, 1, 2}, TestPalette())), 1);
  ExpectPixels({1, 2});
}

TEST_F(DecodeTest, RunPastTheLastPixelStopsThere) {
  ASSERT_EQ(Decode(MakePcx(HeaderFor(5, 2), {0xFF, 4, 0xFF, 5}, TestPalette())), 1);
  ExpectPixels(std::vector<uint8_t>(10, 4));
  EXPECT_EQ(frame[10], kUntouched);
}

TEST_F(DecodeTest, FullScreenRunsPastTheEndStayInTheFrameBuffer) {
  std::vector<uint8_t> data;
  for (int i = 0; i < kFrameBytes / 63 + 100; ++i) data.insert(data.end(), {0xFF, 6});
  ASSERT_EQ(Decode(MakePcx(HeaderFor(640, 480), data, TestPalette())), 1);
  ExpectPixels(std::vector<uint8_t>(kFrameBytes, 6));
  ExpectGuardIntact();
}

TEST_F(DecodeTest, WindowOffsetsOnlySetTheSize) {
  PcxHeader h = HeaderFor(1, 1);
  h.xMin = 100;
  h.xMax = 102;
  h.yMin = 50;
  h.yMax = 50;
  h.bytesPerLine = 3;
  ASSERT_EQ(Decode(MakePcx(h, {1, 2, 3}, TestPalette())), 1);
  EXPECT_EQ(info.width, 3);
  EXPECT_EQ(info.height, 1);
  ExpectPixels({1, 2, 3});
}

TEST_F(DecodeTest, LinesPaddedToBytesPerLineLoseTheirPadding) {
  PcxHeader h = HeaderFor(3, 2);
  h.bytesPerLine = 4;
  // A run may cross from the padding into the next line.
  ASSERT_EQ(Decode(MakePcx(h, {1, 2, 3, 0xC2, 99, 5, 6}, TestPalette())), 1);
  ExpectPixels({1, 2, 3, 99, 5, 6});
  EXPECT_EQ(frame[6], kUntouched);
}

TEST_F(DecodeTest, BytesPerLineBelowTheWidthMeansOneBlock) {
  PcxHeader h = HeaderFor(3, 2);
  h.bytesPerLine = 0;
  ASSERT_EQ(Decode(MakePcx(h, {1, 2, 3, 4, 5, 6}, TestPalette())), 1);
  ExpectPixels({1, 2, 3, 4, 5, 6});
}

TEST_F(DecodeTest, RejectedHeadersLeaveFrameAndPaletteUntouched) {
  struct Case {
    const char* name;
    void (*change)(PcxHeader&);
  };
  const Case cases[] = {
      {"version 3", [](PcxHeader& h) { h.version = 3; }},
      {"version 4", [](PcxHeader& h) { h.version = 4; }},
      {"not a ZSoft file", [](PcxHeader& h) { h.manufacturer = 11; }},
      {"uncompressed", [](PcxHeader& h) { h.encoding = 0; }},
      {"4 bits per pixel", [](PcxHeader& h) { h.bitsPerPixel = 4; }},
      {"three colour planes", [](PcxHeader& h) { h.planes = 3; }},
      {"x max below x min", [](PcxHeader& h) { h.xMin = 5; }},
      {"y max below y min", [](PcxHeader& h) { h.yMin = 9; }},
      {"641 wide", [](PcxHeader& h) { h.xMax = 640; }},
      {"481 high", [](PcxHeader& h) { h.yMax = 480; }},
      {"width wraps to 65536", [](PcxHeader& h) { h.xMax = 0xFFFF; }},
  };
  const std::vector<uint8_t> before = frame;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PcxHeader h = HeaderFor(4, 4);
    c.change(h);
    EXPECT_EQ(Decode(MakePcx(h, std::vector<uint8_t>(16, 1), TestPalette())), 0);
    EXPECT_EQ(frame, before);
    EXPECT_EQ(palette, std::vector<uint8_t>(768, 0x77));
  }
}

TEST_F(DecodeTest, PictureLargerThanTheGivenFrameBufferIsRejected) {
  const std::vector<uint8_t> file = MakePcx(HeaderFor(100, 100), {0xFF, 1}, TestPalette());
  EXPECT_EQ(DecodePicture(file.data(), static_cast<int32_t>(file.size()), frame.data(), 9999, palette.data(), nullptr), 0);
  EXPECT_EQ(frame[0], kUntouched);
  EXPECT_EQ(DecodePicture(file.data(), static_cast<int32_t>(file.size()), frame.data(), 10000, palette.data(), nullptr), 1);
}

TEST_F(DecodeTest, TruncatedFiles) {
  const std::vector<uint8_t> full = MakePcx(HeaderFor(4, 4), EncodeRuns(Pattern(16)), TestPalette());
  // Too short for a header and a palette: rejected whatever the header says.
  for (size_t length : {size_t{0}, size_t{10}, size_t{127}, size_t{128}, size_t{128 + 767}}) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> cut(full.begin(), full.begin() + std::min(length, full.size()));
    EXPECT_EQ(Decode(cut), 0);
    EXPECT_EQ(frame[0], kUntouched);
    EXPECT_EQ(palette[0], 0x77);
  }
  EXPECT_EQ(DecodePicture(nullptr, 5000, frame.data(), kFrameBytes, palette.data(), nullptr), 0);
}

TEST_F(DecodeTest, ImageDataEndingEarlyLeavesTheRestUntouched) {
  // Eight literal pixels of a 4 x 4 picture, then the palette. The marker
  // byte before the palette is not tested, so it is read as a ninth pixel.
  ASSERT_EQ(Decode(MakePcx(HeaderFor(4, 4), {1, 2, 3, 4, 5, 6, 7, 8}, TestPalette())), 1);
  ExpectPixels({1, 2, 3, 4, 5, 6, 7, 8, 0x0C});
  for (int i = 9; i < 16; ++i) EXPECT_EQ(frame[i], kUntouched) << "pixel " << i;
  EXPECT_EQ(palette[4], 254 / 4);
}

TEST_F(DecodeTest, RunByteWithoutItsValueIsIgnored) {
  // The data ends on a run byte; the 0x0C marker that follows is palette, not its value.
  std::vector<uint8_t> file = MakePcx(HeaderFor(4, 1), {1, 2, 0xC2}, TestPalette());
  file.erase(file.begin() + 128 + 3);  // drop the marker: the run byte is the last data byte
  ASSERT_EQ(Decode(file), 1);
  ExpectPixels({1, 2});
  EXPECT_EQ(frame[2], kUntouched);
}

}  // namespace
}  // namespace skel
