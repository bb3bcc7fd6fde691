// Golden images: a frame drawn by a test compared pixel for pixel with its
// PNG under tests/golden/. The images change only on purpose: run the test
// with SKEL_REGENERATE_GOLDEN=1 (`make golden`) to rewrite them, then look at
// them before committing. Link libpng to use this.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "render3d/level_view.h"

namespace skel::test {

struct GoldenImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

inline bool ReadGoldenPng(const std::filesystem::path& path, GoldenImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  const bool ok = png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return ok;
}

// Writes `frame` beside the golden image `name` and compares the two; with
// SKEL_REGENERATE_GOLDEN=1 rewrites the golden image instead (and skips).
inline void ExpectGoldenFrame(const ViewFrame& frame, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path golden = fs::path(SKEL_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
  const fs::path actual = fs::temp_directory_path() / (name + ".actual.png");
  std::string error;
  ASSERT_TRUE(WriteViewPng(frame, actual.string(), error)) << error;
  const char* regenerate = std::getenv("SKEL_REGENERATE_GOLDEN");
  if (regenerate && std::string(regenerate) == "1") {
    fs::create_directories(golden.parent_path());
    fs::copy_file(actual, golden, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "regenerated " << golden;
  }
  GoldenImage want, got;
  ASSERT_TRUE(ReadGoldenPng(golden, want)) << "no golden image " << golden
                                           << " (run with SKEL_REGENERATE_GOLDEN=1 to make it)";
  ASSERT_TRUE(ReadGoldenPng(actual, got));
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  int differing = 0, firstX = -1, firstY = -1;
  for (int i = 0; i < got.width * got.height; ++i) {
    if (got.rgb[i * 3] == want.rgb[i * 3] && got.rgb[i * 3 + 1] == want.rgb[i * 3 + 1] &&
        got.rgb[i * 3 + 2] == want.rgb[i * 3 + 2]) {
      continue;
    }
    if (differing++ == 0) {
      firstX = i % got.width;
      firstY = i / got.width;
    }
  }
  EXPECT_EQ(differing, 0) << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                          << "); this frame is " << actual;
}

}  // namespace skel::test
