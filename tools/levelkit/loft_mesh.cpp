// Lofted meshes (see loft_mesh.h). Generation only: floating point is fine.
#include "levelkit/loft_mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace skel::levelkit {

namespace {

// Vertex positions are in level units; normals are unit length here and are scaled to 16384 when
// the mesh words are written.
constexpr double kPi = 3.14159265358979323846;

struct Vertex {
  double p[3] = {0, 0, 0};
  double n[3] = {0, 0, 0};
};

// Only the first `corners` entries of v are used, and they index MeshParts.vertices. look holds
// either an object texture number from AddObjectTexture or the part's palette colour, as textured
// says.
struct Face {
  uint16_t v[4];
  int corners;     // 3 or 4
  uint16_t look;   // object texture or colour
  bool textured;
};

// One MeshParts collects every part of a shape, so all vertex indices count across the whole mesh.
struct MeshParts {
  std::vector<Vertex> vertices;
  std::vector<Face> faces;
};

uint16_t Add(MeshParts& mesh, const Vertex& v) {
  mesh.vertices.push_back(v);
  return static_cast<uint16_t>(mesh.vertices.size() - 1);
}

// The corner of ring r at step k: on the ellipse, or on its box for a block.
void Corner(const LoftPart& part, const LoftRing& r, int k, double out[3]) {
  // Step k of sides around a full turn. A block gets an extra half step so its corners fall on the
  // diagonals: with 4 sides and k=0, a is pi/4, both sine and cosine snap to 1, and the corner is
  // (cx+rx, cz-rz).
  double a = 2 * kPi * k / part.sides;
  if (part.square) a += kPi / part.sides;
  double s = std::sin(a), c = std::cos(a);
  if (part.square) {
    // The 1e-9 tolerance sends sines that are almost zero to exactly 0 rather than to a sign.
    s = s > 1e-9 ? 1 : s < -1e-9 ? -1 : 0;
    c = c > 1e-9 ? 1 : c < -1e-9 ? -1 : 0;
  }
  // When k=0 the corner is (cx, cz-rz), at the back. A quarter turn later it is (cx+rx, cz), so
  // the steps run round through +x as the tile's u does.
  out[0] = r.cx + r.rx * s;
  out[1] = r.y;
  out[2] = r.cz - r.rz * c;
}

void Normalise(double n[3]) {
  const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A zero-length vector stays zero instead of dividing by zero.
  for (int k = 0; k < 3; ++k) n[k] = l > 0 ? n[k] / l : 0;
}

uint16_t Texture(LevelDesc& level, const TileRef& tile, const int uv[4][2], int uDen, int vDen, int corners) {
  ObjectTextureDesc t;
  t.attribute = tile.attribute;
  t.page = tile.page;
  // Only `corners` uv pairs are filled; TileCoord places each numerator over its denominator
  // inside the tile.
  for (int k = 0; k < corners; ++k) {
    t.uv[k][0] = TileCoord(tile.x, uv[k][0], uDen);
    t.uv[k][1] = TileCoord(tile.y, uv[k][1], vDen);
  }
  return AddObjectTexture(level, t);
}

// Orders a face's corners (and texture corners) so it is seen from the side
// `outward` points to, as the box meshes are.
void Orient(const MeshParts& mesh, Face& f, const double outward[3], int uv[4][2]) {
  const double* a = mesh.vertices[f.v[0]].p;
  const double* b = mesh.vertices[f.v[1]].p;
  const double* c = mesh.vertices[f.v[2]].p;
  const double e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  // This is (b-a) x (c-a) of the first three corners.
  const double cross[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
  // A face whose cross product does not point along `outward` keeps its order, and so does a
  // degenerate face whose cross product is zero. Any other face is reversed.
  if (cross[0] * outward[0] + cross[1] * outward[1] + cross[2] * outward[2] <= 0) return;
  std::reverse(f.v, f.v + f.corners);
  // Reversing uv together with v keeps each texture corner on its own vertex.
  std::reverse(uv, uv + f.corners);
}

void AddFace(LevelDesc& level, MeshParts& mesh, const LoftPart& part, Face f, int uv[4][2], int uDen, int vDen,
             const double outward[3]) {
  Orient(mesh, f, outward, uv);
  f.textured = part.textured;
  // Each textured face adds its own object texture.
  f.look = part.textured ? Texture(level, part.tile, uv, uDen, vDen, f.corners) : part.colour;
  mesh.faces.push_back(f);
}

void AddPart(LevelDesc& level, MeshParts& mesh, const LoftPart& part) {
  const int n = part.sides, rings = static_cast<int>(part.rings.size());
  // v of a ring is its height above the first ring, over the height of the whole stack. The max
  // with 1 avoids a zero denominator when all the rings share one y.
  const int vDen = std::max(1, part.rings.back().y - part.rings.front().y);
  auto vOf = [&](int j) { return part.rings[j].y - part.rings.front().y; };
  // Ring vertices: shared with smooth normals, or one set per side for a block.
  std::vector<uint16_t> ring(static_cast<size_t>(rings * n));
  // Only round parts fill `ring` with shared vertices. Blocks get fresh vertices for each face
  // further down, so each side keeps a flat normal.
  if (!part.square) {
    for (int j = 0; j < rings; ++j) {
      const LoftRing& r = part.rings[j];
      // At the end rings prev or next is the ring itself, which gives a one-sided difference.
      const LoftRing& prev = part.rings[std::max(0, j - 1)];
      const LoftRing& next = part.rings[std::min(rings - 1, j + 1)];
      const double dy = next.y - prev.y;
      // This is the mean change of radius per unit of y. For example, with radius 100 at y=0 and
      // radius 200 at y=200 the slope is (400-200)/400 = 0.5. When both neighbours share a y the
      // slope is 0.
      const double slope = dy > 0 ? ((next.rx + next.rz) - (prev.rx + prev.rz)) / (2 * dy) : 0;
      for (int k = 0; k < n; ++k) {
        Vertex v;
        Corner(part, r, k, v.p);
        const double a = 2 * kPi * k / n;
        // (rz sin a, -rx cos a) is perpendicular to the ellipse's tangent and points outward. The
        // max with 1 keeps a ring of zero radius from giving a zero normal.
        v.n[0] = std::sin(a) * std::max<int>(r.rz, 1);
        v.n[2] = -std::cos(a) * std::max<int>(r.rx, 1);
        Normalise(v.n);
        v.n[1] = -slope;
        // The horizontal part is unit length before the slope is added, so n.y ends up as
        // -slope/sqrt(1+slope^2). A slope of 0.5 gives about -0.447.
        Normalise(v.n);
        ring[j * n + k] = Add(mesh, v);
      }
    }
  }
  for (int j = 0; j + 1 < rings; ++j) {
    // Consecutive rings at the same y would make a band of zero height, so no faces are made for
    // it.
    if (part.rings[j + 1].y == part.rings[j].y) continue;
    for (int k = 0; k < n; ++k) {
      const int k1 = (k + 1) % n;
      Face f{};
      f.corners = 4;
      if (part.square) {
        double p[4][3];
        Corner(part, part.rings[j], k, p[0]);
        Corner(part, part.rings[j], k1, p[1]);
        Corner(part, part.rings[j + 1], k1, p[2]);
        Corner(part, part.rings[j + 1], k, p[3]);
        // This is the angle midway between corners k and k1, including the block's half step. With
        // n=4 and k=0 it is pi/2, which gives the normal (1,0,0) after rounding.
        const double mid = kPi * (2 * k + 1) / n + kPi / n;
        Vertex v{};
        v.n[0] = std::round(std::sin(mid)), v.n[2] = -std::round(std::cos(mid));
        for (int c = 0; c < 4; ++c) {
          std::copy(p[c], p[c] + 3, v.p);
          f.v[c] = Add(mesh, v);
        }
      } else {
        f.v[0] = ring[j * n + k], f.v[1] = ring[j * n + k1], f.v[2] = ring[(j + 1) * n + k1], f.v[3] = ring[(j + 1) * n + k];
      }
      // Summing the corner offsets from ring j's centre in x and z gives a direction away from the
      // axis. Its y stays 0.
      double outward[3] = {0, 0, 0};
      const LoftRing& r = part.rings[j];
      for (int c = 0; c < 4; ++c) {
        const double* p = mesh.vertices[f.v[c]].p;
        outward[0] += p[0] - r.cx, outward[2] += p[2] - r.cz;
      }
      // Each side spans 1/n of the tile's width, and v follows the ring heights.
      int uv[4][2] = {{k, vOf(j)}, {k + 1, vOf(j)}, {k + 1, vOf(j + 1)}, {k, vOf(j + 1)}};
      AddFace(level, mesh, part, f, uv, n, vDen, outward);
    }
  }
  // Caps: a fan round a centre vertex, textured from the tile's end row.
  for (int end = 0; end < 2; ++end) {
    const int j = end == 0 ? 0 : rings - 1;
    const LoftRing& r = part.rings[j];
    // An end ring with no positive radius in x and z is left open, as a point.
    if (r.rx <= 0 || r.rz <= 0) continue;
    const double outward[3] = {0, end == 0 ? -1.0 : 1.0, 0};
    if (part.square) {
      Face f{};
      f.corners = 4;
      Vertex v{};
      v.n[1] = outward[1];
      for (int k = 0; k < 4; ++k) {
        Corner(part, r, k, v.p);
        f.v[k] = Add(mesh, v);
      }
      // Every cap corner lies on the end ring's v row, with u from 0 to 3 over n.
      int uv[4][2] = {{0, vOf(j)}, {1, vOf(j)}, {2, vOf(j)}, {3, vOf(j)}};
      AddFace(level, mesh, part, f, uv, n, vDen, outward);
      continue;
    }
    // The fan's centre vertex has a normal straight along the cap's outward y.
    Vertex centre{};
    centre.p[0] = r.cx, centre.p[1] = r.y, centre.p[2] = r.cz;
    centre.n[1] = outward[1];
    const uint16_t middle = Add(mesh, centre);
    for (int k = 0; k < n; ++k) {
      Face f{};
      f.corners = 3;
      f.v[0] = middle, f.v[1] = ring[j * n + k], f.v[2] = ring[j * n + (k + 1) % n];
      // A denominator of 2n puts the centre's u at 2k+1, halfway between its edge corners at k/n
      // and (k+1)/n. The fourth pair is unused.
      int uv[4][2] = {{2 * k + 1, vOf(j)}, {2 * k, vOf(j)}, {2 * k + 2, vOf(j)}, {0, 0}};
      AddFace(level, mesh, part, f, uv, 2 * n, vDen, outward);
    }
  }
}

// Rounds to the nearest integer and clamps to int16. For example, 40000.4 becomes 32767.
int16_t Word(double v) { return static_cast<int16_t>(std::clamp<long>(std::lround(v), -32768, 32767)); }

}  // namespace

LoftPart LoftRound(const TileRef& tile, int sides, std::vector<LoftRing> rings) {
  LoftPart p;
  p.tile = tile;
  p.sides = sides;
  p.rings = std::move(rings);
  return p;
}

// Integer halving drops an odd unit: x0=0 and x1=101 give cx=50 and rx=50, so the block spans
// 0..100.
LoftPart LoftBlock(int x0, int y0, int z0, int x1, int y1, int z1, uint8_t colour) {
  LoftPart p;
  p.sides = 4;
  p.square = true;
  p.textured = false;
  p.colour = colour;
  const auto cx = static_cast<int16_t>((x0 + x1) / 2), cz = static_cast<int16_t>((z0 + z1) / 2);
  const auto rx = static_cast<int16_t>((x1 - x0) / 2), rz = static_cast<int16_t>((z1 - z0) / 2);
  p.rings = {{static_cast<int16_t>(y0), cx, cz, rx, rz}, {static_cast<int16_t>(y1), cx, cz, rx, rz}};
  return p;
}

// Every block corner lies on the cx±rx, cz±rz box, and every round corner lies within it, so each
// box encloses its part. A part with no rings keeps min 32767 and max -32768.
MeshShape LoftBounds(const LoftShape& shape) {
  MeshShape boxes;
  for (const LoftPart& part : shape) {
    BoxPart b;
    for (int k = 0; k < 3; ++k) b.min[k] = 32767, b.max[k] = -32768;
    for (const LoftRing& r : part.rings) {
      const int lo[3] = {r.cx - r.rx, r.y, r.cz - r.rz}, hi[3] = {r.cx + r.rx, r.y, r.cz + r.rz};
      for (int k = 0; k < 3; ++k) {
        b.min[k] = static_cast<int16_t>(std::min<int>(b.min[k], lo[k]));
        b.max[k] = static_cast<int16_t>(std::max<int>(b.max[k], hi[k]));
      }
    }
    // Textured parts report colour 0.
    b.colour = part.textured ? 0 : part.colour;
    boxes.push_back(b);
  }
  return boxes;
}

int16_t AddLoftMesh(LevelDesc& level, const LoftShape& shape) {
  MeshParts mesh;
  for (const LoftPart& part : shape) AddPart(level, mesh, part);
  // The centre is the midpoint of the vertex bounds and the radius is half the bounds' diagonal.
  // Bounds of x -100..100, y 0..300 and z -50..50 give r2 = 35000, a radius of about 187. A shape
  // that makes no vertices gives centre 0 and a radius clamped to 32767.
  double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
  for (const Vertex& v : mesh.vertices) {
    for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], v.p[k]), hi[k] = std::max(hi[k], v.p[k]);
  }
  std::vector<uint16_t> w;
  double r2 = 0;
  for (int k = 0; k < 3; ++k) r2 += (hi[k] - lo[k]) * (hi[k] - lo[k]) / 4;
  for (int k = 0; k < 3; ++k) w.push_back(static_cast<uint16_t>(Word((lo[k] + hi[k]) / 2)));
  w.push_back(static_cast<uint16_t>(Word(std::sqrt(r2))));
  w.push_back(0);  // flags: faces behind the near plane are dropped
  w.push_back(static_cast<uint16_t>(mesh.vertices.size()));
  for (const Vertex& v : mesh.vertices) {
    for (double c : v.p) w.push_back(static_cast<uint16_t>(Word(c)));
  }
  // The vertex count is written a second time, just before the normals.
  w.push_back(static_cast<uint16_t>(mesh.vertices.size()));
  for (const Vertex& v : mesh.vertices) {
    // A normal component of 1.0 is written as 16384.
    for (double c : v.n) w.push_back(static_cast<uint16_t>(Word(c * 16384)));
  }
  // Face lists in file order: textured quads, textured triangles, coloured quads, coloured triangles.
  struct FaceList {
    bool textured;
    int corners;
  };
  // Each list writes its face count, then each face's corner indices followed by its look.
  for (const FaceList list : {FaceList{true, 4}, FaceList{true, 3}, FaceList{false, 4}, FaceList{false, 3}}) {
    const auto inList = [list](const Face& f) { return f.textured == list.textured && f.corners == list.corners; };
    w.push_back(static_cast<uint16_t>(std::count_if(mesh.faces.begin(), mesh.faces.end(), inList)));
    for (const Face& f : mesh.faces) {
      if (!inList(f)) continue;
      w.insert(w.end(), f.v, f.v + list.corners);
      w.push_back(f.look);
    }
  }
  // Pointers are byte offsets, and meshData holds 16-bit words, hence size times 2. The mesh
  // number is the index of the new pointer.
  level.meshPointers.push_back(static_cast<int32_t>(level.meshData.size() * 2));
  level.meshData.insert(level.meshData.end(), w.begin(), w.end());
  return static_cast<int16_t>(level.meshPointers.size() - 1);
}

}  // namespace skel::levelkit
