// The two record types that are not polygons: sprite rectangles (scaled
// texels, colour 0 transparent, shaded unless at the unchanged level) and
// single-pixel lines. Both cut themselves to the window.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "raster/fills.h"
#include "raster/textures.h"

namespace skel {

void DrawSpriteRect(const int16_t* words) {
  int32_t x1 = words[0], y1 = words[1], x2 = words[2], y2 = words[3];
  const auto number = static_cast<uint16_t>(words[4]);
  const int32_t shade = words[5];
  if (x1 >= x2 || y1 >= y2 || x2 <= 0 || y2 <= 0 || x1 >= viewWindow.xMax ||
      y1 >= viewWindow.yMax) {
    return;
  }
  if (number >= spriteTextureCount) return;
  const SpriteTexture& sprite = spriteTextures[number];
  const uint8_t* page = sprite.page < texturePageCount && sprite.page < kMaxTexturePages
                            ? texturePages[sprite.page]
                            : nullptr;
  if (page == nullptr) return;

  const int32_t du = sprite.width * 256 / (x2 - x1);
  const int32_t dv = sprite.height * 256 / (y2 - y1);
  // Texel centres a quarter in; a cut edge starts as far into the sprite.
  int64_t uStart = 16384;
  int64_t v = 16384;
  if (x1 < 0) {
    uStart -= int64_t{x1} * du;
    x1 = 0;
  }
  if (y1 < 0) {
    v -= int64_t{y1} * dv;
    y1 = 0;
  }
  // Kept as the original: the window's last column and row are not reached.
  if (x2 > viewWindow.xMax) x2 = viewWindow.xMax;
  if (y2 > viewWindow.yMax) y2 = viewWindow.yMax;

  const int32_t level = (shade >> 8) & (kShadeLevels - 1);
  const uint8_t* shadeRow = ShadeRowTable[level];
  const bool unshaded = level == kUnshadedLevel;
  for (int32_t y = y1; y < y2; ++y, v += dv) {
    uint8_t* dst = viewWindow.frameOrigin + y * viewWindow.pitch;
    const uint32_t rowBase = sprite.offset + static_cast<uint32_t>(v >> 16) * 256;
    auto u = static_cast<uint32_t>(uStart);
    for (int32_t x = x1; x < x2; ++x, u += static_cast<uint32_t>(du)) {
      const uint8_t texel = page[(rowBase + (u >> 16)) & 0xFFFF];
      if (texel != 0) dst[x] = unshaded ? texel : shadeRow[texel];
    }
  }
}

namespace {

void Plot(int32_t x, int32_t y, uint8_t colour) {
  viewWindow.frameOrigin[y * viewWindow.pitch + x] = colour;
}

// Moves end a along the line to coordinate `limit` of its first axis.
int32_t Cut(int32_t a, int32_t b, int32_t otherA, int32_t otherB, int32_t limit) {
  return static_cast<int32_t>(otherA + int64_t{otherB - otherA} * (limit - a) / (b - a));
}

}  // namespace

void DrawLine(const int16_t* words) {
  int32_t x1 = words[0], y1 = words[1], x2 = words[2], y2 = words[3];
  const auto colour = static_cast<uint8_t>(words[4]);
  const int32_t xMax = viewWindow.xMax;
  const int32_t yMax = viewWindow.yMax;

  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (x2 < 0 || x1 > xMax) return;
  if (x1 < 0) {
    y1 = Cut(x1, x2, y1, y2, 0);
    x1 = 0;
  }
  if (x2 > xMax) {
    y2 = Cut(x2, x1, y2, y1, xMax);
    x2 = xMax;
  }
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (y2 < 0 || y1 > yMax) return;
  if (y1 < 0) {
    x1 = Cut(y1, y2, x1, x2, 0);
    y1 = 0;
  }
  if (y2 > yMax) {
    x2 = Cut(y2, y1, x2, x1, yMax);
    y2 = yMax;
  }

  const int32_t dx = x2 - x1;
  const int32_t dy = y2 - y1;
  const int32_t major = std::max(std::abs(dx), std::abs(dy));
  const int32_t minor = std::min(std::abs(dx), std::abs(dy));
  if (major == 0) {
    Plot(x1, y1, colour);
    return;
  }
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int32_t sx = dx < 0 ? -1 : 1;
  const int32_t sy = dy < 0 ? -1 : 1;
  const int32_t step = static_cast<int32_t>((int64_t{minor} + 1) * 65536 / (major + 1));
  int32_t acc = 0;
  int32_t x = x1;
  int32_t y = y1;
  for (int32_t i = 0; i <= major; ++i) {
    Plot(x, y, colour);
    acc += step;
    const bool carry = acc >= 65536;
    if (carry) acc -= 65536;
    if (alongX) {
      x += sx;
      if (carry) y += sy;
    } else {
      y += sy;
      if (carry) x += sx;
    }
  }
}

}  // namespace skel
