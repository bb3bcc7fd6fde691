// The string table: 32 strings and no more, defaults, truncation, removal and
// the setters, and every routine's tolerance of a missing string.
#include <gtest/gtest.h>

#include <string>

#include "frontend/text.h"

namespace skel {
namespace {

// The table is emptied before and after each test, so textCount starts at 0 and no string leaks
// into other suites.
class TextTable : public ::testing::Test {
 protected:
  void SetUp() override { TextRemoveAll(); }
  void TearDown() override { TextRemoveAll(); }
};

TEST_F(TextTable, ThirtyThirdStringFailsUntilOneIsRemoved) {
  TextString* made[kMaxTextStrings];
  for (int i = 0; i < kMaxTextStrings; ++i) {
    made[i] = TextCreate(0, i, 0, "slot");
    ASSERT_NE(made[i], nullptr) << i;
  }
  EXPECT_EQ(textCount, kMaxTextStrings);
  // With every slot taken, a create returns nullptr and leaves the count as it was.
  EXPECT_EQ(TextCreate(0, 0, 0, "one too many"), nullptr);
  EXPECT_EQ(textCount, kMaxTextStrings);

  TextRemove(made[7]);
  EXPECT_EQ(textCount, kMaxTextStrings - 1);
  // Removing a slot that is already free does not lower the count again, so the count is not
  // simply decreased on each call.
  TextRemove(made[7]);  // a second removal changes nothing
  EXPECT_EQ(textCount, kMaxTextStrings - 1);
  TextString* again = TextCreate(5, 6, 7, "again");
  EXPECT_EQ(again, made[7]);  // the first free slot is reused
  EXPECT_STREQ(again->text, "again");

  TextRemoveAll();
  EXPECT_EQ(textCount, 0);
  // After TextRemoveAll, the next create takes slot 0 again.
  EXPECT_EQ(TextCreate(0, 0, 0, "first"), &textStrings[0]);
}

TEST_F(TextTable, NewStringHasTheDefaults) {
  TextString* s = TextCreate(-17, 22, 3, "Demo Mode");
  ASSERT_NE(s, nullptr);
  // A new string has only the active flag, spacings of 1 and 6, and a scale of 0x10000, which is 1
  // in 16.16.
  EXPECT_EQ(s->flags, kTextActive);
  EXPECT_EQ(s->flags2, 0);
  EXPECT_EQ(s->x, -17);
  EXPECT_EQ(s->y, 22);
  EXPECT_EQ(s->z, 3);
  EXPECT_EQ(s->letterSpacing, 1);
  EXPECT_EQ(s->wordSpacing, 6);
  EXPECT_EQ(s->scaleX, 0x10000);
  EXPECT_EQ(s->scaleY, 0x10000);
  EXPECT_STREQ(s->text, "Demo Mode");
}

// The text buffer holds 63 characters plus the terminator; both create and change cut longer text
// there.
TEST_F(TextTable, LongTextKeepsItsFirst63Characters) {
  const std::string seventy(70, 'x');
  const std::string seventyOther(70, 'y');
  TextString* s = TextCreate(0, 0, 0, seventy.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(std::string(s->text), seventy.substr(0, 63));
  TextChange(s, seventyOther.c_str());
  EXPECT_EQ(std::string(s->text), seventyOther.substr(0, 63));
  // A null text leaves the string empty rather than unchanged.
  TextChange(s, nullptr);
  EXPECT_STREQ(s->text, "");
}

TEST_F(TextTable, SettersSetAndClearTheirFlags) {
  TextString* s = TextCreate(0, 0, 0, "A");
  ASSERT_NE(s, nullptr);
  const struct {
    const char* name;
    void (*set)(TextString*, int);
    // A pointer to a member lets one loop check setters that write to flags and to flags2: bottom
    // is kept in flags2.
    const uint16_t TextString::*field;
    uint16_t bit;
  } cases[] = {
      {"centre x", TextCentreX, &TextString::flags, kTextCentreX},
      {"centre y", TextCentreY, &TextString::flags, kTextCentreY},
      {"right", TextRight, &TextString::flags, kTextRight},
      {"bottom", TextBottom, &TextString::flags2, kTextBottom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 1 sets the setter's bit and 0 clears it again.
    c.set(s, 1);
    EXPECT_EQ(s->*c.field & c.bit, c.bit);
    c.set(s, 0);
    EXPECT_EQ(s->*c.field & c.bit, 0);
  }
  TextFlash(s, 1, 20);
  EXPECT_TRUE(s->flags & kTextFlashing);
  EXPECT_EQ(s->flashRate, 20);
  // TextFlash also loads the count with the rate, so the first cycle counts down from the full
  // rate.
  EXPECT_EQ(s->flashCount, 20);
  TextFlash(s, 0, 20);
  EXPECT_FALSE(s->flags & kTextFlashing);

  // The width is the first argument and bgZ the fifth; the box is flagged in flags2.
  TextBackground(s, 120, 0, 1, 2, 3, 0, nullptr, 0);
  EXPECT_TRUE(s->flags2 & kTextHasBackground);
  EXPECT_EQ(s->bgWidth, 120);
  EXPECT_EQ(s->bgZ, 3);
  TextRemoveBackground(s);
  EXPECT_FALSE(s->flags2 & kTextHasBackground);
  TextOutline(s, 1, 5, nullptr);
  EXPECT_TRUE(s->flags2 & kTextHasOutline);
  TextRemoveOutline(s);
  EXPECT_FALSE(s->flags2 & kTextHasOutline);
  // None of the setters or removers touched the active flag.
  EXPECT_EQ(s->flags & kTextActive, kTextActive);
}

// Each routine accepts nullptr and does nothing; TextWidth gives 0, and no string is created.
TEST_F(TextTable, EveryRoutineIgnoresAMissingString) {
  TextString* none = nullptr;
  TextChange(none, "x");
  TextRemove(none);
  TextSetScale(none, 1, 1);
  TextFlash(none, 1, 4);
  TextCentreX(none, 1);
  TextCentreY(none, 1);
  TextRight(none, 1);
  TextBottom(none, 1);
  TextBackground(none, 1, 1, 0, 0, 0, 0, nullptr, 0);
  TextRemoveBackground(none);
  TextOutline(none, 1, 0, nullptr);
  TextRemoveOutline(none);
  EXPECT_EQ(TextWidth(none), 0);
  EXPECT_EQ(textCount, 0);
}

}  // namespace
}  // namespace skel
