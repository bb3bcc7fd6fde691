// The sequencer's instruments and mixer. Each note is rendered on its own
// from its start and summed in; notes that ring past the song's end wrap to
// its start so a looped track has no seam.
#include "levelkit/sequencer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace skel::levelkit {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// White noise from the sample's index: the same index always gives the same value.
double HashNoise(uint32_t n) {
  // Shifts and odd multipliers in wrapping unsigned arithmetic spread every input bit over the
  // word, so neighbouring indices give unrelated values.
  n ^= n >> 16;
  n *= 0x7feb352du;
  n ^= n >> 15;
  n *= 0x846ca68bu;
  n ^= n >> 16;
  // The low 16 bits map to [-1, 1): 0 gives -1 and 0xffff gives just under 1.
  return static_cast<double>(n & 0xffff) / 32768.0 - 1.0;
}

// Seconds a note keeps sounding after its start.
double Ring(Instrument instrument, double held) {
  // Held instruments add a release tail to the held time. Bell, drum and shaker ring for a fixed
  // time whatever the note's length.
  switch (instrument) {
    case Instrument::kPluck: return held + 0.6;
    case Instrument::kPad: return held + 1.2;
    case Instrument::kBell: return 2.5;
    case Instrument::kBass: return held + 0.15;
    case Instrument::kFlute: return held + 0.2;
    case Instrument::kDrum: return 0.6;
    case Instrument::kShaker: return 0.12;
  }
  return held;
}

// Attack-release envelope for the held instruments.
double Hold(double t, double held, double attack, double release) {
  // The envelope rises linearly over attack, stays at 1 until held, then falls linearly to 0 over
  // release. With held 1 s and release 0.2 s, t = 1.1 s gives 0.5.
  const double rise = t < attack ? t / attack : 1;
  const double fall = t < held ? 1 : std::max(0.0, 1 - (t - held) / release);
  return rise * fall;
}

double Voice(Instrument instrument, double f, double t, double held, uint32_t n) {
  const double w = 2 * kPi * f * t;
  switch (instrument) {
    case Instrument::kPluck: {
      const double body = std::sin(w) + 0.5 * std::sin(2 * w) * std::exp(-4 * t) + 0.25 * std::sin(3 * w) * std::exp(-7 * t);
      const double damp = t < held ? 1 : std::exp(-6 * (t - held));
      // min(1, t * 400) ramps the first 2.5 ms so the note does not start with a click. damp cuts
      // the ring once the note is let go.
      return body * std::exp(-2.5 * t) * std::min(1.0, t * 400) * damp;
    }
    case Instrument::kPad: {
      double v = 0;
      // Five harmonics, each paired with a copy 0.4% sharp that beats against it, fall off as
      // k^-1.5.
      for (int k = 1; k <= 5; ++k) v += (std::sin(k * w) + std::sin(k * w * 1.004)) / (k * std::sqrt(k));
      // The swell takes 40% of the held time, but never more than 0.6 s.
      return 0.35 * v * Hold(t, held, std::min(0.6, held * 0.4), 1.2);
    }
    case Instrument::kBell:
      // The partials at 2.76 and 5.4 times f are not whole multiples, which gives the metallic
      // ring.
      return (std::sin(w) * std::exp(-1.5 * t) + 0.5 * std::sin(2.76 * w) * std::exp(-3 * t) +
              0.25 * std::sin(5.4 * w) * std::exp(-6 * t)) * std::min(1.0, t * 800);
    case Instrument::kBass:
      return (std::sin(w) + 0.3 * std::sin(2 * w)) * Hold(t, held, 0.01, 0.15) * (0.7 + 0.3 * std::exp(-5 * t));
    case Instrument::kFlute: {
      const double vibrato = t > 0.25 ? 0.006 * std::sin(2 * kPi * 5 * t) : 0;
      const double wv = w * (1 + vibrato);
      return (std::sin(wv) + 0.15 * std::sin(3 * wv) + 0.04 * HashNoise(n)) * Hold(t, held, 0.08, 0.2);
    }
    case Instrument::kDrum: {
      // The added time term makes the instantaneous frequency f * (1 + e^(-25t)). It starts at 2f
      // and settles to f.
      const double phase = 2 * kPi * f * (t + 0.04 * (1 - std::exp(-t * 25)));
      return (std::sin(phase) + 0.2 * HashNoise(n) * std::exp(-30 * t)) * std::exp(-7 * t);
    }
    case Instrument::kShaker:
      return HashNoise(n) * std::exp(-40 * t);
  }
  return 0;
}

