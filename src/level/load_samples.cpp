// LoadSamples: the sample map, infos and data and the sample list handed to
// the sound layer, whose table is given back to the pool once registered.
// Skipped entirely while sound is disabled.
#include "level/level_checks.h"
#include "level/level_data.h"
#include "level/level_loader.h"
#include "sound/sample_bank.h"

namespace skel {
namespace {

constexpr const char* kLoader = "LoadSamples";

// Every effect's sample info exists, and every info's samples exist.
int CheckSampleTables() {
  for (int e = 0; e < kSampleMapSize; ++e) {
    if (sampleMap[e] >= sampleInfoCount) {
      return Refuse("LoadSamples(): effect %d uses sample info %d of %d", e, sampleMap[e], sampleInfoCount);
    }
  }
  for (int i = 0; i < sampleInfoCount; ++i) {
    const SampleInfo& info = sampleInfos[i];
    // A sample info plays a run of consecutive samples. For example, sample 10 with 3 alternatives
    // spans 10..12, so sampleCount must be at least 13.
    const int last = info.sample + SampleAlternatives(info) - 1;
    if (info.sample < 0 || last >= sampleCount) {
      return Refuse("LoadSamples(): sample info %d plays samples %d..%d of %d", i, info.sample, last,
                    sampleCount);
    }
  }
  return 1;
}

int ReadInfosAndData(LevelReader& file) {
  file.Words(sampleMap, kSampleMapSize);
  const int32_t infos = file.S32();
  if (EndedEarly(file, kLoader)) return 0;
  // Zero infos, zero data bytes or zero samples end the program through FatalError, unlike other
  // faults, which are refused.
  if (infos == 0) FatalError("No Sample Infos!!");
  if (!CountFits(file, kLoader, "sample infos", infos, 8)) return 0;
  sampleInfos = TakeRecords<SampleInfo>(infos, kSampleInfosLabel);
  sampleInfoCount = infos;
  for (int32_t i = 0; i < infos; ++i) {
    // Each info is 8 file bytes, four 16-bit fields, matching the 8 passed to CountFits.
    sampleInfos[i].sample = file.S16();
    sampleInfos[i].volume = file.S16();
    sampleInfos[i].chance = file.S16();
    sampleInfos[i].flags = file.U16();
  }
  const int32_t size = file.S32();
  if (EndedEarly(file, kLoader)) return 0;
  if (size == 0) FatalError("No Sample Data");
  if (!CountFits(file, kLoader, "bytes of sample data", size, 1)) return 0;
  sampleData = static_cast<uint8_t*>(game_malloc(size, kSamplesLabel));
  sampleDataSize = size;
  ReadPoolTop(file, sampleData, size);
  return EndedEarly(file, kLoader) ? 0 : 1;
}

}  // namespace

int LoadSamples(LevelReader& file) {
  // With sound off, nothing is read and the reader's position does not move.
  if (!soundEnabled) return 1;
  if (!ReadInfosAndData(file)) return 0;
  const int32_t n = file.S32();
  if (EndedEarly(file, kLoader)) return 0;
  if (n == 0) FatalError("No Samples!!");
  if (n > kMaxSamples) return Refuse("LoadSamples(): Too many samples (%d of %d)", n, kMaxSamples);
  if (!CountFits(file, kLoader, "sample offsets", n, 4)) return 0;
  // The list holds n + 1 entries: entry 0 carries the prepare function and entries 1..n point at
  // the samples.
  const int32_t listBytes = (n + 1) * int32_t(sizeof(SampleListEntry));
  auto* list = TakeRecords<SampleListEntry>(n + 1, kSampleOffsetsLabel);
  list[0].prepare = PrepareSampleAsIs;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t offset = file.S32();
    if (EndedEarly(file, kLoader)) return 0;
    if (offset < 0 || offset >= sampleDataSize) {
      return Refuse("LoadSamples(): sample %d starts at byte %d of %d", i, offset, sampleDataSize);
    }
    // The header check is given only the bytes from the offset to the end of the data, so it
    // cannot read past them.
    if (const char* why = CheckWaveHeader(sampleData + offset, sampleDataSize - offset)) {
      return Refuse("LoadSamples(): sample %d at byte %d %s", i, offset, why);
    }
    list[i + 1].sample = sampleData + offset;
  }
  sampleCount = n;
  if (!CheckSampleTables()) return 0;
  RegisterSampleBank(list, -n, 0);
  samplesLoaded = true;
  // The sound layer keeps its own descriptors: the list goes back to the pool.
  const auto rounded = static_cast<int32_t>(PoolBlockBytes(listBytes));
  ReleasePoolTop(rounded);
  poolUsedByLabel[kSampleOffsetsLabel] -= rounded;
  return 1;
}

}  // namespace skel
