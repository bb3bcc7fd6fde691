// The generated music: the sequencer's note lists and mixing, the Ogg Vorbis
// images (the same bytes on every run, whatever serial the encoder draws),
// and the sample game's tracks as the host's track player finds and opens
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "content/game.h"
#include "content/music.h"
#include "host/track.h"
#include "levelkit/ogg_writer.h"
#include "levelkit/sequencer.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

using levelkit::Instrument;
using levelkit::Note;

// Starts at beat 4 and plays the line twice. One pass lasts 1 + 0.5 + 2 + 0.5 = 4 beats. Tracing
// the first pass: C4 at beat 4, the rest moves to 5.5, both chord notes start at 5.5, and Bb3
// starts at 7.5. The second pass repeats this 4 beats later. Pitch numbers count C4 as 60, so D#4
// is 63, F4 is 65 and Bb3 is 58.
TEST(SequencerTest, ParsesNotesChordsAndRests) {
  std::vector<Note> notes;
  std::string error;
  ASSERT_TRUE(levelkit::ParseNotes("C4:1 r:0.5 D#4+F4:2 Bb3:0.5", 4, 2, notes, error)) << error;
  // Two passes of four beats from beat 4; each pass: C4, then the chord, then Bb3.
  ASSERT_EQ(notes.size(), 8u);
  const struct {
    double beat, length;
    int pitch;
  } want[] = {{4, 1, 60}, {5.5, 2, 63}, {5.5, 2, 65}, {7.5, 0.5, 58}, {8, 1, 60}, {9.5, 2, 63}, {9.5, 2, 65}, {11.5, 0.5, 58}};
  for (size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(notes[i].beat, want[i].beat);
    EXPECT_DOUBLE_EQ(notes[i].length, want[i].length);
    EXPECT_EQ(notes[i].pitch, want[i].pitch);
  }
}

// Each bad word follows a valid one, so the error must name the word that failed and not just the
// start of the line.
TEST(SequencerTest, NamesTheWordItCannotRead) {
  for (const char* text : {"H4:1", "C4", "C4:0", "C4:x", "C4:1x", "C#:1", "C44:1", "C4+:1", "r:-1"}) {
    SCOPED_TRACE(text);
    std::vector<Note> notes;
    std::string error;
    EXPECT_FALSE(levelkit::ParseNotes(std::string("A4:1 ") + text, 0, 1, notes, error));
    EXPECT_NE(error.find(text), std::string::npos) << error;
  }
}

// The part's third value is the pan (the pan test uses -1 for hard left). The note starts at beat
// 1, which is 0.5 s, inside a song that is only 1 s long.
levelkit::Song OneBell(bool loop) {
  levelkit::Song song;
  song.tempo = 120;  // half a second a beat
  song.beats = 2;
  song.loop = loop;
  song.parts.push_back({Instrument::kBell, 1, 0, {{1, 1, 72, 1}}});  // rings 2.5 s from the second beat
  return song;
}

// The bell rings far past the song's end. When looped, that tail must be mixed back in from the
// start, so the first half second is loud. When cut, the first half second stays silent. Rendering
// the looped song a second time must give the same samples.
TEST(SequencerTest, ALoopedSongCarriesRingingNotesRoundToItsStart) {
  constexpr int kRate = 8000;
  const auto peak = [](const std::vector<int16_t>& pcm, size_t from, size_t to) {
    int p = 0;
    for (size_t i = from; i < to; ++i) p = std::max(p, std::abs(int(pcm[i])));
    return p;
  };
  const std::vector<int16_t> looped = levelkit::RenderSong(OneBell(true), kRate, 1);
  const std::vector<int16_t> cut = levelkit::RenderSong(OneBell(false), kRate, 1);
  // Two beats at 120 per minute make one second, which is 8000 mono samples at this rate.
  ASSERT_EQ(looped.size(), size_t(kRate));  // two beats: one second
  ASSERT_EQ(cut.size(), looped.size());
  EXPECT_GT(peak(looped, 0, kRate / 2), 500) << "the bell's tail before its own start";
  EXPECT_EQ(peak(cut, 0, kRate / 2), 0);
  EXPECT_GT(peak(cut, kRate / 2, kRate), 20000);  // the loudest sample near 0.8 of full scale
  EXPECT_LE(peak(cut, kRate / 2, kRate), 26500);
  EXPECT_EQ(levelkit::RenderSong(OneBell(true), kRate, 1), looped);
}

