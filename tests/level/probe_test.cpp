// Loading level files from disk with fatal errors caught (skeltool check and
// info): a sound file loads, a refused one and a fatal one are told apart.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "level/level_fixture.h"
#include "level/level_probe.h"
#include "levelkit/level_writer.h"
#include "shell/memory.h"
#include "support/scratch.h"
#include "world/rooms.h"

namespace skel {
namespace {

std::string WriteTemp(const levelkit::LevelDesc& level, const char* name) {
  const std::string path = (test::TestScratchDir() / name).string();
  std::string error;
  // A failed write is reported, but the path is still returned to the caller.
  EXPECT_TRUE(levelkit::WriteLevelFile(level, path, error)) << error;
  return path;
}

// One level is written three times. Intact, it loads. Without boxes it is refused. With version 33
// it is fatal, and that message carries the full path given.
TEST(LevelProbe, TellsLoadedRefusedAndFatalApart) {
  if (poolBase == nullptr) AcquirePool();
  levelkit::LevelDesc level = test::MinimalLevel();
  const std::string sound = WriteTemp(level, "skel_probe_sound.qlv");
  EXPECT_EQ(LoadLevelCatchingFatal(sound.c_str(), 2), LevelLoadOutcome::kLoaded) << messageBuffer;
  EXPECT_EQ(roomCount, 1);

  level.boxes.clear();
  const std::string refused = WriteTemp(level, "skel_probe_refused.qlv");
  EXPECT_EQ(LoadLevelCatchingFatal(refused.c_str(), 2), LevelLoadOutcome::kRefused);
  EXPECT_STREQ(messageBuffer, "LoadBoxes(): Unable to load boxes");

  level.version = 33;
  const std::string fatal = WriteTemp(level, "skel_probe_fatal.qlv");
  EXPECT_EQ(LoadLevelCatchingFatal(fatal.c_str(), 2), LevelLoadOutcome::kFatal);
  EXPECT_EQ(std::string(messageBuffer),
            "Level 2 (" + fatal + ") is version 33 (this game code is version 32)");

  std::filesystem::remove_all(test::TestScratchDir());
}

// A folder or a file that cannot be read says so, not "ends early".
TEST(LevelProbe, UnreadableInputSaysWhy) {
  if (poolBase == nullptr) AcquirePool();
  const std::filesystem::path dir = test::TestScratchDir();
  // A directory named like a level file produces the "Is a directory" reason.
  std::filesystem::create_directories(dir / "level2.qlv");
  const struct {
    std::filesystem::path path;
    const char* reason;
  } cases[] = {{dir / "level2.qlv", "Is a directory"}, {dir / "missing.qlv", "No such file or directory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(LoadLevelCatchingFatal(c.path.c_str(), 2), LevelLoadOutcome::kUnreadable);
    // For unreadable input, messageBuffer holds the system's error text rather than a loader
    // message.
    EXPECT_STREQ(messageBuffer, c.reason);
  }

  // Root reads every file: the unreadable one is tried without privileges.
  const std::string locked = WriteTemp(test::MinimalLevel(), "locked.qlv");
  // Mode 0 clears every permission bit on the file.
  chmod(locked.c_str(), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Root ignores permission bits, so as root the child drops to uid and gid 65534. The group
    // goes first because after setuid the process could no longer change it. Exit status 3 marks a
    // failed drop.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const bool said = LoadLevelCatchingFatal(locked.c_str(), 2) == LevelLoadOutcome::kUnreadable &&
                      std::strcmp(messageBuffer, "Permission denied") == 0;
    // _exit skips the test framework's exit handlers in the child. Status 0 means both the outcome
    // and the message matched.
    _exit(said ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The parent passes only if the child exited normally with status 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel
