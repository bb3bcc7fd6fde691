// The last presented frame and its palette, kept by every backend so that a
// frame can be captured to PNG or shown again after the window was resized.
#pragma once

#include <cstdint>

namespace skel::host {

constexpr int kMaxFrameWidth = 640;
constexpr int kMaxFrameHeight = 480;

struct StoredFrame {
  uint8_t pixels[kMaxFrameWidth * kMaxFrameHeight];
  uint8_t palette[768];  // 6-bit components as presented
  int width = 0;         // 0 = nothing presented yet
  int height = 0;
  uint32_t presented = 0;  // frames presented since Start
};

// Copies a frame in (sizes outside 1..640 x 1..480 are refused).
bool StoreFrame(const uint8_t* pixels, int width, int height, const uint8_t palette[768]);
const StoredFrame& LastFrame();
void ClearStoredFrame();

// 64-bit FNV-1a of the last frame's size, palette and pixels: what the
// player sees, without encoding a picture.
uint64_t LastFrameHash();

// A 6-bit DAC component (upper bits ignored, as the DAC did) as 8 bits: the
// DAC's output level c/63 of full scale, rounded to the nearest step.
constexpr uint8_t ExpandComponent(uint8_t c) {
  c &= 0x3F;
  return static_cast<uint8_t>((c * 255 + 31) / 63);
}

}  // namespace skel::host
