// Board vertex set-up and the board's screen clipper.
#include "hwrender/hw_vertex.h"

#include <algorithm>

#include "render3d/draw_rooms.h"
#include "shell/screen.h"

namespace skel {

namespace {

// t = 0 gives a and t = 1 gives b. Every field, including 1/w, s/w and t/w, is interpolated with
// the same t.
host::BoardVertex Lerp(const host::BoardVertex& a, const host::BoardVertex& b, float t) {
  host::BoardVertex r;
  r.x = a.x + t * (b.x - a.x);
  r.y = a.y + t * (b.y - a.y);
  r.r = a.r + t * (b.r - a.r);
  r.g = a.g + t * (b.g - a.g);
  r.b = a.b + t * (b.b - a.b);
  r.oow = a.oow + t * (b.oow - a.oow);
  r.sow = a.sow + t * (b.sow - a.sow);
  r.tow = a.tow + t * (b.tow - a.tow);
  return r;
}

// One plane: keeps the vertices whose x (or y) is >= limit (keepAbove) or <= it.
int ClipPlane(const host::BoardVertex* in, int count, host::BoardVertex* out, bool alongX, bool keepAbove,
              float limit) {
  auto coord = [alongX](const host::BoardVertex& v) { return alongX ? v.x : v.y; };
  auto inside = [&](const host::BoardVertex& v) { return keepAbove ? coord(v) >= limit : coord(v) <= limit; };
  // Interpolates from a to b up to where the coordinate meets the limit. The crossed coordinate is
  // then set exactly to the limit, so rounding cannot leave the new vertex just outside. Both
  // callers pass the inside vertex as a, and one end is in while the other is out, so the divisor
  // is never zero.
  auto crossing = [&](const host::BoardVertex& a, const host::BoardVertex& b) {
    host::BoardVertex r = Lerp(a, b, (limit - coord(a)) / (coord(b) - coord(a)));
    (alongX ? r.x : r.y) = limit;
    return r;
  };
  int n = 0;
  // Starting from the last vertex makes the closing edge, last to first, the first edge tested.
  const host::BoardVertex* prev = &in[count - 1];
  // Each step adds at most two vertices, so stopping at one below the maximum means `out` is never
  // overrun. Any vertices left after that are dropped.
  for (int k = 0; k < count && n < host::kBoardMaxPolygon - 1; ++k) {
    const host::BoardVertex& cur = in[k];
    const bool curIn = inside(cur);
    const bool prevIn = inside(*prev);
    if (curIn) {
      if (!prevIn) out[n++] = crossing(cur, *prev);
      out[n++] = cur;
    } else if (prevIn) {
      out[n++] = crossing(*prev, cur);
    }
    prev = &cur;
  }
  return n;
}

}  // namespace

// For example, shade 4096 gives 128.
float Intensity(float shade) { return (8192.0f - shade) / 32.0f; }

// A zero or negative z is treated as 1, which gives 16384.
float OneOverW(int32_t viewZ) { return 16384.0f / static_cast<float>(viewZ > 0 ? viewZ : 1); }

// The water views set these two flags: entering one sets the shade flag,
// leaving it sets the wibble flag when the camera is under water. Either
// means the room is seen through water.
bool WaterTint() { return waterShadeFlag != 0 || wibbleFlag != 0; }

// Blue is never tinted.
void SetColour(host::BoardVertex& v, float r, float g, float b) {
  const bool tint = WaterTint();
  v.r = tint ? r * 0.6f : r;
  v.g = tint ? g * 0.7f : g;
  v.b = b;
}

// The low byte is dropped: 0x12FF becomes 0x1200 + 127 = 4735.
float TexelCentre(uint16_t coord) { return static_cast<float>((coord & 0xFF00) + 127); }

// For example, with a 320-wide screen the scale is 2, so window x 10 in a window whose left edge
// is 0 lands at board x 20. A zero width leaves the scale at 1.
float BoardX(float windowX) {
  const float scale = screen.width > 0 ? static_cast<float>(host::kBoardWidth) / static_cast<float>(screen.width) : 1.0f;
  return (windowX + static_cast<float>(gameWindow.x)) * scale;
}

float BoardY(float windowY) {
  const float scale =
      screen.height > 0 ? static_cast<float>(host::kBoardHeight) / static_cast<float>(screen.height) : 1.0f;
  return (windowY + static_cast<float>(gameWindow.y)) * scale;
}

// The bounds are relative to the window's origin, so the screen's left edge lies at minus the
// window's left.
PolyClipBounds ScreenInWindow() {
  const auto left = static_cast<float>(gameWindow.x);
  const auto top = static_cast<float>(gameWindow.y);
  return {-left, static_cast<float>(screen.width) - left, -top, static_cast<float>(screen.height) - top};
}

// A zero or negative view z is taken as 1, like OneOverW.
ClipVertex TexturedClipVertex(const ProjectedVertex& p, TextureCoord uv) {
  return ClipVertex{static_cast<float>(p.screenX), static_cast<float>(p.screenY), static_cast<float>(p.shade),
                    kWScale / static_cast<float>(p.viewZ > 0 ? p.viewZ : 1), TexelCentre(uv.u), TexelCentre(uv.v)};
}

host::BoardVertex BoardTextured(const ClipVertex& c) {
  host::BoardVertex v;
  v.x = BoardX(c.x);
  v.y = BoardY(c.y);
  // 2^33 / z times 2^-19 gives 2^14 / z, the board's 1/w.
  v.oow = c.w * kOowFromW;
  // Dividing the 8.8 coordinate by 256 gives whole texels, and multiplying by 1/w sets it up for
  // perspective.
  v.sow = c.u / 256.0f * v.oow;
  v.tow = c.v / 256.0f * v.oow;
  const float i = Intensity(c.shade);
  SetColour(v, i, i, i);
  return v;
}

int ClipToScreen(host::BoardVertex* v, int count) {
  // More than kBoardMaxPolygon vertices would overrun the scratch buffer.
  if (count < 3 || count > host::kBoardMaxPolygon) return 0;
  host::BoardVertex scratch[host::kBoardMaxPolygon];
  const auto w = static_cast<float>(host::kBoardWidth);
  const auto h = static_cast<float>(host::kBoardHeight);
  // The four planes (left, right, top, bottom) alternate between v and scratch, so the last pass
  // writes back into v.
  count = ClipPlane(v, count, scratch, true, true, 0.0f);
  if (count < 3) return 0;
  count = ClipPlane(scratch, count, v, true, false, w);
  if (count < 3) return 0;
  count = ClipPlane(v, count, scratch, false, true, 0.0f);
  if (count < 3) return 0;
  count = ClipPlane(scratch, count, v, false, false, h);
  return count < 3 ? 0 : count;
}

void DrawOnScreen(host::BoardVertex* v, int count) {
  // Vertices within half a pixel of an edge skip the clipper, and the clamp below pulls them onto
  // the edge.
  constexpr float kHair = 0.5f;
  const auto w = static_cast<float>(host::kBoardWidth);
  const auto h = static_cast<float>(host::kBoardHeight);
  bool outside = false;
  for (int k = 0; k < count; ++k) {
    outside = outside || v[k].x < -kHair || v[k].x > w + kHair || v[k].y < -kHair || v[k].y > h + kHair;
  }
  if (outside) count = ClipToScreen(v, count);
  if (count < 3) return;
  for (int k = 0; k < count; ++k) {
    v[k].x = std::clamp(v[k].x, 0.0f, w);
    v[k].y = std::clamp(v[k].y, 0.0f, h);
  }
  host::BoardDrawPolygon(v, count);
}

}  // namespace skel
