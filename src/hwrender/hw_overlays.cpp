// Sprites and shadows on the board. A sprite is a point-sampled textured quad
// at its own depth; a shadow is blended black, pushed towards the camera by
// the depth bias so that it wins over the floor it lies on.
#include "hwrender/hw_overlays.h"

#include "host/host.h"
#include "hwrender/hw_faces.h"
#include "hwrender/hw_state.h"
#include "hwrender/hw_vertex.h"
#include "raster/textures.h"

namespace skel {

namespace {

// The shadow is sent as one 8-corner polygon, which has to fit in kBoardMaxPolygon.
constexpr int kShadowCorners = 8;

}  // namespace

bool HwSprite(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sprite, int32_t shade, int32_t key) {
  // Returns false and draws nothing when the depth key is not positive or is nearer than the
  // view's near Z. Every other case returns true, including sprites dropped for a bad index or an
  // empty rectangle.
  if (key < viewWindow.nearZ || key <= 0) return false;
  if (sprite < 0 || sprite >= spriteTextureCount || x1 >= x2 || y1 >= y2) return true;
  const SpriteTexture& t = spriteTextures[sprite];
  const float oow = OneOverW(key);
  const float intensity = Intensity(static_cast<float>(shade));
  // The low byte of `offset` is the start column and the high byte the start row, each taken half
  // a texel in. Width and height are in 1/256 texel units, so a width of 8192 spans 32 texels.
  const float s1 = static_cast<float>(t.offset & 0xFF) + 0.5f;
  const float t1 = static_cast<float>(t.offset >> 8) + 0.5f;
  const float s2 = s1 + static_cast<float>(t.width) / 256.0f;
  const float t2 = t1 + static_cast<float>(t.height) / 256.0f;
  const float corners[4][4] = {{static_cast<float>(x1), static_cast<float>(y1), s1, t1},
                               {static_cast<float>(x2), static_cast<float>(y1), s2, t1},
                               {static_cast<float>(x2), static_cast<float>(y2), s2, t2},
                               {static_cast<float>(x1), static_cast<float>(y2), s1, t2}};
  host::BoardVertex quad[host::kBoardMaxPolygon];
  for (int k = 0; k < 4; ++k) {
    host::BoardVertex& v = quad[k];
    v.x = BoardX(corners[k][0]);
    v.y = BoardY(corners[k][1]);
    v.oow = oow;
    // s and t are premultiplied by oow for the board's perspective interpolation. All four corners
    // share one oow, so the sprite stands flat at its key depth.
    v.sow = corners[k][2] * oow;
    v.tow = corners[k][3] * oow;
    SetColour(v, intensity, intensity, intensity);
  }
  host::BoardState state;
  state.pointSample = true;
  state.depthBias = hwRenderer.depthBias;
  host::BoardSetState(state);
  HwSelectPage(t.page);
  DrawOnScreen(quad, 4);
  return true;
}

bool HwShadow(const ProjectedVertex* vertices, [[maybe_unused]] int level) {
  uint16_t andCode = 0xFFFF;
  uint16_t orCode = 0;
  for (int k = 0; k < kShadowCorners; ++k) {
    andCode &= vertices[k].clip;
    orCode |= vertices[k].clip;
  }
  // Dropped, yet still reported as handled, when every corner is beyond one edge or any corner is
  // behind the camera.
  if (andCode != 0 || (orCode & kClipBehind)) return true;
  const ProjectedVertex* v = vertices;
  // The same screen cross product as the face test, on the first three corners; a negative value
  // means the shadow faces away.
  const int64_t cross = int64_t{v[2].screenX - v[1].screenX} * (v[0].screenY - v[1].screenY) -
                        int64_t{v[0].screenX - v[1].screenX} * (v[2].screenY - v[1].screenY);
  if (cross < 0) return true;
  host::BoardVertex shape[host::kBoardMaxPolygon];
  for (int k = 0; k < kShadowCorners; ++k) {
    shape[k].x = BoardX(static_cast<float>(v[k].screenX));
    shape[k].y = BoardY(static_cast<float>(v[k].screenY));
    shape[k].oow = OneOverW(v[k].viewZ);
  }
  // A constant colour, blended, with no depth write, and pushed towards the camera by kShadowBias
  // so it wins over the floor beneath it.
  host::BoardState state;
  state.combine = host::BoardCombine::kConstant;
  state.constantColour = kShadowColour;
  state.blend = true;
  state.depthWrite = false;
  state.depthBias = kShadowBias;
  host::BoardSetState(state);
  DrawOnScreen(shape, kShadowCorners);
  // Resets the bias and clears the pending flag, so later meshes in this room draw with bias 0
  // until the next room resets it.
  hwRenderer.depthBias = 0;
  hwRenderer.meshBiasPending = false;
  return true;
}

bool HwBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 >= x2 || y1 >= y2) return true;
  // Every box shares one fixed depth, kBoxViewZ, and is blended in the shadow colour without
  // writing depth.
  const float oow = OneOverW(kBoxViewZ);
  const float corners[4][2] = {{static_cast<float>(x1), static_cast<float>(y1)},
                               {static_cast<float>(x2), static_cast<float>(y1)},
                               {static_cast<float>(x2), static_cast<float>(y2)},
                               {static_cast<float>(x1), static_cast<float>(y2)}};
  host::BoardVertex quad[host::kBoardMaxPolygon];
  for (int k = 0; k < 4; ++k) {
    quad[k].x = BoardX(corners[k][0]);
    quad[k].y = BoardY(corners[k][1]);
    quad[k].oow = oow;
  }
  host::BoardState state;
  state.combine = host::BoardCombine::kConstant;
  state.constantColour = kShadowColour;
  state.blend = true;
  state.depthWrite = false;
  host::BoardSetState(state);
  DrawOnScreen(quad, 4);
  return true;
}

// The beam is two quads side by side, running from the edge (x1, y1, z1) of width w1 to (x2, y2,
// z2) of width w2. Each half shades from the outer edge to the white middle line. For example, w1
// = 10 puts the corners at x1, x1 + 5 and x1 + 10.
void HwBeam(int32_t x1, int32_t y1, int32_t z1, int32_t w1, int32_t x2, int32_t y2, int32_t z2, int32_t w2) {
  struct Corner {
    int32_t x, y, z;
    bool white;
  };
  const Corner halves[2][4] = {
      {{x1, y1, z1, false}, {x1 + w1 / 2, y1, z1, true}, {x2 + w2 / 2, y2, z2, true}, {x2, y2, z2, false}},
      {{x1 + w1 / 2, y1, z1, true}, {x1 + w1, y1, z1, false}, {x2 + w2, y2, z2, false}, {x2 + w2 / 2, y2, z2, true}},
  };
  host::BoardState state;
  state.combine = host::BoardCombine::kColour;
  state.blend = true;
  state.depthBias = hwRenderer.depthBias;
  host::BoardSetState(state);
  for (const auto& half : halves) {
    host::BoardVertex quad[host::kBoardMaxPolygon];
    for (int k = 0; k < 4; ++k) {
      const Corner& c = half[k];
      quad[k].x = BoardX(static_cast<float>(c.x));
      quad[k].y = BoardY(static_cast<float>(c.y));
      quad[k].oow = OneOverW(c.z);
      // With red and green at 0, the outer edges are pure blue; the board blends the colours
      // across each quad.
      const float rg = c.white ? 255.0f : 0.0f;
      quad[k].r = rg;
      quad[k].g = rg;
      quad[k].b = 255.0f;
    }
    DrawOnScreen(quad, 4);
  }
}

}  // namespace skel
