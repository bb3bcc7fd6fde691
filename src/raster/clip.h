// Polygon clipping for the face routines: the near-plane clipper in view
// space and the screen clipper against the polygon clip bounds. Internal to
// the rasteriser.
#pragma once

#include <cstdint>

#include "raster/poly_list.h"

namespace skel {

// A vertex on its way into a record. u and v are the plain 8.8 texture
// coordinates; w = 2^33 / view z (1 for faces filled affine), so that u * w
// and v * w interpolate linearly on the screen.
struct ClipVertex {
  float x;
  float y;
  float shade;
  float w;
  float u;
  float v;
};

// A vertex for the near-plane clipper: view coordinates (scaled by 16384)
// plus what the screen clipper carries. Vertices behind leave `screen` unset.
struct NearVertex {
  float viewX;
  float viewY;
  float viewZ;
  ClipVertex screen;
};

// A quad cut by the near plane and then by all four bounds reaches nine
// vertices; room to spare.
constexpr int kMaxClipVertices = 16;

// Keeps the part of the polygon at view z >= near z; crossing points are
// projected onto the near plane. Returns the vertex count written to `out`
// (0 when fewer than three remain).
int ClipNearPlane(const NearVertex* in, int count, ClipVertex* out);

// Cuts the polygon to the bounds, first in x, then in y. Works in place on
// `vertices` (room for kMaxClipVertices); returns the count left (0 when
// fewer than three).
int ClipToBounds(ClipVertex* vertices, int count, const PolyClipBounds& bounds);

}  // namespace skel
