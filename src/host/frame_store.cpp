// The copy of the last presented frame.
#include "host/frame_store.h"

#include <cstring>

namespace skel::host {

namespace {
StoredFrame stored;
}

bool StoreFrame(const uint8_t* pixels, int width, int height, const uint8_t palette[768]) {
  if (pixels == nullptr || palette == nullptr || width <= 0 || height <= 0 || width > kMaxFrameWidth ||
      height > kMaxFrameHeight) {
    return false;
  }
  std::memcpy(stored.pixels, pixels, static_cast<size_t>(width) * height);
  std::memcpy(stored.palette, palette, sizeof stored.palette);
  stored.width = width;
  stored.height = height;
  ++stored.presented;
  return true;
}

const StoredFrame& LastFrame() { return stored; }

void ClearStoredFrame() {
  stored.width = 0;
  stored.height = 0;
  stored.presented = 0;
}

}  // namespace skel::host
