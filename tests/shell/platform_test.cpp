// The platform layer on the headless host: the emulated timer and keyboard
// interrupts, fades timed by real ticks, frame pacing, and the whole-file
// loader's failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "fatal_catcher.h"
#include "headless_platform.h"
#include "support/scratch.h"
#include "shell/keyboard.h"
#include "shell/palette.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "shell/show_frame.h"
#include "shell/timer.h"

namespace skel {
namespace {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each line of the script gives a timer tick followed by the scan code bytes, in hex,
    // delivered at that tick.
    dir_ = test::TestScratchDir();
    // Cursor up pressed at tick 5 and let go at tick 9; 'A' at tick 12.
    test::StartHeadlessPlatform(dir_, "5 e0 48\n9 e0 c8\n12 1e\n");
  }
  void TearDown() override { test::StopHeadlessPlatform(dir_); }
  // Blocks on the emulated timer until the tick count reaches tick.
  static void WaitUntil(int32_t tick) {
    while (ReadTickCount() < tick) WaitTimerTick();
  }
  std::filesystem::path dir_;
};

TEST_F(PlatformTest, TicksAndScanCodesArriveInOrder) {
  EXPECT_EQ(ReadTickCount(), 0);
  // At tick 4 the cursor-up scripted for tick 5 has not been delivered yet.
  WaitUntil(4);
  EXPECT_EQ(keyboard.keyState[0xC8], 0);
  WaitUntil(6);
  EXPECT_EQ(keyboard.keyState[0xC8], 1);
  EXPECT_EQ(keyboard.keysDown, 1);
  WaitUntil(13);
  EXPECT_EQ(keyboard.keyState[0xC8], 0);
  EXPECT_EQ(keyboard.keyState[0x1E], 1);
  // Only the makes were buffered, in order: cursor up as 0xC8, then 'A' as 0x1E. The break at tick
  // 9 left nothing in the buffer.
  EXPECT_EQ(NextBufferedKey(), 0xC8);
  EXPECT_EQ(NextBufferedKey(), 0x1E);
  EXPECT_EQ(NextBufferedKey(), 0);
}

TEST_F(PlatformTest, FadeRunsOnTheTimer) {
  uint8_t white[kPaletteSize];
  std::memset(white, 63, sizeof white);
  const int32_t start = ReadTickCount();
  FadePalette(20, white);
  WaitFade();
  const int32_t took = ReadTickCount() - start;
  // Driven by real timer ticks, the fade takes the same 20 or 21 ticks as when TimerTick is called
  // directly.
  EXPECT_TRUE(took == 20 || took == 21) << took;
  EXPECT_EQ(shownPalette[100], 63);
}

TEST_F(PlatformTest, FramesArePacedToTwoTicks) {
  // Frame pacing counts from this point.
  ResetFrameClock();
  EXPECT_EQ(ShowFrame(), 2) << "a quick frame waits for the second tick";
  EXPECT_EQ(ShowFrame(), 2);
  WaitUntil(ReadTickCount() + 7);
  // A frame shown seven ticks after the last returns 7, not 2.
  EXPECT_EQ(ShowFrame(), 7) << "a slow frame reports all the ticks it took";
}

TEST_F(PlatformTest, LoadFileFailures) {
  const std::string missing = (dir_ / "missing.pcx").string();
  int32_t length = -1;
  // With kLoadMayFail a missing file returns null instead of being fatal.
  EXPECT_EQ(LoadFile(missing.c_str(), nullptr, 0, kLoadMayFail, &length), nullptr);
  EXPECT_EQ(test::FatalMessageOf([&] { LoadFile(missing.c_str(), nullptr, 0, 0, &length); }),
            "Cannot find file '" + missing + "': No such file or directory");
  // The fatal error was caught by the test's handler, so the platform is still running.
  EXPECT_TRUE(PlatformStarted()) << "the handler replaced the exit";

  const std::string big = (dir_ / "big.bin").string();
  FILE* file = std::fopen(big.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("0123456789", file);
  std::fclose(file);
  uint8_t small[8];
  // A 10-byte file does not fit into an 8-byte buffer.
  EXPECT_EQ(test::FatalMessageOf([&] { LoadFile(big.c_str(), small, sizeof small, 0, &length); }),
            "File '" + big + "': File too large");
  // Passing a directory as the file is reported as such.
  EXPECT_EQ(test::FatalMessageOf([&] { LoadFile(dir_.c_str(), nullptr, 0, 0, &length); }),
            "File '" + dir_.string() + "': Is a directory");

  uint8_t room[16];
  // When the file fits, it is read into the given buffer, that buffer is returned and length is
  // set to 10.
  EXPECT_EQ(LoadFile(big.c_str(), room, sizeof room, 0, &length), room);
  EXPECT_EQ(length, 10);
  EXPECT_EQ(std::memcmp(room, "0123456789", 10), 0);
}

}  // namespace
}  // namespace skel
