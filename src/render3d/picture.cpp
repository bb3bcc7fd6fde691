// The PCX decoder and LoadPicture, which feeds it the file through the
// platform's whole-file loader and the background picture block.
#include "render3d/picture.h"

#include <cstdio>

#include "core/bytes.h"
#include "shell/background.h"
#include "shell/platform.h"
#include "shell/screen.h"

namespace skel {
namespace {

constexpr uint8_t kManufacturer = 10;
constexpr uint8_t kMinVersion = 5;
constexpr uint8_t kRunLengthEncoding = 1;
constexpr uint8_t kBitsPerPixel = 8;
constexpr uint8_t kRunMarker = 0xC0;  // both top bits set: a run, length in the low six


}  // namespace

int DecodePicture(const uint8_t* file, int32_t length, uint8_t* frameBuffer, int32_t frameBytes,
                  uint8_t palette[kPicturePaletteBytes], PictureInfo* info) {
  if (!file || length < kPictureHeaderSize + kPicturePaletteBytes) return 0;
  const uint8_t encoding = file[2];
  if (file[0] != kManufacturer || file[1] < kMinVersion || file[3] != kBitsPerPixel ||
      encoding != kRunLengthEncoding || file[65] != encoding) {
    return 0;
  }
  const int32_t width = Get16(file + 8) - Get16(file + 4) + 1;
  const int32_t height = Get16(file + 10) - Get16(file + 6) + 1;
  if (width <= 0 || height <= 0 || width > kMaxPictureWidth || height > kMaxPictureHeight ||
      width * height > frameBytes) {
    return 0;
  }
  if (info) *info = {static_cast<int16_t>(width), static_cast<int16_t>(height)};

  // Encoders that pad lines to an even length say so in bytes-per-line; a
  // smaller value means no padding.
  const int32_t lineBytes = Get16(file + 66) > width ? Get16(file + 66) : width;
  const int32_t dataEnd = length - kPicturePaletteBytes;
  int32_t at = kPictureHeaderSize;
  int32_t x = 0;
  int32_t y = 0;
  uint8_t* line = frameBuffer;
  while (y < height && at < dataEnd) {
    uint8_t value = file[at++];
    int32_t count = 1;
    if ((value & kRunMarker) == kRunMarker) {
      if (at >= dataEnd) break;
      count = value & 0x3F;
      value = file[at++];
    }
    for (; count > 0 && y < height; --count) {
      if (x < width) line[x] = value;
      if (++x == lineBytes) {
        x = 0;
        ++y;
        line += width;
      }
    }
  }

  const uint8_t* source = file + dataEnd;
  for (int32_t i = 0; i < kPicturePaletteBytes; ++i) palette[i] = source[i] >> 2;
  return 1;
}

int LoadPicture(const char* name, uint8_t palette[kPicturePaletteBytes], PictureInfo* info) {
  char path[256];
  std::snprintf(path, sizeof path, "%s.pcx", name);
  int32_t length = 0;
  const uint8_t* file = LoadFile(path, backgroundPicture, kBackgroundSize, 0, &length);
  if (!file || !screen.frameBuffer) return 0;
  return DecodePicture(file, length, screen.frameBuffer, kFrameBufferSize, palette, info);
}

}  // namespace skel
