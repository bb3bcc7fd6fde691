// A 320x200 frame with the sample font's glyph sprites (built by levelkit) as
// the level's font object, a test palette and an empty text table; helpers
// to draw the overlays of one frame and to read what was queued.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "levelkit/level_desc.h"
#include "raster/poly_list.h"

namespace skel::test {

constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 200;
constexpr uint8_t kFrameFill = 200;  // what the frame holds before overlays

class TextFrame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clears the frame to kFrameFill, runs `queue` between a polygon list
  // reset and the sort and fill.
  template <typename F>
  void DrawFrame(F queue) {
    pixels_.assign(kFrameWidth * kFrameHeight, kFrameFill);
    ResetSortList();
    queue();
    SortPolygonList();
    DrawSortList();
  }
  uint8_t Pixel(int x, int y) const { return pixels_[y * kFrameWidth + x]; }
  // Leftmost column holding something other than kFrameFill in rows top..bottom-1; -1 none.
  int LeftmostDrawn(int top, int bottom) const;
  // The queued sprite records' x1 values, in queue order.
  std::vector<int> QueuedSpriteLefts() const;

  levelkit::LevelDesc font_;  // the page and sprite rectangles of the glyphs

 private:
  std::vector<uint8_t> pixels_;
};

}  // namespace skel::test
