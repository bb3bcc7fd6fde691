// The hardware renderer's state record.
#include "hwrender/hw_state.h"

#include <algorithm>

#include "hwrender/texture_pages.h"

namespace skel {

HwRenderer hwRenderer;

// Every caller gets this same static buffer, so each one must fill it and send it before the next
// caller uses it.
uint32_t* HwScratchTexels() {
  static uint32_t texels[kHwScratchTexels];
  return texels;
}

void HwSendRows(int handle, int x, int y, int width, int rows, const uint8_t* pixels, int stride,
                const uint32_t table[256]) {
  if (width <= 0 || width > kHwScratchTexels) return;
  uint32_t* texels = HwScratchTexels();
  // Whole rows that fit in the scratch buffer per upload. For example, width 320 with 65536 texels
  // gives 204 rows, so 480 rows go up as 204, 204 and 72. The width check above keeps this at one
  // row or more.
  const int strip = kHwScratchTexels / width;
  for (int top = 0; top < rows; top += strip) {
    const int n = std::min(strip, rows - top);
    for (int r = 0; r < n; ++r) ConvertTexels(pixels + (top + r) * stride, width, table, texels + r * width);
    host::BoardUpdateTexture(handle, x, y + top, width, n, texels);
  }
}

void ResetHwRenderer() {
  hwRenderer = HwRenderer{};
  // Each handle is set to kNoTexture because a zero would name page 0's board texture.
  for (int16_t& h : hwRenderer.textureHandles) h = kNoTexture;
  for (uint32_t& c : hwRenderer.paletteTable) c = 0;
}

}  // namespace skel
