// Where a frame goes in a window: the largest 4:3 rectangle that fits,
// centred, as a VGA monitor showed every mode (320x200 included) at 4:3.
#pragma once

namespace skel::host {

struct DisplayRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const DisplayRect&, const DisplayRect&) = default;
};

constexpr DisplayRect FitDisplay(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  if (outputWidth * 3 > outputHeight * 4) {
    const int w = outputHeight * 4 / 3;
    return {(outputWidth - w) / 2, 0, w, outputHeight};
  }
  const int h = outputWidth * 3 / 4;
  return {0, (outputHeight - h) / 2, outputWidth, h};
}

}  // namespace skel::host
