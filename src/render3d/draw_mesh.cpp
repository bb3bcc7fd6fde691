// One object mesh: its vertices transformed and lit (per-vertex normals
// against the directional light, or stored shades), rejected when they all
// lie off one side of the clip rectangle, and its four face lists queued.
// Also the blob shadow, an eight-sided darkening polygon on the floor.
#include <algorithm>

#include "level/level_data.h"
#include "raster/poly_list.h"
#include "render3d/draw_objects.h"

namespace skel {

namespace {

constexpr int kMeshHeader = 6;  // sphere x, y, z, radius, flags, vertex count

// Vertex shades from normals and the light, or from stored shades.
const int16_t* LightVertices(const int16_t* p, int vertexCount) {
  const int n = *p++;
  if (n > 0) {
    if (lightDivisor != 0) {
      const int32_t* m = matrixStack.top->m;
      const int64_t lx = lightDirection[0], ly = lightDirection[1], lz = lightDirection[2];
      const int32_t mx = static_cast<int32_t>((m[0] * lx + m[4] * ly + m[8] * lz) / lightDivisor);
      const int32_t my = static_cast<int32_t>((m[1] * lx + m[5] * ly + m[9] * lz) / lightDivisor);
      const int32_t mz = static_cast<int32_t>((m[2] * lx + m[6] * ly + m[10] * lz) / lightDivisor);
      const int16_t* normal = p;
      for (int k = 0; k < vertexCount; ++k, normal += 3) {
        if (k >= n) {
          VertexBuffer[k].shade = static_cast<int16_t>(std::clamp(ambientShade, 0, kMaxShade));
          continue;
        }
        const int32_t shade = ambientShade + ((normal[0] * mx + normal[1] * my + normal[2] * mz) >> 16);
        VertexBuffer[k].shade = static_cast<int16_t>(std::clamp(shade, 0, kMaxShade));
      }
      p += 3 * n;
    } else {
      const int16_t shade = static_cast<int16_t>(std::clamp(ambientShade, 0, kMaxShade));
      for (int k = 0; k < vertexCount; ++k) VertexBuffer[k].shade = shade;
      p += 3 * n;
    }
  } else {
    for (int k = 0; k < vertexCount; ++k) {
      const int32_t shade = ambientShade + (k < -n ? p[k] : 0);
      VertexBuffer[k].shade = static_cast<int16_t>(std::clamp(shade, 0, kMaxShade));
    }
    p += -n;
  }
  return p;
}

}  // namespace

const int16_t* MeshPointer(int32_t n) {
  if (n < 0 || n >= meshPointerCount || !meshPointers) return nullptr;
  return meshPointers[n];
}

bool DrawMesh(const int16_t* mesh, int /*clip*/) {
  if (!mesh) return false;
  const int vertexCount = mesh[5];
  if (vertexCount <= 0 || vertexCount > kVertexBufferSize) return false;
  const int16_t* v = mesh + kMeshHeader;
  uint16_t allClip = 0xffff;
  for (int k = 0; k < vertexCount; ++k, v += 3) {
    allClip &= ProjectVertex(v[0], v[1], v[2], VertexBuffer[k]);
  }
  if (allClip != 0) return false;
  // The whole window, its last column and row included (see DrawRoomMesh).
  polyClip = {0.0f, static_cast<float>(viewWindow.xMax + 1), 0.0f, static_cast<float>(viewWindow.yMax + 1)};
  const int16_t* p = LightVertices(v, vertexCount);
  const bool nearClip = mesh[4] & kMeshNearClip;
  int count = *p++;
  p = nearClip ? InsertClippedQuads(p, count) : InsertQuads(p, count);
  count = *p++;
  p = nearClip ? InsertClippedTriangles(p, count) : InsertTriangles(p, count);
  count = *p++;
  p = InsertColourQuads(p, count);
  count = *p++;
  InsertColourTriangles(p, count);
  return true;
}

void DrawShadow(int32_t size, const int16_t* box, const GameItem* item) {
  const int32_t cx = (box[0] + box[1]) / 2, hx = (box[1] - box[0]) * size / 1024;
  const int32_t cz = (box[4] + box[5]) / 2, hz = (box[5] - box[4]) * size / 1024;
  const int32_t corners[8][2] = {
      {cx - hx, cz + 2 * hz}, {cx + hx, cz + 2 * hz}, {cx + 2 * hx, cz + hz}, {cx + 2 * hx, cz - hz},
      {cx + hx, cz - 2 * hz}, {cx - hx, cz - 2 * hz}, {cx - 2 * hx, cz - hz}, {cx - 2 * hx, cz + hz},
  };
  PushMatrix();
  TranslateWorld(item->pose.pos.x, item->floorY, item->pose.pos.z);
  RotateY(item->pose.yRot);
  ProjectedVertex shadow[8];
  uint16_t allClip = 0xffff;
  for (int k = 0; k < 8; ++k) allClip &= ProjectVertex(corners[k][0], 0, corners[k][1], shadow[k]);
  if (allClip == 0) InsertShadow(shadow, kShadowLevel);
  PopMatrix();
}

}  // namespace skel
