// Writes a few small valid pictures as the picture fuzzer's starting corpus.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "picture/pcx_builder.h"

using namespace skel::testing_pcx;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: picture_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "picture_seeds: %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  std::vector<uint8_t> pattern(16 * 12);
  for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<uint8_t>(i < 64 ? 5 : i * 13);
  PcxHeader padded = HeaderFor(5, 3);
  padded.bytesPerLine = 6;
  const std::vector<std::vector<uint8_t>> seeds = {
      MakePcx(HeaderFor(16, 12), EncodeRuns(pattern), TestPalette()),
      MakePcx(HeaderFor(2, 2), {0xC3, 200, 9}, TestPalette()),
      MakePcx(padded, EncodeRuns(std::vector<uint8_t>(18, 250)), TestPalette()),
      MakePcx(HeaderFor(640, 480), {0xFF, 1, 0xFF, 2}, TestPalette()),
  };
  for (size_t i = 0; i < seeds.size(); ++i) {
    const std::string path = dir + "/seed" + std::to_string(i) + ".pcx";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(seeds[i].data(), 1, seeds[i].size(), out) != seeds[i].size()) return 1;
    std::fclose(out);
  }
  return 0;
}
