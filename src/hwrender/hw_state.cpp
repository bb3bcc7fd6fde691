// The hardware renderer's state record.
#include "hwrender/hw_state.h"

namespace skel {

HwRenderer hwRenderer;

uint32_t* HwScratchTexels() {
  static uint32_t texels[kHwScratchTexels];
  return texels;
}

void ResetHwRenderer() {
  hwRenderer = HwRenderer{};
  for (int16_t& h : hwRenderer.textureHandles) h = kNoTexture;
  for (uint32_t& c : hwRenderer.paletteTable) c = 0;
}

}  // namespace skel
