// Lines, projected lines and text drawn into the view frame after the scene.
#include "levelview/screen_draw.h"

#include <algorithm>
#include <cstdlib>

#include "levelkit/font.h"
#include "math/matrix.h"
#include "math/view.h"

namespace skel::levelview {

namespace {

// Glyph rows are tested against 0x10 >> col, so bit 4 is a glyph's leftmost column and bit 0 its
// fifth; the advance of 6 leaves one blank column between characters.
constexpr int kGlyphWidth = 5;
constexpr int kTextAdvance = 6;

// View coordinates of a world point through the top matrix.
ProjectedVertex ToView(const Vec3& p) {
  // The matrix is pushed and popped around the translation so the caller's top matrix is the same
  // for every point; the point's view position is the transformed origin of the translated matrix.
  ProjectedVertex v{};
  PushMatrix();
  TranslateWorld(p.x, p.y, p.z);
  TransformToView(0, 0, 0, v);
  PopMatrix();
  return v;
}

// The point of a-b where view z reaches the near distance.
ProjectedVertex AtNear(const ProjectedVertex& a, const ProjectedVertex& b) {
  ProjectedVertex v{};
  // Interpolation factor num/den in 64 bits so large view coordinates cannot overflow the product;
  // for example a.viewZ 0, b.viewZ 200 and nearZ 100 give num 100, den 200 and the midpoint.
  // Screen coordinates are left unset here; callers project afterwards.
  const int64_t num = int64_t{viewWindow.nearZ} - a.viewZ, den = int64_t{b.viewZ} - a.viewZ;
  v.viewX = static_cast<int32_t>(a.viewX + (int64_t{b.viewX} - a.viewX) * num / den);
  v.viewY = static_cast<int32_t>(a.viewY + (int64_t{b.viewY} - a.viewY) * num / den);
  v.viewZ = viewWindow.nearZ;
  return v;
}

// Liang-Barsky against [0, w) x [0, h); false when nothing is left.
bool ClipToFrame(int32_t w, int32_t h, double& x0, double& y0, double& x1, double& y1) {
  // t0 and t1 bound the kept part of the segment in [0, 1]. Edges with p < 0 are entered and raise
  // t0, edges with p > 0 are left and lower t1. A zero p means the line runs parallel to that edge
  // and is wholly outside it when q < 0. The far limits are w - 1 and h - 1, so rounded ends stay
  // on the last pixel.
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0, w - 1 - x0, y0, h - 1 - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The start is saved first because x0 and y0 are overwritten before x1 and y1 are computed from
  // it.
  const double sx = x0, sy = y0;
  x0 = sx + t0 * dx;
  y0 = sy + t0 * dy;
  x1 = sx + t1 * dx;
  y1 = sy + t1 * dy;
  return true;
}

void Plot(ViewFrame& frame, int32_t x, int32_t y, uint8_t colour) {
  // The bounds test also guards text and shadow pixels, which are never clipped beforehand.
  if (x >= 0 && y >= 0 && x < frame.width && y < frame.height) frame.pixels[y * frame.width + x] = colour;
}

}  // namespace

void DrawScreenLine(ViewFrame& frame, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  double fx0 = x0, fy0 = y0, fx1 = x1, fy1 = y1;
  if (!ClipToFrame(frame.width, frame.height, fx0, fy0, fx1, fy1)) return;
  // Clipped coordinates are never negative, so adding 0.5 and truncating rounds to the nearest
  // pixel.
  int32_t x = static_cast<int32_t>(fx0 + 0.5), y = static_cast<int32_t>(fy0 + 0.5);
  const int32_t ex = static_cast<int32_t>(fx1 + 0.5), ey = static_cast<int32_t>(fy1 + 0.5);
  // Bresenham with dy kept negative, so err tracks both axes at once. From (0,0) to (3,1): dx 3,
  // dy -1, err 2, and the loop plots (0,0), (1,0), (2,1), (3,1), stepping both axes on the third
  // step.
  const int32_t dx = std::abs(ex - x), dy = -std::abs(ey - y);
  const int32_t sx = x < ex ? 1 : -1, sy = y < ey ? 1 : -1;
  int32_t err = dx + dy;
  for (;;) {
    Plot(frame, x, y, colour);
    if (x == ex && y == ey) break;
    const int32_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

bool ProjectWorldPoint(const Vec3& p, int32_t& x, int32_t& y) {
  ProjectedVertex v = ToView(p);
  // Points behind the near distance give no screen position, and x and y are left as they were.
  if (v.viewZ < viewWindow.nearZ) return false;
  ProjectToScreen(v);
  x = v.screenX;
  y = v.screenY;
  return true;
}

void DrawWorldLine(ViewFrame& frame, const Vec3& a, const Vec3& b, uint8_t colour) {
  ProjectedVertex va = ToView(a), vb = ToView(b);
  // When only one end is behind, it is moved along the line toward the other to where view z
  // equals the near distance. When both are behind, nothing is drawn.
  const bool aBehind = va.viewZ < viewWindow.nearZ, bBehind = vb.viewZ < viewWindow.nearZ;
  if (aBehind && bBehind) return;
  if (aBehind) va = AtNear(va, vb);
  if (bBehind) vb = AtNear(vb, va);
  ProjectToScreen(va);
  ProjectToScreen(vb);
  DrawScreenLine(frame, va.screenX, va.screenY, vb.screenX, vb.screenY, colour);
}

int ToolTextWidth(std::string_view text) { return static_cast<int>(text.size()) * kTextAdvance; }

int DrawToolText(ViewFrame& frame, int32_t x, int32_t y, std::string_view text, uint8_t colour,
                 uint8_t shadow) {
  // Pass 0 draws the shadow one pixel right and down, and pass 1 draws the text over it, so the
  // shadow shows only where the text does not cover it.
  for (int pass = 0; pass < 2; ++pass) {
    const int32_t shift = pass == 0 ? 1 : 0;
    const uint8_t ink = pass == 0 ? shadow : colour;
    int32_t penX = x;
    for (char c : text) {
      // Characters without a glyph draw nothing but still advance the pen.
      const int glyph = levelkit::GlyphIndexOf(c);
      if (glyph >= 0) {
        const levelkit::GlyphBitmap& rows = levelkit::Glyph(glyph);
        for (int row = 0; row < levelkit::kGlyphRows; ++row) {
          for (int col = 0; col < kGlyphWidth; ++col) {
            if (rows[row] & (0x10 >> col)) Plot(frame, penX + col + shift, y + row + shift, ink);
          }
        }
      }
      penX += kTextAdvance;
    }
  }
  // The width is counted from characters, as in ToolTextWidth, so it includes characters that had
  // no glyph.
  return ToolTextWidth(text);
}

}  // namespace skel::levelview
