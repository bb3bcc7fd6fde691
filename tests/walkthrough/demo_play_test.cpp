// The built demo plays back as recorded: left alone on the title, the game
// plays level 2's demo; recorded itself, that play notes the same start, the
// same input word on every tick, the same length and the same place she is
// left in as the recorded play the demo was made from.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/recording.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

TEST(DemoPlay, TheDemoPlaysAsItWasRecorded) {
  const std::filesystem::path recording = std::filesystem::path(SKEL_SOURCE_DIR) / "content/levels/level2_demo.txt";
  const std::vector<std::string> recorded = FirstPlay(recording);
  ASSERT_GE(recorded.size(), 3u) << recording << " holds no play";
  int ticks = 0;
  ASSERT_EQ(std::sscanf(recorded.back().c_str(), "# play 2 end %d", &ticks), 1) << recorded.back();

  const std::filesystem::path dir = TestScratchDir();
  std::filesystem::create_directory_symlink(SKEL_DATA_DIR, dir / "data");
  // Nobody touches a key: the title waits its 900 frames, then the demo runs
  // (two 60 Hz ticks a logic tick) and the game is closed well after its end.
  const int quitTick = 2400 + 2 * ticks + 600;
  std::ofstream(dir / "idle.txt") << quitTick << " quit\n";
  const std::filesystem::path played = dir / "played.txt";
  const std::string command = "cd '" + dir.string() + "' && SKEL_VIDEO=headless SKEL_AUDIO=none SKEL_SCRIPT=idle.txt " +
                              "SKEL_RECORD='" + played.string() + "' '" + SKEL_BIN_DIR + "/skel' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::vector<std::string> demo = FirstPlay(played);
  ASSERT_FALSE(demo.empty()) << "the title never started the demo";
  // Line by line, so a difference names the tick where the two part.
  for (size_t i = 0; i < std::min(demo.size(), recorded.size()); ++i) EXPECT_EQ(demo[i], recorded[i]) << "line " << i;
  EXPECT_EQ(demo.size(), recorded.size());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel::test
