// The programs themselves, run headless with scripted keys in scratch
// folders: a first installation, a later start of the game, the installed
// copy's sound set-up left by "Exit", and the earlier build's installation;
// and the script that makes the run folder's hmiset.cfg with them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "setup_fixture.h"
#include "support/scratch.h"

namespace skel {
namespace {

using test::ReadText;
using test::WriteText;

// kPause presses nothing for a second (the test sound plays without frames).
enum Key { kEnter, kDown, kEscape, kPause };

// One key press per entry, 20 ticks apart, each held for 4 ticks; the
// window is closed long after the last one in case the program still runs.
std::string Script(const std::vector<Key>& keys) {
  static const char* const kDownCodes[] = {"1C", "E0 50", "01"};
  static const char* const kUpCodes[] = {"9C", "E0 D0", "81"};
  std::string script;
  int tick = 40;
  for (Key key : keys) {
    if (key == kPause) {
      tick += 60;
      continue;
    }
    script += std::to_string(tick) + " " + kDownCodes[key] + "\n";
    script += std::to_string(tick + 4) + " " + kUpCodes[key] + "\n";
    tick += 20;
  }
  script += std::to_string(tick + 600) + " quit\n";
  return script;
}

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::TestScratchDir();
    run_ = dir_ / "run";
    base_ = dir_ / "base";
    disc_ = dir_ / "disc";
    std::filesystem::create_directories(run_);
    std::filesystem::create_directories(base_);
    std::filesystem::create_directory_symlink(SKEL_DATA_DIR, run_ / "data");
    WriteText(disc_ / "skel", "game");
    WriteText(disc_ / "install", "setup");
    WriteText(disc_ / "data" / "titleh.pcx", "picture");
    WriteText(disc_ / "data" / "level2.qlv", "level");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs `program` (a path) in the run folder; returns its exit code.
  int Run(const std::filesystem::path& program, const std::vector<Key>& keys, const char* audio = "none") {
    WriteText(dir_ / "script.txt", Script(keys));
    const std::string command = "cd '" + run_.string() +
                                "' && SKEL_VIDEO=headless SKEL_AUDIO=" + std::string(audio) + " SKEL_SCRIPT='" +
                                (dir_ / "script.txt").string() + "' SKEL_INSTALL_ROOT='" + base_.string() +
                                "' SKEL_DISTRIBUTION='" + disc_.string() + "' '" + program.string() +
                                "' > '" + (dir_ / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    output_ = ReadText(dir_ / "output.txt");
    EXPECT_TRUE(WIFEXITED(status)) << output_;
    return WEXITSTATUS(status);
  }

  std::filesystem::path dir_, run_, base_, disc_;
  std::string output_;
};

const std::filesystem::path kBin = SKEL_BIN_DIR;

TEST_F(HeadlessRun, FirstInstallationThenStartGame) {
  // Install, accept the folder, Continue after two steps down, Save Settings.
  EXPECT_EQ(Run(kBin / "install", {kEnter, kEnter, kDown, kDown, kEnter, kEnter}), 1) << output_;
  const std::filesystem::path game = base_ / "SKELVARD";
  EXPECT_EQ(ReadText(game / "skel"), "game");
  EXPECT_EQ(ReadText(game / "setup"), "setup");
  EXPECT_EQ(ReadText(base_ / "SKELPATH.TXT"), "C:\\SKELVARD");
  EXPECT_NE(ReadText(game / "hmiset.cfg").find("DeviceName  = No Sound Card\n"), std::string::npos);

  // Run again from the disc: installed, "Start Game" is highlighted.
  std::filesystem::remove(game / "hmiset.cfg");
  EXPECT_EQ(Run(kBin / "install", {kEnter}), 1) << output_;
  EXPECT_FALSE(std::filesystem::exists(game / "hmiset.cfg"));
}

TEST_F(HeadlessRun, InstalledCopyLeavesByExitWithCodeZero) {
  std::filesystem::create_symlink(kBin / "install", dir_ / "setup");
  // Escape does nothing; six steps down to Continue; down to Exit.
  EXPECT_EQ(Run(dir_ / "setup", {kEscape, kDown, kDown, kDown, kDown, kDown, kDown, kEnter, kDown, kEnter}), 0)
      << output_;
  EXPECT_FALSE(std::filesystem::exists(run_ / "hmiset.cfg"));
  EXPECT_FALSE(std::filesystem::exists(base_ / "SKELVARD"));
}

TEST_F(HeadlessRun, DetectTestAndSaveWithHostAudio) {
  std::filesystem::create_symlink(kBin / "install", dir_ / "setup");
  // Four down to "Auto Detect", one to "Test", one to "Continue"; "Save Settings".
  const std::vector<Key> keys = {kDown, kDown, kDown, kDown, kEnter, kDown, kEnter, kPause, kDown, kEnter, kEnter};
  EXPECT_EQ(Run(dir_ / "setup", keys, "headless"), 1) << output_;
  const std::string config = ReadText(run_ / "hmiset.cfg");
  EXPECT_NE(config.find("DeviceName  = Sound Blaster 16/AWE32\nDeviceIRQ   = 5\nDeviceDMA   = 1\n"
                        "DevicePort  = 0x220\nDeviceID    = 0xe016\n"),
            std::string::npos)
      << config;
}

// `make run` sets up its folder's sound card through the set-up itself:
// whatever "Auto Detect" finds with the host's audio is saved, and a
// configuration already there is kept.
TEST_F(HeadlessRun, RunFolderSoundSetUpSavesWhatAutoDetectFinds) {
  struct Case {
    const char* audio;
    const char* card;
  };
  const Case cases[] = {{"headless", "DeviceName  = Sound Blaster 16/AWE32\nDeviceIRQ   = 5\nDeviceDMA   = 1\n"
                                     "DevicePort  = 0x220\nDeviceID    = 0xe016\n"},
                        {"none", "DeviceName  = No Sound Card\n"}};
  const std::string script = std::string(SKEL_SOURCE_DIR) + "/scripts/setup-sound";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.audio);
    std::filesystem::remove(run_ / "hmiset.cfg");
    const std::string command = "SKEL_AUDIO=" + std::string(c.audio) + " '" + script + "' '" + kBin.string() +
                                "' '" + run_.string() + "' > '" + (dir_ / "output.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string config = ReadText(run_ / "hmiset.cfg");
    EXPECT_NE(config.find(c.card), std::string::npos) << config << ReadText(dir_ / "output.txt");
  }
  WriteText(run_ / "hmiset.cfg", "chosen before");
  const std::string again = "SKEL_AUDIO=headless '" + script + "' '" + kBin.string() + "' '" + run_.string() + "'";
  EXPECT_EQ(std::system(again.c_str()), 0);
  EXPECT_EQ(ReadText(run_ / "hmiset.cfg"), "chosen before");
}

TEST_F(HeadlessRun, EarlierBuildInstalls) {
  // Install, accept the folder, three steps down to Continue, Save Settings.
  EXPECT_EQ(Run(kBin / "vortanix", {kEnter, kEnter, kDown, kDown, kDown, kEnter, kEnter}), 1) << output_;
  const std::filesystem::path game = base_ / "SKELVARD";
  EXPECT_EQ(ReadText(base_ / "SKELPATH.BAT"), "C:\\SKELVARD\\SKEL.EXE");
  EXPECT_EQ(ReadText(game / "data" / "level2.qlv"), "level");
  EXPECT_TRUE(std::filesystem::exists(game / "hmiset.cfg"));
}

TEST_F(HeadlessRun, EarlierBuildOpensOnAutoDetectUnderAnotherName) {
  std::filesystem::create_symlink(kBin / "vortanix", dir_ / "setup");
  // From "Auto Detect", three steps down reach "Continue"; then "Save Settings".
  EXPECT_EQ(Run(dir_ / "setup", {kDown, kDown, kDown, kEnter, kEnter}), 1) << output_;
  EXPECT_NE(ReadText(run_ / "hmiset.cfg").find("DeviceName  = No Sound Card\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(base_ / "SKELVARD"));
}

TEST_F(HeadlessRun, WithoutTheTitleLevelItStops) {
  std::filesystem::remove(run_ / "data");
  std::filesystem::create_directories(run_ / "data");
  std::filesystem::copy_file(std::filesystem::path(SKEL_DATA_DIR) / "install.pcx", run_ / "data" / "install.pcx");
  EXPECT_EQ(Run(kBin / "install", {}), 0);
  EXPECT_NE(output_.find("ERROR: Unable to locate level data"), std::string::npos) << output_;
}

}  // namespace
}  // namespace skel
