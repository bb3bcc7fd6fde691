// Palette PNG encoding through libpng's simplified write API.
#include "host/png_capture.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

#include "host/frame_store.h"
#include "host/host.h"

namespace skel::host {

// Checks against the frame limits from frame_store.h before handing over, so a frame must fit
// those limits as well as the wider kMaxPictureSide check that WritePalettePicture applies.
bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height,
                     const uint8_t palette[768], std::string& error) {
  if (pixels == nullptr || width <= 0 || height <= 0 || width > kMaxFrameWidth || height > kMaxFrameHeight) {
    error = "no frame to capture";
    return false;
  }
  return WritePalettePicture(path, pixels, width, height, palette, error);
}

bool WritePalettePicture(const std::string& path, const uint8_t* pixels, int width, int height,
                         const uint8_t palette[768], std::string& error) {
  if (pixels == nullptr || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    error = "no picture to write";
    return false;
  }
  uint8_t colours[768];
  // ExpandComponent widens each 6-bit palette component to 8 bits; the 768 bytes are 256 RGB
  // triples.
  for (int i = 0; i < 768; ++i) colours[i] = ExpandComponent(palette[i]);

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 256;

  // The first call passes no buffer, so libpng only reports the encoded size in `size`; the second
  // call encodes into a buffer of exactly that size. The row stride `width` means one byte per
  // pixel with rows packed.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, width, colours)) {
    error = std::string("PNG encoding failed: ") + image.message;
    return false;
  }
  void* memory = std::malloc(size);
  if (memory == nullptr) {
    error = "out of memory for the PNG";
    return false;
  }
  bool ok = png_image_write_to_memory(&image, memory, &size, 0, pixels, width, colours) != 0;
  if (!ok) {
    error = std::string("PNG encoding failed: ") + image.message;
  } else if (std::string reason; !WriteFileAtomic(path, memory, size, &reason)) {
    error = "cannot write '" + path + "': " + reason;
    ok = false;
  }
  std::free(memory);
  return ok;
}

}  // namespace skel::host
