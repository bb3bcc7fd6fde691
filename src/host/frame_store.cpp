// The copy of the last presented frame.
#include "host/frame_store.h"

#include <cstring>
#include <initializer_list>

namespace skel::host {

namespace {
// The single stored frame, returned by reference from LastFrame.
StoredFrame stored;
}

bool StoreFrame(const uint8_t* pixels, int width, int height, const uint8_t palette[768]) {
  if (pixels == nullptr || palette == nullptr || width <= 0 || height <= 0 || width > kMaxFrameWidth ||
      height > kMaxFrameHeight) {
    return false;
  }
  // Pixels are packed with a row length of `width`, not kMaxFrameWidth; only the first
  // width*height bytes are valid.
  std::memcpy(stored.pixels, pixels, static_cast<size_t>(width) * height);
  std::memcpy(stored.palette, palette, sizeof stored.palette);
  stored.width = width;
  stored.height = height;
  ++stored.presented;
  return true;
}

const StoredFrame& LastFrame() { return stored; }

uint64_t LastFrameHash() {
  uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](uint8_t byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  // Each side feeds its low two bytes, low first: 640 (0x280) adds 0x80 then 0x02.
  for (const int side : {stored.width, stored.height}) {
    add(static_cast<uint8_t>(side));
    add(static_cast<uint8_t>(side >> 8));
  }
  for (const uint8_t c : stored.palette) add(c);
  const size_t size = static_cast<size_t>(stored.width) * stored.height;
  // Only the stored size is hashed, so bytes beyond it left by a larger earlier frame do not
  // count.
  for (size_t i = 0; i < size; ++i) add(stored.pixels[i]);
  return hash;
}

// Pixels are left in place; a zero width marks them as absent.
void ClearStoredFrame() {
  stored.width = 0;
  stored.height = 0;
  stored.presented = 0;
}

}  // namespace skel::host
