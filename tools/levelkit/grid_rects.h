// Greedy cover of a sector grid by rectangles of equal key, shared by the
// vertical portals and the navigation boxes: scanning x then z, each free
// sector starts a rectangle grown along z, then along x while whole strips
// match. Deterministic for a given grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace skel::levelkit {

struct GridRect {
  int i0 = 0, j0 = 0, i1 = 0, j1 = 0;  // inclusive sector bounds
  int64_t key = 0;
};

// key(i, j) < 0 leaves the sector uncovered.
std::vector<GridRect> GreedyRects(int xSize, int zSize, const std::function<int64_t(int, int)>& key);

}  // namespace skel::levelkit
