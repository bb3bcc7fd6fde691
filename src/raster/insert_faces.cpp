// The face routines of room and mesh drawing: per face the outside test, the
// back-face test, near-plane and screen clipping, the depth key, the choice
// between affine and perspective-correct texturing, and the record.
#include <algorithm>
#include <cstring>

#include "raster/board_hooks.h"
#include "raster/clip.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "shell/settings.h"

namespace skel {
namespace {

// Together these mark a vertex as outside one screen bound; kClipBehind is handled separately,
// because it needs the near-plane clipper rather than ClipToBounds.
constexpr uint16_t kScreenClipBits = kClipLeft | kClipRight | kClipTop | kClipBottom;

// How a family of face routines treats its faces.
enum FaceKind {
  kRoomFace,     // near clipping, perspective switch, key = farthest vertex
  kClippedFace,  // near clipping, perspective switch, key = mean depth
  kWholeFace,    // dropped when any vertex is behind; affine; key = mean depth
  kColourFace,   // as whole faces, untextured (shaded colour)
};

// Stores the float's bytes across two record words; the perspective fill reads them back with the
// same memcpy so that no aliasing rules are broken.
void PutFloat(int16_t* at, float value) { std::memcpy(at, &value, sizeof(value)); }

// Truncates toward zero, then keeps the low 16 bits, so a coordinate from 32768 to 65535 survives
// as its bit pattern; the affine fill reads these words back as unsigned.
int16_t TextureWord(float value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(value)));
}

// Relies on the record type order: each perspective type sits two above its affine one (0 to 2, 1
// to 3). Any attribute other than kTextureOpaque gives the transparent type.
int TexturedType(const ObjectTexture& texture, bool perspective) {
  const int type = texture.attribute == kTextureOpaque ? kPolyTextured : kPolyTexturedTransparent;
  return perspective ? type + 2 : type;
}

// A face with no vertex needing clipping: straight from the projected integers.
template <int kCorners>
void WriteTexturedDirect(const ProjectedVertex* const* v, const ObjectTexture& texture,
                         bool perspective, int32_t key) {
  // The record holds two header words (page, count) and then, per vertex, x, y, shade plus either
  // u, v (5 words) or three two-word floats w, u*w, v*w (9 words).
  const int per = perspective ? 9 : 5;
  int16_t* w = QueueRecord(TexturedType(texture, perspective), 2 + kCorners * per, key);
  // A null pointer from QueueRecord means the face is dropped without a record.
  if (w == nullptr) return;
  *w++ = static_cast<int16_t>(texture.page);
  *w++ = kCorners;
  for (int k = 0; k < kCorners; ++k) {
    *w++ = static_cast<int16_t>(v[k]->screenX);
    *w++ = static_cast<int16_t>(v[k]->screenY);
    *w++ = v[k]->shade;
    if (perspective) {
      // Stores u*w and v*w rather than u and v, because those are the values that stay linear
      // across the screen; the fill divides by the interpolated w.
      const float pw = kWScale / static_cast<float>(v[k]->viewZ);
      PutFloat(w, pw);
      PutFloat(w + 2, static_cast<float>(texture.uv[k].u) * pw);
      PutFloat(w + 4, static_cast<float>(texture.uv[k].v) * pw);
      w += 6;
    } else {
      *w++ = static_cast<int16_t>(texture.uv[k].u);
      *w++ = static_cast<int16_t>(texture.uv[k].v);
    }
  }
}

void WriteTexturedClipped(const ClipVertex* cv, int n, const ObjectTexture& texture,
                          bool perspective, int32_t key) {
  const int per = perspective ? 9 : 5;
  int16_t* w = QueueRecord(TexturedType(texture, perspective), 2 + n * per, key);
  if (w == nullptr) return;
  *w++ = static_cast<int16_t>(texture.page);
  *w++ = static_cast<int16_t>(n);
  for (int k = 0; k < n; ++k) {
    *w++ = static_cast<int16_t>(cv[k].x);
    *w++ = static_cast<int16_t>(cv[k].y);
    *w++ = static_cast<int16_t>(cv[k].shade);
    if (perspective) {
      PutFloat(w, cv[k].w);
      PutFloat(w + 2, cv[k].u * cv[k].w);
      PutFloat(w + 4, cv[k].v * cv[k].w);
      w += 6;
    } else {
      *w++ = TextureWord(cv[k].u);
      *w++ = TextureWord(cv[k].v);
    }
  }
}

