// Reading the play notes of a recording: "# play L start X Y Z XR YR ZR ROOM",
// "# play L tick N input WORD" on every change, "# play L end N".
#include "levelsrc/demo_recording.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "shell/input.h"

namespace skel::levelsrc {

namespace {

// The input bits that open the inventory, save or load pages; any tick whose word has one of them
// is refused.
constexpr int32_t kRingBits = InputOption | InputSave | InputLoad;

// One parsed play note: its level, its kind word, and the rest of the line, which the caller reads
// further.
struct Note {
  int level = 0;
  std::string kind;
  std::istringstream rest;
};

// False for a line that is not a play note.
bool ReadNote(const std::string& line, Note& note) {
  std::istringstream words(line);
  std::string hash, play;
  // The hash must be a word of its own, so "#play" is not a note; the caller skips any line that
  // does not begin "# play <level> <kind>".
  if (!(words >> hash >> play >> note.level >> note.kind) || hash != "#" || play != "play") return false;
  std::string rest;
  std::getline(words, rest);
  note.rest.str(rest);
  return true;
}

}  // namespace

bool DemoFromRecording(const std::string& path, int wanted, std::vector<int32_t>& words, std::string& error) {
  words.clear();
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot read the recording";
    return false;
  }
  // `level` stays -1 until the wanted play's start note, and `word` is the input in force since
  // the last tick note.
  int level = -1;
  bool passing = false;  // over the notes of another level's play
  int64_t ticks = 0;  // words noted so far
  int32_t word = 0;
  int lineNumber = 0;
  auto fail = [&](const std::string& what) {
    error = path + ":" + std::to_string(lineNumber) + ": " + what;
    words.clear();
    return false;
  };
  // The buffer keeps the first ticks; later ones are only checked.
  const auto fillTo = [&](int64_t tick) {
    for (; ticks < tick; ++ticks) {
      // Stopping one short of kDemoWords leaves room for the closing -1, so the buffer never
      // exceeds 9000 words.
      if (words.size() + 1 < kDemoWords) words.push_back(word);
    }
  };
  for (std::string line; std::getline(file, line);) {
    ++lineNumber;
    Note note;
    if (!ReadNote(line, note)) continue;
    if (level < 0) {
      if (note.kind != "start") {
        // Once another level's start has been seen, notes are passed over until a start of the
        // wanted level arrives.
        if (passing) continue;
        return fail("a play note before the play's start");
      }
      if (note.level != wanted) {
        passing = true;
        continue;
      }
      int32_t start[7];
      for (int32_t& v : start) {
        if (!(note.rest >> v)) return fail("a play's start needs x, y, z, three rotations and a room");
      }
      level = note.level;
      words.assign(start, start + 7);
      continue;
    }
    // Inside the wanted play, a note of any other level fails, because it comes before this play's
    // end note.
    if (note.level != level) return fail("a note of level " + std::to_string(note.level) + " in the play of level " +
                                         std::to_string(level) + " before its end");
    int64_t tick = 0;
    if (note.kind == "tick") {
      std::string input, hex;
      if (!(note.rest >> tick >> input >> hex) || input != "input") return fail("a tick note needs 'tick N input WORD'");
      char* end = nullptr;
      const unsigned long value = std::strtoul(hex.c_str(), &end, 16);
      if (*end != '\0' || hex.size() != 8) return fail("the input word '" + hex + "' is not 8 hex digits");
      // A tick equal to `ticks` is the next one to fill and passes; a tick already filled,
      // including a repeat, fails.
      if (tick < ticks) return fail("tick " + std::to_string(tick) + " comes after tick " + std::to_string(ticks - 1));
      if ((value & kRingBits) != 0) {
        return fail("the play opens the inventory or a save or load page at tick " + std::to_string(tick) +
                    "; a demo cannot");
      }
      // A tick note marks only a change of input. With `word` 0 and nothing filled, "tick 5 input
      // X" gives ticks 0 to 4 the value 0 and tick 5 the value X. Later notes or the end note
      // repeat X up to their own tick.
      fillTo(tick);
      word = static_cast<int32_t>(value);
      fillTo(tick + 1);
    } else if (note.kind == "end") {
      if (!(note.rest >> tick) || tick < ticks) return fail("the play's end needs the number of ticks played");
      fillTo(tick);
      words.push_back(-1);
      return true;
    } else {
      return fail("unknown play note '" + note.kind + "'");
    }
  }
  // The error then names the line just past the end of the file.
  ++lineNumber;
  if (level >= 0) return fail("the play has no end note");
  return fail("the recording notes no play of level " + std::to_string(wanted) + " (record it with SKEL_RECORD)");
}

}  // namespace skel::levelsrc
