// Fixed cameras, sound sources, the navigation boxes with their overlaps and
// zones, and the animated texture ranges.
#include <cstddef>

#include "level/level_checks.h"
#include "level/level_data.h"
#include "level/level_loader.h"
#include "raster/textures.h"

namespace skel {

// Cameras and boxes are stored in memory exactly as in the file
// (little-endian, no padding): one block read each.
static_assert(sizeof(FixedCamera) == 16 && offsetof(FixedCamera, room) == 12 && offsetof(FixedCamera, flags) == 14);
static_assert(sizeof(PathBox) == 20 && offsetof(PathBox, xMax) == 12 && offsetof(PathBox, floorY) == 16 &&
              offsetof(PathBox, overlapWord) == 18);

int LoadCameras(LevelReader& file) {
  const int32_t n = file.S32();
  if (!CountFits(file, "LoadCameras", "cameras", n, 16)) return 0;
  if (n == 0) return 1;
  fixedCameras = ReadRecords<FixedCamera>(file, n, kCamerasLabel);
  fixedCameraCount = n;
  return EndedEarly(file, "LoadCameras") ? 0 : 1;
}

int LoadSoundSources(LevelReader& file) {
  const int32_t n = file.S32();
  if (!CountFits(file, "LoadSoundSources", "sound sources", n, 16)) return 0;
  if (n == 0) return 1;
  soundSources = TakeRecords<SoundSource>(n, kSoundFxLabel);
  soundSourceCount = n;
  // Field by field, each checked as it is read (a refusal leaves the file
  // just after the bad source).
  for (int32_t i = 0; i < n; ++i) {
    SoundSource& s = soundSources[i];
    s.x = file.S32();
    s.y = file.S32();
    s.z = file.S32();
    s.effect = file.S16();
    s.flags = file.U16();
    if (file.failed()) break;
    if (s.effect < 0 || s.effect >= kSampleMapSize) {
      return Refuse("LoadSoundSources(): sound source %d plays effect %d (0..%d)", i, s.effect,
                    kSampleMapSize - 1);
    }
  }
  return EndedEarly(file, "LoadSoundSources") ? 0 : 1;
}

namespace {

// A zone array of one word per box; a file that cannot deliver it fails.
int16_t* ReadZone(LevelReader& file, int label, const char* message) {
  if (boxCount * 2 > file.remaining()) {
    Refuse("%s", message);
    return nullptr;
  }
  auto* zone = static_cast<int16_t*>(TakeBlock(int64_t{boxCount} * 2, label));
  ReadPoolTop(file, zone, int64_t{boxCount} * 2);
  return zone;
}

// Every box's overlap list starts inside the overlap array and ends (an entry
// with the end bit) before the array does, and names boxes that exist.
int CheckOverlaps() {
  for (int32_t b = 0; b < boxCount; ++b) {
    int32_t at = boxes[b].overlapWord & kOverlapIndexMask;
    for (;; ++at) {
      if (at >= overlapCount) {
        return Refuse("LoadBoxes(): overlap list of box %d runs past the %d overlaps", b, overlapCount);
      }
      const int32_t neighbour = overlaps[at] & kOverlapBoxMask;
      if (neighbour >= boxCount) {
        return Refuse("LoadBoxes(): box %d overlaps box %d of %d", b, neighbour, boxCount);
      }
      if (overlaps[at] & kOverlapEnd) break;
    }
  }
  return 1;
}

}  // namespace

int LoadBoxes(LevelReader& file) {
  const int32_t n = file.S32();
  if (file.failed() || n <= 0 || int64_t{n} * 20 > file.remaining()) {
    return Refuse("LoadBoxes(): Unable to load boxes");
  }
  boxes = ReadRecords<PathBox>(file, n, kBoxesLabel);
  boxCount = n;
  const int32_t m = file.S32();
  if (file.failed() || m <= 0 || int64_t{m} * 2 > file.remaining()) {
    return Refuse("LoadBoxes(): Unable to load box overlaps");
  }
  overlaps = static_cast<uint16_t*>(TakeBlock(int64_t{m} * 2, kOverlapsLabel));
  overlapCount = m;
  ReadPoolTop(file, overlaps, int64_t{m} * 2);
  for (int flip = 0; flip < 2; ++flip) {
    groundZone[flip] = ReadZone(file, kGroundZoneLabel, "LoadBoxes(): Unable to load 'ground_zone'");
    if (!groundZone[flip]) return 0;
    groundZone2[flip] = ReadZone(file, kGroundZoneLabel, "LoadBoxes(): Unable to load 'ground2_zone'");
    if (!groundZone2[flip]) return 0;
    flyZone[flip] = ReadZone(file, kFlyZoneLabel, "LoadBoxes(): Unable to load 'fly_zone'");
    if (!flyZone[flip]) return 0;
  }
  if (EndedEarly(file, "LoadBoxes")) return 0;
  return CheckOverlaps();
}

int LoadAnimatedTextures(LevelReader& file) {
  const int32_t n = file.S32();
  if (!CountFits(file, "LoadAnimatedTextures", "animated texture words", n, 2)) return 0;
  animatedTextureRanges = static_cast<int16_t*>(TakeBlock(int64_t{n} * 2, kAnimatingTextureRangesLabel));
  animatedTextureWordCount = n;
  ReadPoolTop(file, animatedTextureRanges, int64_t{n} * 2);
  if (EndedEarly(file, "LoadAnimatedTextures")) return 0;
  if (n == 0) return 1;
  // A range count, then per range n and n + 1 object texture numbers.
  const int16_t* w = animatedTextureRanges;
  int32_t at = 1;
  for (int r = 0; r < w[0]; ++r) {
    if (at >= n || w[at] < 0 || at + 1 + w[at] + 1 > n) {
      return Refuse("LoadAnimatedTextures(): range %d runs past the %d words", r, n);
    }
    const int32_t last = at + 1 + w[at] + 1;
    for (int32_t i = at + 1; i < last; ++i) {
      if (w[i] < 0 || w[i] >= objectTextureCount) {
        return Refuse("LoadAnimatedTextures(): range %d names object texture %d of %d", r, w[i],
                      objectTextureCount);
      }
    }
    at = last;
  }
  return 1;
}

}  // namespace skel
