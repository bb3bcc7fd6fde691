// Golden images: views of the sample level 2 drawn headless and compared
// pixel for pixel with the PNGs under tests/golden/. The images change only
// on purpose: run the test with SKEL_REGENERATE_GOLDEN=1 to rewrite them,
// then look at them before committing.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "render3d/level_view.h"

namespace skel::test {
namespace {

namespace fs = std::filesystem;

struct GoldenView {
  const char* name;
  int32_t width, height;
  bool playerCamera;  // else the camera below
  int16_t room;       // -1: the room holding the camera
  Vec3 camera, target;
};

const GoldenView kViews[] = {
    {"level2_start_320", 320, 200, true, -1, {}, {}},
    {"level2_start_640", 640, 480, true, -1, {}, {}},
    {"level2_hall_640", 640, 480, false, -1, {5600, -1800, -500}, {11000, -900, 3000}},
    {"level2_pool_320", 320, 200, false, 7, {}, {}},
    {"level2_pool_above_640", 640, 480, false, -1, {8000, -2500, -7500}, {10000, 0, -5000}},
};

void PrintTo(const GoldenView& view, std::ostream* out) { *out << view.name; }

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

bool ReadPng(const fs::path& path, Image& image) {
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

class GoldenTest : public ::testing::TestWithParam<GoldenView> {};

TEST_P(GoldenTest, MatchesTheGoldenImage) {
  const GoldenView& view = GetParam();
  const fs::path level = fs::path(SKEL_DATA_DIR) / "level2.qlv";
  if (!fs::exists(level)) {
    GTEST_SKIP() << "sample data absent (" << level << "): build the content_data target first";
  }
  std::string error;
  ASSERT_TRUE(LoadLevelForView(level.string(), error)) << error;
  ViewCamera camera;
  if (view.playerCamera) {
    camera = DefaultCamera();
  } else if (view.room >= 0) {
    camera = RoomCamera(view.room);
  } else {
    camera.position = view.camera;
    camera.target = view.target;
    camera.room = RoomAt(view.camera, -1);
  }
  auto frame = std::make_unique<ViewFrame>();
  UseViewFrame(*frame, view.width, view.height);
  DrawViewFrame(camera);

  const fs::path golden = fs::path(SKEL_SOURCE_DIR) / "tests" / "golden" / (std::string(view.name) + ".png");
  const fs::path actual = fs::temp_directory_path() / (std::string(view.name) + ".actual.png");
  ASSERT_TRUE(WriteViewPng(*frame, actual.string(), error)) << error;
  const char* regenerate = std::getenv("SKEL_REGENERATE_GOLDEN");
  if (regenerate && std::string(regenerate) == "1") {
    fs::create_directories(golden.parent_path());
    fs::copy_file(actual, golden, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "regenerated " << golden;
  }
  Image want, got;
  ASSERT_TRUE(ReadPng(golden, want)) << "no golden image " << golden
                                     << " (run with SKEL_REGENERATE_GOLDEN=1 to make it)";
  ASSERT_TRUE(ReadPng(actual, got));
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

INSTANTIATE_TEST_SUITE_P(SampleLevel, GoldenTest, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<GoldenView>& info) { return info.param.name; });

}  // namespace
}  // namespace skel::test
