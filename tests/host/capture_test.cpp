// Frame capture: a presented frame written as a palette PNG reads back (with
// libpng) as the same pixels in the palette's colours expanded from 6 bits,
// byte-identical every time; SKEL_CAPTURE saves every presented frame and
// SKEL_FRAME_LOG writes a hash of each.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/headless.h"
#include "host_fixture.h"

namespace skel::host {
namespace {

using HostCapture = HeadlessHost;

// A presented frame: one palette index per pixel, row by row, and 256 palette entries of three
// 6-bit components each.
struct Frame {
  int width;
  int height;
  std::vector<uint8_t> pixels;
  uint8_t palette[768];
};

Frame TestFrame(int width, int height) {
  Frame f{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height), {}};
  for (int y = 0; y < height; ++y) {
    // The index (x/4 + y*3) & 0xFF changes every four columns and by three per row. At x=10, y=2
    // it is 8, and the wrap makes every index appear in a 320x200 frame.
    for (int x = 0; x < width; ++x) f.pixels[y * width + x] = static_cast<uint8_t>((x / 4 + y * 3) & 0xFF);
  }
  // Entry 200 gets red 8, green 55 and blue 242. Blue's set upper bits must be dropped, so it
  // shows as 50, which expands to 202.
  for (int i = 0; i < 256; ++i) {
    f.palette[i * 3] = static_cast<uint8_t>(i & 63);
    f.palette[i * 3 + 1] = static_cast<uint8_t>(63 - (i & 63));
    f.palette[i * 3 + 2] = static_cast<uint8_t>((i >> 2) | 0xC0);  // upper bits are ignored like the DAC did
  }
  return f;
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  // Reads the whole file; a missing file gives an empty vector, which the size check below turns
  // into a failure.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// Reads a PNG as RGB through libpng and compares it with the frame.
void ExpectPngShows(const std::filesystem::path& path, const Frame& f) {
  const std::vector<uint8_t> bytes = FileBytes(path);
  // Bytes 24 and 25 are the IHDR bit depth and colour type, after the 8-byte signature, the chunk
  // length and type, and the 4-byte width and height.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[24], 8) << "bit depth";
  EXPECT_EQ(bytes[25], PNG_COLOR_TYPE_PALETTE) << "colour type";

  png_image image;
  // libpng's simplified API needs the struct zeroed and its version set before reading.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) << image.message;
  ASSERT_EQ(image.width, static_cast<png_uint_32>(f.width));
  ASSERT_EQ(image.height, static_cast<png_uint_32>(f.height));
  // Asking for RGB makes libpng expand the palette, so the test compares the colours a viewer
  // would see.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  // The DAC's level c/63 of full scale, to the nearest 8-bit step.
  auto expand = [](uint8_t c) { return static_cast<uint8_t>(std::lround((c & 63) * 255.0 / 63.0)); };
  int wrong = 0;
  // Stops after five wrong components, so a broken file reports a few pixels and not thousands.
  for (int i = 0; i < f.width * f.height && wrong < 5; ++i) {
    const uint8_t index = f.pixels[i];
    for (int c = 0; c < 3; ++c) {
      if (rgb[i * 3 + c] != expand(f.palette[index * 3 + c])) {
        ADD_FAILURE() << "pixel " << i % f.width << "," << i / f.width << " component " << c << " is "
                      << int{rgb[i * 3 + c]} << ", palette " << int{index} << " gives "
                      << int{expand(f.palette[index * 3 + c])};
        ++wrong;
      }
    }
  }
}

TEST_F(HostCapture, PngHoldsTheFrameInFullColour) {
  StartHost();
  // Both sizes go to the same file, and each capture overwrites the last; two frames are presented
  // in all.
  for (const auto& [w, h] : {std::pair{320, 200}, std::pair{640, 480}}) {
    SCOPED_TRACE(w);
    const Frame f = TestFrame(w, h);
    PresentFrame(f.pixels.data(), w, h, f.palette);
    const auto path = Scratch() / "shot.png";
    std::string error;
    ASSERT_TRUE(CaptureFrame(path.string(), error)) << error;
    ExpectPngShows(path, f);
  }
  EXPECT_EQ(FramesPresented(), 2u);
}

TEST_F(HostCapture, SameFrameGivesTheSameBytes) {
  StartHost();
  const Frame f = TestFrame(320, 200);
  PresentFrame(f.pixels.data(), 320, 200, f.palette);
  std::string error;
  ASSERT_TRUE(CaptureFrame((Scratch() / "a.png").string(), error)) << error;
  PresentFrame(f.pixels.data(), 320, 200, f.palette);
  ASSERT_TRUE(CaptureFrame((Scratch() / "b.png").string(), error)) << error;
  // The files must be equal byte for byte, not just show equal pixels.
  EXPECT_EQ(FileBytes(Scratch() / "a.png"), FileBytes(Scratch() / "b.png"));
}

TEST_F(HostCapture, NothingToCaptureOrNowhereToWrite) {
  StartHost();
  std::string error;
  // Before any frame is presented there is nothing to capture, and the failure comes with an error
  // text.
  EXPECT_FALSE(CaptureFrame((Scratch() / "none.png").string(), error));
  EXPECT_FALSE(error.empty());
  const Frame f = TestFrame(320, 200);
  PresentFrame(f.pixels.data(), 320, 200, f.palette);
  EXPECT_FALSE(CaptureFrame((Scratch() / "no/such/folder/x.png").string(), error));
  // Frames of impossible sizes are refused and leave the last good one.
  PresentFrame(f.pixels.data(), 641, 200, f.palette);
  PresentFrame(f.pixels.data(), 0, 200, f.palette);
  PresentFrame(nullptr, 320, 200, f.palette);
  // Only the first frame counts: the frames 641 wide, 0 wide and with null pixels were refused,
  // and the capture below must still show the first frame.
  EXPECT_EQ(FramesPresented(), 1u);
  ASSERT_TRUE(CaptureFrame((Scratch() / "last.png").string(), error)) << error;
  ExpectPngShows(Scratch() / "last.png", f);
}

TEST_F(HostCapture, CaptureFolderGetsEveryFrame) {
  const auto dir = Scratch() / "frames";
  setenv("SKEL_CAPTURE", dir.c_str(), 1);
  StartHost();
  const Frame a = TestFrame(320, 200);
  Frame b = TestFrame(320, 200);
  // Every pixel of b is palette index 7, so its file must differ from a's.
  b.pixels.assign(b.pixels.size(), 7);
  PresentFrame(a.pixels.data(), 320, 200, a.palette);
  PresentFrame(b.pixels.data(), 320, 200, b.palette);
  // Files are numbered from 000000 in the order frames are shown, one per frame and no more.
  ExpectPngShows(dir / "frame_000000.png", a);
  ExpectPngShows(dir / "frame_000001.png", b);
  EXPECT_FALSE(std::filesystem::exists(dir / "frame_000002.png"));
}

// The setup program changes folder after start: frames must not follow it.
TEST_F(HostCapture, RelativeCaptureFolderStaysWhereItWas) {
  const auto start = std::filesystem::current_path();
  std::filesystem::create_directories(Scratch() / "elsewhere");
  std::filesystem::current_path(Scratch());
  // The relative folder is set while the working folder is the scratch folder, and frames must
  // keep going there after the working folder changes.
  setenv("SKEL_CAPTURE", "frames", 1);
  StartHost();
  std::filesystem::current_path(Scratch() / "elsewhere");
  const Frame a = TestFrame(320, 200);
  PresentFrame(a.pixels.data(), 320, 200, a.palette);
  // Goes back to the starting folder before checking, so the checks use the scratch paths.
  std::filesystem::current_path(start);
  ExpectPngShows(Scratch() / "frames" / "frame_000000.png", a);
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "elsewhere" / "frames"));
}

