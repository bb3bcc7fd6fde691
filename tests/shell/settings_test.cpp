// The settings file: exact layout, round trip, short and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/keys.h"
#include "shell/program.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "support/scratch.h"

namespace skel {
namespace {

// Each test works on settings.dat inside its own scratch folder and starts and ends with
// ResetSettings, so the globals the reader and writer share never carry over between tests.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::TestScratchDir();
    path_ = (dir_ / "settings.dat").string();
    ResetSettings();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    ResetSettings();
  }
  // Replaces any earlier file with exactly these bytes; the ASSERT only leaves this helper, so a
  // failed open lets the test go on.
  void WriteBytes(const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  std::vector<uint8_t> ReadBytes() {
    // Room for 100 bytes, more than the 46 the writer produces; the vector is then cut to what
    // fread returned, so a short file gives a short vector.
    std::vector<uint8_t> bytes(100);
    FILE* file = std::fopen(path_.c_str(), "rb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return {};
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
  }
  // A valid file: music 7, sound 9, user keys 0x10.., detail 2, hi-res, size 0.6.
  static std::vector<uint8_t> ValidFile() {
    // All zero to begin with, so the high bytes of every little-endian field are zero and the file
    // decodes to exactly the values set below.
    std::vector<uint8_t> bytes(kSettingsFileSize, 0);
    bytes[0] = 7;
    bytes[2] = 9;
    // Key entries are two bytes each from offset 4; key 12 lands at 28-29, just before the detail
    // level at 30.
    for (int i = 0; i < kActionCount; ++i) bytes[4 + 2 * i] = static_cast<uint8_t>(0x10 + i);
    bytes[30] = 2;
    // Resolution is a four-byte field at 34 and the screen size an eight-byte double at 38, which
    // ends the file at 46.
    bytes[34] = 1;
    const double size = 0.6;
    std::memcpy(&bytes[38], &size, sizeof size);  // little-endian host
    return bytes;
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(SettingsTest, MissingFileKeepsDefaults) {
  // A missing file reports 0 and leaves every ResetSettings default in place.
  EXPECT_EQ(ReadSettingsFile(path_.c_str()), 0);
  EXPECT_EQ(musicVolume, 255);
  EXPECT_EQ(soundVolume, 165);
  EXPECT_EQ(detailLevel, 1);
  EXPECT_EQ(userResolution, 0);
  EXPECT_EQ(userScreenSize, 1.0);
  EXPECT_EQ(keyLayout[kUserLayout][0], 0x48);
}

TEST_F(SettingsTest, WritesTheExactLayout) {
  musicVolume = 3;
  // 0x0102 makes the byte order visible: the low byte 0x02 is written first.
  soundVolume = 0x0102;
  keyLayout[kUserLayout][12] = 0x1C5;
  detailLevel = 2;
  userResolution = 1;
  userScreenSize = 0.44;
  ASSERT_EQ(WriteSettingsFile(path_.c_str()), 1);
  const std::vector<uint8_t> bytes = ReadBytes();
  ASSERT_EQ(bytes.size(), 46u);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 0x02);
  EXPECT_EQ(bytes[3], 0x01);
  // Key 0 was not touched, so its default 0x48 is what goes out.
  EXPECT_EQ(bytes[4], 0x48);
  EXPECT_EQ(bytes[28], 0xC5);
  EXPECT_EQ(bytes[29], 0x01);
  EXPECT_EQ(bytes[30], 2);
  EXPECT_EQ(bytes[34], 1);
  double size = 0;
  std::memcpy(&size, &bytes[38], sizeof size);
  EXPECT_EQ(size, 0.44);
  int files = 0;
  // Exactly one entry in the scratch folder means the write leaves nothing beside settings.dat.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1) << "no temporary file left";
}

TEST_F(SettingsTest, RoundTrip) {
  WriteBytes(ValidFile());
  ASSERT_EQ(ReadSettingsFile(path_.c_str()), 1);
  EXPECT_EQ(musicVolume, 7);
  EXPECT_EQ(soundVolume, 9);
  EXPECT_EQ(detailLevel, 2);
  EXPECT_EQ(userResolution, 1);
  EXPECT_EQ(userScreenSize, 0.6);
  for (int i = 0; i < kActionCount; ++i) EXPECT_EQ(keyLayout[kUserLayout][i], 0x10 + i);
  for (int i = 0; i < kActionCount; ++i) EXPECT_EQ(keyConflict[i], 0) << "reading does not rebuild";
  const std::vector<uint8_t> before = ReadBytes();
  ASSERT_EQ(WriteSettingsFile(path_.c_str()), 1);
  // Reading then writing reproduces the file byte for byte.
  EXPECT_EQ(ReadBytes(), before);
}

TEST_F(SettingsTest, ShortFileLeavesLaterFieldsUnchanged) {
  std::vector<uint8_t> bytes = ValidFile();
  bytes.resize(33);  // ends inside the detail level
  WriteBytes(bytes);
  ASSERT_EQ(ReadSettingsFile(path_.c_str()), 1);
  EXPECT_EQ(musicVolume, 7);
  EXPECT_EQ(keyLayout[kUserLayout][12], 0x10 + 12);
  // Fields are read whole or not at all: the detail level lacks its last byte, so it and every
  // field after it keep their defaults, while music and all keys were read.
  EXPECT_EQ(detailLevel, 1);
  EXPECT_EQ(userResolution, 0);
  EXPECT_EQ(userScreenSize, 1.0);

  ResetSettings();
  WriteBytes({5});
  ASSERT_EQ(ReadSettingsFile(path_.c_str()), 1);
  EXPECT_EQ(musicVolume, 255) << "half a field is not read";
}

TEST_F(SettingsTest, DamagedValuesTakeTheirDefaults) {
  struct Case {
    const char* name;
    int offset;
    std::vector<uint8_t> value;
  };
  const double tooSmall = 0.2;
  const double tooLarge = 3.0;
  const double nan = std::nan("");
  auto bytesOf = [](double d) {
    std::vector<uint8_t> v(8);
    std::memcpy(v.data(), &d, 8);
    return v;
  };
  // Each case overwrites one field of a valid file; offset 10 is key 3 (4 + 2*3), and the three
  // key cases read as 0x4000, 0 and -1.
  const Case cases[] = {
      {"key code beyond the key tables", 4 + 2 * 3, {0x00, 0x40}},
      {"key code zero", 4 + 2 * 3, {0x00, 0x00}},
      {"negative key code", 4 + 2 * 3, {0xFF, 0xFF}},
      {"detail level 3", 30, {3, 0, 0, 0}},
      {"negative detail level", 30, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"resolution 2", 34, {2, 0, 0, 0}},
      {"screen size below 0.44", 38, bytesOf(tooSmall)},
      {"screen size above 1.0", 38, bytesOf(tooLarge)},
      {"screen size not a number", 38, bytesOf(nan)},
      {"negative music volume", 0, {0x00, 0x80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSettings();
    std::vector<uint8_t> bytes = ValidFile();
    std::copy(c.value.begin(), c.value.end(), bytes.begin() + c.offset);
    WriteBytes(bytes);
    ASSERT_EQ(ReadSettingsFile(path_.c_str()), 1);
    // Only the field at the damaged offset falls back to its default; every other field keeps the
    // value from ValidFile.
    EXPECT_EQ(keyLayout[kUserLayout][3], c.offset == 10 ? kInitialUserKeys[3] : 0x13);
    EXPECT_EQ(detailLevel, c.offset == 30 ? 1 : 2);
    EXPECT_EQ(userResolution, c.offset == 34 ? 0 : 1);
    EXPECT_EQ(userScreenSize, c.offset == 38 ? 1.0 : 0.6);
    // The music default depends on the running program: 255 for skelfx, 0 otherwise.
    EXPECT_EQ(musicVolume, c.offset == 0 ? (program == Program::kSkelfx ? 255 : 0) : 7);
    EXPECT_EQ(keyLayout[kUserLayout][4], 0x14) << "neighbours are kept";
  }
}

// A damaged music volume must not turn the music on at full volume in skel,
// whose music is off unless the file says otherwise.
TEST_F(SettingsTest, NegativeMusicVolumeTakesTheProgramsDefault) {
  const struct {
    const char* name;
    Program which;
    int16_t expected;
  } cases[] = {{"skel", Program::kSkel, 0}, {"skelfx", Program::kSkelfx, 255}};
  // The global program is changed for each case and put back at the end, so later tests see the
  // original.
  const Program saved = program;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    program = c.which;
    ResetSettings();
    std::vector<uint8_t> bytes = ValidFile();
    // 0xFFFF read little-endian is -1, a negative volume.
    bytes[0] = 0xFF;
    bytes[1] = 0xFF;
    WriteBytes(bytes);
    ASSERT_EQ(ReadSettingsFile(path_.c_str()), 1);
    EXPECT_EQ(musicVolume, c.expected);
    EXPECT_EQ(soundVolume, 9) << "the next field is still read";
  }
  program = saved;
}

TEST_F(SettingsTest, StartRemovesWhatAKilledWriteLeftBehind) {
  // ReadSettings takes no path, so the test moves into the scratch folder for the call and moves
  // back before checking.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  WriteBytes(ValidFile());
  for (const char* name : {"settings.dat.tmpQ1w2E3", "settings.dat.backup"}) {
    FILE* file = std::fopen(name, "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  // Start-up must delete the tmp-named leftover, keep the .backup file and still read the settings
  // themselves.
  EXPECT_EQ(ReadSettings(), 1);
  std::filesystem::current_path(previous);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "settings.dat.tmpQ1w2E3"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "settings.dat.backup"));
  EXPECT_EQ(musicVolume, 7);
}

// The in-memory reader and writer are the file's: same bytes, same fields.
TEST_F(SettingsTest, BytesInMemoryAreTheFilesBytes) {
  WriteBytes(ValidFile());
  ASSERT_EQ(ReadSettingsFile(path_.c_str()), 1);
  uint8_t written[kSettingsFileSize];
  WriteSettingsBytes(written);
  EXPECT_EQ(std::vector<uint8_t>(written, written + sizeof written), ValidFile());
  ResetSettings();
  const std::vector<uint8_t> file = ValidFile();
  // Three bytes cover music and only half of the sound volume.
  ReadSettingsBytes(file.data(), 3);
  EXPECT_EQ(musicVolume, 7);
  EXPECT_EQ(soundVolume, 165) << "half a field is not read";
  ReadSettingsBytes(file.data(), file.size() + 10);
  EXPECT_EQ(soundVolume, 9);
  EXPECT_EQ(userScreenSize, 0.6);
}

TEST_F(SettingsTest, UnwritablePlaceReportsFailure) {
  const std::string inside = (dir_ / "missing_dir" / "settings.dat").string();
  // A path inside a folder that does not exist cannot be written, and the writer reports 0.
  EXPECT_EQ(WriteSettingsFile(inside.c_str()), 0);
}

}  // namespace
}  // namespace skel
