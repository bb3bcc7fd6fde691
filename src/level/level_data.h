// The loaded level's tables that belong to no other subsystem: meshes and
// mesh pointers, the static type table, palettes, fixed cameras, sound
// sources, navigation boxes, overlaps and zones, animated texture ranges,
// the cut-scene track, the demo recording and the sample tables. The level
// loader fills them (pool blocks live until the next load); everything else
// reads them. In-memory records, not the file layout.
#pragma once

#include <cstdint>

#include "items/objects.h"

namespace skel {

constexpr int32_t kLevelVersion = 32;
constexpr int32_t kDemoBufferSize = 36000;
constexpr int kSampleMapSize = 256;
constexpr int kPaletteBytes = 768;

// ---- Meshes ------------------------------------------------------------------
// All model and static meshes back to back ("Meshes"), and one pointer per
// mesh into them ("Mesh Pointers"); a mesh is named by its pointer's index.
extern int16_t* meshBase;
extern int32_t meshWordCount;
extern int16_t** meshPointers;
extern int32_t meshPointerCount;

// ---- Static types ---------------------------------------------------------------
extern StaticInfo staticInfos[kStaticTypeCount];

// ---- Palettes -------------------------------------------------------------------
// 256 x (r, g, b), 0..63. The water palette darkens red and green by a third.
extern uint8_t gamePalette[kPaletteBytes];
extern uint8_t waterPalette[kPaletteBytes];

// ---- Fixed cameras and sound sources ----------------------------------------------
struct FixedCamera {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int16_t room = 0;
  uint16_t flags = 0;
};
extern FixedCamera* fixedCameras;  // "Cameras"
extern int32_t fixedCameraCount;

// Sound source flags: which map state the source plays in.
constexpr uint16_t kSoundSourceUnflipped = 0x80;
constexpr uint16_t kSoundSourceFlipped = 0x40;

struct SoundSource {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int16_t effect = 0;
  uint16_t flags = 0;
};
extern SoundSource* soundSources;  // "Sound FX"
extern int32_t soundSourceCount;

// ---- Navigation -------------------------------------------------------------------
// overlapWord: bits 0-13 first overlap entry, 14 blocked for ordinary
// creatures, 15 blocked for large ones (and closable).
constexpr uint16_t kOverlapIndexMask = 0x3fff;
constexpr uint16_t kBoxBlocked = 0x4000;
constexpr uint16_t kBoxBlockable = 0x8000;
// Overlap entries: bits 0-14 the neighbour, bit 15 on the last of a list.
constexpr uint16_t kOverlapBoxMask = 0x7fff;
constexpr uint16_t kOverlapEnd = 0x8000;

struct PathBox {
  int32_t zMin = 0;
  int32_t zMax = 0;
  int32_t xMin = 0;
  int32_t xMax = 0;
  int16_t floorY = 0;
  uint16_t overlapWord = 0;
};
extern PathBox* boxes;  // "Boxes"
extern int32_t boxCount;
extern uint16_t* overlaps;  // "Overlaps"
extern int32_t overlapCount;
// One zone number per box; index 0 for the normal map, 1 for the flipped map.
extern int16_t* groundZone[2];   // "GroundZone"
extern int16_t* groundZone2[2];  // "GroundZone"
extern int16_t* flyZone[2];      // "FlyZone"

// ---- Animated textures ---------------------------------------------------------------
// A range count, then per range n and n + 1 object texture numbers.
extern int16_t* animatedTextureRanges;  // "Animating Texture Ranges"
extern int32_t animatedTextureWordCount;

// ---- Cut-scene camera track ------------------------------------------------------------
struct CinematicFrame {
  int16_t targetX = 0;
  int16_t targetY = 0;
  int16_t targetZ = 0;
  int16_t cameraX = 0;
  int16_t cameraY = 0;
  int16_t cameraZ = 0;
  int16_t fov = 0;
  int16_t roll = 0;
};
extern CinematicFrame* cinematicFrames;  // "Cinematic Frames"
extern int16_t cinematicFrameCount;

// ---- Demo recording ----------------------------------------------------------------------
// Seven int32 start values, then one int32 input word per tick, -1 ending it.
extern uint8_t* demoBuffer;  // "LoadDemo Buffer", always kDemoBufferSize bytes
extern int32_t demoSize;     // bytes the level stored
extern int32_t demoCount;    // read position of the demo player

// ---- Samples --------------------------------------------------------------------------------
struct SampleInfo {
  int16_t sample = 0;  // first sample of the effect
  int16_t volume = 0;
  int16_t chance = 0;  // 0 always
  uint16_t flags = 0;  // bits 0-1 mode, 2-5 alternatives, 0x1000 no pan, 0x2000 pitch, 0x4000 volume
};
// How many samples an info chooses from (its first and the ones after it).
inline int SampleAlternatives(const SampleInfo& info) {
  const int alternatives = (info.flags >> 2) & 15;
  return alternatives > 1 ? alternatives : 1;
}
extern int16_t sampleMap[kSampleMapSize];  // effect -> first sample info, negative none
extern SampleInfo* sampleInfos;            // "Sample Infos"
extern int32_t sampleInfoCount;
extern uint8_t* sampleData;                // "Samples"
extern int32_t sampleDataSize;
extern int32_t sampleCount;
extern bool samplesLoaded;

// Empties every table above (pointers null, counts 0, map entries -1).
void ResetLevelData();

}  // namespace skel
