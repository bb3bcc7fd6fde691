// Whole records taken from the level reader match the same fields read one
// by one: across the read-ahead buffer's edge, from a file on disc and from
// a memory stream, and cut short by the end of the file (zeros from there,
// the reader failed).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "level/level_reader.h"
#include "support/scratch.h"

namespace skel {
namespace {

struct Opened {
  std::FILE* file = nullptr;
  ~Opened() {
    if (file != nullptr) std::fclose(file);
  }
};

std::FILE* Open(const std::vector<uint8_t>& bytes, bool onDisc, const std::filesystem::path& dir) {
  if (!onDisc) return fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "rb");
  const std::string path = (dir / "records.bin").string();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return nullptr;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return std::fopen(path.c_str(), "rb");
}

TEST(LevelReaderRecords, WholeRecordsReadAsTheirFields) {
  const std::filesystem::path dir = test::TestScratchDir();
  std::vector<uint8_t> bytes(40000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7 + i / 251);
  const struct {
    const char* name;
    size_t size;   // bytes per record
    size_t lead;   // bytes read field by field first
    int64_t count;
    size_t keep;   // bytes of the file kept
  } cases[] = {
      {"6-byte records across the buffer's edge", 6, 3, 6000, bytes.size()},
      {"32-byte records after an odd start", 32, 1, 1200, bytes.size()},
      {"cut inside a record", 8, 2, 100, 2 + 8 * 40 + 5},
      {"cut before the records", 6, 2, 10, 1},
  };
  for (const bool onDisc : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (onDisc ? ", on disc" : ", in memory"));
      const std::vector<uint8_t> file(bytes.begin(), bytes.begin() + long(c.keep));
      Opened wholeFile{Open(file, onDisc, dir)};
      Opened fieldFile{Open(file, onDisc, dir)};
      ASSERT_NE(wholeFile.file, nullptr);
      ASSERT_NE(fieldFile.file, nullptr);
      LevelReader whole(wholeFile.file);
      LevelReader fields(fieldFile.file);
      for (size_t i = 0; i < c.lead; ++i) EXPECT_EQ(whole.U8(), fields.U8());
      std::vector<uint16_t> fromRecords;
      whole.Records(c.count, c.size, [&](const uint8_t* r) {
        for (size_t at = 0; at < c.size; at += 2) fromRecords.push_back(LevelReader::U16At(r, at));
      });
      std::vector<uint16_t> fromFields;
      for (int64_t i = 0; i < c.count * int64_t(c.size) / 2; ++i) fromFields.push_back(fields.U16());
      EXPECT_EQ(fromRecords, fromFields);
      EXPECT_EQ(whole.failed(), fields.failed());
      EXPECT_EQ(whole.failed(), c.lead + c.size * size_t(c.count) > c.keep);
      if (!whole.failed()) {
        EXPECT_EQ(whole.offset(), fields.offset());
      }
      EXPECT_EQ(whole.U8(), fields.U8());  // the next byte after them agrees too
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel
