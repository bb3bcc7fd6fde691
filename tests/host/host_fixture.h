// Shared helpers for host tests: a headless host started and stopped around
// each test, and a scratch folder removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/host.h"
#include "support/scratch.h"

namespace skel::host {

class HeadlessHost : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SKEL_VIDEO", "headless", 1);
    for (const char* name : {"SKEL_AUDIO", "SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_WINDOW", "SKEL_SCALE",
                             "SKEL_SEED", "SKEL_STATE_LOG", "SKEL_FRAME_LOG", "SKEL_AUDIO_LOG",
                             "SKEL_RECORD", "SKEL_RECORD_DEMO"}) unsetenv(name);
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
    if (scratch_.empty()) scratch_ = test::TestScratchDir();
    return scratch_;
  }

 private:
  std::filesystem::path scratch_;
};

}  // namespace skel::host
