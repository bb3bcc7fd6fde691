// A level read from a file on disc (positioned reads past the stream's
// buffer) loads exactly as the same bytes read through a memory stream:
// whole, cut short at every section's kind of place, and starting part way
// into the file; the stream is left just after the level either way.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "level/level_fixture.h"
#include "levelkit/level_writer.h"
#include "support/scratch.h"

namespace skel {
namespace {

std::string WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return {};
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path.string();
}

TEST(LevelDiskRead, DiscAndMemoryLoadAlike) {
  const std::filesystem::path dir = test::TestScratchDir();
  const std::vector<uint8_t> level = levelkit::WriteLevel(test::MinimalLevel());
  ASSERT_GT(level.size(), 70000u);  // past the read-ahead buffer and a block read
  const struct {
    const char* name;
    size_t keep;   // bytes of the level kept
    long prefix;   // bytes before the level in the file
  } cases[] = {
      {"whole", level.size(), 0},
      {"whole, after 1000 other bytes", level.size(), 1000},
      {"cut inside the version", 2, 0},
      {"cut inside the first texture page", 5000, 0},
      {"cut just past the pages", 65536 + 10, 0},
      {"cut one byte short", level.size() - 1, 0},
      {"cut in the middle, after 3 other bytes", level.size() / 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> cut(level.begin(), level.begin() + long(c.keep));
    std::vector<uint8_t> onDisc(size_t(c.prefix), 0x5a);
    onDisc.insert(onDisc.end(), cut.begin(), cut.end());
    const std::string path = WriteFile(dir / "level.qlv", onDisc);
    ASSERT_FALSE(path.empty());
    const test::LoadResult memory = test::LoadBytes(cut);
    const test::LoadResult disc = test::LoadFile(path, c.prefix);
    EXPECT_EQ(disc.result, memory.result);
    EXPECT_EQ(disc.fatal, memory.fatal);
    EXPECT_EQ(disc.message, memory.message);
    if (!memory.fatal) {
      EXPECT_EQ(disc.consumed, memory.consumed + c.prefix);
    }
  }
  EXPECT_EQ(test::LoadBytes(level).result, 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel
