// Mixing of voices into a stereo accumulator: sample fetch for the four
// formats, linear-interpolation resampling, looping and end of sample.
#include "host/mixer.h"

#include <algorithm>

namespace skel::host {

namespace {

// One channel of one source frame as a signed 16-bit value.
int32_t Fetch(const MixVoice& v, uint32_t frame, int side) {
  const uint32_t index = frame * v.channels + (v.channels == 2 ? side : 0);
  if (v.bits == 8) return (static_cast<int32_t>(v.data[index]) - 128) * 256;
  const uint8_t* p = v.data + index * 2;
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

// Moves a voice's position forward by `advance` and handles its end.
void Advance(MixVoice& v, uint64_t advance) {
  v.position += advance;
  const uint64_t end = uint64_t{v.frames} << 32;
  if (v.position < end) return;
  if (v.loop) {
    v.position %= end;
  } else {
    v.position = end;
    v.playing = false;
  }
}

void MixOne(MixVoice& v, int32_t* accum, int frames) {
  for (int i = 0; i < frames && v.playing; ++i) {
    const uint32_t frame = static_cast<uint32_t>(v.position >> 32);
    const int32_t frac = static_cast<int32_t>((v.position >> 16) & 0xFFFF);
    const uint32_t next = frame + 1 < v.frames ? frame + 1 : (v.loop ? 0 : frame);
    for (int side = 0; side < 2; ++side) {
      const int32_t a = Fetch(v, frame, side);
      const int32_t b = Fetch(v, next, side);
      const int32_t s = a + static_cast<int32_t>((static_cast<int64_t>(b - a) * frac) >> 16);
      const int32_t gain = side == 0 ? v.gainLeft : v.gainRight;
      accum[i * 2 + side] += (s * gain) >> 15;
    }
    Advance(v, v.step);
  }
}

}  // namespace

uint64_t MixStep(int rate, int deviceRate) {
  if (rate <= 0 || deviceRate <= 0) return 0;
  return (static_cast<uint64_t>(rate) << 32) / static_cast<uint64_t>(deviceRate);
}

void SetVoiceLevels(MixVoice& voice, int volume, int pan) {
  volume = std::clamp(volume, 0, 32767);
  pan = std::clamp(pan, -32768, 32767);
  voice.volume = volume;
  voice.pan = pan;
  const int32_t left = pan <= 0 ? 32768 : 32768 - pan;
  const int32_t right = pan >= 0 ? 32768 : 32768 + pan;
  voice.gainLeft = (volume * left) >> 15;
  voice.gainRight = (volume * right) >> 15;
}

void MixVoices(MixVoice* voices, int count, int32_t* accum, int frames) {
  for (int c = 0; c < count; ++c) {
    MixVoice& v = voices[c];
    if (!v.playing) continue;
    if (v.data == nullptr || v.frames == 0 || v.step == 0) {
      v.playing = false;
      continue;
    }
    if (accum == nullptr) {
      // Only the position matters; one multiply replaces the frame loop.
      Advance(v, v.step * static_cast<uint64_t>(frames));
    } else {
      MixOne(v, accum, frames);
    }
  }
}

void ClampToS16(const int32_t* accum, int16_t* out, int samples) {
  for (int i = 0; i < samples; ++i) out[i] = static_cast<int16_t>(std::clamp(accum[i], -32768, 32767));
}

}  // namespace skel::host
