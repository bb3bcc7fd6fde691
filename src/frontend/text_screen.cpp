// The screen primitives of the software renderer's overlays: each queues
// records into the polygon list with sort key depth x 8.
#include "frontend/text_screen.h"

#include "math/view.h"
#include "raster/board_hooks.h"
#include "raster/poly_list.h"
#include "raster/textures.h"

namespace skel {

namespace {

// Screen depth becomes the polygon-list sort key by multiplying by 8, so depth 3 sorts with key
// 24.
constexpr int32_t kDepthToKey = 8;

}  // namespace

void ScreenSpriteScaled(int32_t x, int32_t y, int32_t z, int32_t scaleX, int32_t scaleY,
                        int32_t sprite, int32_t shade) {
  if (sprite < 0 || sprite >= spriteTextureCount) return;
  const SpriteTexture& t = spriteTextures[sprite];
  // The sprite's offsets are scaled as 16.16 fixed point, where 0x10000 is full size, and the
  // product is taken in 64 bits so large scales cannot overflow. For example, scaleX 0x8000 with
  // x1 = -20 gives -655360 >> 16 = -10, so left is x - 10.
  const int32_t left = x + static_cast<int32_t>((int64_t{scaleX} * t.x1) >> 16);
  const int32_t top = y + static_cast<int32_t>((int64_t{scaleY} * t.y1) >> 16);
  const int32_t right = x + static_cast<int32_t>((int64_t{scaleX} * t.x2) >> 16);
  const int32_t bottom = y + static_cast<int32_t>((int64_t{scaleY} * t.y2) >> 16);
  // Only a rectangle lying wholly outside the window is dropped; one that overlaps an edge is
  // still queued whole.
  if (right < 0 || bottom < 0 || left >= viewWindow.width || top >= viewWindow.height) return;
  QueueSprite(left, top, right, bottom, sprite, shade, z * kDepthToKey);
}

void ScreenLine(int32_t x, int32_t y, int32_t z, int32_t dx, int32_t dy, int32_t colour) {
  QueueLine(x, y, x + dx, y + dy, z * kDepthToKey, colour);
}

void ScreenDarkBox(int32_t x, int32_t y, int32_t z, int32_t w, int32_t h) {
  // The board darkens the picture itself: the software list could only lay
  // colour over it.
  if (boardFaces && boardFaces->box(x, y, x + w, y + h)) return;
  // The four corners are listed in order round the rectangle, so the polygon does not cross
  // itself.
  const ScreenPoint corners[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
  InsertDarkPolygon(corners, 4, kDarkBoxLevel, z * kDepthToKey);
}

// The outer ring is light on the top and left edges and dark on the right and bottom. The inner
// ring is the reverse, dark on the top and left and light on the right and bottom.
void ScreenFrame(int32_t x, int32_t y, int32_t z, int32_t w, int32_t h) {
  ScreenLine(x, y - 1, z, w + 1, 0, kFrameLightColour);
  ScreenLine(x, y, z, w, 0, kFrameDarkColour);
  ScreenLine(x + w, y, z, 0, h, kFrameLightColour);
  ScreenLine(x + w + 1, y - 1, z, 0, h + 1, kFrameDarkColour);
  ScreenLine(x + w, y + h, z, -w, 0, kFrameLightColour);
  ScreenLine(x + w + 1, y + h + 1, z, -(w + 1), 0, kFrameDarkColour);
  ScreenLine(x - 1, y + h, z, 0, -(h + 1), kFrameLightColour);
  ScreenLine(x, y + h, z, 0, -h, kFrameDarkColour);
}

}  // namespace skel
