// Records that start in screen space: the blob shadow, overlay and bolt
// polygons, and the sprites of room geometry.
#include <algorithm>

#include "raster/board_hooks.h"
#include "raster/clip.h"
#include "raster/poly_list.h"
#include "raster/textures.h"

namespace skel {
namespace {

// A shadow vertex with any of these bits lies off a window edge, so the polygon needs clipping;
// kClipBehind is tested separately because it rejects the whole shadow.
constexpr uint16_t kScreenClipBits = kClipLeft | kClipRight | kClipTop | kClipBottom;
constexpr int kShadowCorners = 8;
// The clipper adds at most one vertex per bound.
constexpr int kMaxScreenPolygon = kMaxClipVertices - 4;

// Right and bottom edges are exclusive, so column xMax and row yMax stay undrawn, unlike
// DrawMesh's xMax + 1 bounds.
PolyClipBounds WholeWindow() {
  return {0.0f, static_cast<float>(viewWindow.xMax), 0.0f, static_cast<float>(viewWindow.yMax)};
}

// Writes (first word, n, n x (x, y[, shade])).
void WritePlain(int type, int16_t first, const ClipVertex* cv, int n, bool withShade,
                int32_t key) {
  const int per = withShade ? 3 : 2;
  // Two header words plus two or three per vertex; an unshaded 8-vertex shadow asks for 2 + 16 =
  // 18 words, and QueueRecord adds the type word.
  int16_t* w = QueueRecord(type, 2 + n * per, key);
  // Null means the record was dropped because the buffers were full, so nothing is written.
  if (w == nullptr) return;
  *w++ = first;
  *w++ = static_cast<int16_t>(n);
  for (int k = 0; k < n; ++k) {
    *w++ = static_cast<int16_t>(cv[k].x);
    *w++ = static_cast<int16_t>(cv[k].y);
    if (withShade) *w++ = static_cast<int16_t>(cv[k].shade);
  }
}

// Copies caller points into clip vertices; false when there are too many or
// too few to make a polygon.
bool LoadPoints(const ScreenPoint* points, int count, ClipVertex* cv) {
  // Capping the count below kMaxClipVertices leaves room for the up to four vertices ClipToBounds
  // may add.
  if (count < 3 || count > kMaxScreenPolygon) return false;
  for (int k = 0; k < count; ++k) {
    cv[k] = {static_cast<float>(points[k].x), static_cast<float>(points[k].y),
             static_cast<float>(points[k].shade), 1.0f, 0.0f, 0.0f};
  }
  return true;
}

}  // namespace

void InsertShadow(const ProjectedVertex* vertices, int level) {
  // The board hook is tried first; when it takes the shadow, no software record is queued.
  if (boardFaces && boardFaces->shadow(vertices, level)) return;
  uint16_t andCode = 0xFFFF;
  uint16_t orCode = 0;
  int64_t sum = 0;
  for (int k = 0; k < kShadowCorners; ++k) {
    andCode &= vertices[k].clip;
    orCode |= vertices[k].clip;
    sum += vertices[k].viewZ;
  }
  // A nonzero AND means all eight corners lie off the same side; any corner behind the viewer
  // drops the whole shadow rather than near-clipping it.
  if (andCode != 0 || (orCode & kClipBehind)) return;
  const ProjectedVertex* v = vertices;
  // Edge cross product at vertex 1: v0 (0, 0), v1 (10, 0), v2 (10, 10) gives 0 - (-10 * 10) = 100,
  // which is kept; negative turns are culled.
  const int64_t cross = int64_t{v[2].screenX - v[1].screenX} * (v[0].screenY - v[1].screenY) -
                        int64_t{v[0].screenX - v[1].screenX} * (v[2].screenY - v[1].screenY);
  if (cross < 0) return;
  ClipVertex cv[kMaxClipVertices];
  for (int k = 0; k < kShadowCorners; ++k) {
    cv[k] = {static_cast<float>(v[k].screenX), static_cast<float>(v[k].screenY), 0.0f, 1.0f,
             0.0f, 0.0f};
  }
  int n = kShadowCorners;
  // Only clipped when some corner is past a window edge; otherwise all eight corners go straight
  // through.
  if (orCode & kScreenClipBits) n = ClipToBounds(cv, n, WholeWindow());
  if (n == 0) return;
  // The depth key is the mean view z of the eight corners, summed in 64 bits.
  WritePlain(kPolyDarken, static_cast<int16_t>(level), cv, n, false,
             static_cast<int32_t>(sum / kShadowCorners));
}

void InsertColourPolygon(const ScreenPoint* points, int count, int32_t colour, int32_t key) {
  ClipVertex cv[kMaxClipVertices];
  if (!LoadPoints(points, count, cv)) return;
  // Uses whatever polyClip the current drawing phase set, whereas InsertDarkPolygon always clips
  // to the whole window.
  const int n = ClipToBounds(cv, count, polyClip);
  if (n == 0) return;
  WritePlain(kPolyShaded, static_cast<int16_t>(colour & 0xFF), cv, n, true, key);
}

void InsertDarkPolygon(const ScreenPoint* points, int count, int32_t level, int32_t key) {
  ClipVertex cv[kMaxClipVertices];
  if (!LoadPoints(points, count, cv)) return;
  const int n = ClipToBounds(cv, count, WholeWindow());
  if (n == 0) return;
  WritePlain(kPolyDarken, static_cast<int16_t>(level), cv, n, false, key);
}

const int16_t* InsertRoomSprites(const int16_t* sprites, int count) {
  // The pointer advances two words even for skipped sprites, so the return value lies past the
  // whole list.
  for (int i = 0; i < count; ++i, sprites += 2) {
    const auto index = static_cast<uint16_t>(sprites[0]);
    const auto number = static_cast<uint16_t>(sprites[1]);
    // The unsigned casts turn negative words into large values, so one upper-bound test each
    // rejects them.
    if (index >= kVertexBufferSize || number >= spriteTextureCount) continue;
    const ProjectedVertex& vertex = VertexBuffer[index];
    if (vertex.clip & kClipBehind) continue;
    const int32_t d = vertex.viewZ / viewWindow.focalLength;
    if (d <= 0) continue;
    const SpriteTexture& sprite = spriteTextures[number];
    auto corner = [d](int32_t view, int16_t offset, int32_t centre) {
      // Offsets scale by 16384 to view units; 64 bits keep the sum from overflowing. With view
      // 163840, offset -8, d 10 and centre 320: (163840 - 131072) / 10 + 320 = 3596.
      return static_cast<int32_t>((int64_t{view} + int64_t{offset} * 16384) / d + centre);
    };
    const int32_t x1 = corner(vertex.viewX, sprite.x1, viewWindow.centreX);
    const int32_t y1 = corner(vertex.viewY, sprite.y1, viewWindow.centreY);
    const int32_t x2 = corner(vertex.viewX, sprite.x2, viewWindow.centreX);
    const int32_t y2 = corner(vertex.viewY, sprite.y2, viewWindow.centreY);
    // Only sprites wholly outside the clip rectangle are skipped; partly visible ones are queued
    // unclipped.
    if (x2 < viewWindow.clipLeft || y2 < viewWindow.clipTop || x1 >= viewWindow.clipRight ||
        y1 >= viewWindow.clipBottom) {
      continue;
    }
    QueueSprite(x1, y1, x2, y2, number, vertex.shade, vertex.viewZ);
  }
  return sprites;
}

}  // namespace skel
