// Writing an 8-bit frame with its 6-bit palette as a palette PNG (libpng).
#pragma once

#include <cstdint>
#include <string>

namespace skel::host {

// Encodes the frame (palette expanded to 8 bits) and writes it atomically.
// The output depends only on the input, so captures repeat byte for byte.
bool WritePalettePng(const std::string& path, const uint8_t* pixels, int width, int height,
                     const uint8_t palette[768], std::string& error);

// The same for a picture that is no frame (the tools' contact sheets), each
// side up to kMaxPictureSide pixels.
constexpr int kMaxPictureSide = 16384;
bool WritePalettePicture(const std::string& path, const uint8_t* pixels, int width, int height,
                         const uint8_t palette[768], std::string& error);

}  // namespace skel::host
