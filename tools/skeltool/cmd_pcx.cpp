// skeltool pcx: decodes a picture with the game's PCX loader and writes it as
// an 8-bit PNG with the picture's palette, widened from 6 bits the way frame
// captures are.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/png_capture.h"
#include "render3d/picture.h"
#include "skeltool/command.h"

namespace skeltool {
namespace {

// Appends the file's bytes to data in 64 KiB reads and returns false if the file cannot be opened
// or a read fails. Bytes read before a failure stay in data.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& data) {
  FILE* in = std::fopen(path, "rb");
  if (!in) return false;
  uint8_t chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) data.insert(data.end(), chunk, chunk + got);
  // fread returns 0 both at end of file and on an error, so ferror tells the two apart before the
  // stream is closed.
  const bool ok = !std::ferror(in);
  std::fclose(in);
  return ok;
}

// Returns 2 for bad arguments, 1 for a file that cannot be read, decoded or written, and 0 once
// the PNG is written.
int PcxMain(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: skeltool pcx IN.pcx OUT.png\n");
    return 2;
  }
  std::vector<uint8_t> file;
  if (!ReadWholeFile(argv[1], file)) {
    std::perror(argv[1]);
    return 1;
  }
  // The decoder writes into a zero-filled buffer sized for the largest picture it accepts. info
  // then carries the picture's real width and height, and those are what go to the PNG writer.
  std::vector<uint8_t> frame(skel::kMaxPictureWidth * skel::kMaxPictureHeight, 0);
  uint8_t palette[skel::kPicturePaletteBytes];
  skel::PictureInfo info;
  // DecodePicture takes 32-bit sizes, so a file larger than INT32_MAX is turned away first.
  // Because || short-circuits, the cast and the decode only happen for sizes that fit.
  if (file.size() > INT32_MAX ||
      !skel::DecodePicture(file.data(), static_cast<int32_t>(file.size()), frame.data(),
                           static_cast<int32_t>(frame.size()), palette, &info)) {
    std::fprintf(stderr,
                 "%s: not a picture the game reads (needs a version 5 or later PCX, 8 bits per pixel, "
                 "one plane, run-length encoded, at most 640 x 480)\n",
                 argv[1]);
    return 1;
  }
  std::string error;
  // The palette filled by the decoder is passed with the pixels, so the PNG keeps the picture's
  // own colours.
  if (!skel::host::WritePalettePng(argv[2], frame.data(), info.width, info.height, palette, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
    return 1;
  }
  std::printf("%s: %d x %d\n", argv[2], info.width, info.height);
  return 0;
}

}  // namespace
}  // namespace skeltool

SKELTOOL_COMMAND(pcx, "pcx", "IN.pcx OUT.png", "decode a picture as the game does and write it as a PNG",
                 skeltool::PcxMain);
