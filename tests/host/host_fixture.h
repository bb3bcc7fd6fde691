// Shared helpers for host tests: a headless host started and stopped around
// each test, and a scratch folder removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/host.h"

namespace skel::host {

inline std::filesystem::path ScratchDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string("skel_host_") + info->test_suite_name() + "_" + info->name() + "_" +
                           std::to_string(getpid());
  std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class HeadlessHost : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SKEL_VIDEO", "headless", 1);
    for (const char* name : {"SKEL_AUDIO", "SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_WINDOW", "SKEL_SCALE"}) unsetenv(name);
  }
  void TearDown() override {
    Stop();
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
  }
  void StartHost() {
    std::string error;
    ASSERT_TRUE(Start("test", error)) << error;
  }
  const std::filesystem::path& Scratch() {
    if (scratch_.empty()) scratch_ = ScratchDir();
    return scratch_;
  }

 private:
  std::filesystem::path scratch_;
};

}  // namespace skel::host
