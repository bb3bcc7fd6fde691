// The programs' exits: the fatal path ends with exit code 0, and `skel`
// started where there is no data stops on the first missing file with the
// file loader's message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/memory.h"
#include "support/scratch.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "shell/timer.h"

namespace skel {
namespace {

TEST(FatalExitDeathTest, ExitsWithCodeZero) {
  EXPECT_EXIT(FatalError("MAIN: Unknown request %x %d", 0x80, 3), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(PlatformError("Out of memory."), ::testing::ExitedWithCode(0), "");
}

void ReportTicks() { std::fprintf(stderr, "ticks %d\n", tickCount); }

// The key that caused the error must be let go before the machine is restored.
[[noreturn]] void FatalWithSelectHeld(const std::string& script) {
  setenv("SKEL_VIDEO", "headless", 1);
  setenv("SKEL_AUDIO", "none", 1);
  setenv("SKEL_SCRIPT", script.c_str(), 1);
  screen.width = 320;
  screen.height = 200;
  StartPlatform(screen, kPlatformNoSound);
  while (ReadTickCount() < 5) WaitTimerTick();
  std::atexit(ReportTicks);
  FatalError("Item already deactive\n");
}

TEST(FatalExitDeathTest, WaitsForSelectToBeLetGo) {
  const std::filesystem::path directory = test::ScratchDir("fatal_select");
  std::filesystem::create_directories(directory);
  const std::string script = (directory / "script.txt").string();
  FILE* file = std::fopen(script.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("1 1c\n45 9c\n", file);  // Enter down from tick 1 to tick 45
  std::fclose(file);
  EXPECT_EXIT(FatalWithSelectHeld(script), ::testing::ExitedWithCode(0), "ticks 4[5-9]");
  std::filesystem::remove_all(directory);
}

struct ProgramRun {
  std::string output;
  int status = -1;
};

ProgramRun RunProgram(const std::string& program, const std::filesystem::path& directory) {
  const std::string command = "cd '" + directory.string() + "' && SKEL_VIDEO=headless SKEL_AUDIO=none '" +
                              std::string(SKEL_BIN_DIR) + "/" + program + "' 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  run.status = pclose(pipe);
  return run;
}

TEST(Programs, WithoutDataTheyStopOnTheMissingFile) {
  const std::filesystem::path directory = test::ScratchDir("no_data_run");
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  for (const char* program : {"skel", "skelfx"}) {
    SCOPED_TRACE(program);
    const ProgramRun run = RunProgram(program, directory);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_NE(run.output.find("Cannot find file 'data/titleh.pcx': No such file or directory"),
              std::string::npos)
        << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(directory / "settings.dat")) << "nothing written on a failed start";
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace skel