void WriteColour(const ClipVertex* cv, int n, int16_t colour, int32_t key) {
  int16_t* w = QueueRecord(kPolyShaded, 2 + n * 3, key);
  if (w == nullptr) return;
  *w++ = colour;
  *w++ = static_cast<int16_t>(n);
  for (int k = 0; k < n; ++k) {
    *w++ = static_cast<int16_t>(cv[k].x);
    *w++ = static_cast<int16_t>(cv[k].y);
    *w++ = static_cast<int16_t>(cv[k].shade);
  }
}

// Screen-space back-face test on the first three vertices; collinear is drawn.
bool FacesViewer(const ProjectedVertex* const* v) {
  const int64_t x0 = v[0]->screenX, y0 = v[0]->screenY;
  const int64_t x1 = v[1]->screenX, y1 = v[1]->screenY;
  const int64_t x2 = v[2]->screenX, y2 = v[2]->screenY;
  // This is the cross product of the edges from v1 to v2 and from v1 to v0, taken in 64 bits so
  // that wide screen coordinates cannot overflow. A zero result (collinear points) counts as
  // facing.
  return (x2 - x1) * (y0 - y1) - (x0 - x1) * (y2 - y1) >= 0;
}

// The same test in view space for faces reaching behind the camera.
bool FacesViewerInView(const ProjectedVertex* const* v) {
  const double ax = v[0]->viewX, ay = v[0]->viewY, az = v[0]->viewZ;
  const double bx = v[1]->viewX, by = v[1]->viewY, bz = v[1]->viewZ;
  const double cx = v[2]->viewX, cy = v[2]->viewY, cz = v[2]->viewZ;
  // The cross product of a and c dotted with b is the scalar triple product of the three view
  // positions. This is used when a vertex is behind, because its screen coordinates are not used.
  const double crossX = ay * cz - az * cy;
  const double crossY = az * cx - ax * cz;
  const double crossZ = ax * cy - ay * cx;
  return bx * crossX + by * crossY + bz * crossZ < 0.0;
}

template <int kCorners, FaceKind kKind>
const int16_t* InsertFaces(const int16_t* faces, int count) {
  constexpr bool kTextured = kKind != kColourFace;
  constexpr bool kNearClip = kKind == kRoomFace || kKind == kClippedFace;
  // Each face is kCorners vertex indices followed by one word (texture number or colour). The
  // returned pointer lies just past the last face, so the caller can keep reading.
  for (int i = 0; i < count; ++i, faces += kCorners + 1) {
    const ProjectedVertex* v[kCorners];
    // When every vertex shares a clip bit, andCode is nonzero and the whole face lies beyond that
    // one side. orCode decides which clipping is needed.
    uint16_t andCode = 0xFFFF;
    uint16_t orCode = 0;
    bool valid = true;
    for (int k = 0; k < kCorners; ++k) {
      const auto index = static_cast<uint16_t>(faces[k]);
      // A bad index drops only this face; the step to the next face still happens in the loop
      // header.
      if (index >= kVertexBufferSize) {
        valid = false;
        break;
      }
      v[k] = &VertexBuffer[index];
      andCode &= v[k]->clip;
      orCode |= v[k]->clip;
    }
    if (!valid || andCode != 0) continue;

    const ObjectTexture* texture = nullptr;
    if constexpr (kTextured) {
      const auto number = static_cast<uint16_t>(faces[kCorners]);
      if (number >= objectTextureCount) continue;
      texture = &objectTextures[number];
    }

    int32_t key;
    // Example: depths 100, 200, 300 and 400 give a room key of 400 and, for the other kinds, a
    // mean of 250. The sum is 64-bit so that four large depths cannot overflow.
    if constexpr (kKind == kRoomFace) {
      key = v[0]->viewZ;
      for (int k = 1; k < kCorners; ++k) key = std::max(key, v[k]->viewZ);
    } else {
      int64_t sum = 0;
      for (int k = 0; k < kCorners; ++k) sum += v[k]->viewZ;
      key = static_cast<int32_t>(sum / kCorners);
    }
    // Whole and colour faces are always affine; only near-clipped kinds go perspective, and only
    // when nearer than detailDepth.
    const bool perspective = kNearClip && key < detailDepth;

    ClipVertex cv[kMaxClipVertices];
    int n;
    if (!(orCode & kClipBehind)) {
      if (!FacesViewer(v)) continue;
      // Colour faces skip the direct write. They fall through to fill cv unclipped with n =
      // kCorners and end in WriteColour.
      if (!(orCode & kScreenClipBits)) {
        if constexpr (kTextured) {
          WriteTexturedDirect<kCorners>(v, *texture, perspective, key);
          continue;
        }
      }
      for (int k = 0; k < kCorners; ++k) {
        cv[k].x = static_cast<float>(v[k]->screenX);
        cv[k].y = static_cast<float>(v[k]->screenY);
        cv[k].shade = static_cast<float>(v[k]->shade);
        // For untextured faces, w = 1 and u = v = 0, so Lerp's u*w and v*w terms reduce to zero.
        cv[k].w = kTextured ? kWScale / static_cast<float>(v[k]->viewZ) : 1.0f;
        cv[k].u = kTextured ? static_cast<float>(texture->uv[k].u) : 0.0f;
        cv[k].v = kTextured ? static_cast<float>(texture->uv[k].v) : 0.0f;
      }
      n = kCorners;
      if (orCode & kScreenClipBits) n = ClipToBounds(cv, n, polyClip);
    } else {
      // Whole and colour faces are dropped as soon as any vertex is behind the camera.
      if constexpr (!kNearClip) {
        continue;
      } else {
        if (!FacesViewerInView(v)) continue;
        NearVertex nv[kCorners];
        for (int k = 0; k < kCorners; ++k) {
          nv[k].viewX = static_cast<float>(v[k]->viewX);
          nv[k].viewY = static_cast<float>(v[k]->viewY);
          nv[k].viewZ = static_cast<float>(v[k]->viewZ);
          // A behind vertex's screen values are zeroed because ClipNearPlane never outputs them.
          // It only emits crossings computed from view coordinates.
          const bool behind = (v[k]->clip & kClipBehind) != 0;
          nv[k].screen.x = behind ? 0.0f : static_cast<float>(v[k]->screenX);
          nv[k].screen.y = behind ? 0.0f : static_cast<float>(v[k]->screenY);
          nv[k].screen.shade = static_cast<float>(v[k]->shade);
          nv[k].screen.w = behind ? 0.0f : kWScale / nv[k].viewZ;
          nv[k].screen.u = static_cast<float>(texture->uv[k].u);
          nv[k].screen.v = static_cast<float>(texture->uv[k].v);
        }
        n = ClipNearPlane(nv, kCorners, cv);
        // ClipNearPlane already returns 0 for fewer than three vertices, so the screen clip runs
        // only on a real polygon.
        if (n != 0) n = ClipToBounds(cv, n, polyClip);
      }
    }
    if (n == 0) continue;
    if constexpr (kTextured) {
      WriteTexturedClipped(cv, n, *texture, perspective, key);
    } else {
      // The colour is the low byte of the face's trailing word.
      WriteColour(cv, n, static_cast<int16_t>(faces[kCorners] & 0xFF), key);
    }
  }
  return faces;
}

}  // namespace

// When set, every Insert routine below hands its faces to the board instead of the built-in path.
// Both the clipped and whole variants map to the same texturedQuads and texturedTriangles hooks.
const BoardFaceRoutines* boardFaces = nullptr;
const BoardFrameRoutines* boardFrame = nullptr;

const int16_t* InsertRoomQuads(const int16_t* faces, int count) {
  if (boardFaces) return boardFaces->roomQuads(faces, count);
  return InsertFaces<4, kRoomFace>(faces, count);
}
const int16_t* InsertRoomTriangles(const int16_t* faces, int count) {
  if (boardFaces) return boardFaces->roomTriangles(faces, count);
  return InsertFaces<3, kRoomFace>(faces, count);
}
const int16_t* InsertClippedQuads(const int16_t* faces, int count) {
  if (boardFaces) return boardFaces->texturedQuads(faces, count);
  return InsertFaces<4, kClippedFace>(faces, count);
}
const int16_t* InsertClippedTriangles(const int16_t* faces, int count) {
  if (boardFaces) return boardFaces->texturedTriangles(faces, count);
  return InsertFaces<3, kClippedFace>(faces, count);
}
const int16_t* InsertQuads(const int16_t* faces, int count) {
  if (boardFaces) return boardFaces->texturedQuads(faces, count);
  return InsertFaces<4, kWholeFace>(faces, count);
}
const int16_t* InsertTriangles(const int16_t* faces, int count) {
  if (boardFaces) return boardFaces->texturedTriangles(faces, count);
  return InsertFaces<3, kWholeFace>(faces, count);
}
const int16_t* InsertColourQuads(const int16_t* faces, int count) {
  if (boardFaces) return boardFaces->colourQuads(faces, count);
  return InsertFaces<4, kColourFace>(faces, count);
}
const int16_t* InsertColourTriangles(const int16_t* faces, int count) {
  if (boardFaces) return boardFaces->colourTriangles(faces, count);
  return InsertFaces<3, kColourFace>(faces, count);
}

}  // namespace skel
