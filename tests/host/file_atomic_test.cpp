// WriteFileAtomic: the new contents replace the old in one step, nothing is
// left behind, and a failure reports false.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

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

TEST_F(HostAtomicWrite, CreatesAndReplaces) {
  const auto path = dir_ / "settings.dat";
  ASSERT_TRUE(WriteFileAtomic(path.string(), "first", 5));
  EXPECT_EQ(Contents(path), "first");
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomic(path.string(), "2nd", 3));
  EXPECT_EQ(Contents(path), "2nd");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's mode is kept";
  ASSERT_TRUE(WriteFileAtomic(path.string(), nullptr, 0));
  EXPECT_EQ(Contents(path), "");
  EXPECT_EQ(FilesIn(dir_), 1u) << "no temporary file left";
}

TEST_F(HostAtomicWrite, FailureLeavesTheOldFile) {
  const auto path = dir_ / "savegame.0";
  ASSERT_TRUE(WriteFileAtomic(path.string(), "keep", 4));
  EXPECT_FALSE(WriteFileAtomic((dir_ / "missing" / "savegame.0").string(), "x", 1));
  EXPECT_FALSE(WriteFileAtomic("", "x", 1));
  EXPECT_FALSE(WriteFileAtomic(path.string(), nullptr, 4));
  // A directory in the way: the rename fails and the temporary file goes.
  std::filesystem::create_directories(dir_ / "busy");
  std::filesystem::create_directories(dir_ / "busy" / "inner");
  EXPECT_FALSE(WriteFileAtomic((dir_ / "busy").string(), "x", 1));
  EXPECT_EQ(Contents(path), "keep");
  EXPECT_EQ(FilesIn(dir_), 2u);
}

}  // namespace
}  // namespace skel::host
