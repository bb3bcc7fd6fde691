// The compositions: each track is a few parts written as note lists, repeated
// where the music repeats. The tracks are short (tens of seconds) because the
// disc player loops them.
#include "content/music.h"

#include <cstdio>

#include "levelkit/ogg_writer.h"
#include "levelkit/sequencer.h"

namespace skel::content {

namespace {

using levelkit::Instrument;

constexpr int kMusicRate = 22050;
constexpr int kMusicChannels = 2;

struct Line {
  Instrument instrument;
  double volume;
  double pan;
  double startBeat;
  int repeat;
  const char* notes;
};

struct Composition {
  int discTrack;
  double tempo;
  double beats;
  std::vector<Line> lines;
};

// The title theme: a D minor walk through four chords, the arpeggio first,
// then the flute's tune twice, the second time climbing to the home chord.
const Composition kTitleTheme = {
    kTitleDiscTrack, 84, 48,
    {
        {Instrument::kPad, 0.5, -0.3, 0, 2, "D3+F3+A3:4 Bb2+D3+F3:4 F3+A3+C4:4 C3+E3+G3:4"},
        {Instrument::kPad, 0.5, -0.3, 32, 1, "D3+F3+A3:4 G3+Bb3+D4:4 A2+C#3+E3:4 D3+F3+A3:4"},
        {Instrument::kBass, 0.8, 0, 0, 2, "D2:3 A1:1 Bb1:3 F2:1 F2:3 C2:1 C2:3 G1:1"},
        {Instrument::kBass, 0.8, 0, 32, 1, "D2:3 A1:1 G1:3 D2:1 A1:3 E2:1 D2:4"},
        {Instrument::kPluck, 0.35, 0.4, 0, 2,
         "D4:0.5 A4:0.5 F4:0.5 A4:0.5 D4:0.5 A4:0.5 F4:0.5 A4:0.5 "
         "Bb3:0.5 F4:0.5 D4:0.5 F4:0.5 Bb3:0.5 F4:0.5 D4:0.5 F4:0.5 "
         "F4:0.5 C5:0.5 A4:0.5 C5:0.5 F4:0.5 C5:0.5 A4:0.5 C5:0.5 "
         "C4:0.5 G4:0.5 E4:0.5 G4:0.5 C4:0.5 G4:0.5 E4:0.5 G4:0.5"},
        {Instrument::kPluck, 0.35, 0.4, 32, 1,
         "D4:0.5 A4:0.5 F4:0.5 A4:0.5 D4:0.5 A4:0.5 F4:0.5 A4:0.5 "
         "G3:0.5 D4:0.5 Bb3:0.5 D4:0.5 G3:0.5 D4:0.5 Bb3:0.5 D4:0.5 "
         "A3:0.5 E4:0.5 C#4:0.5 E4:0.5 A3:0.5 E4:0.5 C#4:0.5 E4:0.5 "
         "D4:0.5 A4:0.5 F4:0.5 A4:0.5 D4:2"},
        {Instrument::kFlute, 0.6, 0.1, 16, 1, "A4:1.5 G4:0.5 F4:1 E4:1 D4:2 F4:1 Bb4:1 A4:3 C5:1 G4:2 E4:1 C4:1"},
        {Instrument::kFlute, 0.6, 0.1, 32, 1, "D5:1.5 C5:0.5 Bb4:1 A4:1 G4:2 Bb4:1 D5:1 C#5:2 E5:1 A4:1 D5:4"},
        {Instrument::kDrum, 0.5, -0.1, 16, 8, "D2:2 D2:1.5 D2:0.5"},
        {Instrument::kShaker, 0.12, 0.6, 16, 32, "C4:0.5 C4:0.5"},
    }};

// Level 2, the Amber Ruins: slow open chords over a drone, bells far off, and
// late a low flute; quiet enough to play under the level's own sounds.
const Composition kRuinsAmbience = {
    kLevelDiscTrack, 60, 32,
    {
        {Instrument::kPad, 0.45, -0.4, 0, 1, "D3+A3+E4:8 C3+G3+D4:8 Bb2+F3+C4:8 A2+E3+A3:8"},
        {Instrument::kBass, 0.5, 0, 0, 1, "D2:8 C2:8 Bb1:8 A1:8"},
        {Instrument::kBell, 0.3, 0.6, 0, 1, "A5:3 r:5 F5:2 r:6 E5:3 r:1 D5:1 r:3 C#5:4 r:4"},
        {Instrument::kBell, 0.2, -0.7, 6, 1, "D6:4 r:8 A5:4 r:8 G5:4"},
        {Instrument::kFlute, 0.35, 0.2, 16, 1, "A4:3 G4:1 F4:2 E4:2 D4:6"},
    }};

// Cut scene 16: a pressing drum figure under a bass that will not settle.
const Composition kCutsceneTheme = {
    kCutsceneDiscTrack, 100, 32,
    {
        {Instrument::kPad, 0.4, -0.3, 0, 2, "D3+F3+Ab3:8 Db3+F3+Bb3:8"},
        {Instrument::kBass, 0.8, 0, 0, 4, "D2:0.5 r:0.5 D2:0.5 F2:0.5 D2:0.5 r:0.5 Eb2:0.5 D2:0.5 "
                                          "C#2:0.5 r:0.5 C#2:0.5 E2:0.5 C#2:0.5 r:0.5 D2:0.5 C#2:0.5"},
        {Instrument::kDrum, 0.6, 0, 0, 16, "A1:1 A1:0.5 A1:0.5"},
        {Instrument::kBell, 0.35, 0.5, 4, 1, "Ab5:4 r:4 G5:4 r:12 D6:8"},
        {Instrument::kShaker, 0.15, 0.6, 16, 32, "C4:0.5"},
    }};

bool RenderComposition(const Composition& c, GameFile& file, std::string& error) {
  levelkit::Song song;
  song.tempo = c.tempo;
  song.beats = c.beats;
  for (const Line& line : c.lines) {
    levelkit::Part part;
    part.instrument = line.instrument;
    part.volume = line.volume;
    part.pan = line.pan;
    if (!levelkit::ParseNotes(line.notes, line.startBeat, line.repeat, part.notes, error)) return false;
    song.parts.push_back(std::move(part));
  }
  char name[32];
  std::snprintf(name, sizeof name, "music/track%02d.ogg", c.discTrack);
  file.name = name;
  return levelkit::EncodeOggVorbis(levelkit::RenderSong(song, kMusicRate, kMusicChannels), kMusicChannels, kMusicRate,
                                   file.bytes, error);
}

}  // namespace

bool GenerateMusic(std::vector<GameFile>& files, std::string& error) {
  for (const Composition* c : {&kTitleTheme, &kRuinsAmbience, &kCutsceneTheme}) {
    GameFile file;
    if (!RenderComposition(*c, file, error)) {
      error = "track " + std::to_string(c->discTrack) + ": " + error;
      return false;
    }
    files.push_back(std::move(file));
  }
  return true;
}

}  // namespace skel::content
