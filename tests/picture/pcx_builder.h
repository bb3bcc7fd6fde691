// Builds PCX files in memory for the picture tests and the fuzzer's seeds:
// a header with chosen fields, run-length image data and a palette.
#pragma once

#include <cstdint>
#include <vector>

namespace skel::testing_pcx {

struct PcxHeader {
  uint8_t manufacturer = 10;
  uint8_t version = 5;
  uint8_t encoding = 1;
  uint8_t bitsPerPixel = 8;
  uint16_t xMin = 0;
  uint16_t yMin = 0;
  uint16_t xMax = 0;
  uint16_t yMax = 0;
  uint8_t planes = 1;
  uint16_t bytesPerLine = 0;
};

inline PcxHeader HeaderFor(int width, int height) {
  PcxHeader h;
  h.xMax = static_cast<uint16_t>(width - 1);
  h.yMax = static_cast<uint16_t>(height - 1);
  h.bytesPerLine = static_cast<uint16_t>(width);
  return h;
}

// Runs of equal bytes up to 63 long become run pairs; a single byte below
// 192 stays a literal.
inline std::vector<uint8_t> EncodeRuns(const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < pixels.size();) {
    size_t run = 1;
    while (i + run < pixels.size() && run < 63 && pixels[i + run] == pixels[i]) ++run;
    if (run == 1 && pixels[i] < 192) {
      out.push_back(pixels[i]);
    } else {
      out.push_back(static_cast<uint8_t>(0xC0 | run));
      out.push_back(pixels[i]);
    }
    i += run;
  }
  return out;
}

// Header, the image data as given, the 0x0C marker and the palette.
inline std::vector<uint8_t> MakePcx(const PcxHeader& h, const std::vector<uint8_t>& data,
                                    const std::vector<uint8_t>& palette) {
  std::vector<uint8_t> file(128, 0);
  auto put16 = [&](int at, uint16_t v) {
    file[at] = static_cast<uint8_t>(v);
    file[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  file[0] = h.manufacturer;
  file[1] = h.version;
  file[2] = h.encoding;
  file[3] = h.bitsPerPixel;
  put16(4, h.xMin);
  put16(6, h.yMin);
  put16(8, h.xMax);
  put16(10, h.yMax);
  file[65] = h.planes;
  put16(66, h.bytesPerLine);
  file.insert(file.end(), data.begin(), data.end());
  file.push_back(0x0C);
  file.insert(file.end(), palette.begin(), palette.end());
  file.resize(file.size() + (768 - palette.size()), 0);
  return file;
}

// A palette whose colour i is (i, 255 - i, i * 7): every byte differs from its neighbours.
inline std::vector<uint8_t> TestPalette() {
  std::vector<uint8_t> p(768);
  for (int i = 0; i < 256; ++i) {
    p[i * 3] = static_cast<uint8_t>(i);
    p[i * 3 + 1] = static_cast<uint8_t>(255 - i);
    p[i * 3 + 2] = static_cast<uint8_t>(i * 7);
  }
  return p;
}

}  // namespace skel::testing_pcx
