// The programs' exits: the fatal path ends with exit code 0, and `skel`
// started where there is no data stops on the first missing file with the
// file loader's message.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

ProgramRun RunProgram(const std::string& program, const std::filesystem::path& directory,
                      const std::string& environment = "") {
  const std::string command = "cd '" + directory.string() + "' && SKEL_VIDEO=headless SKEL_AUDIO=none " +
                              environment + " '" + std::string(SKEL_BIN_DIR) + "/" + program + "' 2>&1";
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

// A headless run ended by SIGTERM leaves as closing the window does.
TEST(Programs, TerminateSignalWritesSettingsAndExitsZero) {
  const std::filesystem::path directory = test::ScratchDir("terminate_run");
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  std::filesystem::create_directory_symlink(std::filesystem::path(SKEL_BIN_DIR) / ".." / "data", directory / "data");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (chdir(directory.c_str()) != 0) _exit(3);
    setenv("SKEL_VIDEO", "headless", 1);
    setenv("SKEL_AUDIO", "none", 1);
    setenv("SKEL_CAPTURE", "frames", 1);
    const std::string path = std::string(SKEL_BIN_DIR) + "/skel";
    execl(path.c_str(), "skel", static_cast<char*>(nullptr));
    _exit(4);
  }
  // Running once the title is on the screen; a bound keeps a broken start from hanging the test.
  for (int i = 0; i < 6000 && !std::filesystem::exists(directory / "frames" / "frame_000002.png"); ++i) {
    usleep(10000);
  }
  EXPECT_TRUE(std::filesystem::exists(directory / "frames" / "frame_000002.png"));
  ASSERT_EQ(kill(child, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(std::filesystem::exists(directory / "settings.dat"));
  std::filesystem::remove_all(directory);
}

// A machine that cannot be set up is no fatal error of the game: the exit code
// says so, so scripts driving the programs notice.
TEST(Programs, HostSetUpErrorsExitNonZero) {
  const std::filesystem::path directory = test::ScratchDir("host_setup_errors");
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory / "folder");
  FILE* file = std::fopen((directory / "bad.txt").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("0 1C\n5 zz\n", file);
  std::fclose(file);
  const struct {
    const char* environment;
    const char* message;
  } cases[] = {
      {"SKEL_VIDEO=vesa", "SKEL_VIDEO=vesa is not valid"},
      {"SKEL_SCRIPT=bad.txt", "line 2"},
      {"SKEL_SCRIPT=folder", "is a directory"},
      {"SKEL_CAPTURE=bad.txt/frames", "capture folder"},
  };
  for (const char* program : {"skel", "skelfx", "install"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(program) + " " + c.environment);
      const ProgramRun run = RunProgram(program, directory, c.environment);
      ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
      EXPECT_EQ(WEXITSTATUS(run.status), kHostSetupExitCode);
      EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace skel
