// The overlay on one frame of the fixture, looking down at the pad: the pad's
// colour is drawn over the pad sector, and no trigger colour appears away
// from the trigger sectors. The frames are kept in the scratch folder while
// the test runs (overlay.png, plain.png) for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "levelview/overlay.h"
#include "levelview/screen_draw.h"
#include "levelview/view_fixture.h"
#include "render3d/draw_rooms.h"
#include "render3d/level_view.h"
#include "support/scratch.h"
#include "world/rooms.h"

namespace skel {
namespace {

// Starts inverted, with left and top at INT32_MAX and right and bottom at INT32_MIN, so the first
// point's min and max take its own values. Holds counts the edges as inside.
struct Rect {
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  bool Holds(int32_t x, int32_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The screen rectangle around a sector's floor, one pixel wider all round.
Rect SectorOnScreen(int room, int i, int j) {
  const RoomData& r = rooms[room];
  Rect rect;
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of corner picks column i or i + 1 and bit 1 picks row j or j + 1, so corners 0..3 are
    // the sector's four floor corners, taken at height 0.
    const Vec3 p{r.x + (i + (corner & 1)) * kSectorSize, 0, r.z + (j + (corner >> 1)) * kSectorSize};
    int32_t x = 0, y = 0;
    // EXPECT rather than ASSERT: a corner that fails to project is recorded as a failure, and the
    // loop still goes on to the remaining corners.
    EXPECT_TRUE(levelview::ProjectWorldPoint(p, x, y));
    rect.left = std::min(rect.left, x - 1);
    rect.right = std::max(rect.right, x + 1);
    rect.top = std::min(rect.top, y - 1);
    rect.bottom = std::max(rect.bottom, y + 1);
  }
  return rect;
}

TEST(Overlay, ColoursTheTriggerSectorsAndNothingElseInTheirColours) {
  const auto path = test::WriteFixture("overlay.qlv", test::ViewFixture());
  std::string error;
  ASSERT_TRUE(LoadLevelForView(path.string(), error)) << error;
  // Kind 1 is the pad and kind 0 the plain trigger, as the fixture sets them; a sector with no
  // trigger gives -1.
  ASSERT_EQ(levelview::CellTriggerKind(test::kPadRoom, test::kPadI, test::kPadJ), 1);
  ASSERT_EQ(levelview::CellTriggerKind(test::kPlainRoom, test::kPlainI, test::kPlainJ), 0);
  ASSERT_EQ(levelview::CellTriggerKind(test::kPadRoom, 1, 1), -1);

  // Above room 0 near its low-z wall, looking down at the pad.
  ViewCamera camera;
  camera.position = {2560, -2200, 1300};
  camera.target = {2560, 0, 3584};
  // The camera must sit in room 0 for the view to start there; the assert catches a position that
  // falls outside it.
  camera.room = RoomHolding(camera.position);
  ASSERT_EQ(camera.room, test::kPadRoom);
  auto frame = std::make_unique<ViewFrame>();
  UseViewFrame(*frame, 320, 200);
  DrawViewFrame(camera);
  // A copy of the frame before the overlay. Only pixels that differ from it count as marks, so
  // scene pixels that happen to share a trigger colour are ignored.
  auto plain = std::make_unique<ViewFrame>(*frame);
  levelview::DrawLevelOverlay(*frame);
  ASSERT_TRUE(WriteViewPng(*plain, (test::TestScratchDir() / "plain.png").string(), error)) << error;
  ASSERT_TRUE(WriteViewPng(*frame, (test::TestScratchDir() / "overlay.png").string(), error)) << error;

  const Rect pad = SectorOnScreen(test::kPadRoom, test::kPadI, test::kPadJ);
  // Without this check, a pad that projects to a few pixels would fail the pixel count below for
  // the wrong reason.
  ASSERT_GT(pad.right - pad.left, 20) << "the pad should fill part of the frame";
  const levelview::OverlayColours colours = levelview::PickOverlayColours(ViewPalette());
  int padPixels = 0, strayTriggerPixels = 0, otherMarks = 0;
  for (int32_t y = 0; y < frame->height; ++y) {
    for (int32_t x = 0; x < frame->width; ++x) {
      const uint8_t now = frame->pixels[y * frame->width + x];
      if (now == plain->pixels[y * frame->width + x]) continue;
      const bool trigger = std::count(std::begin(colours.trigger), std::end(colours.trigger), now) > 0;
      // The pad is kind 1, so its colour is trigger[1]. A pixel in that colour outside the pad's
      // rectangle, or in any other trigger colour, is stray.
      if (now == colours.trigger[1] && pad.Holds(x, y)) {
        ++padPixels;
      } else if (trigger) {
        ++strayTriggerPixels;
      } else {
        ++otherMarks;
      }
    }
  }
  EXPECT_GT(padPixels, 200) << "the pad's outline and hatching";
  EXPECT_EQ(strayTriggerPixels, 0);
  EXPECT_GT(otherMarks, 0) << "boxes, portal and items are drawn too";
  // The scratch folder goes when the test ends, so the two frames can only be looked at while it
  // runs.
  std::filesystem::remove_all(test::TestScratchDir());
}

TEST(Overlay, EveryKindOfMarkHasAColourOfItsOwnInTheGamePalette) {
  const auto path = test::WriteFixture("colours.qlv", test::ViewFixture());
  std::string error;
  ASSERT_TRUE(LoadLevelForView(path.string(), error)) << error;
  const levelview::OverlayColours c = levelview::PickOverlayColours(ViewPalette());
  std::vector<uint8_t> used;
  for (uint8_t colour : c.trigger) used.push_back(colour);
  for (uint8_t colour : c.zone) used.push_back(colour);
  used.push_back(c.portal);
  used.push_back(c.item);
  // Keeps the colours in their listed order for the failure message; the sorted copy below is what
  // gets checked.
  std::string listed;
  for (uint8_t u : used) listed += " " + std::to_string(u);
  std::vector<uint8_t> sorted = used;
  std::sort(sorted.begin(), sorted.end());
  // Once sorted, any two kinds with the same colour sit next to each other, so adjacent_find
  // returns end only when all colours differ.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
      << "two kinds share a colour: triggers, zones, portal, item:" << listed;
  std::filesystem::remove_all(test::TestScratchDir());
}

}  // namespace
}  // namespace skel
