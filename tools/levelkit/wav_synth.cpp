// Sound synthesis: sine tones, hashed noise, one-pole filters and envelopes,
// all in doubles but seeded and ordered so the bytes never change.
#include "levelkit/wav_synth.h"

#include <cmath>

#include "levelkit/sequencer.h"

namespace skel::levelkit {

namespace {

// Writes v as four bytes, least significant first, which is the byte order RIFF uses; 11025
// becomes 0x11, 0x2B, 0, 0.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 255));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 255));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// A linear congruential generator with a fixed seed, so any sound built from it repeats exactly.
// Next keeps sixteen bits from the middle of the state and maps them onto -1 up to just under 1: 0
// gives -1 and 0xffff gives about 0.99997.
struct Noise {
  uint32_t state = 0x1234567u;
  double Next() {
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 9) & 0xffff) / 32768.0 - 1.0;
  }
};

constexpr double kPi = 3.14159265358979323846;

// Samples `wave` over `seconds` of audio at kSampleRate. The count is truncated, so 0.05 s gives
// 551 samples. `wave` gets the time in seconds and the progress i / count, which runs from 0 to
// just under 1 and drives every envelope. Each value is clamped to [-1, 1] and scaled by 110
// around 128, so full scale spans 18..238.
std::vector<uint8_t> Render(double seconds, auto&& wave) {
  const int count = static_cast<int>(seconds * kSampleRate);
  std::vector<uint8_t> samples(count);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = wave(t, static_cast<double>(i) / count);
    v = v > 1 ? 1 : v < -1 ? -1 : v;
    samples[i] = static_cast<uint8_t>(128 + static_cast<int>(std::lround(v * 110)));
  }
  return samples;
}

// Three bells climbing to the octave over a soft chord, cut after the last.
std::vector<uint8_t> Jingle() {
  Song song;
  song.tempo = 330;
  song.beats = 4;
  song.loop = false;
  song.parts.push_back({Instrument::kBell, 1, 0, {{0, 0.5, 84, 0.8}, {0.5, 0.5, 88, 0.8}, {1, 0.5, 91, 0.9}, {1.5, 2.5, 96, 1}}});
  song.parts.push_back({Instrument::kPad, 0.5, 0, {{0, 3, 72, 1}, {0, 3, 76, 1}, {0, 3, 79, 1}}});
  const std::vector<int16_t> pcm = RenderSong(song, kSampleRate, 1);
  std::vector<uint8_t> samples(pcm.size());
  // RenderSong's signed 16-bit samples become unsigned bytes: divide by 256 (truncating toward
  // zero), then add 128. So -32768 gives 0 and 32767 gives 255.
  for (size_t i = 0; i < pcm.size(); ++i) samples[i] = static_cast<uint8_t>(128 + pcm[i] / 256);
  return samples;
}

}  // namespace

std::vector<uint8_t> MakeWav(const std::vector<uint8_t>& samples) {
  // The data size counts the 44 silent bytes appended below, and the RIFF size adds the 36 header
  // bytes that follow it. For example, 1000 samples give a data size of 1044 and a RIFF size of
  // 1080.
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() + 44);
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  Put32(out, 36 + dataSize);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate);  // byte rate
  Put16(out, 1);            // block align
  Put16(out, 8);            // bits per sample
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataSize);
  out.insert(out.end(), samples.begin(), samples.end());
  // 128 is the midpoint of unsigned 8-bit samples, so these bytes are silence.
  out.insert(out.end(), 44, 128);
  return out;
}

