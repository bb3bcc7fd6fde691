// Texture pages on the off-screen board: a page the level no longer has is
// not kept on the board, whether the new level has fewer pages or a page is
// missing from its table. Skipped where EGL has no surfaceless platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "host/host.h"
#include "hwrender/hw_state.h"
#include "hwrender/offscreen/offscreen_screen.h"
#include "hwrender/texture_pages.h"
#include "level/level_data.h"
#include "raster/textures.h"

namespace skel {
namespace {

class BoardPages : public OffscreenScreenTest {
 protected:
  void SetUp() override {
    OffscreenScreenTest::SetUp();
    if (!Ready()) return;
    std::fill(std::begin(gamePalette), std::end(gamePalette), uint8_t{0});
    SetColour(gamePalette, 1, 63, 0, 0);
    std::fill(std::begin(red), std::end(red), uint8_t{1});
    HwLoadPalette();
  }
  void TearDown() override {
    std::fill(std::begin(texturePages), std::end(texturePages), nullptr);
    texturePageCount = 0;
    OffscreenScreenTest::TearDown();
  }
  // A white square drawn with the board's texture `handle`, read back: the
  // page's colour where the board holds that texture, white where it does not.
  static uint32_t DrawnWith(int handle) {
    host::BoardClear(0, 0xFFFF);
    host::BoardSetState(host::BoardState{});
    host::BoardSelectTexture(handle);
    const float corners[4][2] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    host::BoardVertex quad[4];
    for (int k = 0; k < 4; ++k) {
      quad[k].x = corners[k][0];
      quad[k].y = corners[k][1];
      quad[k].r = quad[k].g = quad[k].b = 255;
      quad[k].oow = 0.01f;
      quad[k].sow = corners[k][0] * quad[k].oow;
      quad[k].tow = corners[k][1] * quad[k].oow;
    }
    host::BoardDrawPolygon(quad, 4);
    host::BoardSwap();
    std::vector<uint32_t> argb(kWidth * kHeight);
    EXPECT_TRUE(host::BoardReadFront(argb.data()));
    return argb[150 * kWidth + 150];
  }

  static inline uint8_t red[kTexturePageSize];
};

TEST_F(BoardPages, APageTheLevelNoLongerHasLeavesTheBoard) {
  struct Case {
    const char* name;
    int32_t count;
    bool secondPageInTable;
    uint32_t second;  // what handle 1 draws
  };
  for (const Case& c : {Case{"two pages", 2, true, 0xFFFC0000u}, Case{"then one page", 1, true, 0xFFFFFFFFu},
                        Case{"two again", 2, true, 0xFFFC0000u},
                        Case{"two, the second missing", 2, false, 0xFFFFFFFFu}}) {
    SCOPED_TRACE(c.name);
    texturePages[0] = red;
    texturePages[1] = c.secondPageInTable ? red : nullptr;
    HwLoadTexturePages(c.count);
    EXPECT_EQ(DrawnWith(0), 0xFFFC0000u);
    EXPECT_EQ(DrawnWith(1), c.second);
    EXPECT_EQ(hwRenderer.textureHandles[1], c.second == 0xFFFFFFFFu ? kNoTexture : 1);
  }
}

}  // namespace
}  // namespace skel
