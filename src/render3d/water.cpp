// The underwater view (wobble of dry rooms seen from the water and of water
// rooms seen from above, shimmer of water rooms, the water palette) and the
// texture animation of the level's animated-texture ranges.
#include "level/level_data.h"
#include "math/math.h"
#include "raster/textures.h"
#include "render3d/draw_rooms.h"
#include "shell/palette.h"
#include "shell/random.h"

namespace skel {

int32_t wibbleOffset[kWaterTableSize];
int32_t shimmerShade[kWaterTableSize];
int32_t shimmerPhase[kWaterTableSize];
int32_t wibblePhase = 0;
int32_t waterShadeFlag = 0;
int32_t wibbleFlag = 0;
int32_t paletteUnderwater = 0;
int32_t textureCycleTicks = 0;

void InitWaterTables() {
  for (int i = 0; i < kWaterTableSize; ++i) {
    const int32_t s = FixedSin(i * 2048);
    wibbleOffset[i] = (s * 2) >> 14;
    shimmerShade[i] = (s * 768) >> 14;
    shimmerPhase[i] = (EffectRandom() >> 5) - 511;
  }
}

void EnterUnderwaterView(int32_t underwater) {
  if (underwater != paletteUnderwater) {
    FadePalette(1, underwater ? waterPalette : gamePalette);
    paletteUnderwater = underwater;
  }
  waterShadeFlag = 1;
  wibbleFlag = underwater ? 0 : 1;
}

void LeaveUnderwaterView(int32_t underwater) {
  waterShadeFlag = 0;
  wibbleFlag = underwater;
}

const uint8_t* ViewPalette() { return paletteUnderwater ? waterPalette : gamePalette; }

void ResetPaletteState() { paletteUnderwater = 0; }

namespace {

// Each listed texture takes the next one's record; the last takes the first's.
void RotateTextureRanges() {
  const int16_t* p = animatedTextureRanges;
  const int16_t* end = p + animatedTextureWordCount;
  if (!p || p >= end) return;
  int rangeCount = *p++;
  for (; rangeCount > 0 && p < end; --rangeCount) {
    const int n = *p++;
    if (n < 0 || p + n + 1 > end) return;
    bool valid = true;
    for (int i = 0; i <= n; ++i) valid = valid && p[i] >= 0 && p[i] < kMaxObjectTextures;
    if (valid && n > 0) {
      const ObjectTexture first = objectTextures[p[0]];
      for (int i = 0; i < n; ++i) objectTextures[p[i]] = objectTextures[p[i + 1]];
      objectTextures[p[n]] = first;
    }
    p += n + 1;
  }
}

}  // namespace

void CycleTextures(int32_t ticks) {
  wibblePhase = (wibblePhase + ticks / 2) & 31;
  textureCycleTicks += ticks;
  while (textureCycleTicks > 10) {
    RotateTextureRanges();
    textureCycleTicks -= 10;
  }
}

}  // namespace skel
