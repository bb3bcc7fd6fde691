// The software mixer core: a set of voices (sample data, format, position,
// step and gains) mixed into a stereo 32-bit accumulator. Pure functions over
// plain records, no device and no lock: the SDL callback, the headless
// machine and the tests all drive it the same way.
#pragma once

#include <cstdint>

namespace skel::host {

struct MixVoice {
  const uint8_t* data = nullptr;
  uint32_t frames = 0;    // source frames (one sample per channel)
  uint8_t bits = 8;       // 8 = unsigned, 16 = signed little-endian
  uint8_t channels = 1;   // 1 or 2
  bool playing = false;
  bool loop = false;
  uint64_t position = 0;  // source frame, 32.32 fixed point
  uint64_t step = 0;      // source frames per output frame, 32.32
  int32_t volume = 0;     // as last set: 0..32767
  int32_t pan = 0;        // as last set: -32768..32767
  int32_t gainLeft = 0;   // derived from volume and pan, Q15
  int32_t gainRight = 0;
};

// Source frames per output frame for a sample played at `rate` on a device
// running at `deviceRate`, as 32.32 fixed point.
uint64_t MixStep(int rate, int deviceRate);

// Left and right gains from volume 0..32767 and pan -32768 (left) .. 0 .. 32767
// (right): the centre plays at full volume on both sides, and panning fades
// the far side out linearly.
void SetVoiceLevels(MixVoice& voice, int volume, int pan);

// Adds `frames` stereo output frames of every playing voice to `accum`
// (left, right interleaved), resampling with linear interpolation, and
// advances the voices. A voice stops at its end unless it loops. With
// `accum` null the voices only advance (a machine without a device).
void MixVoices(MixVoice* voices, int count, int32_t* accum, int frames);

// Clamps mixed samples to 16 bits.
void ClampToS16(const int32_t* accum, int16_t* out, int samples);

}  // namespace skel::host
