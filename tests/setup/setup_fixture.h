// A scratch world for the installation tests: a base folder standing for
// drive C:, a distribution folder with stand-in program files, the headless
// host at 640 x 480 for the progress frames, and the working folder put back
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "math/view.h"
#include "setup/setup.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "support/scratch.h"

namespace skel::test {

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SetupWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    dir_ = TestScratchDir();
    base_ = dir_ / "base";
    distribution_ = dir_ / "disc";
    std::filesystem::create_directories(base_);
    std::filesystem::create_directories(distribution_);
    setenv("SKEL_VIDEO", "headless", 1);
    setenv("SKEL_AUDIO", audio_, 1);
    unsetenv("SKEL_SCRIPT");
    screen.width = 640;
    screen.height = 480;
    screenSize = 1.0;
    viewWindowSetter = SetViewWindow;
    StartPlatform(screen, kPlatformNoSound);
    ApplyScreenSize();
    Use(kInstallVariant);
  }
  void TearDown() override {
    ClearMenu();
    TextRemoveAll();
    StopPlatform();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  void Use(const SetupVariant& variant) {
    ResetSetupState(variant);
    TextRemoveAll();
    setupPaths.base = base_.string();
    setupPaths.distribution = distribution_.string();
  }
  const char* audio_ = "none";  // the host audio backend
  std::filesystem::path previous_;
  std::filesystem::path dir_;
  std::filesystem::path base_;
  std::filesystem::path distribution_;
};

}  // namespace skel::test