bool ParsePitch(const std::string& word, int& pitch) {
  // kSteps is indexed by letter minus 'A' and gives semitones above C.
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') return false;
  int p = kSteps[word[0] - 'A'];
  size_t at = 1;
  if (word[at] == '#') ++p, ++at;
  else if (word[at] == 'b') --p, ++at;
  // Exactly one octave digit must remain. The pitch is step + 12 * (octave + 1), so C4 gives 60
  // and A4 gives 9 + 60 = 69.
  if (at + 1 != word.size() || word[at] < '0' || word[at] > '8') return false;
  pitch = p + 12 * (word[at] - '0' + 1);
  return true;
}

}  // namespace

bool ParseNotes(const std::string& text, double startBeat, int repeat, std::vector<Note>& notes, std::string& error) {
  double beat = startBeat;
  // The text is read afresh on each repeat while beat carries on, so the copies follow one
  // another.
  for (int r = 0; r < repeat; ++r) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      const size_t colon = word.find(':');
      char* end = nullptr;
      const double length = colon == std::string::npos ? 0 : std::strtod(word.c_str() + colon + 1, &end);
      // The length must use the whole rest of the word and be positive; !(length > 0) also rejects
      // NaN. On failure, notes pushed by earlier words stay in `notes`.
      if (colon == std::string::npos || end == nullptr || *end != '\0' || !(length > 0)) {
        error = "bad note \"" + word + "\"";
        return false;
      }
      const std::string chord = word.substr(0, colon);
      // The chord splits at each '+'. After the last name, at becomes size + 1 and the loop ends.
      // An empty name, as in ":1" or "C4+", fails ParsePitch. A rest adds no note but still
      // advances the beat.
      for (size_t at = 0; chord != "r" && at <= chord.size();) {
        const size_t plus = std::min(chord.find('+', at), chord.size());
        int pitch = 0;
        if (!ParsePitch(chord.substr(at, plus - at), pitch)) {
          error = "bad note \"" + word + "\"";
          return false;
        }
        notes.push_back({beat, length, pitch, 1});
        at = plus + 1;
      }
      beat += length;
    }
  }
  return true;
}

std::vector<int16_t> RenderSong(const Song& song, int rate, int channels) {
  const double secondsPerBeat = 60.0 / song.tempo;
  // Example: 16 beats at 120 bpm and 22050 Hz last 8 s, giving 176400 frames.
  const int64_t frames = static_cast<int64_t>(std::llround(song.beats * secondsPerBeat * rate));
  std::vector<double> mix(static_cast<size_t>(frames * channels), 0.0);
  uint32_t noteIndex = 0;
  for (const Part& part : song.parts) {
    // This is constant-power panning over the angle (pan + 1) * pi / 4. Pan 0 gives about 0.707 on
    // each side, and pan -1 gives left 1 and right 0. In mono only left's 1 is used.
    const double left = channels == 2 ? std::cos((part.pan + 1) * kPi / 4) : 1;
    const double right = std::sin((part.pan + 1) * kPi / 4);
    for (const Note& note : part.notes) {
      // The index counts across all parts, so every note seeds its noise differently.
      ++noteIndex;
      const double f = Frequency(note.pitch);
      const double held = note.length * secondsPerBeat;
      const int64_t start = static_cast<int64_t>(std::llround(note.beat * secondsPerBeat * rate));
      const int64_t count = static_cast<int64_t>(Ring(part.instrument, held) * rate);
      // At most one song length is rendered, so a tail wraps once. Without loop, a note stops at
      // the song's end.
      for (int64_t i = 0; i < count && i < frames && (song.loop || start + i < frames); ++i) {
        const double v = part.volume * note.velocity *
                         Voice(part.instrument, f, static_cast<double>(i) / rate, held,
                               static_cast<uint32_t>(i) * 2654435761u + noteIndex * 40503u);
        // The modulo sends a looping tail back to the song's start.
        const int64_t at = (start + i) % frames;
        if (channels == 2) {
          mix[static_cast<size_t>(at * 2)] += v * left;
          mix[static_cast<size_t>(at * 2 + 1)] += v * right;
        } else {
          mix[static_cast<size_t>(at)] += v;
        }
      }
    }
  }
  // The tiny floor keeps a silent mix from dividing by zero. The gain scales the loudest sample to
  // 0.8 * 32767, about 26214.
  double peak = 1e-9;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  const double gain = 0.8 * 32767 / peak;
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * gain));
  return out;
}

}  // namespace skel::levelkit
