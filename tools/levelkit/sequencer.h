// A small sequencer for the sample game's music: notes on a beat grid, played
// by synthesised instruments and mixed into 16-bit PCM. Everything is plain
// arithmetic in a fixed order, so the same song always gives the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skel::levelkit {

enum class Instrument : uint8_t {
  kPluck,   // plucked string: bright attack, quick decay
  kPad,     // soft chord pad: slow swell, long release
  kBell,    // struck metal: inharmonic partials ringing out
  kBass,    // round low tone
  kFlute,   // breathy lead with a late vibrato
  kDrum,    // low skin drum: pitch falls as it sounds
  kShaker,  // short noise tick
};

struct Note {
  double beat = 0;    // start, in beats from the song's start
  double length = 1;  // held, in beats
  int pitch = 60;     // MIDI note number (60 = middle C); drums use it too
  double velocity = 1;
};

struct Part {
  Instrument instrument = Instrument::kPluck;
  double volume = 1;
  double pan = 0;  // -1 left .. 1 right
  std::vector<Note> notes;
};

struct Song {
  double tempo = 120;  // beats per minute
  double beats = 16;   // length
  bool loop = true;    // what rings on past the end wraps to the start, so the song loops cleanly; else it is cut
  std::vector<Part> parts;
};

// Reads notes written as "D4:1 F4:0.5 r:0.5 A4+C5:2 ...": a note name (C..B,
// with # or b) and octave, or several joined by +, or r for a rest, then ':'
// and the length in beats. Notes follow one another from `startBeat`, each
// `repeat` times over in all. False with the offending word in `error`.
bool ParseNotes(const std::string& text, double startBeat, int repeat, std::vector<Note>& notes, std::string& error);

// The song mixed at `rate` frames a second, `channels` (1 or 2) interleaved,
// its loudest sample at about 0.8 of full scale.
std::vector<int16_t> RenderSong(const Song& song, int rate, int channels);

}  // namespace skel::levelkit
