// Shape meshes (see shape_mesh.h): corners, face normals and the textured
// and coloured quads, in the layout the mesh loader reads.
#include "levelkit/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace skel::levelkit {

namespace {

// Face corners as indices into the eight corners (bit 0 max x, bit 1 max y,
// bit 2 max z), wound so the face is seen from outside; the same faces as
// the box meshes.
constexpr int kFaceCorners[kPieceFaces][4] = {
    {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5},
};

// Corners are held in int32 because a centre plus a half size may leave the int16 range. They are
// cut to 16 bits only when written or boxed.
struct Corner {
  int32_t p[3];
};

// The other two axes of a piece, in x, y, z order.
void CrossAxes(int axis, int& u, int& v) {
  // Axis 0 gives (1, 2), axis 1 gives (0, 2) and axis 2 gives (0, 1).
  u = axis == 0 ? 1 : 0;
  v = axis == 2 ? 1 : 2;
}

Corner CornerOf(const ShapePiece& piece, int c) {
  int u = 0, v = 0;
  CrossAxes(piece.axis, u, v);
  const int bits[3] = {c & 1, (c >> 1) & 1, (c >> 2) & 1};
  // The corner bit on the piece's own axis picks the end (from or to). The other two bits pick
  // plus or minus that end's half sizes.
  const bool far = bits[piece.axis] != 0;
  const int16_t* centre = far ? piece.centre1 : piece.centre0;
  const int16_t* half = far ? piece.half1 : piece.half0;
  Corner k;
  k.p[piece.axis] = far ? piece.to : piece.from;
  // Example: axis 2 and c = 5 give z = to, x = centre1[0] + half1[0] and y = centre1[1] -
  // half1[1].
  k.p[u] = centre[0] + (bits[u] ? half[0] : -half[0]);
  k.p[v] = centre[1] + (bits[v] ? half[1] : -half[1]);
  return k;
}

// The outward unit normal of a face as 16384-scaled words, from its diagonals.
void FaceNormal(const Corner (&q)[4], uint16_t (&out)[3]) {
  double d1[3], d2[3];
  for (int k = 0; k < 3; ++k) {
    d1[k] = q[2].p[k] - q[0].p[k];
    d2[k] = q[3].p[k] - q[1].p[k];
  }
  // The normal is the cross product of the diagonals q0->q2 and q1->q3, which also serves a
  // tapered face whose edges are not parallel.
  double n[3] = {d2[1] * d1[2] - d2[2] * d1[1], d2[2] * d1[0] - d2[0] * d1[2], d2[0] * d1[1] - d2[1] * d1[0]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (int k = 0; k < 3; ++k) {
    // Each component is rounded at 16384 per unit and cast through int16, so negative values
    // become two's-complement words. A degenerate face gets a zero normal.
    out[k] = static_cast<uint16_t>(static_cast<int16_t>(len > 0 ? std::lround(n[k] * 16384 / len) : 0));
  }
}

}  // namespace

ShapePiece Piece(int axis, int16_t from, int16_t to, const int16_t (&c0)[2], const int16_t (&h0)[2],
                 const int16_t (&c1)[2], const int16_t (&h1)[2], Skin skin) {
  ShapePiece p;
  p.axis = axis;
  // The ends are swapped so that from < to, and the cross-sections swap with them, so the shape
  // does not change.
  const bool swap = to < from;
  p.from = swap ? to : from;
  p.to = swap ? from : to;
  const auto& a = swap ? c1 : c0;
  const auto& b = swap ? c0 : c1;
  const auto& ha = swap ? h1 : h0;
  const auto& hb = swap ? h0 : h1;
  for (int k = 0; k < 2; ++k) {
    p.centre0[k] = a[k], p.centre1[k] = b[k];
    p.half0[k] = ha[k], p.half1[k] = hb[k];
  }
  // Every face gets one skin here; callers may set single entries of faces afterwards.
  std::fill(std::begin(p.faces), std::end(p.faces), skin);
  return p;
}

int16_t AddShapeMesh(LevelDesc& level, const ShapeMesh& mesh) {
  const MeshShape bounds = ShapeBounds(mesh);
  int lo[3] = {32767, 32767, 32767}, hi[3] = {-32768, -32768, -32768};
  for (const BoxPart& b : bounds) {
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min<int>(lo[k], b.min[k]);
      hi[k] = std::max<int>(hi[k], b.max[k]);
    }
  }
  std::vector<uint16_t> w;
  double r2 = 0;
  // The radius is half the box diagonal. Extents 200, 100 and 200 give sqrt(10000 + 2500 + 10000)
  // = 150.
  for (int k = 0; k < 3; ++k) r2 += double(hi[k] - lo[k]) * (hi[k] - lo[k]) / 4;
  for (int k = 0; k < 3; ++k) w.push_back(static_cast<uint16_t>((lo[k] + hi[k]) / 2));
  w.push_back(static_cast<uint16_t>(std::lround(std::sqrt(r2))));
  w.push_back(0);  // flags: faces behind the near plane are dropped
  // Each face has four vertices of its own, 24 per piece, so a face's corners can carry its own
  // normal.
  const auto vertices = static_cast<uint16_t>(mesh.size() * kPieceFaces * 4);
  w.push_back(vertices);
  std::vector<uint16_t> normals, textured, coloured;
  uint16_t v = 0;
  for (const ShapePiece& piece : mesh) {
    for (int f = 0; f < kPieceFaces; ++f) {
      Corner q[4];
      for (int k = 0; k < 4; ++k) q[k] = CornerOf(piece, kFaceCorners[f][k]);
      uint16_t n[3];
      FaceNormal(q, n);
      for (const Corner& c : q) {
        for (int32_t p : c.p) w.push_back(static_cast<uint16_t>(static_cast<int16_t>(p)));
        // The same normal is repeated for a face's four corners, which shades each face flat.
        normals.insert(normals.end(), n, n + 3);
      }
      const Skin& skin = piece.faces[f];
      const uint16_t quad[4] = {v, static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 2),
                                static_cast<uint16_t>(v + 3)};
      std::vector<uint16_t>& list = skin.texture >= 0 ? textured : coloured;
      list.insert(list.end(), quad, quad + 4);
      // The fifth word is the object texture number or the palette colour, which is why the counts
      // below divide by 5.
      list.push_back(skin.texture >= 0 ? static_cast<uint16_t>(skin.texture) : skin.colour);
      v = static_cast<uint16_t>(v + 4);
    }
  }
  w.push_back(vertices);
  w.insert(w.end(), normals.begin(), normals.end());
  w.push_back(static_cast<uint16_t>(textured.size() / 5));
  w.insert(w.end(), textured.begin(), textured.end());
  w.push_back(0);  // textured triangles
  w.push_back(static_cast<uint16_t>(coloured.size() / 5));
  w.insert(w.end(), coloured.begin(), coloured.end());
  w.push_back(0);  // coloured triangles
  // The pointer is taken before the words are appended, so it is the mesh's start as a byte
  // offset: words times 2.
  level.meshPointers.push_back(static_cast<int32_t>(level.meshData.size() * 2));
  level.meshData.insert(level.meshData.end(), w.begin(), w.end());
  return static_cast<int16_t>(level.meshPointers.size() - 1);
}

MeshShape ShapeBounds(const ShapeMesh& mesh) {
  MeshShape boxes;
  for (const ShapePiece& piece : mesh) {
    BoxPart b;
    // The box starts inverted so the first corner sets both bounds. All eight corners are used
    // because either end of a tapered piece may be the larger.
    for (int k = 0; k < 3; ++k) b.min[k] = 32767, b.max[k] = -32768;
    for (int c = 0; c < 8; ++c) {
      const Corner k = CornerOf(piece, c);
      for (int a = 0; a < 3; ++a) {
        b.min[a] = static_cast<int16_t>(std::min<int32_t>(b.min[a], k.p[a]));
        b.max[a] = static_cast<int16_t>(std::max<int32_t>(b.max[a], k.p[a]));
      }
    }
    boxes.push_back(b);
  }
  return boxes;
}

}  // namespace skel::levelkit
