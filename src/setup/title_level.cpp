// The title level as the setup programs use it: its font sprites and texture
// pages for the menus' text and its samples for the test sound. Its palette
// is not used: the shade table is rebuilt from the background picture's.
#include <cstdio>
#include <memory>

#include "level/level_loader.h"
#include "raster/textures.h"
#include "setup/setup.h"
#include "sound/sample_bank.h"

namespace skel {

namespace {

constexpr const char* kTitleLevelFile = "data/title.qlv";
constexpr int kTitleLevelNumber = 20;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// Row n holds each colour scaled by (64 - 2n) / 32: row 0 twice as bright,
// row 16 unchanged, row 31 a sixteenth. The nearest palette colour is searched
// from index 255 down, so ties go to the higher index.
void RebuildShadeTable(const uint8_t* palette) {
  for (int row = 0; row < kShadeLevels; ++row) {
    const int32_t scale = 64 - 2 * row;
    for (int c = 0; c < 256; ++c) {
      const int32_t r = scale * palette[c * 3];
      const int32_t g = scale * palette[c * 3 + 1];
      const int32_t b = scale * palette[c * 3 + 2];
      int32_t best = INT32_MAX;
      int bestIndex = 0;
      for (int i = 255; i >= 0; --i) {
        const int32_t dr = r - 32 * palette[i * 3];
        const int32_t dg = g - 32 * palette[i * 3 + 1];
        const int32_t db = b - 32 * palette[i * 3 + 2];
        const int32_t distance = dr * dr + dg * dg + db * db;
        if (distance < best) {
          best = distance;
          bestIndex = i;
        }
      }
      ShadeRowTable[row][c] = static_cast<uint8_t>(bestIndex);
    }
  }
  BuildColourShades();
}

int LoadTitleLevel() {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(kTitleLevelFile, "rb"));
  if (!file) return 0;
  soundEnabled = 1;
  if (!LoadLevelFromFile(file.get(), kTitleLevelFile, kTitleLevelNumber)) return 0;
  RebuildShadeTable(backgroundPalette);
  return 1;
}

}  // namespace skel
