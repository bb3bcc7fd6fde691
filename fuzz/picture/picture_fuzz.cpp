// Feeds arbitrary bytes to the PCX decoder. The frame buffer is exactly as
// large as the decoder may use, so AddressSanitizer catches any write past
// it; a rejected picture must leave both buffers as they were, and an
// accepted one must not write past width x height.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "render3d/picture.h"

namespace {

constexpr uint8_t kFill = 0xA5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> frame(640 * 480, kFill);
  static const std::vector<uint8_t> untouched(640 * 480, kFill);
  uint8_t palette[skel::kPicturePaletteBytes];
  std::memset(palette, kFill, sizeof palette);
  // An exact-size copy, so that reading past the file is caught too.
  std::vector<uint8_t> file(data, data + size);
  skel::PictureInfo info;
  const int decoded = skel::DecodePicture(file.data(), static_cast<int32_t>(file.size()), frame.data(),
                                          static_cast<int32_t>(frame.size()), palette, &info);
  if (!decoded) {
    if (std::memcmp(palette, untouched.data(), sizeof palette) != 0) std::abort();
    if (std::memcmp(frame.data(), untouched.data(), frame.size()) != 0) std::abort();
    return 0;
  }
  if (info.width < 1 || info.width > 640 || info.height < 1 || info.height > 480) std::abort();
  for (uint8_t c : palette) {
    if (c > 63) std::abort();
  }
  const size_t used = static_cast<size_t>(info.width) * info.height;
  if (std::memcmp(frame.data() + used, untouched.data(), frame.size() - used) != 0) std::abort();
  std::memset(frame.data(), kFill, used);
  return 0;
}
