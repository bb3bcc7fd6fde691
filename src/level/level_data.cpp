// Storage of the loaded level's own tables, and their reset.
#include "level/level_data.h"

#include <algorithm>
#include <iterator>

namespace skel {

int16_t* meshBase = nullptr;
int32_t meshWordCount = 0;
int16_t** meshPointers = nullptr;
int32_t meshPointerCount = 0;

StaticInfo staticInfos[kStaticTypeCount];

uint8_t gamePalette[kPaletteBytes];
uint8_t waterPalette[kPaletteBytes];

FixedCamera* fixedCameras = nullptr;
int32_t fixedCameraCount = 0;
SoundSource* soundSources = nullptr;
int32_t soundSourceCount = 0;

PathBox* boxes = nullptr;
int32_t boxCount = 0;
uint16_t* overlaps = nullptr;
int32_t overlapCount = 0;
int16_t* groundZone[2] = {nullptr, nullptr};
int16_t* groundZone2[2] = {nullptr, nullptr};
int16_t* flyZone[2] = {nullptr, nullptr};

int16_t* animatedTextureRanges = nullptr;
int32_t animatedTextureWordCount = 0;

CinematicFrame* cinematicFrames = nullptr;
int16_t cinematicFrameCount = 0;

uint8_t* demoBuffer = nullptr;
int32_t demoSize = 0;
int32_t demoCount = 0;

int16_t sampleMap[kSampleMapSize];
SampleInfo* sampleInfos = nullptr;
int32_t sampleInfoCount = 0;
uint8_t* sampleData = nullptr;
int32_t sampleDataSize = 0;
int32_t sampleCount = 0;
bool samplesLoaded = false;

// Only drops the pointers and zeroes the counts; the pool blocks they pointed into are reclaimed
// by the pool reset, which LoadLevelFromFile runs just before this.
void ResetLevelData() {
  meshBase = nullptr;
  meshWordCount = 0;
  meshPointers = nullptr;
  meshPointerCount = 0;
  // The static type table is a fixed array rather than a pool pointer, so each entry is
  // overwritten with a default-constructed record.
  std::fill(std::begin(staticInfos), std::end(staticInfos), StaticInfo{});
  std::fill(std::begin(gamePalette), std::end(gamePalette), uint8_t{0});
  std::fill(std::begin(waterPalette), std::end(waterPalette), uint8_t{0});
  fixedCameras = nullptr;
  fixedCameraCount = 0;
  soundSources = nullptr;
  soundSourceCount = 0;
  boxes = nullptr;
  boxCount = 0;
  overlaps = nullptr;
  overlapCount = 0;
  // Index 0 holds the normal map's zones and index 1 the flipped map's, so both are cleared.
  for (int flip = 0; flip < 2; ++flip) {
    groundZone[flip] = groundZone2[flip] = flyZone[flip] = nullptr;
  }
  animatedTextureRanges = nullptr;
  animatedTextureWordCount = 0;
  cinematicFrames = nullptr;
  cinematicFrameCount = 0;
  demoBuffer = nullptr;
  demoSize = 0;
  demoCount = 0;
  // Uses -1, not 0, because a negative entry means the effect has no sample info. A zero would
  // point every effect at sample info 0.
  std::fill(std::begin(sampleMap), std::end(sampleMap), int16_t{-1});
  sampleInfos = nullptr;
  sampleInfoCount = 0;
  sampleData = nullptr;
  sampleDataSize = 0;
  sampleCount = 0;
  // With this false, no sample data counts as loaded until LoadSamples runs again.
  samplesLoaded = false;
}

}  // namespace skel
