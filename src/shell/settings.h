// The settings file "settings.dat": 46 bytes, little-endian, no header:
// music volume, sound volume (int16 each), the 13 user keys (int16), detail
// level, chosen resolution (int32 each), screen size (IEEE double).
#pragma once

#include <cstddef>
#include <cstdint>

namespace skel {

constexpr int kSettingsFileSize = 46;
constexpr const char* kSettingsFileName = "settings.dat";

extern int16_t musicVolume;  // 0..10, 0 = off (built-in 255, shown as 10)
extern int16_t soundVolume;  // as on the volume page (built-in 165, shown as 10)
extern int32_t detailLevel;  // 0 low, 1 medium, 2 high
// The software rasteriser's perspective distance, set with the detail
// level: textured room faces and near-clipped mesh faces nearer than this
// view z (scaled by 16384) are filled perspective-correct.
extern int32_t detailDepth;
extern int32_t soundMasterLevel;  // 0..63, effects play at this level

constexpr int32_t kPerspectiveOff = 0;
constexpr int32_t kPerspectiveMedium = 3072 * 16384;
constexpr int32_t kPerspectiveHigh = 6144 * 16384;
// The detail depth for a level (low, medium, high): never, 3072 or 6144 units.
int32_t DetailDepthFor(int32_t level);
// Built-in values for the running program.
void ResetSettings();

// 0 if the file is missing or unreadable, else 1. Damaged values are replaced
// by their defaults.
int ReadSettings();
int ReadSettingsFile(const char* path);
// The fields the first `length` bytes of a settings file hold, as
// ReadSettingsFile takes them; a short file leaves the others as they are.
void ReadSettingsBytes(const uint8_t* data, size_t length);
// 0 if the file cannot be written. Written to a temporary file and renamed.
int WriteSettings();
int WriteSettingsFile(const char* path);
// The file's bytes for the current settings.
void WriteSettingsBytes(uint8_t data[kSettingsFileSize]);

}  // namespace skel
