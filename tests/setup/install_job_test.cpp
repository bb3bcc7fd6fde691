// The installation job in scratch folders: the folder is made and entered,
// the distribution's files copied (any size, through the small buffer), the
// note written; refused names change nothing; the setup mode is decided
// from the program's name and the note.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "setup/setup.h"
#include "shell/fatal_catcher.h"
#include "setup_fixture.h"

namespace skel {
namespace {

using test::ReadText;
using test::WriteText;

class InstallJob : public test::SetupWorld {
 protected:
  // Lays down a 5000-byte program file marked executable and a setup program called "install". The
  // tests below expect the default build to copy the setup program into the game folder as
  // "setup".
  void Disc() {
    WriteText(distribution_ / "skel", std::string(5000, 'g'));
    // The 0755 mode lets the first test check that the owner-execute bit reaches the copied
    // program.
    chmod((distribution_ / "skel").c_str(), 0755);
    WriteText(distribution_ / "install", "setup program");
  }
  // Mirrors what the installing menu works on. The path is strcpy'd into the global installPath,
  // so it must fit that buffer. The mode is forced to not-installed, and the menu is built before
  // InstallFiles runs because the tests read menuTexts afterwards. The result is InstallFiles' own
  // value: 1 when installed, 0 when refused.
  int32_t Install(const char* path) {
    std::strcpy(installPath, path);
    setupMode = kNotInstalled;
    BuildMenu(InstallingMenu);
    return InstallFiles();
  }
};

// The trailing '~' is the editor's cursor mark. Drive C maps straight onto base_, so
// C:\GAMES\SKELVARD~ lands in base_/GAMES/SKELVARD with the mark stripped. The job also leaves the
// process in that folder.
TEST_F(InstallJob, CopiesIntoTheNewFolderAndNotesIt) {
  Disc();
  ASSERT_EQ(Install("C:\\GAMES\\SKELVARD~"), 1);
  const std::filesystem::path folder = base_ / "GAMES" / "SKELVARD";
  EXPECT_EQ(std::filesystem::current_path(), folder);
  EXPECT_EQ(ReadText(folder / "skel"), std::string(5000, 'g'));
  EXPECT_EQ(ReadText(folder / "setup"), "setup program");
  EXPECT_FALSE(std::filesystem::exists(folder / "hmidrv.386"));  // not on this disc
  EXPECT_NE(std::filesystem::status(folder / "skel").permissions() & std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
  // The note sits in the base folder and holds the path without the cursor mark. The same stripped
  // path is written back into installPath.
  EXPECT_EQ(ReadText(base_ / "SKELPATH.TXT"), "C:\\GAMES\\SKELVARD");
  EXPECT_STREQ(menuTexts[2]->text, "Installation Completed");
  EXPECT_STREQ(installPath, "C:\\GAMES\\SKELVARD");
}

// The driver file is copied only when the disc has it. An older copy of the program already in the
// folder is replaced by the disc's 5000 bytes.
TEST_F(InstallJob, DriverFilesComeAlongWhenTheDiscHasThem) {
  Disc();
  WriteText(distribution_ / "hmidrv.386", "driver");
  WriteText(base_ / "SKELVARD" / "skel", "an older copy");
  ASSERT_EQ(Install("C:\\SKELVARD~"), 1);
  EXPECT_EQ(ReadText(base_ / "SKELVARD" / "hmidrv.386"), "driver");
  EXPECT_EQ(ReadText(base_ / "SKELVARD" / "skel"), std::string(5000, 'g'));
}

TEST_F(InstallJob, FilesLargerThanTheBufferAreCopiedWhole) {
  // A variant with one copy step and a small buffer. The 5000-byte program has to pass through it
  // in many rounds and still arrive whole.
  constexpr CopyStep kSteps[] = {{"skel", "skel", -2, false}};
  const SetupVariant tiny = {SetupBuild::kInstall, "install", "SKELPATH.TXT", false, 7, kSteps, 1};
  Use(tiny);
  Disc();
  // A drive other than C gets its own subfolder under the base, so D:\SKEL becomes base_/D/SKEL.
  ASSERT_EQ(Install("D:\\SKEL~"), 1);
  EXPECT_EQ(ReadText(base_ / "D" / "SKEL" / "skel"), std::string(5000, 'g'));
}

TEST_F(InstallJob, RefusedNamesChangeNothing) {
  Disc();
  // Each path is refused in turn: a drive alone, a drive with only a root, an empty path, one with
  // a control character, and one climbing out with "..". Each returns 0 and writes no note.
  for (const char* path : {"C:~", "C:\\~", "~", "C:\\SKEL\x01~", "C:\\..\\X~"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Install(path), 0);
    EXPECT_FALSE(std::filesystem::exists(base_ / "SKELPATH.TXT"));
    // Left in drive C:'s folder, where hmiset.cfg may be written next.
    EXPECT_EQ(std::filesystem::current_path(), base_);
    // Each refusal leaves the process in base_, so the start folder is restored before the next
    // path.
    std::filesystem::current_path(previous_);
  }
  // With no base folder known, even a valid path is refused and no folder is made.
  setupPaths.base.clear();
  EXPECT_EQ(Install("C:\\SKELVARD~"), 0);
  EXPECT_FALSE(std::filesystem::exists(base_ / "SKELVARD"));
}

// Disc() is skipped, so the program file is missing. FatalMessageOf runs the job until its fatal
// stop and returns the message, which must name the missing file's full path. No note is written
// before that stop.
TEST_F(InstallJob, AMissingProgramStopsWithTheFileName) {
  WriteText(distribution_ / "install", "setup program");
  const std::string message = test::FatalMessageOf([this] { Install("C:\\SKELVARD~"); });
  EXPECT_NE(message.find("Cannot find file '" + (distribution_ / "skel").string() + "'"), std::string::npos)
      << message;
  EXPECT_FALSE(std::filesystem::exists(base_ / "SKELPATH.TXT"));
}

// The earlier build also copies the data subfolder and leaves the setup program on the disc. Its
// note, SKELPATH.BAT, names the program file itself rather than the folder.
TEST_F(InstallJob, EarlierBuildCopiesTheDataAndNotesTheProgram) {
  Use(kVortanixVariant);
  Disc();
  WriteText(distribution_ / "data" / "titleh.pcx", "picture");
  WriteText(distribution_ / "data" / "level2.qlv", "level");
  ASSERT_EQ(Install("C:\\SKELVARD~"), 1);
  const std::filesystem::path folder = base_ / "SKELVARD";
  EXPECT_EQ(ReadText(folder / "skel"), std::string(5000, 'g'));
  EXPECT_EQ(ReadText(folder / "data" / "titleh.pcx"), "picture");
  EXPECT_EQ(ReadText(folder / "data" / "level2.qlv"), "level");
  EXPECT_FALSE(std::filesystem::exists(folder / "setup"));  // the setup program stays on the disc
  EXPECT_EQ(ReadText(base_ / "SKELPATH.BAT"), "C:\\SKELVARD\\SKEL.EXE");
  // Going back to the start folder first makes the change of folder done by DecideSetupMode
  // visible.
  std::filesystem::current_path(previous_);
  // Under this variant "vortanix" is the installer's own name. The note found here therefore gives
  // the installed mode and enters the game folder.
  EXPECT_EQ(DecideSetupMode("/media/disc/vortanix"), kInstalled);
  EXPECT_EQ(std::filesystem::current_path(), folder);
}

// Under the default build only a program named exactly "install" reads the note. "INSTALL",
// "INSTALL.EXE", "setup" and "vortanix" all give sound set-up only, whatever the note says. For
// the installer, the note must hold a safe path to a folder that exists, and a trailing CR LF is
// dropped. Only the installed mode changes the current folder.
TEST_F(InstallJob, SetupModeFromNameAndNote) {
  const std::filesystem::path folder = base_ / "SKELVARD";
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    const char* program;
    const char* note;  // null: no note file
    int32_t mode;
  };
  const Case kCases[] = {
      {"installer, no note", "/media/disc/install", nullptr, kNotInstalled},
      {"installer, note", "/media/disc/install", "C:\\SKELVARD", kInstalled},
      {"installer, note with a line end", "install", "C:\\SKELVARD\r\n", kInstalled},
      {"installer, folder gone", "/media/disc/install", "C:\\ELSEWHERE", kNotInstalled},
      {"installer, note climbs out", "/media/disc/install", "C:\\..\\..\\ETC", kNotInstalled},
      {"installer, note with a control character", "/media/disc/install", "C:\\SKEL\x1bVARD", kNotInstalled},
      {"installer, empty note", "/media/disc/install", "", kNotInstalled},
      {"installer, note of a drive alone", "/media/disc/install", "C:", kNotInstalled},
      {"installed copy", "/games/SKELVARD/setup", "C:\\SKELVARD", kSoundSetupOnly},
      {"upper-case name", "/media/disc/INSTALL", "C:\\SKELVARD", kSoundSetupOnly},
      {"DOS name", "INSTALL.EXE", "C:\\SKELVARD", kSoundSetupOnly},
      {"earlier build's name", "/media/disc/vortanix", "C:\\SKELVARD", kSoundSetupOnly},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The folder and the note are reset on every round, so no case sees the previous case's state.
    std::filesystem::current_path(previous_);
    std::filesystem::remove(base_ / "SKELPATH.TXT");
    if (c.note != nullptr) WriteText(base_ / "SKELPATH.TXT", c.note);
    EXPECT_EQ(DecideSetupMode(c.program), c.mode);
    EXPECT_EQ(std::filesystem::current_path(), c.mode == kInstalled ? folder : previous_);
  }
  Use(kVortanixVariant);
  std::filesystem::current_path(previous_);
  // A folder without a program file is not taken as an installation by this build.
  WriteText(base_ / "SKELPATH.BAT", "C:\\SKELVARD");  // names no program file
  EXPECT_EQ(DecideSetupMode("vortanix"), kNotInstalled);
}

// Running the installing menu itself installs, writes the sound settings and asks to start the
// game. The settings land beside the game because the job leaves the process in the new folder.
TEST_F(InstallJob, SavingAfterTheInstallationLeavesTheConfigurationBesideTheGame) {
  Disc();
  setupMode = kNotInstalled;
  std::strcpy(installPath, "C:\\SKELVARD~");
  BuildMenu(InstallingMenu);
  EXPECT_EQ(RunMenu(InstallingMenu), kLeaveStartGame);
  EXPECT_TRUE(std::filesystem::exists(base_ / "SKELVARD" / "hmiset.cfg"));
}

// The process starts in dir_ so that a stray write there would show. A refused path makes the menu
// print "Installation failed" and exit rather than start the game.
TEST_F(InstallJob, AFailedInstallationDoesNotStartTheGame) {
  Disc();
  std::filesystem::current_path(dir_);
  setupMode = kNotInstalled;
  std::strcpy(installPath, "C:~");
  BuildMenu(InstallingMenu);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenu(InstallingMenu), kLeaveExit);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Installation failed"), std::string::npos);
  // The sound settings are kept all the same, in drive C:'s folder.
  EXPECT_TRUE(std::filesystem::exists(base_ / "hmiset.cfg"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "hmiset.cfg"));
}

// In sound-only mode nothing is copied. The settings are written in whatever folder is current,
// here dir_.
TEST_F(InstallJob, SoundOnlyWritesTheConfigurationAndCopiesNothing) {
  Disc();
  std::filesystem::current_path(dir_);
  setupMode = kSoundSetupOnly;
  BuildMenu(InstallingMenu);
  EXPECT_EQ(RunMenu(InstallingMenu), kLeaveStartGame);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "hmiset.cfg"));
  EXPECT_FALSE(std::filesystem::exists(base_ / "SKELVARD"));
}

}  // namespace
}  // namespace skel
