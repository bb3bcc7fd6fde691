// skeltool replay: runs `skel` headless on an input script in a scratch run
// folder and checks its state log (and, when asked, its frame log: a hash of
// every presented frame) against stored logs, reporting the first tick or frame that differs.
// --write stores the run's logs instead, to make or remake the expected ones.
// A finished level's statistics line is printed, and --stats checks it;
// --trace N lets the game say where the player is every N ticks.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "skeltool/command.h"

namespace {

namespace fs = std::filesystem;

// Prints the reason and the usage. Exit code 2 marks bad arguments; 1 is kept for a failed run or
// a mismatch.
int Usage(const char* why) {
  std::fprintf(stderr,
               "skeltool replay: %s\nusage: skeltool replay SCRIPT (--expect LOG | --write LOG) "
               "[--frames FRAMES] [--data DIR] [--seed N] [--trace N] [--stats \"kills K pickups P secrets S\"]\n",
               why);
  return 2;
}

// ok only reports whether the file opened. Lines lose their newline, so a file ending in one gives
// no empty last line.
std::vector<std::string> ReadLines(const fs::path& path, bool& ok) {
  std::ifstream file(path);
  ok = static_cast<bool>(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Truncates the file and writes each line followed by a newline, which ReadLines reads back as the
// same lines. The flushed stream's state reports whether every write succeeded.
bool WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::trunc);
  for (const std::string& line : lines) file << line << '\n';
  return static_cast<bool>(file.flush());
}

// The first line where the logs part; empty when they agree. `what` names a
// line in the message ("tick" for the state log: its lines start with it).
std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                            const char* what) {
  // Lines are compared pairwise over the shorter length first, so a changed line is reported
  // before any difference in length.
  const size_t common = std::min(expected.size(), actual.size());
  for (size_t i = 0; i < common; ++i) {
    if (expected[i] == actual[i]) continue;
    // The message quotes the first word of the expected line as the place where the logs part. For
    // an empty expected line that word is empty.
    std::istringstream words(expected[i]);
    std::string first;
    words >> first;
    return std::string("first difference at ") + what + " " + first + " (line " + std::to_string(i + 1) +
           ")\n  expected: " + expected[i] + "\n  replayed: " + actual[i];
  }
  // Equal lengths with every line equal means the logs agree, and the empty string is the success
  // value.
  if (expected.size() == actual.size()) return {};
  const bool shorter = actual.size() < expected.size();
  const std::string& next = shorter ? expected[common] : actual[common];
  return std::string("the replay has ") + (shorter ? "fewer" : "more") + " lines: " + std::to_string(actual.size()) +
         " against " + std::to_string(expected.size()) + " expected; first unmatched " + (shorter ? "expected" : "replayed") +
         " line " + std::to_string(common + 1) + ": " + next;
}

