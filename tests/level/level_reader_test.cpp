// Whole records taken from the level reader match the same fields read one
// by one: across the read-ahead buffer's edge, from a file on disc and from
// a memory stream, and cut short by the end of the file (zeros from there,
// the reader failed).
#include <gtest/gtest.h>

#include <algorithm>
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

// A large block read straight from the file lands intact whatever its
// distance from the file position modulo a page, also where the reader
// takes a detour through the room lent after the block: nothing before the
// block or past the lent room changes, and a file that ends inside the block
// leaves zeros from there.
TEST(LevelReaderBlocks, LargeBlocksLandIntactAtEveryPageDistance) {
  const std::filesystem::path dir = test::TestScratchDir();
  std::vector<uint8_t> bytes(3 * LevelReader::kBufferBytes);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 13 + i / 509);
  constexpr size_t kLead = 3;  // bytes read before the block
  constexpr int64_t kSlack = LevelReader::kAliasWindow;
  constexpr uint8_t kSentinel = 0xA5;
  const struct {
    const char* name;
    size_t block;  // bytes asked for
    size_t keep;   // bytes of the file kept
    int64_t slack;
  } cases[] = {
      {"whole block, room lent", 2 * LevelReader::kBufferBytes, bytes.size(), kSlack},
      {"whole block, no room lent", 2 * LevelReader::kBufferBytes, bytes.size(), 0},
      {"file ends inside the block", 2 * LevelReader::kBufferBytes, kLead + LevelReader::kBufferBytes + 1000,
       kSlack},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> file(bytes.begin(), bytes.begin() + long(c.keep));
    for (int64_t distance = 0; distance < 2 * LevelReader::kAliasWindow; distance += 1) {
      SCOPED_TRACE(std::string(c.name) + ", distance " + std::to_string(distance));
      Opened opened{Open(file, true, dir)};
      ASSERT_NE(opened.file, nullptr);
      LevelReader reader(opened.file);
      for (size_t i = 0; i < kLead; ++i) reader.U8();
      std::vector<uint8_t> arena(c.block + size_t(3 * LevelReader::kPage), kSentinel);
      const auto base = reinterpret_cast<uintptr_t>(arena.data()) + uintptr_t(LevelReader::kPage);
      const uintptr_t want = (uintptr_t(kLead) + uintptr_t(distance)) % uintptr_t(LevelReader::kPage);
      uint8_t* dst = arena.data() + (LevelReader::kPage + ((want - base) & uintptr_t(LevelReader::kPage - 1)));
      ASSERT_EQ((reinterpret_cast<uintptr_t>(dst) - kLead) % uintptr_t(LevelReader::kPage), uintptr_t(distance));
      ASSERT_LE(dst + c.block + size_t(c.slack), arena.data() + arena.size());
      reader.Bytes(dst, int64_t(c.block), c.slack);
      const size_t real = std::min(c.block, c.keep - kLead);
      EXPECT_TRUE(std::equal(dst, dst + real, file.begin() + long(kLead)));
      EXPECT_TRUE(std::all_of(dst + real, dst + c.block, [](uint8_t b) { return b == 0; }));
      EXPECT_TRUE(std::all_of(arena.data(), dst, [](uint8_t b) { return b == kSentinel; }));
      EXPECT_TRUE(std::all_of(dst + c.block + size_t(c.slack), arena.data() + arena.size(),
                              [](uint8_t b) { return b == kSentinel; }));
      EXPECT_EQ(reader.failed(), real < c.block);
      if (!reader.failed()) {
        EXPECT_EQ(reader.offset(), int64_t(kLead + c.block));
        EXPECT_EQ(reader.U8(), file[kLead + c.block]);  // the byte after the block
      }
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel
