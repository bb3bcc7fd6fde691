// Faces on the board. A quad wholly on screen and in front goes as one
// polygon; one that needs clipping goes as the triangles (0, 1, 2) and
// (2, 3, 0), each tested and clipped on its own. Faces reaching behind the
// camera are cut at the near plane; then the screen clip keeps coordinates
// on the board. There is no affine case: the board interpolates with
// perspective. Vertex and texture indices from the level are checked.
#include "hwrender/hw_faces.h"

#include "host/host.h"
#include "hwrender/hw_state.h"
#include "hwrender/hw_vertex.h"
#include "level/level_data.h"
#include "math/view.h"
#include "raster/clip.h"
#include "raster/textures.h"

namespace skel {

namespace {

// The four screen-edge bits without kClipBehind. A vertex with only these set lies in front of the
// camera but off the screen.
constexpr uint16_t kScreenBits = kClipLeft | kClipRight | kClipTop | kClipBottom;

// Takes the sign of the screen-space cross product of (c - b) and (a - b), with the coordinates
// widened to 64 bits before multiplying. A zero-area triangle counts as facing and is drawn.
bool FacesViewer(const ProjectedVertex* a, const ProjectedVertex* b, const ProjectedVertex* c) {
  const int64_t x0 = a->screenX, y0 = a->screenY;
  const int64_t x1 = b->screenX, y1 = b->screenY;
  const int64_t x2 = c->screenX, y2 = c->screenY;
  return (x2 - x1) * (y0 - y1) - (x0 - x1) * (y2 - y1) >= 0;
}

// Used once a corner is behind the camera, where screen positions cannot be used. It takes the
// sign of the triple product b · (a × c) of the view-space positions, in doubles, which tells on
// which side of the triangle's plane the camera origin lies. A negative result means the triangle
// faces the camera.
bool FacesViewerInView(const ProjectedVertex* a, const ProjectedVertex* b, const ProjectedVertex* c) {
  const double ax = a->viewX, ay = a->viewY, az = a->viewZ;
  const double cx = c->viewX, cy = c->viewY, cz = c->viewZ;
  const double crossX = ay * cz - az * cy;
  const double crossY = az * cx - ax * cz;
  const double crossZ = ax * cy - ay * cx;
  return b->viewX * crossX + b->viewY * crossY + b->viewZ * crossZ < 0.0;
}

// Reads kCorners vertex indices; false when one lies outside the buffer.
template <int kCorners>
bool FetchVertices(const int16_t* face, const ProjectedVertex** v, uint16_t& andCode, uint16_t& orCode) {
  // andCode starts as all ones, so after the loop it holds only the bits every corner shares. A
  // nonzero result means every corner is beyond the same edge.
  andCode = 0xFFFF;
  orCode = 0;
  for (int k = 0; k < kCorners; ++k) {
    // Read as unsigned, so a negative index becomes large and fails the bound check. On failure
    // `v` is left partly filled, and the callers then skip the face.
    const auto index = static_cast<uint16_t>(face[k]);
    if (index >= kVertexBufferSize) return false;
    v[k] = &VertexBuffer[index];
    andCode &= v[k]->clip;
    orCode |= v[k]->clip;
  }
  return true;
}

// `out` holds kBoardMaxPolygon vertices, so the clippers' count must stay within that.
void Send(const ClipVertex* cv, int n) {
  host::BoardVertex out[host::kBoardMaxPolygon];
  for (int k = 0; k < n; ++k) out[k] = BoardTextured(cv[k]);
  DrawOnScreen(out, n);
}

// Steps for one textured triangle (or an unclipped quad, n = 4): back-face
// test, vertices, near and screen clip, texture, draw.
void DrawTextured(const ProjectedVertex* const* v, const TextureCoord* const* uv, int n, int page) {
  // Recomputed here because one triangle of a split quad may have fewer outside bits than the
  // whole quad.
  uint16_t orCode = 0;
  for (int k = 0; k < n; ++k) orCode |= v[k]->clip;
  ClipVertex cv[kMaxClipVertices];
  int count = n;
  // When any corner is behind the camera, the face is back-face tested in view space and cut at
  // the near plane. The cut polygon is always screen-clipped, because the corners' clip codes no
  // longer describe it.
  if (orCode & kClipBehind) {
    if (!FacesViewerInView(v[0], v[1], v[2])) return;
    NearVertex near[4];
    // `near` has four slots, which matches n being at most 4.
    for (int k = 0; k < n; ++k) {
      near[k].viewX = static_cast<float>(v[k]->viewX);
      near[k].viewY = static_cast<float>(v[k]->viewY);
      near[k].viewZ = static_cast<float>(v[k]->viewZ);
      near[k].screen = TexturedClipVertex(*v[k], *uv[k]);
    }
    count = ClipNearPlane(near, n, cv);
    if (count == 0) return;
    count = ClipToBounds(cv, count, ScreenInWindow());
  } else {
    if (!FacesViewer(v[0], v[1], v[2])) return;
    for (int k = 0; k < n; ++k) cv[k] = TexturedClipVertex(*v[k], *uv[k]);
    // The screen clip runs only when some corner is off an edge; a polygon wholly on screen is
    // sent as it is.
    if (orCode & kScreenBits) count = ClipToBounds(cv, count, ScreenInWindow());
  }
  // Clipping may leave nothing. The page is selected only after this check, so culled faces never
  // change the selected texture.
  if (count == 0) return;
  HwSelectPage(page);
  Send(cv, count);
}

template <int kCorners>
const int16_t* TexturedFaces(const int16_t* faces, int count) {
  HwSceneState(static_cast<int>(host::BoardCombine::kTextureTimesColour));
  for (int i = 0; i < count; ++i, faces += kCorners + 1) {
    const ProjectedVertex* v[kCorners];
    uint16_t andCode = 0;
    uint16_t orCode = 0;
    // Each face is kCorners vertex indices followed by one texture index. A face with a bad index,
    // or wholly beyond one edge, is skipped.
    if (!FetchVertices<kCorners>(faces, v, andCode, orCode) || andCode != 0) continue;
    const auto textureIndex = static_cast<uint16_t>(faces[kCorners]);
    if (textureIndex >= objectTextureCount) continue;
    const ObjectTexture& texture = objectTextures[textureIndex];
    const TextureCoord* uv[kCorners];
    for (int k = 0; k < kCorners; ++k) uv[k] = &texture.uv[k];
    // Triangles, and quads with no clip bits at all, go straight to DrawTextured. An unclipped
    // quad is sent whole as one 4-corner polygon, back-face tested on corners 0, 1, 2.
    if (kCorners == 3 || (orCode == 0)) {
      DrawTextured(v, uv, kCorners, texture.page);
      continue;
    }
    // A quad that needs clipping is back-face tested once as a whole, on its first three corners,
    // before it is split. Each half is then tested again inside DrawTextured.
    const bool behind = (orCode & kClipBehind) != 0;
    if (behind ? !FacesViewerInView(v[0], v[1], v[2]) : !FacesViewer(v[0], v[1], v[2])) continue;
    const ProjectedVertex* first[3] = {v[0], v[1], v[2]};
    const TextureCoord* firstUv[3] = {uv[0], uv[1], uv[2]};
    DrawTextured(first, firstUv, 3, texture.page);
    // The quad 0,1,2,3 becomes (0,1,2) and (2,3,0), with the uvs following the same corners.
    // kCorners - 1 keeps the index inside `v` for the triangle instantiation, where this line
    // never runs.
    const ProjectedVertex* second[3] = {v[2], v[kCorners - 1], v[0]};
    const TextureCoord* secondUv[3] = {uv[2], uv[kCorners - 1], uv[0]};
    DrawTextured(second, secondUv, 3, texture.page);
  }
  // Points past the list: count * (kCorners + 1) words on.
  return faces;
}

void DrawColourTriangle(const ProjectedVertex* a, const ProjectedVertex* b, const ProjectedVertex* c,
                        int colour) {
  if (!FacesViewer(a, b, c)) return;
  const ProjectedVertex* corners[3] = {a, b, c};
  host::BoardVertex out[host::kBoardMaxPolygon];
  for (int k = 0; k < 3; ++k) {
    const ProjectedVertex& p = *corners[k];
    host::BoardVertex& o = out[k];
    o.x = BoardX(static_cast<float>(p.screenX));
    o.y = BoardY(static_cast<float>(p.screenY));
    o.oow = OneOverW(p.viewZ);
    // The scale falls linearly with shade. Shade 0 gives 4, 4096 gives 2 and 8192 gives 0, so a
    // 6-bit palette component of 63 ranges from 252 down to 0.
    const float scale = (8192.0f - static_cast<float>(p.shade)) / 2048.0f;
    SetColour(o, static_cast<float>(gamePalette[colour * 3] & 63) * scale,
              static_cast<float>(gamePalette[colour * 3 + 1] & 63) * scale,
              static_cast<float>(gamePalette[colour * 3 + 2] & 63) * scale);
  }
  DrawOnScreen(out, 3);
}

template <int kCorners>
const int16_t* ColourFaces(const int16_t* faces, int count) {
  HwSceneState(static_cast<int>(host::BoardCombine::kColour));
  for (int i = 0; i < count; ++i, faces += kCorners + 1) {
    const ProjectedVertex* v[kCorners];
    uint16_t andCode = 0;
    uint16_t orCode = 0;
    if (!FetchVertices<kCorners>(faces, v, andCode, orCode) || andCode != 0) continue;
    // Coloured faces reaching behind the camera are dropped whole, not cut at the near plane.
    if (orCode & kClipBehind) continue;
    // Only the low byte is used, so the palette index stays within 0..255.
    const int colour = faces[kCorners] & 0xFF;
    DrawColourTriangle(v[0], v[1], v[2], colour);
    // Quads split as (0,1,2) and (2,3,0), and each triangle gets its own back-face test.
    if (kCorners == 4) DrawColourTriangle(v[2], v[kCorners - 1], v[0], colour);
  }
  return faces;
}

// The room draws with bias 0 and arms the mesh bias, which the first mesh list after the room will
// take.
void RoomGeometry() {
  hwRenderer.depthBias = 0;
  hwRenderer.meshBiasPending = true;
}

// Applies kMeshBias once per room. After a shadow has cleared the pending flag, and at frame
// start, meshes keep the current bias of 0.
void MeshGeometry() {
  if (!hwRenderer.meshBiasPending) return;
  hwRenderer.depthBias = kMeshBias;
  hwRenderer.meshBiasPending = false;
}

}  // namespace

// Every state field not set here keeps the BoardState default.
void HwSceneState(int combine) {
  host::BoardState state;
  state.combine = static_cast<host::BoardCombine>(combine);
  state.depthBias = hwRenderer.depthBias;
  host::BoardSetState(state);
}

void HwSelectPage(int page) {
  // A page outside 0..kHwPageHandles-1 selects kNoTexture.
  const int handle = page >= 0 && page < kHwPageHandles ? hwRenderer.textureHandles[page] : kNoTexture;
  // This check relies on hwRenderer.selectedTexture being updated on every selection, including
  // the background draw and the frame end.
  if (handle == hwRenderer.selectedTexture) return;
  hwRenderer.selectedTexture = handle;
  host::BoardSelectTexture(handle);
}

const int16_t* HwRoomQuads(const int16_t* faces, int count) {
  RoomGeometry();
  return TexturedFaces<4>(faces, count);
}
const int16_t* HwRoomTriangles(const int16_t* faces, int count) {
  RoomGeometry();
  return TexturedFaces<3>(faces, count);
}
const int16_t* HwTexturedQuads(const int16_t* faces, int count) {
  MeshGeometry();
  return TexturedFaces<4>(faces, count);
}
const int16_t* HwTexturedTriangles(const int16_t* faces, int count) {
  MeshGeometry();
  return TexturedFaces<3>(faces, count);
}
const int16_t* HwColourQuads(const int16_t* faces, int count) {
  MeshGeometry();
  return ColourFaces<4>(faces, count);
}
const int16_t* HwColourTriangles(const int16_t* faces, int count) {
  MeshGeometry();
  return ColourFaces<3>(faces, count);
}

}  // namespace skel
