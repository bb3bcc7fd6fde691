// Feeds arbitrary bytes to the PCX decoder. The picture's frame sits at the
// very end of a heap buffer, so AddressSanitizer catches any write past the
// width x height the header gives; the decoder is told the whole buffer, as
// the game tells it the whole frame. No frame is compared whole: a refused
// picture must leave the palette and the frame's first line as they were
// (the decoder writes line by line from the top), an accepted one must give
// the header's size and 6-bit colours.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "render3d/picture.h"

namespace {

constexpr uint8_t kFill = 0xA5;
constexpr int32_t kFrameBytes = skel::kMaxPictureWidth * skel::kMaxPictureHeight;

int32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> buffer(kFrameBytes, kFill);
  // What the header claims, when it could be drawn at all.
  int32_t width = 0;
  int32_t height = 0;
  if (size >= 12) {
    width = U16(data + 8) - U16(data + 4) + 1;
    height = U16(data + 10) - U16(data + 6) + 1;
  }
  const bool drawable = width >= 1 && height >= 1 && width <= skel::kMaxPictureWidth &&
                        height <= skel::kMaxPictureHeight;
  const int32_t used = drawable ? width * height : kFrameBytes;
  uint8_t* frame = buffer.data() + (kFrameBytes - used);
  const int32_t firstLine = used < skel::kMaxPictureWidth ? used : skel::kMaxPictureWidth;
  std::memset(frame, kFill, static_cast<size_t>(firstLine));
  uint8_t palette[skel::kPicturePaletteBytes];
  std::memset(palette, kFill, sizeof palette);
  // An exact-size copy, so that reading past the file is caught too.
  const std::vector<uint8_t> file(data, data + size);
  skel::PictureInfo info{};
  const int decoded =
      skel::DecodePicture(file.data(), static_cast<int32_t>(file.size()), frame, kFrameBytes, palette, &info);
  if (!decoded) {
    for (uint8_t c : palette) {
      if (c != kFill) std::abort();
    }
    for (int32_t i = 0; i < firstLine; ++i) {
      if (frame[i] != kFill) std::abort();
    }
    return 0;
  }
  if (!drawable || info.width != width || info.height != height) std::abort();
  for (uint8_t c : palette) {
    if (c > 63) std::abort();
  }
  return 0;
}
