// skeltool replay on the start of the level 2 walkthrough: a run repeats
// exactly, a changed line is reported at its tick, a short log as such.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

using ReplayRun = test::CommandRun;

ReplayRun Replay(const std::string& arguments) {
  const std::string command = std::string(SKEL_BIN_DIR) + "/skeltool replay " + arguments + " --data '" +
                              SKEL_DATA_DIR + "' 2>&1";
  return test::RunCommand(command);
}

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream file(path);
  for (const std::string& line : lines) file << line << '\n';
}

// The walkthrough's events before `end`, then the quit.
std::filesystem::path ShortScript(const std::filesystem::path& dir, uint32_t end) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines(std::string(SKEL_SOURCE_DIR) + "/tests/walkthrough/level2.txt")) {
    std::istringstream words(line);
    uint32_t tick = 0;
    if (words >> tick && tick >= end) break;
    lines.push_back(line);
  }
  lines.push_back(std::to_string(end) + " quit");
  const std::filesystem::path path = dir / "short.txt";
  WriteLines(path, lines);
  return path;
}

TEST(Replay, RepeatsARunAndNamesTheFirstTickThatDiffers) {
  const std::filesystem::path dir = TestScratchDir();
  const std::filesystem::path script = ShortScript(dir, 900);
  const std::filesystem::path log = dir / "expected.log";
  const ReplayRun written = Replay("'" + script.string() + "' --write '" + log.string() + "'");
  ASSERT_EQ(written.status, 0) << written.output;
  std::vector<std::string> lines = Lines(log);
  ASSERT_GT(lines.size(), 100u) << "the start of the walkthrough plays in the level";

  const ReplayRun same = Replay("'" + script.string() + "' --expect '" + log.string() + "'");
  EXPECT_EQ(same.status, 0) << same.output;
  EXPECT_NE(same.output.find("replay matches"), std::string::npos) << same.output;

  // Line 60 altered: the report names its tick.
  std::vector<std::string> altered = lines;
  std::string& line = altered[59];
  line.back() = line.back() == '0' ? '1' : '0';
  WriteLines(log, altered);
  const std::string tick = lines[59].substr(0, lines[59].find(' '));
  const ReplayRun changed = Replay("'" + script.string() + "' --expect '" + log.string() + "'");
  EXPECT_EQ(changed.status, 1) << changed.output;
  EXPECT_NE(changed.output.find("first difference at tick " + tick + " (line 60)"), std::string::npos)
      << changed.output;

  // Another seed is another game from the first tick: the generators are state.
  const ReplayRun reseeded = Replay("'" + script.string() + "' --expect '" + log.string() + "' --seed 2");
  EXPECT_EQ(reseeded.status, 1);
  EXPECT_NE(reseeded.output.find("(line 1)"), std::string::npos) << reseeded.output;

  // The stored log is cut short: the replay has more lines.
  lines.resize(lines.size() / 2);
  WriteLines(log, lines);
  const ReplayRun longer = Replay("'" + script.string() + "' --expect '" + log.string() + "'");
  EXPECT_EQ(longer.status, 1);
  EXPECT_NE(longer.output.find("the replay has more lines"), std::string::npos) << longer.output;
  std::filesystem::remove_all(dir);
}

// The developer trace says where she is every N ticks; statistics can only
// be checked once a level is finished.
TEST(Replay, TracesThePlayerAndChecksOnlyAFinishedLevelsStatistics) {
  const std::filesystem::path dir = TestScratchDir();
  const std::filesystem::path script = ShortScript(dir, 900);
  const ReplayRun traced = Replay("'" + script.string() + "' --trace 100");
  EXPECT_EQ(traced.status, 0) << traced.output;
  EXPECT_NE(traced.output.find("tick 200 clock "), std::string::npos) << traced.output;
  EXPECT_NE(traced.output.find(" health 1000 kills 0 pickups 0 secrets 0"), std::string::npos) << traced.output;
  EXPECT_EQ(traced.output.find("tick 201 "), std::string::npos) << "only every 100th tick";

  const ReplayRun unfinished = Replay("'" + script.string() + "' --stats 'secrets 2'");
  EXPECT_EQ(unfinished.status, 1);
  EXPECT_NE(unfinished.output.find("no level was finished"), std::string::npos) << unfinished.output;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel::test