TEST(SequencerTest, PanPlacesAPartBetweenTheChannels) {
  levelkit::Song song;
  song.tempo = 120;
  song.beats = 2;
  song.parts.push_back({Instrument::kFlute, 1, -1, {{0, 2, 69, 1}}});  // hard left
  const std::vector<int16_t> pcm = levelkit::RenderSong(song, 8000, 2);
  int left = 0, right = 0;
  // Stereo samples are interleaved: even indices are the left channel and odd ones the right.
  for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
    left = std::max(left, std::abs(int(pcm[i])));
    right = std::max(right, std::abs(int(pcm[i + 1])));
  }
  EXPECT_GT(left, 20000);
  EXPECT_LT(right, 10);
}

// A fixed, repeatable stereo pattern. The left channel spans -10000 to 9900 and the right -9000 to
// 8940, both well inside int16_t.
std::vector<int16_t> Tone(int frames) {
  std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    pcm[size_t(i) * 2] = static_cast<int16_t>(((i * 37) % 200 - 100) * 100);
    pcm[size_t(i) * 2 + 1] = static_cast<int16_t>(((i * 53) % 300 - 150) * 60);
  }
  return pcm;
}

// Each page's stream serial, in order.
std::vector<uint32_t> PageSerials(const std::vector<uint8_t>& ogg) {
  std::vector<uint32_t> serials;
  // Walks Ogg pages by their 27-byte header. The serial is the little-endian word at bytes 14 to
  // 17, byte 26 counts the lacing values that follow, and the body is their sum. The walk stops at
  // the first place that does not start with the capture pattern or is too short for a header.
  for (size_t at = 0; at + 27 <= ogg.size();) {
    if (std::memcmp(ogg.data() + at, "OggS", 4) != 0) break;
    // The top byte is widened to uint32_t before the shift of 24, so a high bit cannot overflow a
    // signed int.
    serials.push_back(ogg[at + 14] | ogg[at + 15] << 8 | ogg[at + 16] << 16 | uint32_t(ogg[at + 17]) << 24);
    size_t body = 0;
    for (size_t s = 0; s < ogg[at + 26]; ++s) body += ogg[at + 27 + s];
    at += 27 + ogg[at + 26] + body;
  }
  return serials;
}

// Two encodes of the same samples must match byte for byte, and every page must carry the fixed
// serial instead of whatever the encoder drew.
TEST(OggWriterTest, TheSameSamplesGiveTheSameBytes) {
  std::vector<uint8_t> first, second;
  std::string error;
  ASSERT_TRUE(levelkit::EncodeOggVorbis(Tone(22050), 2, 22050, first, error)) << error;
  ASSERT_TRUE(levelkit::EncodeOggVorbis(Tone(22050), 2, 22050, second, error)) << error;
  EXPECT_EQ(first, second);
  const std::vector<uint32_t> serials = PageSerials(first);
  ASSERT_GE(serials.size(), 3u);  // two header pages and the audio
  for (uint32_t s : serials) EXPECT_EQ(s, levelkit::kOggSerial);
}

