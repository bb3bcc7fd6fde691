// Encodes 8-bit pictures as run-length PCX files (version 5, one plane, a
// 768-byte palette at the end) that the game's picture loader reads.
#pragma once

#include <cstdint>
#include <vector>

#include "levelkit/palette.h"

namespace skel::levelkit {

// pixels: width * height palette indices, row-major. Width must be even
// (PCX lines carry no padding for the loader). Runs never cross a line.
std::vector<uint8_t> EncodePcx(int width, int height, const std::vector<uint8_t>& pixels,
                               const Palette& palette);

}  // namespace skel::levelkit
