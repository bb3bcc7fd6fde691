// Scratch folders per test and process, so parallel test runs (and several
// build trees testing at once) never share files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace skel::test {

inline std::filesystem::path ScratchDir(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("skel_" + name + "_" + std::to_string(getpid()));
}

// A folder named after the running test; the test removes it when done.
inline std::filesystem::path TestScratchDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  std::filesystem::path dir = ScratchDir(name);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace skel::test
