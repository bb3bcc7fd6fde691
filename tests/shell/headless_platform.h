// Starts the platform layer on the headless host at 320x200 with an input
// script, for tests that drive the shell through scan codes and ticks.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/platform.h"
#include "shell/screen.h"

namespace skel::test {

// Writes `script` (the headless host's input script) into `dir` and starts the
// platform with it. Call StopHeadlessPlatform when done.
inline void StartHeadlessPlatform(const std::filesystem::path& dir, const char* script) {
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "script.txt").string();
  FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs(script, file);
  std::fclose(file);
  setenv("SKEL_VIDEO", "headless", 1);
  setenv("SKEL_AUDIO", "none", 1);
  setenv("SKEL_SCRIPT", path.c_str(), 1);
  screen.width = 320;
  screen.height = 200;
  StartPlatform(screen, kPlatformNoSound);
}

inline void StopHeadlessPlatform(const std::filesystem::path& dir) {
  StopPlatform();
  unsetenv("SKEL_SCRIPT");
  std::filesystem::remove_all(dir);
}

}  // namespace skel::test
