// Effect by effect through the sample map, each sample written with a fresh
// header from its descriptor, so the file says what the mixer would play.
#include "levelview/level_sounds.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "host/host.h"
#include "level/level_data.h"
#include "levelview/watched_level.h"
#include "render3d/level_view.h"
#include "sound/sample_bank.h"

namespace skel::levelview {

namespace {

// Writes the low byte first, the little-endian order WAV uses. Bits above 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::vector<uint8_t> WaveOf(const SampleDescriptor& d) {
  // For example, 2 channels of 16 bits give a block align of 4, and at 22050 Hz a byte rate of
  // 88200.
  const uint32_t blockAlign = static_cast<uint32_t>(d.channels * d.bits / 8);
  std::vector<uint8_t> out;
  out.reserve(kWaveHeaderBytes + d.length);
  PutTag(out, "RIFF");
  // 36 counts "WAVE" (4), the fmt chunk header and body (8 + 16) and the data chunk header (8).
  // Together with the sample bytes, this is everything after the RIFF size field.
  Put32(out, 36 + d.length);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint32_t>(d.channels));
  Put32(out, static_cast<uint32_t>(d.rate));
  Put32(out, static_cast<uint32_t>(d.rate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, static_cast<uint32_t>(d.bits));
  PutTag(out, "data");
  Put32(out, d.length);
  out.insert(out.end(), d.audio, d.audio + d.length);
  return out;
}

}  // namespace

bool LoadLevelWithSounds(const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  // Short-circuits, so the load is skipped when reading fails.
  return ReadViewedLevel(path, bytes, error) && LoadLevelBytesForView(bytes, path, error, true);
}

bool WriteLevelSounds(const std::string& dir, std::vector<std::string>& written, std::string& error) {
  std::error_code ec;
  // This succeeds when the directory already exists.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = dir + ": " + ec.message();
    return false;
  }
  for (int effect = 0; effect < kSampleMapSize; ++effect) {
    // A negative map entry means the effect has no sample.
    if (sampleMap[effect] < 0) continue;
    const SampleInfo& info = sampleInfos[sampleMap[effect]];
    // An effect's alternatives are consecutive descriptors starting at info.sample. Any that run
    // past sampleDescriptorCount are skipped silently.
    const int count = SampleAlternatives(info);
    for (int k = 0; k < count; ++k) {
      const int sample = info.sample + k;
      if (sample >= sampleDescriptorCount) continue;
      char name[32];
      // For example, effect 7 with one sample gives "effect_007.wav"; with three alternatives it
      // gives "effect_007_0.wav" through "effect_007_2.wav".
      if (count == 1) {
        std::snprintf(name, sizeof name, "effect_%03d.wav", effect);
      } else {
        std::snprintf(name, sizeof name, "effect_%03d_%d.wav", effect, k);
      }
      const std::vector<uint8_t> wave = WaveOf(sampleDescriptors[sample]);
      std::string reason;
      const std::string path = (std::filesystem::path(dir) / name).string();
      // The loop stops at the first failed write. Files already written stay on disk and remain
      // listed in `written`.
      if (!host::WriteFileAtomic(path, wave.data(), wave.size(), &reason)) {
        error = path + ": " + reason;
        return false;
      }
      written.push_back(name);
    }
  }
  return true;
}

}  // namespace skel::levelview
