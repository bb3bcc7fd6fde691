// Pictures written by an independent encoder (ImageMagick's convert) decode
// to the colours of the image it was given. The files are made at run time
// from images generated here; nothing is committed.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render3d/picture.h"
#include "support/scratch.h"

namespace skel {
namespace {

// Its bytes go straight into the PPM file, so it must stay exactly three uint8_t components in
// red, green, blue order with nothing else in it.
struct Rgb {
  uint8_t r, g, b;
};

// An image of up to 256 distinct colours, each component a multiple of 4 so
// that the 6-bit palette holds it exactly. Flat areas give long runs, the
// noise gives literals and bytes that need escaping.
std::vector<Rgb> MakeImage(int width, int height, int colours) {
  // The size is computed in size_t, so width * height is not formed in int.
  std::vector<Rgb> image(static_cast<size_t>(width) * height);
  // A fixed seed gives the same noise on every run and for every parameter set, so a failing pixel
  // can be reproduced.
  uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int colour;
      // The left third is horizontal bands seven rows high; for example, row 15 gets colour 15 / 7
      // = 2.
      if (x < width / 3) {
        colour = (y / 7) % colours;  // bands
      } else {
        // This is a linear congruential step that wraps modulo 2^32; the colour is taken from bit
        // 16 upward.
        seed = seed * 1103515245 + 12345;
        colour = (seed >> 16) % colours;
      }
      // Each component is masked to a multiple of 4, so the decoder's 6-bit palette can match it
      // when multiplied by 4. For example, colour 5 gives (20, 124, 248): 250 & 0xFC is 248.
      image[static_cast<size_t>(y) * width + x] = {static_cast<uint8_t>((colour * 4) & 0xFC),
                                                   static_cast<uint8_t>((colour * 12 + 64) & 0xFC),
                                                   static_cast<uint8_t>((255 - colour) & 0xFC)};
    }
  }
  return image;
}

// The stream is closed when `out` leaves scope, so the file is complete before convert reads it.
// The result reports only whether the header and pixel writes succeeded.
bool WritePpm(const std::string& path, int width, int height, const std::vector<Rgb>& image) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size() * 3));
  return static_cast<bool>(out);
}

// A file that cannot be opened yields an empty vector, and DecodePicture then has to reject it.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parameter holds width, height and number of colours, in that order.
class ImageMagickTest : public testing::TestWithParam<std::vector<int>> {
 protected:
  void SetUp() override {
    // The shell's exit status is non-zero when convert is not found, and the test is then skipped
    // rather than failed.
    if (std::system("command -v convert >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "ImageMagick's convert is not installed: no independent PCX encoder to compare with";
    }
  }
};

TEST_P(ImageMagickTest, DecodesToTheEncodersInput) {
  const int width = GetParam()[0], height = GetParam()[1], colours = GetParam()[2];
  // For example, {37, 23, 40} gives "pcx_37x23_40" in the scratch directory, so each parameter set
  // uses its own files.
  const std::string base = (test::TestScratchDir() / "pcx_").string() + std::to_string(width) + "x" +
                           std::to_string(height) + "_" + std::to_string(colours);
  const std::vector<Rgb> image = MakeImage(width, height, colours);
  ASSERT_TRUE(WritePpm(base + ".ppm", width, height, image));
  // The paths are quoted for the shell, and "-type Palette" asks for an indexed image instead of
  // true colour.
  const std::string command = "convert '" + base + ".ppm' -type Palette '" + base + ".pcx'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::vector<uint8_t> file = ReadFile(base + ".pcx");
  // The whole scratch directory is removed only after the PCX bytes are in memory.
  std::filesystem::remove_all(std::filesystem::path(base).parent_path());

  // 640 by 480 is the largest parameter set, so every case fits.
  std::vector<uint8_t> frame(640 * 480, 0);
  uint8_t palette[768];
  PictureInfo info;
  ASSERT_EQ(DecodePicture(file.data(), static_cast<int32_t>(file.size()), frame.data(),
                          static_cast<int32_t>(frame.size()), palette, &info),
            1);
  EXPECT_EQ(info.width, width);
  EXPECT_EQ(info.height, height);
  // Decoded rows are packed at the image width, not at 640, so pixel i is at frame[i].
  for (int i = 0; i < width * height; ++i) {
    // The index picks three palette bytes, which are compared after multiplying by 4 because the
    // palette holds 6-bit components.
    const uint8_t* c = &palette[frame[i] * 3];
    const Rgb want = image[i];
    ASSERT_TRUE(c[0] * 4 == want.r && c[1] * 4 == want.g && c[2] * 4 == want.b)
        << "pixel " << i % width << "," << i / width << " index " << int(frame[i]);
  }
}

// The sets cover an odd size, a full 256-colour screen, a one-pixel-wide column and a
// one-pixel-tall row.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageMagickTest,
                         testing::Values(std::vector<int>{37, 23, 40}, std::vector<int>{320, 200, 200},
                                         std::vector<int>{640, 480, 256}, std::vector<int>{1, 480, 64},
                                         std::vector<int>{640, 1, 64}),
                         [](const testing::TestParamInfo<std::vector<int>>& p) {
                           // For example, {37, 23, 40} is named "37x23_40colours".
                           return std::to_string(p.param[0]) + "x" + std::to_string(p.param[1]) + "_" +
                                  std::to_string(p.param[2]) + "colours";
                         });

}  // namespace
}  // namespace skel
