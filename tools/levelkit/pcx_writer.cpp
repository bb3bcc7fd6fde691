// PCX encoding: the 128-byte header, run-length lines, the palette marker and
// the palette scaled from 6 to 8 bits.
#include "levelkit/pcx_writer.h"

#include <cstddef>

namespace skel::levelkit {

namespace {

void Put16(std::vector<uint8_t>& out, std::size_t at, int value) {
  out[at] = static_cast<uint8_t>(value & 255);
  out[at + 1] = static_cast<uint8_t>((value >> 8) & 255);
}

}  // namespace

std::vector<uint8_t> EncodePcx(int width, int height, const std::vector<uint8_t>& pixels,
                               const Palette& palette) {
  std::vector<uint8_t> out(128, 0);
  out[0] = 10;  // manufacturer
  out[1] = 5;   // version
  out[2] = 1;   // run-length encoding
  out[3] = 8;   // bits per pixel
  Put16(out, 4, 0);
  Put16(out, 6, 0);
  Put16(out, 8, width - 1);
  Put16(out, 10, height - 1);
  Put16(out, 12, 72);
  Put16(out, 14, 72);
  out[65] = 1;  // planes
  Put16(out, 66, width);  // bytes per line
  Put16(out, 68, 1);      // colour palette
  for (int y = 0; y < height; ++y) {
    const uint8_t* line = pixels.data() + static_cast<std::size_t>(y) * width;
    int x = 0;
    while (x < width) {
      const uint8_t v = line[x];
      int run = 1;
      while (x + run < width && run < 63 && line[x + run] == v) ++run;
      if (run > 1 || v >= 192) out.push_back(static_cast<uint8_t>(192 | run));
      out.push_back(v);
      x += run;
    }
  }
  out.push_back(12);  // palette marker
  for (uint8_t c : palette) out.push_back(static_cast<uint8_t>(c * 4 + (c >> 4)));
  return out;
}

}  // namespace skel::levelkit
