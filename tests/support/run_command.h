// Runs a shell command for a test and keeps what it printed and its exit code.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace skel::test {

struct CommandRun {
  std::string output;
  int status = -1;  // the exit code; -1 when it did not exit normally
};

inline CommandRun RunCommand(const std::string& command) {
  CommandRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace skel::test
