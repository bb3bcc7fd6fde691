// Sprites: the anchor point projected, the sprite's corner offsets scaled
// into a screen rectangle, distance darkening, and the rectangle queued at
// its depth. Overlay sprites are placed in screen pixels and drawn last.
#include "items/objects.h"
#include "level/level_data.h"
#include "math/matrix.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "render3d/sprites.h"

namespace skel {

namespace {

// Sprite numbers are indices into spriteTextures, so anything outside 0..spriteTextureCount-1 is
// dropped before any table lookup.
bool ValidSprite(int32_t sprite) { return sprite >= 0 && sprite < spriteTextureCount; }

// Steps 3 to 6 of a world sprite, from view coordinates.
void QueueViewSprite(int64_t viewX, int64_t viewY, int64_t viewZ, int32_t sprite, int32_t shade) {
  const ViewWindow& w = viewWindow;
  // View coordinates carry the matrix's 16384 scale here, so nearZ and farZ are compared at that
  // same scale.
  if (viewZ < w.nearZ || viewZ > w.farZ) return;
  const SpriteTexture& t = spriteTextures[sprite];
  // The corner offsets are multiplied by 16384 to match the view scale before this single divide.
  // A zero divisor, meaning depth below one focal length, is refused instead of divided by.
  const int64_t d = viewZ / w.focalLength;
  if (d == 0) return;
  const int64_t x1 = (viewX + int64_t{t.x1} * 16384) / d + w.centreX;
  const int64_t y1 = (viewY + int64_t{t.y1} * 16384) / d + w.centreY;
  const int64_t x2 = (viewX + int64_t{t.x2} * 16384) / d + w.centreX;
  const int64_t y2 = (viewY + int64_t{t.y2} * 16384) / d + w.centreY;
  // Only a rectangle lying wholly off one screen edge is dropped; partly visible ones are queued
  // whole.
  if (x2 < 0 || y2 < 0 || x1 >= w.width || y1 >= w.height) return;
  // Beyond kDepthCueStart world units, shade grows by one per unit of extra depth. A sprite
  // darkened past kMaxShade is not drawn at all.
  if (viewZ > int64_t{kDepthCueStart} * 16384) {
    shade += static_cast<int32_t>(viewZ >> 14) - kDepthCueStart;
    if (shade > kMaxShade) return;
  }
  QueueSprite(static_cast<int32_t>(x1), static_cast<int32_t>(y1), static_cast<int32_t>(x2),
              static_cast<int32_t>(y2), sprite, shade, static_cast<int32_t>(viewZ));
}

}  // namespace

// The sprite index is the object's firstMesh minus the item's frame.
void DrawSpriteObject(GameItem* item) {
  const ObjectClass& object = objects[item->objectType];
  DrawSprite(item->pose.pos.x, item->pose.pos.y, item->pose.pos.z, object.firstMesh - item->frame,
             item->shade);
}

void DrawSprite(int32_t x, int32_t y, int32_t z, int32_t sprite, int32_t shade) {
  if (!ValidSprite(sprite)) return;
  const int32_t* m = ViewMatrix.m;
  const int64_t far = viewWindow.farDistance;
  // The offset from the camera is taken from the view matrix's translation.
  const int64_t dx = int64_t{x} - m[3], dy = int64_t{y} - m[7], dz = int64_t{z} - m[11];
  // This cube test discards far sprites before the rotation multiplies the offsets.
  if (dx < -far || dx > far || dy < -far || dy > far || dz < -far || dz > far) return;
  // Only the rotation rows are applied, because the camera position was already subtracted above.
  QueueViewSprite(m[0] * dx + m[1] * dy + m[2] * dz, m[4] * dx + m[5] * dy + m[6] * dz,
                  m[8] * dx + m[9] * dy + m[10] * dz, sprite, shade);
}

void DrawSpriteView(int32_t x, int32_t y, int32_t z, int32_t sprite, int32_t shade) {
  if (!ValidSprite(sprite)) return;
  const int32_t* m = matrixStack.top->m;
  // Unlike DrawSprite, the whole top matrix is applied, translation included, and there is no
  // distance cube test.
  QueueViewSprite(int64_t{m[0]} * x + int64_t{m[1]} * y + int64_t{m[2]} * z + m[3],
                  int64_t{m[4]} * x + int64_t{m[5]} * y + int64_t{m[6]} * z + m[7],
                  int64_t{m[8]} * x + int64_t{m[9]} * y + int64_t{m[10]} * z + m[11], sprite, shade);
}

void DrawOverlaySprite(int32_t x, int32_t y, int32_t scale, int32_t sprite, int32_t shade) {
  if (!ValidSprite(sprite)) return;
  const SpriteTexture& t = spriteTextures[sprite];
  // The scale is 16.16. For example, scale 131072 with t.x1 = -8 gives (-8 * 131072) >> 16 = -16,
  // so the sprite is drawn at twice its size.
  const int32_t x1 = x + static_cast<int32_t>((int64_t{t.x1} * scale) >> 16);
  const int32_t y1 = y + static_cast<int32_t>((int64_t{t.y1} * scale) >> 16);
  const int32_t x2 = x + static_cast<int32_t>((int64_t{t.x2} * scale) >> 16);
  const int32_t y2 = y + static_cast<int32_t>((int64_t{t.y2} * scale) >> 16);
  // Kept as the original: the far corner is tested as a 16-bit value.
  if (static_cast<int16_t>(x2) < 0 || static_cast<int16_t>(y2) < 0) return;
  if (x1 >= viewWindow.width || y1 >= viewWindow.height) return;
  QueueSprite(x1, y1, x2, y2, sprite, shade, 0);
}

int32_t FindNearestColour(int32_t r, int32_t g, int32_t b) {
  // The inputs are reduced from 0..255 to six bits before being compared with the palette bytes.
  r >>= 2;
  g >>= 2;
  b >>= 2;
  // The starting distance is larger than any possible sum of three squared byte differences, so
  // entry 0 is always taken first.
  int32_t best = 0, bestDistance = 262144;
  for (int i = 0; i < 256; ++i) {
    const int32_t dr = r - gamePalette[i * 3], dg = g - gamePalette[i * 3 + 1], db = b - gamePalette[i * 3 + 2];
    const int32_t d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace skel