// The state log's statistics lines, one per finished level.
std::vector<std::string> StatisticsLines(const std::vector<std::string>& stateLines) {
  std::vector<std::string> lines;
  for (const std::string& line : stateLines) {
    // rfind from position 0 only matches "stats " at the very start of a line.
    if (line.rfind("stats ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// Empty when the last finished level's statistics hold every "name value"
// pair of `wanted` ("kills 3 secrets 2"); else what differs.
std::string StatisticsMismatch(const std::vector<std::string>& statsLines, const std::string& wanted) {
  if (statsLines.empty()) return "no level was finished, so there are no statistics to check";
  // wanted is read as alternating name and value words. A name with no value after it is reported
  // as a malformed request, not as a mismatch.
  std::istringstream pairs(wanted);
  std::string name, value;
  int checked = 0;
  while (pairs >> name) {
    if (!(pairs >> value)) return "--stats wants \"name value\" pairs, got '" + wanted + "'";
    // Each pair is looked up afresh in the last statistics line only. With several finished
    // levels, only the final one is checked.
    std::istringstream words(statsLines.back());
    std::string word;
    bool found = false;
    while (words >> word) {
      std::string got;
      // A word equal to the name takes the next word as its value. If the name is the last word of
      // the line there is no value, the search continues, and the pair ends as not found. Example:
      // with the line "stats kills 3 secrets 2" and wanted "kills 3 secrets 1", kills matches and
      // secrets gives "statistics: secrets 2, expected 1".
      if (word != name || !(words >> got)) continue;
      if (got != value) return "statistics: " + name + " " + got + ", expected " + value;
      found = true;
      break;
    }
    if (!found) return "statistics: no '" + name + "' in '" + statsLines.back() + "'";
    ++checked;
  }
  // A blank --stats would otherwise pass without checking anything.
  if (checked == 0) return "--stats names nothing to check";
  return {};
}

// Runs `skel` (beside this program) in `runDir` and waits for it.
bool RunGame(const fs::path& runDir, const fs::path& script, const fs::path& stateLog, const fs::path& frameLog,
             const char* seed, const char* trace, std::string& error) {
  std::error_code ec;
  // The game is looked for in the same folder as this executable, found through the /proc/self/exe
  // link.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec).parent_path() / "skel";
  if (ec || !fs::exists(program)) {
    error = "cannot find the game program beside skeltool";
    return false;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    error = "cannot start the game";
    return false;
  }
  // Everything from here to execl runs in the child only, so the folder and environment changes
  // affect just the game process. On failure the child leaves with 127 through _exit, which runs
  // none of the parent's atexit handlers and flushes none of its stdio buffers.
  if (pid == 0) {
    if (chdir(runDir.c_str()) != 0) _exit(127);
    // Each SKEL_ variable is either set here or removed, so a value from skeltool's own
    // environment cannot reach the run. SKEL_CAPTURE is removed in every case.
    setenv("SKEL_VIDEO", "headless", 1);
    setenv("SKEL_AUDIO", "headless", 1);
    setenv("SKEL_SCRIPT", script.c_str(), 1);
    setenv("SKEL_STATE_LOG", stateLog.c_str(), 1);
    unsetenv("SKEL_CAPTURE");
    if (frameLog.empty()) {
      unsetenv("SKEL_FRAME_LOG");
    } else {
      setenv("SKEL_FRAME_LOG", frameLog.c_str(), 1);
    }
    if (trace != nullptr) {
      setenv("SKEL_TRACE", trace, 1);
    } else {
      unsetenv("SKEL_TRACE");
    }
    if (seed != nullptr) {
      setenv("SKEL_SEED", seed, 1);
    } else {
      unsetenv("SKEL_SEED");
    }
    // execl only returns if it failed.
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  // Only a normal exit with status 0 counts. A signal, a nonzero exit code or a failed waitpid is
  // reported with the raw wait status.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the game did not end normally (status " + std::to_string(status) + ")";
    return false;
  }
  return true;
}

// Parses the options, runs the game once in a scratch folder and reads its logs, then removes the
// folder. After that it prints the statistics and checks --stats. Finally it writes the logs, or
// just counts ticks, or compares against the stored logs, in that order.
int RunReplay(int argc, char** argv) {
  if (argc < 2) return Usage("needs an input script");
  const char* expect = nullptr;
  const char* write = nullptr;
  const char* frames = nullptr;
  // Without --data, a folder named data in the current directory is used.
  const char* data = "data";
  const char* seed = nullptr;
  const char* trace = nullptr;
  const char* stats = nullptr;
  for (int i = 2; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--expect") && hasValue) {
      expect = argv[++i];
    } else if (!std::strcmp(argv[i], "--write") && hasValue) {
      write = argv[++i];
    } else if (!std::strcmp(argv[i], "--frames") && hasValue) {
      frames = argv[++i];
    } else if (!std::strcmp(argv[i], "--data") && hasValue) {
      data = argv[++i];
    } else if (!std::strcmp(argv[i], "--seed") && hasValue) {
      seed = argv[++i];
    } else if (!std::strcmp(argv[i], "--trace") && hasValue) {
      trace = argv[++i];
    } else if (!std::strcmp(argv[i], "--stats") && hasValue) {
      stats = argv[++i];
    } else {
      return Usage((std::string("unknown option '") + argv[i] + "'").c_str());
    }
  }
  // --expect and --write exclude each other. --trace or --stats alone is enough to run without
  // storing or comparing logs.
  if (expect != nullptr && write != nullptr) return Usage("takes only one of --expect LOG and --write LOG");
  if (expect == nullptr && write == nullptr && trace == nullptr && stats == nullptr) {
    return Usage("needs --expect LOG, --write LOG, --trace N or --stats");
  }
  std::error_code ec;
  // Both paths are made absolute because the child changes into the scratch folder, where relative
  // paths would no longer resolve.
  const fs::path script = fs::absolute(argv[1]);
  const fs::path dataDir = fs::absolute(data);
  if (!fs::is_regular_file(script)) return Usage((std::string("cannot read the script '") + argv[1] + "'").c_str());
  if (!fs::is_directory(dataDir)) return Usage((std::string("no data folder '") + data + "'").c_str());

  // mkdtemp replaces the trailing XXXXXX in place, so the template is copied into a writable,
  // null-terminated buffer.
  const std::string base = (fs::temp_directory_path() / "skeltool_replay_XXXXXX").string();
  std::vector<char> name(base.begin(), base.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) return Usage("cannot make a scratch folder");
  const fs::path runDir = name.data();
  // The game runs inside the scratch folder and finds the data folder there through a link named
  // data.
  fs::create_directory_symlink(dataDir, runDir / "data", ec);
  if (ec) {
    fs::remove_all(runDir, ec);
    return Usage("cannot link the data folder into the scratch folder");
  }
  const fs::path stateLog = runDir / "state.log";
  // An empty path makes RunGame unset SKEL_FRAME_LOG, so a frame log is only made when --frames is
  // given.
  const fs::path frameLog = frames != nullptr ? runDir / "frames.log" : fs::path();
  std::string error;
  bool ok = RunGame(runDir, script, stateLog, frameLog, seed, trace, error);
  std::vector<std::string> stateLines, frameLines;
  // Each read happens only if the step before it succeeded. ReadLines overwrites ok, and error
  // names the log that could not be opened.
  if (ok) {
    stateLines = ReadLines(stateLog, ok);
    if (!ok) error = "the game wrote no state log";
  }
  if (ok && frames != nullptr) {
    frameLines = ReadLines(frameLog, ok);
    if (!ok) error = "the game wrote no frame log";
  }
  // The scratch folder is removed before any error is reported. From here on the logs exist only
  // in memory.
  fs::remove_all(runDir, ec);
  if (!ok) {
    std::fprintf(stderr, "skeltool replay: %s\n", error.c_str());
    return 1;
  }
  // Statistics lines are printed in every mode. --stats is checked before writing, so a --write
  // whose statistics do not match stores nothing.
  const std::vector<std::string> statsLines = StatisticsLines(stateLines);
  for (const std::string& line : statsLines) std::printf("%s\n", line.c_str());
  if (stats != nullptr) {
    const std::string mismatch = StatisticsMismatch(statsLines, stats);
    if (!mismatch.empty()) {
      std::fprintf(stderr, "skeltool replay: %s\n", mismatch.c_str());
      return 1;
    }
  }

  if (write != nullptr) {
    // With --write, the --frames path is where the frame log is written rather than read.
    if (!WriteLines(write, stateLines) || (frames != nullptr && !WriteLines(frames, frameLines))) {
      std::fprintf(stderr, "skeltool replay: cannot write '%s'\n", write);
      return 1;
    }
    // The tick count is the state log's lines less its statistics lines. For example, 1203 lines
    // with 2 statistics lines prints 1201 ticks.
    std::printf("wrote %zu ticks to %s", stateLines.size() - statsLines.size(), write);
    if (frames != nullptr) std::printf(" and %zu frames to %s", frameLines.size(), frames);
    std::printf("\n");
    return 0;
  }
  // Without --expect, only --trace or --stats was asked for, so there is nothing to compare.
  if (expect == nullptr) {
    std::printf("replayed %zu ticks\n", stateLines.size() - statsLines.size());
    return 0;
  }
  bool read = false;
  const std::vector<std::string> expectedState = ReadLines(expect, read);
  if (!read) return Usage((std::string("cannot read the expected log '") + expect + "'").c_str());
  // The state log is compared first. The frame log is read and compared only when the states
  // agree, so one message reports at most one log.
  std::string difference = FirstDifference(expectedState, stateLines, "tick");
  if (difference.empty() && frames != nullptr) {
    const std::vector<std::string> expectedFrames = ReadLines(frames, read);
    if (!read) return Usage((std::string("cannot read the expected frames '") + frames + "'").c_str());
    difference = FirstDifference(expectedFrames, frameLines, "frame");
  }
  if (!difference.empty()) {
    std::fprintf(stderr, "skeltool replay: %s\n", difference.c_str());
    return 1;
  }
  std::printf("replay matches: %zu ticks", stateLines.size() - statsLines.size());
  if (frames != nullptr) std::printf(", %zu frames", frameLines.size());
  std::printf("\n");
  return 0;
}

}  // namespace

SKELTOOL_COMMAND(replay, "replay",
                 "SCRIPT (--expect LOG | --write LOG) [--frames FRAMES] [--data DIR] [--seed N] [--trace N] "
                 "[--stats \"kills K pickups P secrets S\"]",
                 "runs skel headless on a script; reports the first tick or frame unlike the stored logs, and "
                 "the statistics of each finished level",
                 RunReplay);
