// Writes a few small valid pictures as the picture fuzzer's starting corpus.
#include <cstdio>
#include <string>
#include <vector>

#include "../seed_files.h"

#include "picture/pcx_builder.h"

using namespace skel::testing_pcx;

int main(int argc, char** argv) {
  const std::string dir = skel::fuzz::SeedFolder(argc, argv, "picture_seeds");
  if (dir.empty()) return 2;
  // The first 64 bytes are 5, one long run. The rest are i * 13 cut to a byte, for example 64 * 13
  // = 832, which becomes 64.
  std::vector<uint8_t> pattern(16 * 12);
  for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<uint8_t>(i < 64 ? 5 : i * 13);
  PcxHeader padded = HeaderFor(5, 3);
  // Each of the 3 lines holds 5 pixels and one padding byte, so 18 bytes in all.
  padded.bytesPerLine = 6;
  // In PCX, 0xC3 means 3 copies of the next byte, so {0xC3, 200, 9} fills 2x2 with three 200s and
  // a 9. For 640x480, two 0xFF runs give only 126 bytes.
  const std::vector<std::vector<uint8_t>> seeds = {
      MakePcx(HeaderFor(16, 12), EncodeRuns(pattern), TestPalette()),
      MakePcx(HeaderFor(2, 2), {0xC3, 200, 9}, TestPalette()),
      MakePcx(padded, EncodeRuns(std::vector<uint8_t>(18, 250)), TestPalette()),
      MakePcx(HeaderFor(640, 480), {0xFF, 1, 0xFF, 2}, TestPalette()),
  };
  for (size_t i = 0; i < seeds.size(); ++i) {
    if (!skel::fuzz::WriteSeed(dir, static_cast<int>(i), "pcx", seeds[i].data(), seeds[i].size())) return 1;
  }
  return 0;
}
