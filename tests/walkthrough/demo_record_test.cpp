// A play recorded to become the demo is the play the demo shows. In a small
// level built from a source here (one hall, a wolf lying at its far end), a
// new game is played headless with SKEL_RECORD_DEMO: she runs a sector on,
// waking the wolf, draws her pistols, is bitten, and fires until it dies;
// where the wolf leaps and how often it bites and is hit is chance. That recording becomes the
// level's demo; left alone on the title, the game plays it, and every logic
// tick hashes to the same state as the recorded run (her, the wolf, both
// generators, the camera), the same input words and the same end. The
// recording replays to the same run too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/recording.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFightLevel = R"(models = ["player", "weapons", "wolf", "ring"]
sounds = "game"

[[room]]
name = "hall"
position = [0, 0]
floor = 0
ceiling = -12
ambient = 2000
grid = '''
#######
#.....#
#.....#
#.....#
#.....#
#.....#
#wwwww#
#.....#
#######
'''
[room.legend]
w = { trigger = "wake" }

[[item]]
type = "player"
room = "hall"
sector = [3, 1]

[[item]]
type = "wolf"
room = "hall"
sector = [3, 6]
angle = 32768
name = "wolf"

[trigger.wake]
actions = [{ action = "activate", item = "wolf" }]
)";

// From the title: Enter opens the passport, Enter again starts a new game
// (level 2 here). In the level she runs on (Up) over the wolf's trigger,
// draws (Space), waits for the wolf, holds Action (Ctrl) to fire, and the
// window is closed.
constexpr const char* kFightInput =
    "120 1C\n126 9C\n300 1C\n306 9C\n"
    "420 E0 48\n460 E0 C8\n"
    "500 39\n506 B9\n"
    "700 1D\n1300 9D\n"
    "1400 quit\n";

struct PlayedRun {
  std::vector<std::string> notes;   // the "# play" lines of the first play
  std::vector<std::string> hashes;  // the state log's hashes of level 2's ticks
  std::string output;               // what the game printed (the trace)
};

std::vector<std::string> LevelHashes(const fs::path& path) {
  std::ifstream file(path);
  std::vector<std::string> hashes;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string tick, level, hash;
    if (words >> tick >> level >> hash && tick != "stats" && level == "2") hashes.push_back(hash);
  }
  return hashes;
}

class DemoRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = TestScratchDir();
    // The sample game with the fight level as level 2.
    fs::create_directory(dir_ / "data");
    for (const fs::directory_entry& entry : fs::directory_iterator(SKEL_DATA_DIR)) {
      const fs::path name = entry.path().filename();
      if (name != "level2.qlv") fs::create_symlink(entry.path(), dir_ / "data" / name);
    }
    std::ofstream(dir_ / "fight.toml") << kFightLevel;
    std::ofstream(dir_ / "input.txt") << kFightInput;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void BuildLevel() {
    const CommandRun run = RunCommand("cd '" + dir_.string() + "' && '" + SKEL_BIN_DIR +
                                      "/skeltool' build fight.toml data/level2.qlv 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
  }

  // Runs the game headless on `script` with the given extra variables,
  // recording to NAME.txt and logging the state to NAME.log.
  PlayedRun Play(const std::string& name, const std::string& script, const std::string& variables) {
    const fs::path record = dir_ / (name + ".txt");
    const fs::path log = dir_ / (name + ".log");
    const CommandRun run =
        RunCommand("cd '" + dir_.string() + "' && SKEL_VIDEO=headless SKEL_AUDIO=none SKEL_SCRIPT='" + script +
                   "' SKEL_RECORD='" + record.string() + "' SKEL_STATE_LOG='" + log.string() + "' " + variables +
                   " '" + SKEL_BIN_DIR + "/skel' 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;
    return {FirstPlay(record), LevelHashes(log), run.output};
  }

  fs::path dir_;
};

void ExpectSameRun(const PlayedRun& a, const PlayedRun& b) {
  ASSERT_FALSE(a.hashes.empty());
  // Tick by tick, so a difference names the first tick where the two part.
  for (size_t i = 0; i < std::min(a.hashes.size(), b.hashes.size()); ++i) {
    ASSERT_EQ(a.hashes[i], b.hashes[i]) << "logic tick " << i + 1 << " of the level";
  }
  EXPECT_EQ(a.hashes.size(), b.hashes.size());
  for (size_t i = 0; i < std::min(a.notes.size(), b.notes.size()); ++i) {
    EXPECT_EQ(a.notes[i], b.notes[i]) << "line " << i;
  }
  EXPECT_EQ(a.notes.size(), b.notes.size());
}

TEST_F(DemoRecord, TheDemoReplaysTheRecordedFight) {
  ASSERT_NO_FATAL_FAILURE(BuildLevel());
  const PlayedRun recorded = Play("recorded", "input.txt", "SKEL_RECORD_DEMO=1 SKEL_TRACE=1");
  ASSERT_GE(recorded.notes.size(), 4u) << "no play of level 2 was noted";
  int ticks = 0;
  ASSERT_EQ(std::sscanf(recorded.notes.back().c_str(), "# play 2 end %d", &ticks), 1) << recorded.notes.back();
  // It was a fight: she was bitten and the wolf died.
  const size_t last = recorded.output.rfind(" health ");
  ASSERT_NE(last, std::string::npos) << recorded.output;
  int health = 0;
  unsigned kills = 0;
  ASSERT_EQ(std::sscanf(recorded.output.c_str() + last, " health %d kills %u", &health, &kills), 2);
  EXPECT_LT(health, 1000);
  EXPECT_GT(health, 0);
  EXPECT_EQ(kills, 1u);

  // Its replay is the same run: the recording says it was made for the demo.
  std::ifstream header(dir_ / "recorded.txt");
  std::string first, second, third;
  std::getline(header, first);
  std::getline(header, second);
  std::getline(header, third);
  EXPECT_EQ(third, "demo");
  ExpectSameRun(recorded, Play("replayed", (dir_ / "recorded.txt").string(), ""));

  // The recording becomes the demo, and the title plays it when left alone.
  std::ofstream(dir_ / "fight.toml", std::ios::app) << "\n[demo]\nrecording = \"recorded.txt\"\n";
  ASSERT_NO_FATAL_FAILURE(BuildLevel());
  std::ofstream(dir_ / "idle.txt") << 2400 + 2 * ticks + 600 << " quit\n";
  ExpectSameRun(recorded, Play("demo", "idle.txt", ""));
}

}  // namespace
}  // namespace skel::test