// One line per presented frame, its number and a hash of what it shows: the
// same frame gives the same hash, a change to a pixel or to the palette
// another; refused frames write nothing.
TEST_F(HostCapture, FrameLogHashesEveryFrameShown) {
  const auto log = Scratch() / "frames.log";
  setenv("SKEL_FRAME_LOG", log.c_str(), 1);
  StartHost();
  const Frame a = TestFrame(320, 200);
  Frame pixel = a, colour = a;
  // Flips one index bit in one pixel and one component of palette entry 233; each is a single
  // small change that the hash must show.
  pixel.pixels[12345] ^= 1;
  colour.palette[700] ^= 1;
  const Frame* shown[] = {&a, &pixel, &colour, &a};
  for (const Frame* f : shown) PresentFrame(f->pixels.data(), 320, 200, f->palette);
  // A refused frame adds no line, so four lines are expected.
  PresentFrame(a.pixels.data(), 641, 200, a.palette);
  // The log is read only after Stop.
  Stop();
  std::ifstream file(log);
  std::vector<std::string> numbers, hashes;
  for (std::string number, hash; file >> number >> hash;) {
    numbers.push_back(number);
    hashes.push_back(hash);
  }
  ASSERT_EQ(numbers, (std::vector<std::string>{"000000", "000001", "000002", "000003"}));
  EXPECT_EQ(hashes[0], hashes[3]);
  EXPECT_NE(hashes[0], hashes[1]) << "a pixel changed";
  EXPECT_NE(hashes[0], hashes[2]) << "the palette changed";
  // Each hash is written as 16 characters.
  EXPECT_EQ(hashes[0].size(), 16u);
}

TEST_F(HostCapture, LogsThatCannotBeWrittenStopStart) {
  // "plain" is a regular file, so no path below it can be created.
  std::ofstream(Scratch() / "plain") << "a file";
  const std::string below = (Scratch() / "plain" / "log").string();
  for (const char* name : {"SKEL_FRAME_LOG", "SKEL_STATE_LOG"}) {
    SCOPED_TRACE(name);
    setenv(name, below.c_str(), 1);
    std::string error;
    EXPECT_FALSE(Start("test", error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
    // Cleared before the next variable, so only one bad log is set at a time.
    unsetenv(name);
  }
}

TEST_F(HostCapture, CaptureFolderThatCannotBeWrittenStopsStart) {
  std::ofstream(Scratch() / "plain") << "a file";
  // Neither a regular file nor a folder beneath one can hold frames, so both must make Start fail
  // with an error that names SKEL_CAPTURE.
  for (const auto& folder : {Scratch() / "plain", Scratch() / "plain" / "below"}) {
    SCOPED_TRACE(folder.string());
    setenv("SKEL_CAPTURE", folder.c_str(), 1);
    std::string error;
    EXPECT_FALSE(Start("test", error));
    EXPECT_NE(error.find("SKEL_CAPTURE"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace skel::host
