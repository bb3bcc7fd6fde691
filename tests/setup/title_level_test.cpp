// The title level as the setup programs load it: the shade table rebuilt
// from the background picture's palette, and the test sound of effect 205
// played to its end through the host mixer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "raster/textures.h"
#include "setup/setup.h"
#include "setup/soundcfg/sound_config.h"
#include "setup_fixture.h"
#include "shell/memory.h"
#include "shell/timer.h"
#include "sound/sample_bank.h"

namespace skel {
namespace {

TEST(ShadeTable, RowsScaleThePalette) {
  uint8_t palette[768] = {};
  // A grey ramp: colour i is (i / 4) in every component.
  for (int i = 0; i < 256; ++i) palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = uint8_t(i / 4);
  RebuildShadeTable(palette);
  struct Case {
    int row;
    int colour;
    int expected;
  };
  const Case kCases[] = {
      {16, 100, 103},  // unchanged: ties go to the highest index of the same grey
      {0, 40, 83},     // twice as bright: grey 10 -> 20
      {0, 200, 255},   // brighter than white stays at the top
      {31, 128, 11},   // a sixteenth: grey 32 -> 2
      {24, 0, 0},      // colour 0 stays 0 in every row
      {5, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " colour " << c.colour);
    EXPECT_EQ(ShadeRowTable[c.row][c.colour], c.expected);
    EXPECT_EQ(ColourShades[c.colour * kShadeLevels + c.row], c.expected);
  }
}

class TitleLevel : public test::SetupWorld {
 protected:
  void SetUp() override {
    audio_ = "headless";
    SetupWorld::SetUp();
    std::filesystem::create_directory_symlink(SKEL_DATA_DIR, dir_ / "data");
    std::filesystem::current_path(dir_);
    poolSize = 1048576;
    AcquirePool();
  }
  void TearDown() override {
    FreePool();
    SetupWorld::TearDown();
  }
};

TEST_F(TitleLevel, TestSoundPlaysToItsEnd) {
  for (int i = 0; i < 768; ++i) backgroundPalette[i] = uint8_t(i % 64);
  ASSERT_EQ(LoadTitleLevel(), 1) << messageBuffer;
  EXPECT_EQ(ShadeRowTable[31][0], 0);
  const int32_t sample = TestSampleNumber();
  ASSERT_GE(sample, 0);
  ASSERT_LT(sample, sampleDescriptorCount);
  ASSERT_EQ(AutoDetectCard(), 1);  // the host's audio answers
  EXPECT_EQ(soundKit.deviceId, 0xE016);
  const int32_t before = ReadTickCount();
  TestCard(sample);
  // The headless mixer plays in step with the virtual clock: waiting for the
  // end took as many ticks as the sample lasts.
  const SampleDescriptor& d = sampleDescriptors[sample];
  const int32_t bytesPerTick = d.rate * (d.bits / 8) * d.channels / 60;
  const int32_t ticks = ReadTickCount() - before;
  EXPECT_GE(ticks, static_cast<int32_t>(d.length) / bytesPerTick - 1);
  EXPECT_LE(ticks, static_cast<int32_t>(d.length) / bytesPerTick + 2);
  soundKit.deviceId = kNoDevice;
  const int32_t quiet = ReadTickCount();
  TestCard(sample);
  EXPECT_EQ(ReadTickCount(), quiet);  // no card: nothing plays, nothing waits
}

}  // namespace
}  // namespace skel
