// The picture loader: PCX files (8 bits per pixel, one plane, run-length
// encoded, a 256-colour palette in the last 768 bytes) decoded straight into
// the frame buffer, their palette replacing the game's. Used for the title
// background and the end and credit screens.
#pragma once

#include <cstdint>

namespace skel {

constexpr int32_t kPictureHeaderSize = 128;
constexpr int32_t kPicturePaletteBytes = 768;
constexpr int32_t kMaxPictureWidth = 640;
constexpr int32_t kMaxPictureHeight = 480;

// The picture descriptor the caller keeps.
struct PictureInfo {
  int16_t width = 0;
  int16_t height = 0;
};

// Decodes a whole PCX file held in memory. Returns 1 when decoded: the first
// width * height bytes of `frameBuffer` hold the pixels (line after line, no
// padding), `palette` the 256 colours as 6-bit components (file byte / 4).
// Returns 0, touching neither buffer, when the header is not a version 5+
// 8-bit single-plane run-length file, when the file is too short to hold a
// header and a palette, or when the picture is empty, larger than 640 x 480
// or larger than `frameBytes`.
// Decoding stops after width * height pixels or where the palette begins,
// whichever comes first; pixels a short file does not reach keep their
// values. Lines padded to the header's bytes-per-line (when that is larger
// than the width) have their padding skipped; otherwise the image is one
// block of width * height bytes.
int DecodePicture(const uint8_t* file, int32_t length, uint8_t* frameBuffer, int32_t frameBytes,
                  uint8_t palette[kPicturePaletteBytes], PictureInfo* info);

// Reads name + ".pcx" with the whole-file loader into the background picture
// block and decodes it into the screen's frame buffer and `palette`, the
// game's current palette, which the caller then fades to. Returns 1 if
// decoded, 0 if the header was rejected (or there is no frame buffer yet); a
// file that cannot be read ends the game through the file loader's error.
int LoadPicture(const char* name, uint8_t palette[kPicturePaletteBytes], PictureInfo* info = nullptr);

}  // namespace skel
