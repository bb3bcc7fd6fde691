// The visibility of a box in the top matrix's coordinates: projects its
// eight corners and compares their screen rectangle with the clip rectangle,
// so models and static meshes are culled before any vertex is transformed.
#include <algorithm>
#include <climits>

#include "math/matrix.h"
#include "render3d/draw_rooms.h"

namespace skel {

int GetBoundsVisibility(const int16_t* box) {
  const int32_t* m = matrixStack.top->m;
  const ViewWindow& w = viewWindow;
  if (m[11] >= w.farZ) return 0;
  int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
  int used = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const int32_t x = box[(corner & 1) ? 1 : 0];
    const int32_t y = box[(corner & 2) ? 3 : 2];
    const int32_t z = box[(corner & 4) ? 5 : 4];
    const int64_t viewZ = int64_t{m[8]} * x + int64_t{m[9]} * y + int64_t{m[10]} * z + m[11];
    if (viewZ <= w.nearZ || viewZ >= w.farZ) continue;
    ++used;
    const int64_t d = std::max<int64_t>(1, viewZ / w.focalLength);
    const int64_t viewX = int64_t{m[0]} * x + int64_t{m[1]} * y + int64_t{m[2]} * z + m[3];
    const int64_t viewY = int64_t{m[4]} * x + int64_t{m[5]} * y + int64_t{m[6]} * z + m[7];
    const int32_t sx = static_cast<int32_t>(std::clamp<int64_t>(viewX / d, -1 << 24, 1 << 24));
    const int32_t sy = static_cast<int32_t>(std::clamp<int64_t>(viewY / d, -1 << 24, 1 << 24));
    minX = std::min(minX, sx);
    maxX = std::max(maxX, sx);
    minY = std::min(minY, sy);
    maxY = std::max(maxY, sy);
  }
  if (used == 0) return 0;
  minX += w.centreX;
  maxX += w.centreX;
  minY += w.centreY;
  maxY += w.centreY;
  if (minX > w.clipRight || minY > w.clipBottom || maxX < w.clipLeft || maxY < w.clipTop) return 0;
  if (used == 8 && minX >= 0 && minY >= 0 && maxX <= w.xMax && maxY <= w.yMax) return 1;
  return -1;
}

}  // namespace skel
