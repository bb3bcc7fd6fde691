// The setup programs write inside the base folder only: a relative root, a
// failed installation and symbolic links out of the root are each checked
// against a listing of everything outside it, taken before and after.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "setup/setup.h"
#include "setup_fixture.h"

namespace skel {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

// Builds a start folder and an outside folder holding a file of the user's own, next to the base
// folder. The distribution carries both builds' files. The process starts in start_, so anything
// written relative to the current folder would show up in Outside().
class InstallRoot : public test::SetupWorld {
 protected:
  void SetUp() override {
    SetupWorld::SetUp();
    start_ = dir_ / "start";
    outside_ = dir_ / "outside";
    fs::create_directories(start_);
    fs::create_directories(outside_);
    WriteText(outside_ / "own.txt", "the user's own file");
    WriteText(distribution_ / "skel", "game");
    WriteText(distribution_ / "install", "setup program");
    WriteText(distribution_ / "data" / "titleh.pcx", "picture");
    WriteText(distribution_ / "data" / "level2.qlv", "level");
    fs::current_path(start_);
  }
  void TearDown() override {
    // The root variable is cleared so that later tests do not inherit it.
    unsetenv("SKEL_INSTALL_ROOT");
    SetupWorld::TearDown();
  }
  // Everything in the scratch world but the base folder: name, kind, size,
  // link target and modification time.
  std::vector<std::string> Outside() const {
    std::vector<std::string> lines;
    // The base folder is skipped along with everything under it; every other entry becomes one
    // line. Recursion into base_ is switched off rather than filtered afterwards.
    for (auto it = fs::recursive_directory_iterator(dir_); it != fs::recursive_directory_iterator(); ++it) {
      if (it->path() == base_) {
        it.disable_recursion_pending();
        continue;
      }
      struct stat st {};
      // lstat describes a link itself rather than its target. The directory iterator does not
      // descend through directory links, so a target outside is listed once, in its own place. The
      // lstat result is unchecked, and st starts zeroed.
      lstat(it->path().c_str(), &st);
      // The nanosecond modification time catches a file rewritten with the same size and contents.
      std::string line = it->path().string() + " " + std::to_string(st.st_mode) + " " + std::to_string(st.st_size) +
                         " " + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
      if (S_ISLNK(st.st_mode)) line += " -> " + fs::read_symlink(it->path()).string();
      lines.push_back(line);
    }
    // Sorting makes the before-and-after comparison independent of the iteration order.
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  int32_t Install(const char* path) {
    std::strcpy(installPath, path);
    setupMode = kNotInstalled;
    BuildMenu(InstallingMenu);
    return InstallFiles();
  }
  fs::path start_;
  fs::path outside_;
};

// A relative root is resolved against the folder current when ResolveSetupPaths runs, here dir_,
// which gives base_. The distribution variable is set only for that call.
TEST_F(InstallRoot, RelativeRootIsTakenFromTheStartFolder) {
  fs::current_path(dir_);
  setenv("SKEL_INSTALL_ROOT", "base", 1);
  setenv("SKEL_DISTRIBUTION", distribution_.c_str(), 1);
  ResolveSetupPaths("install");
  unsetenv("SKEL_DISTRIBUTION");
  EXPECT_EQ(setupPaths.base, base_.string());
  const auto before = Outside();
  ASSERT_EQ(Install("C:\\SKELVARD~"), 1);
  EXPECT_EQ(ReadText(base_ / "SKELPATH.TXT"), "C:\\SKELVARD");
  EXPECT_EQ(ReadText(base_ / "SKELVARD" / "skel"), "game");
  // The copy, the note and the game folder all stay inside base_, so the outside listing is
  // unchanged.
  EXPECT_EQ(Outside(), before);
}

// After the refused path the process ends in base_, and the sound settings are written there.
// Nothing appears in start_, where the program was started.
TEST_F(InstallRoot, FailedInstallationSavesTheSoundSettingsInDriveC) {
  const auto before = Outside();
  std::strcpy(installPath, "C:~");
  setupMode = kNotInstalled;
  BuildMenu(InstallingMenu);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunMenu(InstallingMenu), kLeaveExit);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(fs::current_path(), base_);
  EXPECT_TRUE(fs::exists(base_ / "hmiset.cfg"));
  EXPECT_EQ(Outside(), before) << "nothing where the program was started";
}

// Each link stands under the base folder and points to outside/target. A link in place of a folder
// on the way refuses the whole installation. A link in place of a file still installs but is not
// written through. In every case the outside listing must stay the same.
TEST_F(InstallRoot, LinksOutOfTheRootAreNotWrittenThrough) {
  struct Case {
    const char* name;
    const char* link;  // under the base folder, pointing to outside/target
    bool folder;       // the target is an existing folder, else a file not there yet
    bool vortanix;
    int32_t installed;
  };
  const Case cases[] = {
      {"the game folder's parent", "GAMES", true, false, 0},
      {"the game folder", "SKELVARD", true, false, 0},
      {"the data folder inside the game folder", "SKELVARD/data", true, true, 0},
      {"a copy's temporary file", "SKELVARD/skel.part", false, false, 1},
      {"the installation note", "SKELPATH.TXT", false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.vortanix ? kVortanixVariant : kInstallVariant);
    fs::current_path(start_);
    // Every case starts from an empty base and no target. A folder target is created only for the
    // folder cases.
    fs::remove_all(base_);
    fs::remove_all(outside_ / "target");
    if (c.folder) fs::create_directories(outside_ / "target");
    fs::create_directories(base_ / "SKELVARD");
    // SKELVARD is made so that links inside it have a parent. It is removed again when the link
    // itself sits at the top of the base, so that the link can take its name.
    if (std::strchr(c.link, '/') == nullptr) fs::remove_all(base_ / "SKELVARD");
    fs::create_symlink(outside_ / "target", base_ / c.link);
    const auto before = Outside();
    ::testing::internal::CaptureStderr();
    // The link named GAMES only matters to a path that passes through it.
    const char* path = std::strcmp(c.link, "GAMES") == 0 ? "C:\\GAMES\\SKELVARD~" : "C:\\SKELVARD~";
    EXPECT_EQ(Install(path), c.installed);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Outside(), before);
  }
}

TEST_F(InstallRoot, ConfigurationLinkedOutOfTheRootIsRefused) {
  fs::create_directories(base_ / "SKELVARD");
  fs::create_symlink(outside_ / "hmiset.cfg", base_ / "SKELVARD" / "hmiset.cfg");
  fs::current_path(base_ / "SKELVARD");
  const auto before = Outside();
  setupMode = kInstalled;
  ::testing::internal::CaptureStderr();
  // In installed mode a settings file linked out of the root is refused with 0, and the printed
  // message mentions "outside".
  EXPECT_EQ(WriteSoundConfig(), 0);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("outside"), std::string::npos);
  EXPECT_EQ(Outside(), before);
  // The sound set-up alone writes where it was started, as the installed copy does.
  fs::current_path(start_);
  setupMode = kSoundSetupOnly;
  // Sound set-up only writes in the current folder, even outside the base, and succeeds.
  EXPECT_EQ(WriteSoundConfig(), 1);
  EXPECT_TRUE(fs::exists(start_ / "hmiset.cfg"));
}

}  // namespace
}  // namespace skel
