// RegisterSampleBank and the per-sample descriptors it builds.
#include "sound/sample_bank.h"

#include <cstring>

#include "core/bytes.h"

namespace skel {

int soundEnabled = 1;
// Only the first sampleDescriptorCount entries belong to the current bank. Every later entry holds
// the default descriptor, because RegisterSampleBank resets those left over from a larger bank.
SampleDescriptor sampleDescriptors[kMaxSamples];
int32_t sampleDescriptorCount = 0;

namespace {

// Data that is not RIFF keeps the descriptor defaults (unsigned 8-bit mono at 11025 Hz) and plays
// from its first byte for rawLength bytes. For RIFF data, the format is read from offsets 22, 24
// and 34 of the 44-byte header. data must have at least four readable bytes for the tag test.
SampleDescriptor Describe(const uint8_t* data, uint32_t rawLength) {
  SampleDescriptor d;
  if (std::memcmp(data, "RIFF", 4) != 0) {
    d.audio = data;
    d.length = rawLength;
    return d;
  }
  d.audio = data + kWaveHeaderBytes;
  // Kept as the original: the audio length is the data chunk's size minus
  // the header's 44 bytes, so the last 44 bytes of every sample are not played.
  d.length = Get32(data + 40) - kWaveHeaderBytes;
  d.bits = static_cast<int16_t>(Get16(data + 34));
  d.channels = static_cast<int16_t>(Get16(data + 22));
  d.rate = static_cast<int32_t>(Get32(data + 24));
  // This follows the WAVE convention that 8-bit PCM is unsigned and 16-bit PCM is signed.
  d.isUnsigned = d.bits == 8;
  return d;
}

}  // namespace

uint8_t* PrepareSampleAsIs(uint8_t* sample) { return sample; }

// When count is negative, list advances past the routine, so list[i] is a sample in both cases.
// For example, count -3 takes prepare from list[0] and samples from list[1..3]. A count of 0
// empties the bank.
void RegisterSampleBank(SampleListEntry* list, int32_t count, uint32_t rawLength) {
  SamplePrepare prepare = nullptr;
  if (count < 0) {
    prepare = list[0].prepare;
    ++list;
    count = -count;
  }
  // Samples past the limit are dropped silently.
  if (count > kMaxSamples) count = kMaxSamples;
  for (int32_t i = 0; i < count; ++i) {
    uint8_t* sample = prepare ? prepare(list[i].sample) : list[i].sample;
    sampleDescriptors[i] = Describe(sample, rawLength);
  }
  // Entries left over from the previous bank are reset, so none keeps an old audio pointer.
  for (int32_t i = count; i < sampleDescriptorCount; ++i) sampleDescriptors[i] = SampleDescriptor{};
  sampleDescriptorCount = count;
}

const char* CheckWaveHeader(const uint8_t* data, int64_t available) {
  if (available < kWaveHeaderBytes) return "is shorter than a WAVE header";
  if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    return "is not a RIFF WAVE image";
  }
  const uint16_t format = Get16(data + 20);
  const uint16_t channels = Get16(data + 22);
  const uint32_t rate = Get32(data + 24);
  const uint16_t bits = Get16(data + 34);
  if (format != 1 || (bits != 8 && bits != 16) || (channels != 1 && channels != 2) || rate == 0 ||
      rate > 192000) {
    return "has an unsupported WAVE format";
  }
  const uint32_t chunk = Get32(data + 40);
  // A chunk of at least 44 keeps RegisterSampleBank's length from wrapping below zero. A chunk of
  // exactly 44 gives length 0, which Start then refuses.
  if (chunk < uint32_t(kWaveHeaderBytes) || int64_t(chunk) > available) {
    return "has a data length outside the sample data";
  }
  return nullptr;
}

}  // namespace skel
