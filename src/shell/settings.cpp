// The settings file. Read field by field in file order; a short file leaves the
// fields it does not hold as they were, and a value no setting can take (a
// damaged file) is replaced by its built-in default rather than used as an
// index or a size later.
#include "shell/settings.h"

#include <cstdio>
#include <cstring>

#include "host/host.h"
#include "shell/keys.h"
#include "shell/program.h"
#include "shell/screen.h"

namespace skel {

int16_t musicVolume = 255;
int16_t soundVolume = 165;
int32_t detailLevel = 1;
int32_t detailDepth = kPerspectiveMedium;
int32_t soundMasterLevel = 32;

namespace {

constexpr int16_t kBuiltInMusicVolume = 255;
constexpr int16_t kBuiltInSoundVolume = 165;

int32_t DefaultDetailLevel() { return program == Program::kSkelfx ? 0 : 1; }

// skel starts with the music off (its start-up forces 0); skelfx keeps the
// built-in full volume.
int16_t DefaultMusicVolume() { return program == Program::kSkelfx ? kBuiltInMusicVolume : 0; }

int32_t ReadLe(const uint8_t* at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return bytes == 2 ? static_cast<int16_t>(value) : static_cast<int32_t>(value);
}

void WriteLe(uint8_t* at, int32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Offsets of the six fields.
constexpr int kMusicAt = 0;
constexpr int kSoundAt = 2;
constexpr int kKeysAt = 4;
constexpr int kDetailAt = 30;
constexpr int kResolutionAt = 34;
constexpr int kSizeAt = 38;

}  // namespace

int32_t DetailDepthFor(int32_t level) {
  static constexpr int32_t kDepths[] = {kPerspectiveOff, kPerspectiveMedium, kPerspectiveHigh};
  return level >= 0 && level <= 2 ? kDepths[level] : kPerspectiveMedium;
}

void ResetSettings() {
  musicVolume = kBuiltInMusicVolume;
  soundVolume = kBuiltInSoundVolume;
  detailLevel = DefaultDetailLevel();
  detailDepth = kPerspectiveMedium;
  soundMasterLevel = 32;
  userResolution = 0;
  userScreenSize = 1.0;
  ResetKeyLayouts();
}

int ReadSettingsFile(const char* path) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return 0;
  uint8_t data[kSettingsFileSize];
  const size_t got = std::fread(data, 1, sizeof data, file);
  std::fclose(file);
  ReadSettingsBytes(data, got);
  return 1;
}

void ReadSettingsBytes(const uint8_t* data, size_t length) {
  const size_t got = length < static_cast<size_t>(kSettingsFileSize) ? length : kSettingsFileSize;
  auto holds = [got](int at, int bytes) { return got >= static_cast<size_t>(at + bytes); };

  if (holds(kMusicAt, 2)) {
    const int32_t value = ReadLe(data + kMusicAt, 2);
    musicVolume = static_cast<int16_t>(value >= 0 ? value : DefaultMusicVolume());
  }
  if (holds(kSoundAt, 2)) {
    const int32_t value = ReadLe(data + kSoundAt, 2);
    soundVolume = static_cast<int16_t>(value >= 0 ? value : kBuiltInSoundVolume);
  }
  for (int i = 0; i < kActionCount; ++i) {
    if (!holds(kKeysAt + 2 * i, 2)) break;
    const int32_t code = ReadLe(data + kKeysAt + 2 * i, 2);
    keyLayout[kUserLayout][i] = static_cast<int16_t>(ValidKeyCode(code) ? code : kInitialUserKeys[i]);
  }
  if (holds(kDetailAt, 4)) {
    const int32_t value = ReadLe(data + kDetailAt, 4);
    detailLevel = value >= 0 && value <= 2 ? value : DefaultDetailLevel();
  }
  if (holds(kResolutionAt, 4)) {
    const int32_t value = ReadLe(data + kResolutionAt, 4);
    userResolution = value == 0 || value == 1 ? value : 0;
  }
  if (holds(kSizeAt, 8)) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | data[kSizeAt + i];
    double size = 0;
    std::memcpy(&size, &bits, sizeof size);
    // NaN fails both comparisons and takes the default too.
    userScreenSize = size >= kMinScreenSize && size <= kMaxScreenSize ? size : 1.0;
  }
}

int ReadSettings() {
  // What a write killed half way left behind.
  host::RemoveStaleTemporaries(kSettingsFileName);
  return ReadSettingsFile(kSettingsFileName);
}

int WriteSettingsFile(const char* path) {
  uint8_t data[kSettingsFileSize];
  WriteSettingsBytes(data);
  return host::WriteFileAtomic(path, data, sizeof data) ? 1 : 0;
}

void WriteSettingsBytes(uint8_t data[kSettingsFileSize]) {
  WriteLe(data + kMusicAt, musicVolume, 2);
  WriteLe(data + kSoundAt, soundVolume, 2);
  for (int i = 0; i < kActionCount; ++i) WriteLe(data + kKeysAt + 2 * i, keyLayout[kUserLayout][i], 2);
  WriteLe(data + kDetailAt, detailLevel, 4);
  WriteLe(data + kResolutionAt, userResolution, 4);
  uint64_t bits = 0;
  std::memcpy(&bits, &userScreenSize, sizeof bits);
  for (int i = 0; i < 8; ++i) data[kSizeAt + i] = static_cast<uint8_t>(bits >> (8 * i));
}

int WriteSettings() { return WriteSettingsFile(kSettingsFileName); }

}  // namespace skel
