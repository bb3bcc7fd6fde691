// A small view window inside a larger frame buffer whose border is a guard
// band, identity shade rows, a test texture page, and helpers that queue
// records and set up projected vertices by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "math/matrix.h"
#include "math/view.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "shell/settings.h"

namespace skel::testing {

constexpr int kGuard = 8;
constexpr uint8_t kGuardColour = 0xEE;

class RasterTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;
  static constexpr int kPitch = kWidth + 2 * kGuard;

  void SetUp() override { UseWindow(kWidth, kHeight); }

  void UseWindow(int width, int height) {
    width_ = width;
    height_ = height;
    pitch_ = width + 2 * kGuard;
    frame_.assign(static_cast<size_t>(pitch_) * (height + 2 * kGuard), kGuardColour);
    SetViewWindow(kGuard, kGuard, width, height, 10, 20480, 80, pitch_, frame_.data());
    ResetMatrixStack();
    ResetTextureTables();
    ResetSortList();
    SetPolyClipToWindow();
    detailDepth = kPerspectiveMedium;
    Clear(0);
    page_.assign(kTexturePageSize, 0);
    texturePages[0] = page_.data();
    texturePageCount = 1;
  }

  void Clear(uint8_t colour) {
    for (int y = 0; y < height_; ++y) std::memset(Row(y), colour, width_);
  }
  uint8_t* Row(int y) { return viewWindow.frameOrigin + y * pitch_; }
  uint8_t Pixel(int x, int y) { return Row(y)[x]; }
  int Count(uint8_t colour) {
    int n = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) n += Pixel(x, y) == colour;
    }
    return n;
  }
  // Nothing outside the window was written.
  bool GuardIntact() {
    for (int y = 0; y < height_ + 2 * kGuard; ++y) {
      for (int x = 0; x < pitch_; ++x) {
        const bool inside = x >= kGuard && x < kGuard + width_ && y >= kGuard && y < kGuard + height_;
        if (!inside && frame_[y * pitch_ + x] != kGuardColour) return false;
      }
    }
    return true;
  }

  void Draw() {
    SortPolygonList();
    DrawSortList();
    ResetSortList();
  }

  // Type 5 or 7 record: (first word, n, points).
  void QueuePlain(int type, int first, std::initializer_list<std::pair<int, int>> points,
                  int32_t key = 1000) {
    int16_t* w = QueueRecord(type, 2 + 2 * static_cast<int>(points.size()), key);
    ASSERT_NE(w, nullptr);
    *w++ = static_cast<int16_t>(first);
    *w++ = static_cast<int16_t>(points.size());
    for (auto [x, y] : points) {
      *w++ = static_cast<int16_t>(x);
      *w++ = static_cast<int16_t>(y);
    }
  }

  // A projected vertex at a screen position and view depth (world units),
  // with clip bits against the current clip rectangle.
  static void SetVertex(int index, int x, int y, int depth, int shade = 0) {
    ProjectedVertex& v = VertexBuffer[index];
    v.viewZ = depth * 16384;
    const int32_t d = v.viewZ / viewWindow.focalLength;
    v.viewX = (x - viewWindow.centreX) * d;
    v.viewY = (y - viewWindow.centreY) * d;
    v.screenX = x;
    v.screenY = y;
    v.shade = static_cast<int16_t>(shade);
    v.clip = ClipToWindow(v);
  }

  // A vertex through the real projection from view-space world units.
  static void ProjectView(int index, int x, int y, int z, int shade = 0) {
    matrixStack.top->m[0] = 16384;
    matrixStack.top->m[5] = 16384;
    matrixStack.top->m[10] = 16384;
    ProjectVertex(x, y, z, VertexBuffer[index]);
    VertexBuffer[index].shade = static_cast<int16_t>(shade);
  }

  std::vector<uint8_t> frame_;
  std::vector<uint8_t> page_;
  int width_ = 0;
  int height_ = 0;
  int pitch_ = 0;
};

}  // namespace skel::testing
