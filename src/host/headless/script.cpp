// Parsing of headless input scripts.
#include "host/headless/script.h"

#include "host/options.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace skel::host {

namespace {

// Takes the whole word as one number in the given base and range. It fails on an empty word,
// trailing characters, errno overflow or a value out of range. In base 16, "1f" gives 31, while
// "1g" fails.
bool ParseNumber(const std::string& word, int base, long min, long max, long& value) {
  if (word.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtol(word.c_str(), &end, base);
  return errno == 0 && *end == '\0' && value >= min && value <= max;
}

// Reads the rest of a line after its tick: quit alone, joy with axes and hex buttons, or else one
// or more hex scan-code bytes. On failure it returns false with reason set.
bool ParseLine(std::istringstream& words, ScriptEvent& event, std::string& reason) {
  std::string word;
  words >> word;
  if (word == "quit") {
    event.action = ScriptAction::Quit;
  } else if (word == "joy") {
    event.action = ScriptAction::Joystick;
    event.joystick.present = true;
    // Takes one word for each entry of axes, in order, each a decimal from -32768 to 32767.
    for (int& axis : event.joystick.axes) {
      long v = 0;
      std::string w;
      if (!(words >> w) || !ParseNumber(w, 10, -32768, 32767, v)) {
        reason = "joy needs four axes from -32768 to 32767 and the buttons in hex";
        return false;
      }
      axis = static_cast<int>(v);
    }
    long buttons = 0;
    std::string w;
    if (!(words >> w) || !ParseNumber(w, 16, 0, 0xFFFFFFFFL, buttons)) {
      reason = "joy needs four axes from -32768 to 32767 and the buttons in hex";
      return false;
    }
    event.joystick.buttons = static_cast<uint32_t>(buttons);
  } else {
    event.action = ScriptAction::Keys;
    // The first word is already read, so it is checked before more are read. "1c 9c" gives the
    // bytes 0x1C and 0x9C.
    do {
      long v = 0;
      if (!ParseNumber(word, 16, 0, 0xFF, v)) {
        reason = "'" + word + "' is not a scan-code byte (two hex digits), joy or quit";
        return false;
      }
      event.bytes.push_back(static_cast<uint8_t>(v));
    } while (words >> word);
    // Keys use up every word, so only quit and joy need the trailing-word check below.
    return true;
  }
  if (words >> word) {
    reason = "unexpected '" + word + "' at the end of the line";
    return false;
  }
  return true;
}

}  // namespace

// Clears the outputs, then parses line by line. A null seed or demo pointer means those lines are
// checked but not stored. At the first bad line it stops with "line N: reason", leaving events
// partly filled.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error,
                 std::optional<uint32_t>* seed, bool* demo) {
  events.clear();
  if (seed != nullptr) seed->reset();
  if (demo != nullptr) *demo = false;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  uint32_t lastTick = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Everything from # to the end of the line is dropped, and a line left blank is skipped.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    ScriptEvent event;
    std::string reason;
    long tick = 0;
    if (first == "seed") {
      std::string value;
      uint32_t n = 0;
      // Seed and demo lines are settings, allowed only before the first event line.
      if (!events.empty()) {
        reason = "the seed line must come before the first event";
      } else if (!(words >> value) || !ParseSeed(value, n) || (words >> value)) {
        reason = "seed needs one number from 0 to 4294967295";
      } else {
        if (seed != nullptr) *seed = n;
        continue;
      }
    } else if (first == "demo") {
      std::string word;
      if (!events.empty()) {
        reason = "the demo line must come before the first event";
      } else if (words >> word) {
        reason = "unexpected '" + word + "' after demo";
      } else {
        if (demo != nullptr) *demo = true;
        continue;
      }
    } else if (!ParseNumber(first, 10, 0, std::numeric_limits<int32_t>::max(), tick)) {
      reason = "'" + first + "' is not a tick number";
    } else if (static_cast<uint32_t>(tick) < lastTick) {
      reason = "tick " + first + " comes before the tick of the line above";
    } else if (!(words >> std::ws).eof()) {
      event.tick = static_cast<uint32_t>(tick);
      if (ParseLine(words, event, reason)) {
        lastTick = event.tick;
        events.push_back(std::move(event));
        continue;
      }
    } else {
      reason = "nothing to do at tick " + first;
    }
    error = "line " + std::to_string(number) + ": " + reason;
    return false;
  }
  return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error,
                std::optional<uint32_t>* seed, bool* demo) {
  // A folder opens as an empty stream: it would play as a script of nothing.
  std::error_code ec;
  // A directory is refused here, because it would open as an empty stream and play as a script of
  // nothing.
  if (std::filesystem::is_directory(path, ec)) {
    error = "the input script '" + path + "' (SKEL_SCRIPT) is a directory";
    return false;
  }
  // The file is read in binary mode, so its bytes reach the parser unchanged.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the input script '" + path + "' (SKEL_SCRIPT)";
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  // A parse error gets the path put in front of its "line N: reason".
  if (!ParseScript(text.str(), events, error, seed, demo)) {
    error = "input script '" + path + "' " + error;
    return false;
  }
  return true;
}

}  // namespace skel::host
