// The textured polygon fills: affine (u, v and shade linear along the row,
// coordinates wrapping inside the 256 x 256 page) and perspective-correct
// (true u, v every 16 pixels, linear in between). Each has an opaque form and
// one that leaves the pixel alone where the texel is colour 0. Every texel
// goes through the ShadeRowTable level of the interpolated shade.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "raster/divide.h"
#include "raster/edges.h"
#include "raster/fills.h"
#include "raster/textures.h"

namespace skel {
namespace {

EdgeTable<int32_t, 3> affineEdges;
EdgeTable<float, 4> perspectiveEdges;

constexpr int kSpan = 16;  // pixels between true perspective divisions

const uint8_t* Page(int16_t word) {
  const auto page = static_cast<uint16_t>(word);
  return page < texturePageCount && page < kMaxTexturePages ? texturePages[page] : nullptr;
}

// Texture coordinates travel as 16.16 values shifted left by 8, so that the
// texel column and row are the top bytes and wrap at 256 by themselves.
inline uint8_t Texel(const uint8_t* page, uint32_t u, uint32_t v) {
  return page[((v >> 16) & 0xFF00) | (u >> 24)];
}
inline const uint8_t* ShadeRow(int32_t shade) {
  return ShadeRowTable[(shade >> 16) & (kShadeLevels - 1)];
}

// u, v, du and dv in 16.16. Rows whose shade stays within one darkness level
// (the usual case: shades change slowly along a face) take the level once;
// others take it per pixel.
template <bool kTransparent>
void AffineRow(uint8_t* dst, int32_t count, const uint8_t* page, uint32_t u, uint32_t v,
               int32_t shade, int32_t du, int32_t dv, int32_t ds) {
  u <<= 8;
  v <<= 8;
  const uint32_t stepU = static_cast<uint32_t>(du) << 8;
  const uint32_t stepV = static_cast<uint32_t>(dv) << 8;
  const int64_t last = shade + int64_t{ds} * (count - 1);
  if ((shade >> 16) == (last >> 16)) {
    const uint8_t* shadeRow = ShadeRow(shade);
    int32_t i = 0;
    for (; i + 2 <= count; i += 2) {
      const uint8_t t0 = Texel(page, u, v);
      const uint8_t t1 = Texel(page, u + stepU, v + stepV);
      if (!kTransparent || t0 != 0) dst[i] = shadeRow[t0];
      if (!kTransparent || t1 != 0) dst[i + 1] = shadeRow[t1];
      u += 2 * stepU;
      v += 2 * stepV;
    }
    if (i < count) {
      const uint8_t t = Texel(page, u, v);
      if (!kTransparent || t != 0) dst[i] = shadeRow[t];
    }
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t texel = Texel(page, u, v);
    if (!kTransparent || texel != 0) dst[i] = ShadeRow(shade)[texel];
    u += stepU;
    v += stepV;
    shade += ds;
  }
}

template <bool kTransparent>
void FillAffine(const int16_t* words) {
  const uint8_t* page = Page(words[0]);
  const int n = words[1];
  if (page == nullptr || n < 3 || n > kMaxRecordVertices) return;
  EdgeVertex<int32_t, 3> vertices[kMaxRecordVertices];
  const int16_t* p = words + 2;
  for (int k = 0; k < n; ++k, p += 5) {
    vertices[k] = {p[0], p[1], {int32_t{p[2]} * 256, int32_t{static_cast<uint16_t>(p[3])} * 256,
                                int32_t{static_cast<uint16_t>(p[4])} * 256}};
  }
  if (!ScanEdges(vertices, n, affineEdges)) return;
  for (int32_t y = affineEdges.firstRow; y < affineEdges.endRow; ++y) {
    const EdgeRow<int32_t, 3>& l = affineEdges.left[y];
    const EdgeRow<int32_t, 3>& r = affineEdges.right[y];
    const int32_t start = l.x >> 16;
    const int32_t end = r.x >> 16;
    const int32_t x0 = start < 0 ? 0 : start;
    const int32_t x1 = end > viewWindow.width ? viewWindow.width : end;
    if (x1 <= x0) continue;
    const int32_t count = end - start;
    const int32_t ds = DivideSpan(r.value[0] - l.value[0], count);
    const int32_t du = DivideSpan(r.value[1] - l.value[1], count);
    const int32_t dv = DivideSpan(r.value[2] - l.value[2], count);
    const int64_t cut = x0 - start;
    AffineRow<kTransparent>(viewWindow.frameOrigin + y * viewWindow.pitch + x0, x1 - x0, page,
                            static_cast<uint32_t>(l.value[1] + du * cut),
                            static_cast<uint32_t>(l.value[2] + dv * cut),
                            static_cast<int32_t>(l.value[0] + ds * cut), du, dv, ds);
  }
}

float GetFloat(const int16_t* at) {
  float value;
  std::memcpy(&value, at, sizeof(value));
  return value;
}

// A float to 16.16, kept within +-limit whatever the record held, so that
// sums along a row cannot overflow. min first: a NaN falls through it and is
// then replaced by the lower limit.
constexpr float kCoordinateLimit = 1.0e9f;
constexpr float kShadeLimit = 2097152.0f;  // 8192 shades * 256: a whole row's range
int32_t ToFixed(float value, float limit) {
  return static_cast<int32_t>(std::max(-limit, std::min(value, limit)));
}

// The face's texture rectangle in 16.16. Rows take their values on the
// face's outline, where float rounding can land a hair outside the texels the
// face maps and pick up a neighbouring texture's colour; every true u and v
// lies inside the vertices' range, so the computed ones are kept there. Bounds
// snap to the 1/256 texel of the coordinates the records are built from.
struct TextureBounds {
  int32_t uMin, uMax, vMin, vMax;
};

int32_t SnapCoordinate(double value) {
  const double limit = kCoordinateLimit;
  const double snapped = std::nearbyint(std::clamp(value, -limit, limit) / 256.0) * 256.0;
  return std::isnan(snapped) ? 0 : static_cast<int32_t>(snapped);
}

TextureBounds FindTextureBounds(const EdgeVertex<float, 4>* v, int n) {
  TextureBounds b{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
  for (int k = 0; k < n; ++k) {
    const double w = v[k].value[3];
    const int32_t u = SnapCoordinate(v[k].value[1] / w);
    const int32_t t = SnapCoordinate(v[k].value[2] / w);
    b = {std::min(b.uMin, u), std::max(b.uMax, u), std::min(b.vMin, t), std::max(b.vMax, t)};
  }
  return b;
}

template <bool kTransparent>
void FillPerspectiveRows(const uint8_t* page, const TextureBounds& bounds) {
  const EdgeTable<float, 4>& e = perspectiveEdges;
  for (int32_t y = e.firstRow; y < e.endRow; ++y) {
    const EdgeRow<float, 4>& l = e.left[y];
    const EdgeRow<float, 4>& r = e.right[y];
    const int32_t start = l.x >> 16;
    const int32_t end = r.x >> 16;
    const int32_t x0 = start < 0 ? 0 : start;
    const int32_t x1 = end > viewWindow.width ? viewWindow.width : end;
    if (x1 <= x0) continue;
    const auto count = static_cast<float>(end - start);
    const auto cut = static_cast<float>(x0 - start);
    const float dShade = (r.value[0] - l.value[0]) / count;
    const float dUw = (r.value[1] - l.value[1]) / count;
    const float dVw = (r.value[2] - l.value[2]) / count;
    const float dW = (r.value[3] - l.value[3]) / count;
    float uw = l.value[1] + dUw * cut;
    float vw = l.value[2] + dVw * cut;
    float w = l.value[3] + dW * cut;
    int32_t shade = ToFixed(l.value[0] + dShade * cut, kShadeLimit);
    const int32_t ds = ToFixed(dShade, kShadeLimit);
    float z = 1.0f / w;
    int32_t u = std::clamp(ToFixed(uw * z, kCoordinateLimit), bounds.uMin, bounds.uMax);
    int32_t v = std::clamp(ToFixed(vw * z, kCoordinateLimit), bounds.vMin, bounds.vMax);
    uint8_t* dst = viewWindow.frameOrigin + y * viewWindow.pitch + x0;
    for (int32_t left = x1 - x0; left > 0;) {
      const int32_t span = left < kSpan ? left : kSpan;
      const auto steps = static_cast<float>(span);
      uw += dUw * steps;
      vw += dVw * steps;
      w += dW * steps;
      z = 1.0f / w;
      const int32_t uEnd = std::clamp(ToFixed(uw * z, kCoordinateLimit), bounds.uMin, bounds.uMax);
      const int32_t vEnd = std::clamp(ToFixed(vw * z, kCoordinateLimit), bounds.vMin, bounds.vMax);
      // Steps round towards zero, so no pixel of the span passes its ends.
      const int32_t du = (uEnd - u) / span;
      const int32_t dv = (vEnd - v) / span;
      AffineRow<kTransparent>(dst, span, page, static_cast<uint32_t>(u), static_cast<uint32_t>(v),
                              shade, du, dv, ds);
      dst += span;
      shade += ds * span;
      u = uEnd;
      v = vEnd;
      left -= span;
    }
  }
}

template <bool kTransparent>
void FillPerspectiveRecord(const int16_t* words) {
  const uint8_t* page = Page(words[0]);
  const int n = words[1];
  if (page == nullptr || n < 3 || n > kMaxRecordVertices) return;
  EdgeVertex<float, 4> vertices[kMaxRecordVertices];
  const int16_t* p = words + 2;
  for (int k = 0; k < n; ++k, p += 9) {
    vertices[k] = {p[0], p[1],
                   {static_cast<float>(p[2]) * 256.0f, GetFloat(p + 5), GetFloat(p + 7),
                    GetFloat(p + 3) / 256.0f}};
  }
  if (!ScanEdges(vertices, n, perspectiveEdges)) return;
  FillPerspectiveRows<kTransparent>(page, FindTextureBounds(vertices, n));
}

}  // namespace

void FillTextured(const int16_t* words) { FillAffine<false>(words); }
void FillTexturedTransparent(const int16_t* words) { FillAffine<true>(words); }
void FillPerspective(const int16_t* words) { FillPerspectiveRecord<false>(words); }
void FillPerspectiveTransparent(const int16_t* words) { FillPerspectiveRecord<true>(words); }

}  // namespace skel
