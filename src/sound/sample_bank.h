// The sound layer's sample descriptors: RegisterSampleBank turns the level's
// sample list into one descriptor per sample (where its audio starts, how long
// it is, its format), which StartSample later hands to the mixer.
#pragma once

#include <cstdint>

namespace skel {

// Sound effects are produced only while set: cleared when the sound system
// failed to start and for the length of a cut scene. The level loader skips
// the sample sections while it is clear.
extern int soundEnabled;

constexpr int kMaxSamples = 1024;
constexpr int kWaveHeaderBytes = 44;  // the canonical RIFF WAVE header

// Applied to each sample pointer before its descriptor is built.
using SamplePrepare = uint8_t* (*)(uint8_t* sample);

// One entry of the list RegisterSampleBank takes: with a negative count,
// entry 0 is the preparation routine and entries 1..n the samples.
union SampleListEntry {
  SamplePrepare prepare;
  uint8_t* sample;
};

struct SampleDescriptor {
  const uint8_t* audio = nullptr;  // first byte of audio
  uint32_t length = 0;             // bytes of audio
  int32_t rate = 11025;            // samples per second
  int16_t bits = 8;                // 8 (unsigned) or 16 (signed)
  int16_t channels = 1;
  bool isUnsigned = true;
};

extern SampleDescriptor sampleDescriptors[kMaxSamples];
extern int32_t sampleDescriptorCount;

// The identity preparation routine of the level loader.
uint8_t* PrepareSampleAsIs(uint8_t* sample);

// Replaces the descriptors with one per sample of list (count samples, or
// -count with the preparation routine in entry 0). RIFF data: audio from
// byte 44, length = the value at byte 40 minus 44, format from the header.
// Other data: raw unsigned 8-bit mono 11025 Hz of rawLength bytes. The
// caller has checked the headers (the loader does: CheckWaveHeader).
// At most kMaxSamples samples are registered.
void RegisterSampleBank(SampleListEntry* list, int32_t count, uint32_t rawLength);

// Checks a RIFF WAVE image of `available` bytes: "RIFF"/"WAVE" tags, PCM
// 8 or 16 bits, 1 or 2 channels, a rate, and the audio length
// RegisterSampleBank will take lying inside it. Returns null when sound, else
// a short reason.
const char* CheckWaveHeader(const uint8_t* data, int64_t available);

}  // namespace skel
