// Greedy rectangles over a sector grid (see grid_rects.h).
#include "levelkit/grid_rects.h"

namespace skel::levelkit {

std::vector<GridRect> GreedyRects(int xSize, int zSize, const std::function<int64_t(int, int)>& key) {
  std::vector<GridRect> rects;
  std::vector<bool> used(static_cast<size_t>(xSize) * zSize, false);
  // A sector can join the current rectangle only if it is not yet covered and has the same key.
  auto free = [&](int i, int j, int64_t k) {
    return !used[static_cast<size_t>(i) * zSize + j] && key(i, j) == k;
  };
  for (int i = 0; i < xSize; ++i) {
    for (int j = 0; j < zSize; ++j) {
      const int64_t k = key(i, j);
      // A sector with a negative key never starts a rectangle or joins one.
      if (k < 0 || used[static_cast<size_t>(i) * zSize + j]) continue;
      int j1 = j;
      while (j1 + 1 < zSize && free(i, j1 + 1, k)) ++j1;
      int i1 = i;
      for (;;) {
        if (i1 + 1 >= xSize) break;
        bool strip = true;
        // The rectangle grows along x by one whole column at a time. The new column must be free
        // with key k over every z from j to j1, so the result stays rectangular.
        for (int jj = j; jj <= j1 && strip; ++jj) strip = free(i1 + 1, jj, k);
        if (!strip) break;
        ++i1;
      }
      for (int ii = i; ii <= i1; ++ii)
        for (int jj = j; jj <= j1; ++jj) used[static_cast<size_t>(ii) * zSize + jj] = true;
      rects.push_back({i, j, i1, j1, k});
    }
  }
  return rects;
}

}  // namespace skel::levelkit
