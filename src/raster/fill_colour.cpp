// The untextured polygon fills: flat colour, shaded colour (Gouraud along the
// row through ColourShades) and darkening (the pixel already there through a
// ShadeRowTable level). Every row is cut to the window.
#include <cstring>

#include "raster/divide.h"
#include "raster/edges.h"
#include "raster/fills.h"
#include "raster/textures.h"

namespace skel {
namespace {

EdgeTable<int32_t, 1> edges;

// Reads n, then n x (x, y[, shade]) into the edge vertices; 0 on a bad count.
int ReadVertices(const int16_t* words, bool withShade, EdgeVertex<int32_t, 1>* v) {
  const int n = words[0];
  if (n < 3 || n > kMaxRecordVertices) return 0;
  const int16_t* p = words + 1;
  for (int k = 0; k < n; ++k) {
    v[k].x = *p++;
    v[k].y = *p++;
    v[k].value[0] = withShade ? int32_t{*p++} * 256 : 0;
  }
  return n;
}

// The row's pixel span cut to the window; false when empty.
bool RowSpan(const EdgeRow<int32_t, 1>& left, const EdgeRow<int32_t, 1>& right, int32_t& x0,
             int32_t& x1) {
  x0 = left.x >> 16;
  x1 = right.x >> 16;
  if (x1 > viewWindow.width) x1 = viewWindow.width;
  if (x0 < 0) x0 = 0;
  return x1 > x0;
}

}  // namespace

void FillFlat(const int16_t* words) {
  EdgeVertex<int32_t, 1> v[kMaxRecordVertices];
  const int n = ReadVertices(words + 1, false, v);
  if (n == 0 || !ScanEdges(v, n, edges)) return;
  const auto colour = static_cast<uint8_t>(words[0]);
  for (int32_t y = edges.firstRow; y < edges.endRow; ++y) {
    int32_t x0, x1;
    if (!RowSpan(edges.left[y], edges.right[y], x0, x1)) continue;
    std::memset(viewWindow.frameOrigin + y * viewWindow.pitch + x0, colour, x1 - x0);
  }
}

void FillShaded(const int16_t* words) {
  EdgeVertex<int32_t, 1> v[kMaxRecordVertices];
  const int n = ReadVertices(words + 1, true, v);
  if (n == 0 || !ScanEdges(v, n, edges)) return;
  const uint8_t* shades = ColourShades + (words[0] & 0xFF) * kShadeLevels;
  for (int32_t y = edges.firstRow; y < edges.endRow; ++y) {
    const EdgeRow<int32_t, 1>& left = edges.left[y];
    const EdgeRow<int32_t, 1>& right = edges.right[y];
    const int32_t start = left.x >> 16;
    int32_t x0, x1;
    if (!RowSpan(left, right, x0, x1)) continue;
    const int32_t step = DivideSpan(right.value[0] - left.value[0], (right.x >> 16) - start);
    auto shade = static_cast<int32_t>(left.value[0] + int64_t{step} * (x0 - start));
    uint8_t* dst = viewWindow.frameOrigin + y * viewWindow.pitch;
    for (int32_t x = x0; x < x1; ++x) {
      dst[x] = shades[(shade >> 16) & (kShadeLevels - 1)];
      shade += step;
    }
  }
}

void FillDarken(const int16_t* words) {
  EdgeVertex<int32_t, 1> v[kMaxRecordVertices];
  const int n = ReadVertices(words + 1, false, v);
  if (n == 0 || !ScanEdges(v, n, edges)) return;
  const uint8_t* table = ShadeRowTable[words[0] & (kShadeLevels - 1)];
  for (int32_t y = edges.firstRow; y < edges.endRow; ++y) {
    int32_t x0, x1;
    if (!RowSpan(edges.left[y], edges.right[y], x0, x1)) continue;
    uint8_t* dst = viewWindow.frameOrigin + y * viewWindow.pitch;
    for (int32_t x = x0; x < x1; ++x) dst[x] = table[dst[x]];
  }
}

}  // namespace skel
