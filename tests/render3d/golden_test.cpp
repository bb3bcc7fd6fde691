// Golden images: views of the sample level 2 drawn headless and compared
// pixel for pixel with the PNGs under tests/golden/.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "render3d/level_view.h"
#include "support/golden.h"

namespace skel::test {
namespace {

namespace fs = std::filesystem;

// One golden image per entry. The if chain in the test picks the camera: playerCamera wins over
// room, and room wins over the explicit camera and target.
struct GoldenView {
  const char* name;
  int32_t width, height;
  bool playerCamera;  // else the camera below
  int16_t room;       // -1: the room holding the camera
  Vec3 camera, target;
};

// Each name serves as the test's name and as the golden image compared by ExpectGoldenFrame, so
// names must be unique and valid as test names.
const GoldenView kViews[] = {
    {"level2_start_320", 320, 200, true, -1, {}, {}},
    {"level2_start_640", 640, 480, true, -1, {}, {}},
    {"level2_hall_640", 640, 480, false, -1, {2500, -3000, 11500}, {-4000, -1500, 18000}},
    {"level2_pool_320", 320, 200, false, 14, {}, {}},
    {"level2_pool_above_640", 640, 480, false, -1, {-8500, -2500, 11800}, {-12000, 0, 14000}},
};

void PrintTo(const GoldenView& view, std::ostream* out) { *out << view.name; }

class GoldenTest : public ::testing::TestWithParam<GoldenView> {};

TEST_P(GoldenTest, MatchesTheGoldenImage) {
  const GoldenView& view = GetParam();
  const fs::path level = fs::path(SKEL_DATA_DIR) / "level2.qlv";
  // A missing sample level skips the test instead of failing it.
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
    // With an explicit position and target, the room is looked up from the camera position rather
    // than given.
    camera.room = RoomAt(view.camera, -1);
  }
  auto frame = std::make_unique<ViewFrame>();
  // The frame is bound at the view's size before DrawViewFrame, so the draw lands in it.
  UseViewFrame(*frame, view.width, view.height);
  DrawViewFrame(camera);

  ExpectGoldenFrame(*frame, view.name);
}

INSTANTIATE_TEST_SUITE_P(SampleLevel, GoldenTest, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<GoldenView>& info) { return info.param.name; });

}  // namespace
}  // namespace skel::test
