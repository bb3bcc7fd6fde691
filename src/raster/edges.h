// The edge pass shared by the polygon fills: walks the polygon's edges and
// stores, per screen row, the left and right x (16.16) and the values that
// run along the edges. Internal to the rasteriser.
//
// Edges running down the screen are right edges, edges running up are left
// edges (front faces wind clockwise on screen); each row stores the edge's
// values one row further down. Both sides round x up to the next pixel
// boundary, so a row covers the pixels ceil(left) .. ceil(right) - 1: two
// polygons sharing an edge neither leave a gap nor draw a pixel twice.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "math/view.h"

namespace skel {

constexpr int kEdgeRows = 500;

// The largest vertex count a polygon record may carry.
constexpr int kMaxRecordVertices = 16;

// One polygon vertex for the edge pass; values are already scaled (16.16 for
// integers, floats for the perspective values).
template <typename T, int N>
struct EdgeVertex {
  int32_t x;
  int32_t y;
  T value[N];
};

template <typename T, int N>
struct EdgeRow {
  int32_t x;
  T value[N];
};

template <typename T, int N>
struct EdgeTable {
  EdgeRow<T, N> left[kEdgeRows];
  EdgeRow<T, N> right[kEdgeRows];
  int32_t firstRow;
  int32_t endRow;  // the row after the last
};

namespace edge_detail {

template <typename T>
T Step(T from, T to, int32_t rows) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>((int64_t{to} - int64_t{from}) / rows);
  } else {
    return (to - from) / static_cast<T>(rows);
  }
}

// Fills rows [top, bottom) of `rows` from vertex `a` (upper) to `b` (lower).
template <typename T, int N>
void WalkEdge(const EdgeVertex<T, N>& a, const EdgeVertex<T, N>& b, EdgeRow<T, N>* rows,
              int32_t rowLimit) {
  const int32_t dy = b.y - a.y;
  const int64_t step = ((int64_t{b.x} - a.x) * 65536) / dy;
  int64_t x = int64_t{a.x} * 65536 + 65535;
  T value[N];
  T valueStep[N];
  for (int i = 0; i < N; ++i) {
    value[i] = a.value[i];
    valueStep[i] = Step(a.value[i], b.value[i], dy);
  }
  int32_t y = a.y;
  if (y < 0) {
    const int32_t skip = std::min(-y, dy);
    x += step * skip;
    for (int i = 0; i < N; ++i) value[i] += valueStep[i] * static_cast<T>(skip);
    y += skip;
  }
  const int32_t end = std::min(b.y, rowLimit);
  for (; y < end; ++y) {
    x += step;
    rows[y].x = static_cast<int32_t>(x);
    for (int i = 0; i < N; ++i) {
      value[i] += valueStep[i];
      rows[y].value[i] = value[i];
    }
  }
}

}  // namespace edge_detail

// Returns false when the polygon covers no row of the window.
template <typename T, int N>
bool ScanEdges(const EdgeVertex<T, N>* v, int n, EdgeTable<T, N>& table) {
  const int32_t rowLimit = std::min(viewWindow.height, kEdgeRows);
  int32_t first = v[n - 1].y;
  int32_t end = v[n - 1].y;
  const EdgeVertex<T, N>* a = &v[n - 1];
  for (int k = 0; k < n; ++k) {
    const EdgeVertex<T, N>* b = &v[k];
    if (a->y < b->y) {
      edge_detail::WalkEdge(*a, *b, table.right, rowLimit);
      first = std::min(first, a->y);
    } else if (a->y > b->y) {
      edge_detail::WalkEdge(*b, *a, table.left, rowLimit);
      end = std::max(end, a->y);
    }
    a = b;
  }
  table.firstRow = std::max(first, 0);
  table.endRow = std::min(end, rowLimit);
  return table.firstRow < table.endRow;
}

}  // namespace skel
