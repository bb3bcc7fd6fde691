// The keyboard handler on plain, extended and Pause sequences, and its ring
// buffer.
#include <gtest/gtest.h>

#include <initializer_list>

#include "shell/keyboard.h"

namespace skel {
namespace {

// Each value goes to the handler as one scan code byte, in the order given, the way successive
// interrupts would deliver them.
void Feed(std::initializer_list<int> bytes) {
  for (const int b : bytes) KeyboardHandler(static_cast<uint8_t>(b));
}

class KeyboardTest : public ::testing::Test {
 protected:
  // Key states, counters, the ring buffer and the prefix are shared globals, so each test starts
  // from a reset or keys held by one test would show in the next.
  void SetUp() override { ResetKeyboard(); }
};

TEST_F(KeyboardTest, PlainMakeAndBreak) {
  Feed({0x1E});
  EXPECT_EQ(keyboard.keyState[0x1E], 1);
  EXPECT_EQ(keyboard.keysDown, 1);
  Feed({0x1E});  // typematic repeat: still one key down, buffered again
  EXPECT_EQ(keyboard.keysDown, 1);
  EXPECT_EQ(keyboard.bufferCount, 2);
  // 0x9E is 0x1E with bit 7 set, the break code of the same key.
  Feed({0x9E});
  EXPECT_EQ(keyboard.keyState[0x1E], 0);
  EXPECT_EQ(keyboard.keysDown, 0);
  Feed({0x9E});  // a second break of a key that is up changes nothing
  EXPECT_EQ(keyboard.keysDown, 0);
  // Neither break leaves 0x9E in lastKey: it still holds the code of the key that was pressed.
  EXPECT_EQ(keyboard.lastKey, 0x1E);
}

TEST_F(KeyboardTest, ExtendedKeysAreStoredWithBit7) {
  // The 0xE0 prefix makes the following 0x48 land in slot 0x48 | 0x80 = 0xC8, the upper half of
  // keyState, so it cannot collide with the plain code 0x48.
  Feed({0xE0, 0x48});  // cursor up
  EXPECT_EQ(keyboard.keyState[0xC8], 1);
  EXPECT_EQ(keyboard.keyState[0x48], 0) << "not the keypad 8";
  EXPECT_EQ(keyboard.prefix, 0);
  EXPECT_EQ(NextBufferedKey(), 0xC8);
  // The extended break 0xE0 0xC8 lands in the same slot 0xC8 as the make and clears it.
  Feed({0xE0, 0xC8});
  EXPECT_EQ(keyboard.keyState[0xC8], 0);
  EXPECT_EQ(keyboard.keysDown, 0);
  EXPECT_EQ(keyboard.bufferCount, 0) << "breaks are not buffered";
}

TEST_F(KeyboardTest, FakeShiftIsHeldButNeverBuffered) {
  // 0xE0 0x2A is held in slot 0xAA but not queued; only 0xE0 0x52 is queued, as 0x52 | 0x80 =
  // 0xD2, which is why the count is one.
  Feed({0xE0, 0x2A, 0xE0, 0x52});  // what some keyboards send for Insert
  EXPECT_EQ(keyboard.keyState[0xAA], 1);
  EXPECT_EQ(keyboard.bufferCount, 1);
  EXPECT_EQ(NextBufferedKey(), 0xD2);
}

TEST_F(KeyboardTest, PauseSequenceTogglesAndIsNeverBuffered) {
  // The six bytes are treated as one event that flips kPauseKey, so the 0x1D and 0x45 inside them
  // are neither held nor queued.
  Feed({0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5});  // press: make and break halves
  EXPECT_EQ(keyboard.keyState[kPauseKey], 1);
  EXPECT_EQ(keyboard.keysDown, 1);
  EXPECT_EQ(keyboard.keyState[0x1D], 0) << "the 0x1D inside the sequence is not Ctrl";
  EXPECT_EQ(keyboard.bufferCount, 0);
  EXPECT_EQ(keyboard.prefix, 0);
  // A second identical sequence flips the state back, so Pause works as a toggle and has no break
  // of its own.
  Feed({0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5});
  EXPECT_EQ(keyboard.keyState[kPauseKey], 0);
  EXPECT_EQ(keyboard.keysDown, 0);
}

TEST_F(KeyboardTest, OtherE1SequencesDoNothing) {
  // 0xE1 0x1D followed by anything but 0x45 is swallowed whole, and the 0x30 inside it is not
  // counted as a key.
  Feed({0xE1, 0x1D, 0x30});
  EXPECT_EQ(keyboard.keyState[kPauseKey], 0);
  EXPECT_EQ(keyboard.keyState[0x30], 0);
  EXPECT_EQ(keyboard.keysDown, 0);
  Feed({0x30});  // the prefix state is over
  EXPECT_EQ(keyboard.keyState[0x30], 1);
}

TEST_F(KeyboardTest, FullRingBufferDropsNewCodesAndWraps) {
  // Seventy makes cycle through codes 0x02 to 0x0B, more than the buffer holds.
  for (int i = 0; i < 70; ++i) Feed({0x02 + i % 10});
  EXPECT_EQ(keyboard.bufferCount, kKeyBufferSize);
  // Once the buffer is full, writeIndex has come round to 0, and the codes that were dropped do
  // not move it.
  EXPECT_EQ(keyboard.writeIndex, 0);
  // 69 % 10 is 9, so lastKey is 0x0B even though that code was never stored.
  EXPECT_EQ(keyboard.lastKey, 0x02 + 69 % 10) << "the last key is recorded even when dropped";
  // The codes kept are the earliest ones, read back in the order they were written.
  for (int i = 0; i < kKeyBufferSize; ++i) ASSERT_EQ(NextBufferedKey(), 0x02 + i % 10) << i;
  // An empty buffer reads as 0.
  EXPECT_EQ(NextBufferedKey(), 0);
  EXPECT_EQ(keyboard.readIndex, 0);
  // Once the buffer has been drained it accepts codes again.
  Feed({0x10});
  EXPECT_EQ(keyboard.bufferCount, 1);
  EXPECT_EQ(NextBufferedKey(), 0x10);
}

TEST_F(KeyboardTest, FlushEmptiesTheBufferButKeepsKeyStates) {
  Feed({0x10, 0x11});
  // A flush clears only the queued codes. Held keys and keysDown stay as they were.
  FlushKeyBuffer();
  EXPECT_EQ(NextBufferedKey(), 0);
  EXPECT_EQ(keyboard.keyState[0x10], 1);
  EXPECT_EQ(keyboard.keysDown, 2);
}

}  // namespace
}  // namespace skel
