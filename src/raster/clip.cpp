// The near-plane clipper and the screen clipper (Sutherland-Hodgman). Crossing
// points are always interpolated from the vertex inside towards the one
// outside, so two faces sharing an edge cut it at bit-identical points.
#include "raster/clip.h"

#include "math/view.h"

namespace skel {
namespace {

// The point at parameter t from `in` towards `out`; u and v follow u * w and
// v * w, which are the quantities linear on the screen.
ClipVertex Lerp(const ClipVertex& in, const ClipVertex& out, float t) {
  ClipVertex r;
  r.x = in.x + t * (out.x - in.x);
  r.y = in.y + t * (out.y - in.y);
  r.shade = in.shade + t * (out.shade - in.shade);
  r.w = in.w + t * (out.w - in.w);
  const float uw = in.u * in.w + t * (out.u * out.w - in.u * in.w);
  const float vw = in.v * in.w + t * (out.v * out.w - in.v * in.w);
  r.u = uw / r.w;
  r.v = vw / r.w;
  return r;
}

ClipVertex NearCrossing(const NearVertex& front, const NearVertex& behind, float nearZ) {
  const float t = (nearZ - front.viewZ) / (behind.viewZ - front.viewZ);
  const float x = front.viewX + t * (behind.viewX - front.viewX);
  const float y = front.viewY + t * (behind.viewY - front.viewY);
  const float focal = static_cast<float>(viewWindow.focalLength);
  ClipVertex r;
  r.x = focal * x / nearZ + static_cast<float>(viewWindow.centreX);
  r.y = focal * y / nearZ + static_cast<float>(viewWindow.centreY);
  r.shade = front.screen.shade + t * (behind.screen.shade - front.screen.shade);
  r.u = front.screen.u + t * (behind.screen.u - front.screen.u);
  r.v = front.screen.v + t * (behind.screen.v - front.screen.v);
  r.w = kWScale / nearZ;
  return r;
}

// One clipping plane: keeps vertices whose coordinate (x when `alongX`) is
// >= limit (`keepAbove`) or <= limit.
int ClipPlane(const ClipVertex* in, int count, ClipVertex* out, bool alongX, bool keepAbove,
              float limit) {
  auto coord = [alongX](const ClipVertex& v) { return alongX ? v.x : v.y; };
  auto inside = [&](const ClipVertex& v) {
    return keepAbove ? coord(v) >= limit : coord(v) <= limit;
  };
  auto crossing = [&](const ClipVertex& a, const ClipVertex& b) {
    const float t = (limit - coord(a)) / (coord(b) - coord(a));
    ClipVertex r = Lerp(a, b, t);
    (alongX ? r.x : r.y) = limit;
    return r;
  };
  int n = 0;
  const ClipVertex* prev = &in[count - 1];
  bool prevIn = inside(*prev);
  for (int k = 0; k < count; ++k) {
    const ClipVertex& cur = in[k];
    const bool curIn = inside(cur);
    if (curIn) {
      if (!prevIn) out[n++] = crossing(cur, *prev);
      out[n++] = cur;
    } else if (prevIn) {
      out[n++] = crossing(*prev, cur);
    }
    prev = &cur;
    prevIn = curIn;
  }
  return n;
}

}  // namespace

int ClipNearPlane(const NearVertex* in, int count, ClipVertex* out) {
  const float nearZ = static_cast<float>(viewWindow.nearZ);
  int n = 0;
  const NearVertex* prev = &in[count - 1];
  for (int k = 0; k < count; ++k) {
    const NearVertex& cur = in[k];
    const bool prevFront = prev->viewZ >= nearZ;
    const bool curFront = cur.viewZ >= nearZ;
    if (curFront) {
      if (!prevFront) out[n++] = NearCrossing(cur, *prev, nearZ);
      out[n++] = cur.screen;
    } else if (prevFront) {
      out[n++] = NearCrossing(*prev, cur, nearZ);
    }
    prev = &cur;
  }
  return n < 3 ? 0 : n;
}

int ClipToBounds(ClipVertex* vertices, int count, const PolyClipBounds& bounds) {
  ClipVertex scratch[kMaxClipVertices];
  count = ClipPlane(vertices, count, scratch, true, true, bounds.left);
  if (count < 3) return 0;
  count = ClipPlane(scratch, count, vertices, true, false, bounds.right);
  if (count < 3) return 0;
  count = ClipPlane(vertices, count, scratch, false, true, bounds.top);
  if (count < 3) return 0;
  count = ClipPlane(scratch, count, vertices, false, false, bounds.bottom);
  return count < 3 ? 0 : count;
}

}  // namespace skel