std::vector<uint8_t> SynthesizeWav(SoundShape shape) {
  // Every case shares one noise generator and one filter state `low`. Only one case runs per call
  // and both start fresh, so the same shape always gives the same bytes. `low += (x - low) * a` is
  // a one-pole low-pass: a smaller `a` gives a duller sound, e.g. 0.05 moves five percent of the
  // way toward each new noise value.
  Noise noise;
  double low = 0;
  auto tone = [](double f, double t) { return std::sin(2 * kPi * f * t); };
  switch (shape) {
    case SoundShape::kClick:
      return MakeWav(Render(0.05, [&](double t, double p) { return tone(1800, t) * (1 - p) * (1 - p); }));
    case SoundShape::kChime:
      return MakeWav(Render(0.45, [&](double t, double p) {
        // Pitch jumps once, at 30 percent of the length, which gives the two notes.
        const double f = p < 0.3 ? 880 : 1320;
        return (tone(f, t) * 0.7 + tone(f * 2, t) * 0.2) * std::exp(-4 * p);
      }));
    case SoundShape::kLowChime:
      return MakeWav(Render(0.4, [&](double t, double p) {
        const double f = p < 0.35 ? 988 : 659;
        return (tone(f, t) * 0.7 + tone(f * 2, t) * 0.2) * std::exp(-4 * p);
      }));
    case SoundShape::kThud:
      return MakeWav(Render(0.35, [&](double t, double p) {
        // The heavily filtered noise adds weight under a sine whose pitch slides from 55 Hz down
        // to 35 Hz.
        low += (noise.Next() - low) * 0.05;
        return (tone(55 - 20 * p, t) * 0.8 + low * 2) * std::exp(-6 * p);
      }));
    case SoundShape::kShot:
      return MakeWav(Render(0.3, [&](double, double p) {
        low += (noise.Next() - low) * 0.4;
        return low * 1.6 * std::exp(-10 * p);
      }));
    case SoundShape::kSplash:
      return MakeWav(Render(0.8, [&](double, double p) {
        low += (noise.Next() - low) * 0.25;
        // The envelope rises linearly over the first tenth, reaching 1 at p = 0.1, and then decays
        // exponentially from there.
        const double env = p < 0.1 ? p * 10 : std::exp(-3 * (p - 0.1));
        return low * 1.5 * env;
      }));
    case SoundShape::kBreath:
      return MakeWav(Render(0.7, [&](double, double p) {
        low += (noise.Next() - low) * 0.08;
        // sin(pi * p) is 0 at both ends and 1 at the middle, so the noise swells and fades.
        return low * 2.5 * std::sin(kPi * p);
      }));
    case SoundShape::kHurt:
      return MakeWav(Render(0.25, [&](double t, double p) {
        return (tone(420 - 200 * p, t) + 0.3 * tone(840 - 400 * p, t)) * 0.7 * (1 - p);
      }));
    case SoundShape::kRumble:
      return MakeWav(Render(1.2, [&](double t, double p) {
        low += (noise.Next() - low) * 0.02;
        return (low * 4 + 0.2 * tone(40, t)) * std::sin(kPi * p);
      }));
    case SoundShape::kBeep:
      // Full level until p = 0.9, then (1 - p) * 10 ramps from 1 down to 0 over the last tenth.
      return MakeWav(Render(0.5, [&](double t, double p) { return tone(660, t) * 0.8 * (p < 0.9 ? 1 : (1 - p) * 10); }));
    case SoundShape::kScream:
      return MakeWav(Render(0.6, [&](double t, double p) {
        const double f = 700 - 300 * p + 30 * std::sin(2 * kPi * 7 * t);
        return (tone(f, t) * 0.6 + tone(f * 1.5, t) * 0.25) * (p < 0.05 ? p * 20 : 1 - p);
      }));
    case SoundShape::kPing:
      return MakeWav(Render(0.12, [&](double t, double p) { return tone(3200 - 1400 * p, t) * (1 - p) * (1 - p); }));
    case SoundShape::kPump:
      return MakeWav(Render(0.18, [&](double t, double p) {
        // `local` restarts from 0 at the midpoint, so the exponential decay runs twice; this gives
        // the two clacks.
        const double local = p < 0.5 ? p * 2 : (p - 0.5) * 2;
        return (tone(1200, t) * 0.5 + noise.Next() * 0.5) * std::exp(-12 * local);
      }));
    case SoundShape::kStep:
      return MakeWav(Render(0.07, [&](double t, double p) {
        low += (noise.Next() - low) * 0.15;
        return (low * 2 + tone(90, t) * 0.4) * (1 - p) * (1 - p);
      }));
    case SoundShape::kSwish:
      return MakeWav(Render(0.25, [&](double, double p) {
        low += (noise.Next() - low) * (0.05 + 0.3 * std::sin(kPi * p));
        return low * 2.2 * std::sin(kPi * p);
      }));
    case SoundShape::kGrunt:
      return MakeWav(Render(0.15, [&](double t, double p) {
        const double f = 190 - 50 * p;
        return (tone(f, t) * 0.6 + tone(2 * f, t) * 0.3 + tone(3 * f, t) * 0.15 + noise.Next() * 0.1) *
               (p < 0.15 ? p / 0.15 : (1 - p) / 0.85);
      }));
    case SoundShape::kGrind:
      return MakeWav(Render(0.35, [&](double t, double p) {
        low += (noise.Next() - low) * 0.12;
        const double rasp = 0.6 + 0.4 * std::sin(2 * kPi * 31 * t);
        return (low * 3 * rasp + tone(70, t) * 0.2) * std::sin(kPi * p);
      }));
    case SoundShape::kClunk:
      return MakeWav(Render(0.1, [&](double t, double p) {
        return (tone(320, t) * 0.6 + tone(150, t) * 0.6 + noise.Next() * (p < 0.1 ? 0.8 : 0)) * std::exp(-5 * p);
      }));
    case SoundShape::kGrowl:
      return MakeWav(Render(0.3, [&](double t, double p) {
        low += (noise.Next() - low) * 0.2;
        const double rough = 0.5 + 0.5 * std::sin(2 * kPi * 27 * t);
        const double f = 95 + 15 * std::sin(kPi * p);
        return (tone(f, t) * 0.5 + tone(2 * f, t) * 0.35 + tone(3 * f, t) * 0.2 + low * 0.8) * rough *
               std::sin(kPi * p) * 1.3;
      }));
    case SoundShape::kSnap:
      return MakeWav(Render(0.12, [&](double t, double p) {
        // `crack` is the noise minus the filter state before the state moves, which leaves the
        // high-frequency part.
        const double crack = noise.Next() - low;
        low += crack * 0.3;
        return (crack * 0.9 + tone(850, t) * 0.5) * std::exp(-9 * p);
      }));
    case SoundShape::kRoar:
      return MakeWav(Render(0.4, [&](double t, double p) {
        low += (noise.Next() - low) * 0.3;
        const double f = 130 - 50 * p;
        double v = low * 0.5;
        // Five harmonics of the falling pitch, with amplitude dropping as 1 / k.
        for (int k = 1; k <= 5; ++k) v += tone(k * f, t) * 0.45 / k;
        return v * (p < 0.2 ? p / 0.2 : (1 - p) / 0.8) * 1.4;
      }));
    case SoundShape::kHiss:
      return MakeWav(Render(0.25, [&](double, double p) {
        const double n = noise.Next();
        low += (n - low) * 0.25;
        // Subtracting the low-passed value keeps only what the filter removed, so the hiss is
        // high-pass noise.
        return (n - low) * 1.8 * std::sin(kPi * p);
      }));
    case SoundShape::kSqueak:
      return MakeWav(Render(0.1, [&](double t, double p) {
        return tone(2600 + 600 * p + 150 * std::sin(2 * kPi * 40 * t), t) * 0.8 * std::sin(kPi * p);
      }));
    case SoundShape::kJingle:
      return MakeWav(Jingle());
    case SoundShape::kCrackle:
      return MakeWav(Render(0.4, [&](double, double p) {
        // p * 23 cuts the sound into 23 slices; every third slice plays at full level and the rest
        // at 0.25. For example, p = 0.1 falls in slice 2, which plays at quarter level.
        const double burst = (static_cast<int>(p * 23) % 3 == 0) ? 1 : 0.25;
        return noise.Next() * burst * (1 - p);
      }));
  }
  // Every enumerator has a case above, so this runs only for a value outside them; it gives a
  // header followed by the 44 silent bytes.
  return MakeWav({});
}

}  // namespace skel::levelkit
