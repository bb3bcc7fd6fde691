// Golden images of the option pages: the slot list, the controls, detail and
// sound pages with the sample level's font and palette, over a flat
// background, at 320x200 and 640x480; and the boxes' places checked by
// measure: every box holds its lines and stays on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/options.h"
#include "frontend/ring.h"
#include "frontend/text.h"
#include "items/objects.h"
#include "math/view.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "render3d/level_view.h"
#include "shell/input.h"
#include "shell/keys.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "support/golden.h"

namespace skel::test {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kBackdrop = 0x3C;  // a mid colour of the sample palette

void OpenSlotList() {
  for (int i : {0, 2, 3, 7}) std::snprintf(saveSlots.text[i], kTextBufferSize, "Caves Of Kerrow %d", 10 + i);
  saveSlots.savedGames = 4;
  slotRequester.selected = 6;
  OpenSlotRequester(slotRequester, "Save Game");
  ringEdgeInput = 0;
  RunSlotRequester(slotRequester);
}

void OpenControls() {
  shownKeyLayout = kUserLayout;
  ringEdgeInput = 0;
  ControlsPage();
  for (int i = 0; i < 3; ++i) {  // up to Look
    ringEdgeInput = InputForward;
    ControlsPage();
  }
}

void OpenDetail() {
  detailLevel = 1;
  ringEdgeInput = 0;
  DetailPage();
}

void OpenSound() {
  musicVolume = 7;
  soundVolume = 10;
  ringEdgeInput = 0;
  inputBits = 0;
  SoundPage();
}

struct PageView {
  const char* name;
  int32_t width, height;
  void (*open)();
};

const PageView kPages[] = {
    {"page_slots_320", 320, 200, OpenSlotList},   {"page_slots_640", 640, 480, OpenSlotList},
    {"page_controls_320", 320, 200, OpenControls}, {"page_controls_640", 640, 480, OpenControls},
    {"page_detail_320", 320, 200, OpenDetail},     {"page_detail_640", 640, 480, OpenDetail},
    {"page_sound_320", 320, 200, OpenSound},       {"page_sound_640", 640, 480, OpenSound},
};

void PrintTo(const PageView& view, std::ostream* out) { *out << view.name; }

class OptionPageGolden : public ::testing::TestWithParam<PageView> {
 protected:
  void SetUp() override {
    const fs::path level = fs::path(SKEL_DATA_DIR) / "level2.qlv";
    if (!fs::exists(level)) GTEST_SKIP() << "sample data absent (" << level << ")";
    std::string error;
    ASSERT_TRUE(LoadLevelForView(level.string(), error)) << error;
    TextRemoveAll();
    ResetKeyLayouts();
    ClearSaveSlotList();
    slotRequester = SlotRequester{};
    ringMode = kRingGame;
  }
  void TearDown() override {
    CloseOptionPages();
    TextRemoveAll();
    ResetKeyLayouts();
    shownKeyLayout = kDefaultLayout;
    screen.width = 320;
    screen.height = 200;
  }

  // The page opened at the view's size and drawn over the flat background.
  std::unique_ptr<ViewFrame> Draw(const PageView& view) {
    auto frame = std::make_unique<ViewFrame>();
    UseViewFrame(*frame, view.width, view.height);
    std::memset(frame->pixels, kBackdrop, sizeof frame->pixels);
    screen.width = static_cast<int16_t>(view.width);
    screen.height = static_cast<int16_t>(view.height);
    view.open();
    ResetSortList();
    DrawTexts();
    SortPolygonList();
    DrawSortList();
    return frame;
  }
};

TEST_P(OptionPageGolden, MatchesTheGoldenImage) {
  const PageView& view = GetParam();
  ExpectGoldenFrame(*Draw(view), view.name);
}

struct Rect {
  int32_t left, top, right, bottom;  // right and bottom excluded
  bool Holds(const Rect& o) const {
    return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
  }
  bool Meets(const Rect& o) const {
    return o.left < right && left < o.right && o.top < bottom && top < o.bottom;
  }
};

// Each box holds its own line or stays clear of it, boxes stay on the screen
// (with their frame lines), and the page's frame (the largest box) holds
// every line and every other box.
TEST_P(OptionPageGolden, BoxesHoldTheirLinesOnTheScreen) {
  const PageView& view = GetParam();
  Draw(view);
  const ObjectClass& font = objects[FontSprites];
  const int32_t ascent = -spriteTextures[font.firstMesh + GlyphForCharacter('A')].y1;
  std::vector<Rect> lines, boxes;
  for (const TextString& t : textStrings) {
    if (!(t.flags & kTextActive) || t.text[0] == '\0') continue;
    const TextPlacement place = TextPlace(t);
    lines.push_back({place.left, place.baseline - ascent, place.left + place.width, place.baseline});
    if (t.flags2 & (kTextHasBackground | kTextHasOutline)) {
      const TextBox b = TextBoxOf(t, place);
      boxes.push_back({b.x, b.y, b.x + b.width, b.y + b.height});
    }
  }
  ASSERT_FALSE(boxes.empty());
  const Rect screenRect{1, 1, view.width - 1, view.height - 1};  // the frame lines lie one pixel out
  size_t frame = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Rect& b = boxes[i];
    SCOPED_TRACE(::testing::Message() << "box " << b.left << "," << b.top << " to " << b.right << "," << b.bottom);
    EXPECT_TRUE(screenRect.Holds(b)) << "off the screen";
    for (const Rect& l : lines) {
      EXPECT_TRUE(b.Holds(l) || !b.Meets(l)) << "cuts the line at " << l.left << "," << l.top;
    }
    if ((b.right - b.left) * (b.bottom - b.top) > (boxes[frame].right - boxes[frame].left) * (boxes[frame].bottom - boxes[frame].top)) {
      frame = i;
    }
  }
  for (const Rect& l : lines) EXPECT_TRUE(boxes[frame].Holds(l)) << "a line outside the frame at " << l.left << "," << l.top;
  for (const Rect& b : boxes) EXPECT_TRUE(boxes[frame].Holds(b)) << "a box outside the frame at " << b.left << "," << b.top;
}

INSTANTIATE_TEST_SUITE_P(SampleLevel, OptionPageGolden, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageView>& info) { return info.param.name; });

}  // namespace
}  // namespace skel::test