TEST(OggWriterTest, RewrittenPagesStillDecode) {
  std::vector<uint8_t> ogg;
  std::string error;
  // 44100 frames at 22050 Hz make two seconds; the decoder must report exactly that many frames
  // back.
  ASSERT_TRUE(levelkit::EncodeOggVorbis(Tone(44100), 2, 22050, ogg, error)) << error;
  const std::filesystem::path dir = TestScratchDir();
  std::filesystem::create_directories(dir / "music");
  ASSERT_TRUE(content::WriteWholeFile((dir / "music" / "track05.ogg").string(), ogg, error)) << error;
  host::TrackStream stream;
  // The decoder checks every page's checksum; a wrong one loses the page.
  ASSERT_TRUE(host::OpenTrackStream(host::FindTrackFile(dir.string(), 5), false, stream, error)) << error;
  EXPECT_EQ(stream.frames, 44100);
  EXPECT_EQ(stream.channels, 2);
  EXPECT_EQ(stream.rate, 22050);
  host::CloseTrackStream(stream);
  // The scratch directory is removed so later tests start without this track file.
  std::filesystem::remove_all(dir);
}

TEST(OggWriterTest, SerialRewriteRefusesWhatIsNotWholePages) {
  std::vector<uint8_t> ogg;
  std::string error;
  ASSERT_TRUE(levelkit::EncodeOggVorbis(Tone(4000), 2, 22050, ogg, error)) << error;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Dropping the last 10 bytes leaves the final page's body incomplete. Keeping only 20 bytes
  // leaves less than one page header.
  std::vector<uint8_t> cutShort(ogg.begin(), ogg.end() - 10);
  std::vector<uint8_t> headerOnly(ogg.begin(), ogg.begin() + 20);
  std::vector<uint8_t> badMagic = ogg;
  badMagic[0] = 'X';
  std::vector<uint8_t> trailing = ogg;
  trailing.push_back(0);
  for (const Case& c : {Case{"cut short", cutShort}, Case{"a header alone", headerOnly},
                        Case{"not an Ogg page", badMagic}, Case{"a stray byte after the last page", trailing}}) {
    SCOPED_TRACE(c.name);
    // Each case is copied because SetOggSerial rewrites the bytes in place.
    std::vector<uint8_t> bytes = c.bytes;
    EXPECT_FALSE(levelkit::SetOggSerial(bytes, 7));
  }
  std::vector<uint8_t> whole = ogg;
  EXPECT_TRUE(levelkit::SetOggSerial(whole, 7));
  for (uint32_t s : PageSerials(whole)) EXPECT_EQ(s, 7u);
}

// The disc tracks the game asks for: the title's (2), level 2's (its level
// music, request 57) and cut scene 16's (request 23).
TEST(GeneratedMusicTest, EveryTrackTheGameRequestsIsThereAndPlays) {
  std::vector<content::GameFile> files;
  std::string error;
  ASSERT_TRUE(content::GenerateMusic(files, error)) << error;
  const std::filesystem::path dir = TestScratchDir();
  for (const content::GameFile& f : files) {
    // Generated names carry a subdirectory, so its parent is created before writing.
    std::filesystem::create_directories((dir / f.name).parent_path());
    ASSERT_TRUE(content::WriteWholeFile((dir / f.name).string(), f.bytes, error)) << error;
  }
  for (int track : {2, 3, 8}) {
    SCOPED_TRACE("track " + std::to_string(track));
    const std::string path = host::FindTrackFile(dir.string(), track);
    // The expected name puts a single 0 before the number, which fits only tracks 1 to 9.
    ASSERT_EQ(path, (dir / "music" / ("track0" + std::to_string(track) + ".ogg")).string());
    host::TrackStream stream;
    ASSERT_TRUE(host::OpenTrackStream(path, true, stream, error)) << error;
    EXPECT_EQ(stream.channels, 2);
    const double seconds = double(stream.frames) / stream.rate;
    EXPECT_GE(seconds, 10);  // long enough to loop without nagging,
    EXPECT_LE(seconds, 60);  // short enough to keep the build quick
    int peak = 0;
    // The window holds the opening samples, so this checks that the track is not silent at its
    // very start.
    for (int16_t v : stream.window) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 8000) << "silent at the start";
    host::CloseTrackStream(stream);
  }
  // A second generation must give the same bytes for every file.
  std::vector<content::GameFile> again;
  ASSERT_TRUE(content::GenerateMusic(again, error)) << error;
  ASSERT_EQ(again.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(again[i].bytes, files[i].bytes) << files[i].name;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel::test
