// The hardware renderer's state: the hardware-active flag, the texture handle
// of every page and the one last selected, the water tint, the texture
// palette and what was last sent to the board.
#pragma once

#include <cstdint>

#include "host/host.h"
#include "raster/textures.h"

namespace skel {

// One board texture per page: every page the level can hold, so a level with
// more than 17 pages still shows them all. Board handles from here on carry
// the frame overlay and backgrounds.
constexpr int kHwPageHandles = kMaxTexturePages;
constexpr int kHwOverlayHandle = kHwPageHandles;
constexpr int kHwBackgroundHandle = kHwOverlayHandle + 1;
static_assert(kHwBackgroundHandle < host::kBoardTextures);
constexpr int kNoTexture = -1;

struct HwRenderer {
  bool active = false;                    // the hardware-active flag
  int16_t textureHandles[kHwPageHandles]; // -1 none
  int32_t selectedTexture = kNoTexture;   // the handle last selected
  bool displayOn = false;  // the board's picture is shown (passthrough on)
  int32_t pageCount = 0;
  bool loadedMipmapping = false; // the "Mipmapping" option the pages now on the board were sent with
  uint32_t paletteTable[256];    // 0x00RRGGBB, entry 0 the chroma key
  int32_t depthBias = 0;
  bool meshBiasPending = false;  // a room's geometry was drawn: its meshes take the mesh bias
  uint64_t sentPagesHash = 0;  // what HwSyncTexturePages last sent
  bool overlaySent = false;    // the board holds the screen overlay's texture
};
extern HwRenderer hwRenderer;

// Back to the start: not active, no handles, nothing selected.
void ResetHwRenderer();

// Texels on their way to the board, one texture page's worth: a page, the
// grabbed still, or a strip of rows of the software overlay or of a picture
// (HwSendRows). Each user fills and sends it in one go.
constexpr int kHwScratchTexels = kTexturePageSize;
uint32_t* HwScratchTexels();

// Sends the rectangle at x, y of `width` x `rows` 8-bit pixels (rows
// `stride` apart) into a board texture through the colour table, a strip of
// rows at a time.
void HwSendRows(int handle, int x, int y, int width, int rows, const uint8_t* pixels, int stride,
                const uint32_t table[256]);

}  // namespace skel
