// WriteFileAtomic: the new contents replace the old in one step, nothing is
// left behind, and a failure reports false. What the path names decides what
// is written: links are followed, devices and FIFOs stay what they are.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

#include "host_fixture.h"

namespace skel::host {
namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

size_t FilesIn(const std::filesystem::path& dir) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

class HostAtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::TestScratchDir(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

// Checks three writes to one path: the first creates the file, the second replaces it, and a null
// buffer of length zero empties it. The chmod in between shows that the replacement takes over the
// old file's mode rather than getting a fresh one.
TEST_F(HostAtomicWrite, CreatesAndReplaces) {
  const auto path = dir_ / "settings.dat";
  ASSERT_TRUE(WriteFileAtomic(path.string(), "first", 5));
  EXPECT_EQ(Contents(path), "first");
  // Setting 0640 here gives the mode check below a value that a newly created file would not be
  // expected to have.
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomic(path.string(), "2nd", 3));
  EXPECT_EQ(Contents(path), "2nd");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's mode is kept";
  // A null pointer with length zero is accepted and gives an empty file. A null pointer with a
  // non-zero length is refused in the next test.
  ASSERT_TRUE(WriteFileAtomic(path.string(), nullptr, 0));
  EXPECT_EQ(Contents(path), "");
  // Only the target itself may remain. A temporary file left behind by any of the three writes
  // would raise this count.
  EXPECT_EQ(FilesIn(dir_), 1u) << "no temporary file left";
}

// Each refused call must return false and leave the file written first unchanged.
TEST_F(HostAtomicWrite, FailureLeavesTheOldFile) {
  const auto path = dir_ / "savegame.0";
  ASSERT_TRUE(WriteFileAtomic(path.string(), "keep", 4));
  // The parent folder does not exist, so there is nowhere to create the new file.
  EXPECT_FALSE(WriteFileAtomic((dir_ / "missing" / "savegame.0").string(), "x", 1));
  EXPECT_FALSE(WriteFileAtomic("", "x", 1));
  // A null buffer with a non-zero length is refused instead of being read.
  EXPECT_FALSE(WriteFileAtomic(path.string(), nullptr, 4));
  // A directory in the way: the rename fails and the temporary file goes.
  std::filesystem::create_directories(dir_ / "busy");
  // The subfolder makes busy a directory that is not empty.
  std::filesystem::create_directories(dir_ / "busy" / "inner");
  EXPECT_FALSE(WriteFileAtomic((dir_ / "busy").string(), "x", 1));
  EXPECT_EQ(Contents(path), "keep");
  // Only savegame.0 and busy are left. There is no temporary file from the refused write to busy,
  // and no missing folder was created.
  EXPECT_EQ(FilesIn(dir_), 2u);
}

// Uses lstat, so a symbolic link reports its own kind and not its target's. A path that does not
// exist gives 0, which no file kind equals.
mode_t KindOf(const std::filesystem::path& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

// A set makes the comparison independent of the order in which directory_iterator returns entries.
std::set<std::string> NamesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Targets that are not files keep what they are, whatever the write's outcome.
TEST_F(HostAtomicWrite, TargetsThatAreNotFilesStayWhatTheyAre) {
  // Each case gives the node kind to create, its device number (0 for non-devices), whether the
  // write should succeed, and text the reason must contain.
  struct Case {
    const char* name;
    mode_t kind;
    dev_t device;
    bool written;
    const char* reason;
  };
  const Case cases[] = {
      {"character device that takes everything", S_IFCHR, makedev(1, 3), true, ""},
      {"character device that is always full", S_IFCHR, makedev(1, 7), false, "No space"},
      {"block device", S_IFBLK, makedev(7, 200), false, "block device"},
      {"FIFO nobody reads", S_IFIFO, 0, false, "No program is reading"},
      {"directory", S_IFDIR, 0, false, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir_ / "out";
    // Clears the previous case's node, so mknod or create_directory does not fail because out
    // already exists.
    std::filesystem::remove_all(path);
    if (c.kind == S_IFDIR) {
      std::filesystem::create_directory(path);
    } else if (mknod(path.c_str(), c.kind | 0666, c.device) != 0) {
      // Making a device node without root fails, and that case is skipped. Making a FIFO needs no
      // privilege, so a failure there fails the test.
      ASSERT_NE(c.kind, S_IFIFO) << "a FIFO can always be made";
      continue;  // device nodes need root
    }
    std::string reason;
    // The fourth argument receives the text explaining the outcome, which is checked against the
    // case's reason.
    EXPECT_EQ(WriteFileAtomic(path.string(), "picture", 7, &reason), c.written);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    // The path keeps its kind. A temporary regular file renamed over the node would show S_IFREG
    // here.
    EXPECT_EQ(KindOf(path), c.kind);
    // Device cases also compare st_rdev, so the node must still name the same device.
    if (c.device != 0) {
      struct stat st {};
      ASSERT_EQ(stat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_rdev, c.device);
    }
    // Only out may remain. A temporary created beside a device, FIFO or folder must be gone
    // whether the write succeeded or not.
    EXPECT_EQ(NamesIn(dir_), std::set<std::string>{"out"}) << "no temporary file left";
  }
  // The skip comes after the loop, so the FIFO and directory cases still run and count when not
  // root.
  if (geteuid() != 0) GTEST_SKIP() << "device nodes need root; the FIFO and directory cases ran";
}

TEST_F(HostAtomicWrite, FifoWithAReaderGetsTheBytes) {
  const auto path = dir_ / "pipe";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // O_NONBLOCK lets this open return although no writer exists yet. The reader being present is
  // what the written case depends on.
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(WriteFileAtomic(path.string(), "frame", 5));
  char got[16] = {};
  // All five bytes arrive in one read from the FIFO, so they went through the pipe and not into a
  // file that replaced it.
  EXPECT_EQ(read(reader, got, sizeof got), 5);
  close(reader);
  EXPECT_STREQ(got, "frame");
  EXPECT_EQ(KindOf(path), static_cast<mode_t>(S_IFIFO));
}

// The bytes must land in the file the link chain ends at, while the link keeps both its kind and
// its text.
TEST_F(HostAtomicWrite, SymbolicLinksAreFollowedAndKept) {
  struct Case {
    const char* name;
    const char* link;    // what the link holds, relative to its folder
    const char* target;  // where the bytes must land, under the scratch folder
    bool targetExists;
  };
  const Case cases[] = {
      {"link to a file", "real/settings.dat", "real/settings.dat", true},
      {"link to a missing file", "real/new.dat", "real/new.dat", false},
      {"link to a link to a file", "hop", "real/settings.dat", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from an empty scratch folder, so earlier targets and links do not carry
    // over.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "real");
    // The hop link is relative to its folder. In the third case, settings.link points to hop,
    // which points to real/settings.dat.
    std::filesystem::create_symlink("real/settings.dat", dir_ / "hop");
    if (c.targetExists) {
      // An existing target is created with the function under test and set to 0640, so keeping its
      // mode can be checked.
      ASSERT_TRUE(WriteFileAtomic((dir_ / c.target).string(), "old", 3));
      chmod((dir_ / c.target).c_str(), 0640);
    }
    const auto link = dir_ / "settings.link";
    std::filesystem::create_symlink(c.link, link);
    ASSERT_TRUE(WriteFileAtomic(link.string(), "new", 3));
    EXPECT_EQ(KindOf(link), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), c.link);
    EXPECT_EQ(Contents(dir_ / c.target), "new");
    struct stat st {};
    ASSERT_EQ(stat((dir_ / c.target).c_str(), &st), 0);
    // A target that existed keeps 0640. A target created through a link to a missing file is
    // expected to get 0644.
    EXPECT_EQ(st.st_mode & 0777, c.targetExists ? 0640u : 0644u);
    // The check looks in the target's folder, real, where only the target may remain.
    EXPECT_EQ(NamesIn(dir_ / "real").size(), 1u) << "no temporary file left";
  }
}

// a and b point at each other, so following links never reaches a file. The write is refused with
// a reason naming symbolic links, and a stays a link.
TEST_F(HostAtomicWrite, LinkLoopIsRefused) {
  std::filesystem::create_symlink("b", dir_ / "a");
  std::filesystem::create_symlink("a", dir_ / "b");
  std::string reason;
  EXPECT_FALSE(WriteFileAtomic((dir_ / "a").string(), "x", 1, &reason));
  EXPECT_NE(reason.find("symbolic links"), std::string::npos) << reason;
  EXPECT_EQ(KindOf(dir_ / "a"), static_cast<mode_t>(S_IFLNK));
}

// Root writes anywhere: the write runs in a child without privileges.
TEST_F(HostAtomicWrite, ReadOnlyFolderKeepsTheOldFile) {
  const auto folder = dir_ / "locked";
  std::filesystem::create_directories(folder);
  const auto path = folder / "savedemo.0";
  ASSERT_TRUE(WriteFileAtomic(path.string(), "keep", 4));
  // The file is writable by anyone, but the folder allows no new entries. The write is still
  // expected to be refused, so the old bytes survive.
  chmod(path.c_str(), 0666);
  chmod(folder.c_str(), 0555);
  // The other user needs search permission on the scratch folder to reach locked.
  chmod(dir_.c_str(), 0755);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // When running as root, the child drops to an unprivileged group and user, group first while
    // it still may. Exit status 3 marks a failed drop.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    std::string reason;
    const bool written = WriteFileAtomic(path.string(), "lost", 4, &reason);
    // Exit status 0 means written, 1 means refused with Permission denied, and 2 means refused for
    // some other reason. _exit keeps the child from running the parent's exit handlers.
    _exit(written ? 0 : reason.find("Permission denied") != std::string::npos ? 1 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Write permission is restored before any assertion can return, so TearDown can remove the
  // folder.
  chmod(folder.c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "refused, saying why";
  EXPECT_EQ(Contents(path), "keep");
  // The refused write left no temporary file inside the read-only folder.
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"savedemo.0"});
}

// Only regular files named as the target plus .tmp plus exactly six letters or digits count as
// stale. Five or seven characters, a hyphen, another base name, a prefix or a missing .tmp keep
// the file.
TEST_F(HostAtomicWrite, StaleTemporariesOfOurNamingAreRemoved) {
  const char* stale[] = {"settings.dat.tmpAb12Cd", "settings.dat.tmpZZZZZZ"};
  const char* kept[] = {"settings.dat",           "settings.dat.backup",    "settings.dat.tmpAb12C",
                        "settings.dat.tmpAb12Cd7", "settings.dat.tmpAB-CDE", "savedemo.0.tmpAb12Cd",
                        "xsettings.dat.tmpAb12Cd", "settings.dat.Ab12Cd"};
  for (const char* name : stale) ASSERT_TRUE(WriteFileAtomic((dir_ / name).string(), "half", 4));
  for (const char* name : kept) ASSERT_TRUE(WriteFileAtomic((dir_ / name).string(), "mine", 4));
  // tmpFolder and tmpLinked have the stale name shape. They are kept because one is a directory
  // and the other a symbolic link, not regular files.
  std::filesystem::create_directory(dir_ / "settings.dat.tmpFolder");
  std::filesystem::create_symlink("settings.dat", dir_ / "settings.dat.tmpLinked");
  EXPECT_EQ(RemoveStaleTemporaries((dir_ / "settings.dat").string()), 2);
  std::set<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert({"settings.dat.tmpFolder", "settings.dat.tmpLinked"});
  EXPECT_EQ(NamesIn(dir_), expected);
  // A folder that does not exist gives a count of 0.
  EXPECT_EQ(RemoveStaleTemporaries((dir_ / "missing" / "settings.dat").string()), 0);
}

}  // namespace
}  // namespace skel::host
