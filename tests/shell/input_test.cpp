// The input word: action keys through both layouts, the paired modifier keys,
// joystick buttons, and the rules that combine bits.
#include <gtest/gtest.h>

#include <initializer_list>

#include "shell/input.h"
#include "shell/keyboard.h"
#include "shell/keys.h"
#include "shell/screen.h"
#include "shell/settings.h"

namespace skel {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // The keyboard, both layouts and the joystick are cleared before each test, because every test
  // here writes these globals.
  void SetUp() override {
    ResetKeyboard();
    ResetKeyLayouts();
    joystick = Joystick{};
    forcedScreenMode = true;  // keep the function keys out of these tests
  }
  void TearDown() override {
    ResetKeyboard();
    forcedScreenMode = false;
  }
  // Clears all keys, holds down only the given scan codes, runs ReadInput and returns the
  // resulting inputBits.
  static int32_t WordWith(std::initializer_list<int> keys) {
    ResetKeyboard();
    for (const int key : keys) keyboard.keyState[key] = 1;
    ReadInput();
    return inputBits;
  }
};

TEST_F(InputTest, NoKeysNoBits) { EXPECT_EQ(WordWith({}), 0); }

TEST_F(InputTest, CombinationRules) {
  struct Case {
    const char* name;
    std::initializer_list<int> keys;
    int32_t word;
  };
  // Left and right from different layouts still cancel. Forward with back adds the roll bit, and
  // the action key adds the select bit. Escape sets both deselect and the option bit.
  const Case cases[] = {
      {"left and right cancel", {0xCB, 0xCD}, 0},
      {"left and right cancel across layouts", {0x4B, 0xCD}, 0},
      {"forward and back also roll", {0xC8, 0xD0}, InputForward | InputBack | InputRoll},
      {"action is select", {0x9D}, InputAction | InputSelect},
      {"enter is select", {0x1C}, InputSelect},
      {"escape is deselect and inventory", {0x01}, InputDeselect | InputOption},
      {"user keypad keys", {0x48, 0x4E}, InputForward | InputJump},
      {"look shares PAD0 in both layouts", {0x52}, InputLook},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WordWith(c.keys), c.word);
  }
}

// With nothing changed in the layouts, each left-hand modifier key gives the bit of its right-hand
// default.
TEST_F(InputTest, PairedModifierKeysStandForEachOther) {
  EXPECT_EQ(WordWith({0x2A}), InputWalk) << "left shift for the right shift default";
  EXPECT_EQ(WordWith({0x38}), InputJump) << "left alt for the right alt default";
  EXPECT_EQ(WordWith({0x1D}), InputAction | InputSelect) << "left ctrl for the right ctrl";
}

// The layout change takes effect only through RebuildKeyConflicts. Once the jump conflict is
// flagged, 0xB8 gives only action, the user key 0x4E still jumps, and the default action key still
// works.
TEST_F(InputTest, ConflictFlagRetiresTheDefaultKey) {
  keyLayout[kUserLayout][kActionAction] = 0xB8;  // Action on the default Jump key
  RebuildKeyConflicts();
  EXPECT_EQ(keyConflict[kActionJump], 1);
  EXPECT_EQ(WordWith({0xB8}), InputAction | InputSelect) << "alt no longer jumps";
  EXPECT_EQ(WordWith({0x4E}), InputJump) << "the user key still jumps";
  EXPECT_EQ(WordWith({0x9D}), InputAction | InputSelect);
}

// Codes above 0xFF name joystick buttons. With buttons 0x02 held, 0x102 (Draw) is down and 0x101
// (Jump) is not.
TEST_F(InputTest, JoystickButtonCodes) {
  keyLayout[kUserLayout][kActionJump] = 0x101;
  keyLayout[kUserLayout][kActionDraw] = 0x102;
  joystick.present = true;
  joystick.buttons = 0x02;
  EXPECT_FALSE(ActionDown(kActionJump));
  EXPECT_TRUE(ActionDown(kActionDraw));
}

// With both held, only save is reported; load needs F6 on its own.
TEST_F(InputTest, FunctionKeysSaveBeforeLoad) {
  forcedScreenMode = false;
  EXPECT_EQ(WordWith({0x3F, 0x40}), InputSave);
  EXPECT_EQ(WordWith({0x40}), InputLoad);
  forcedScreenMode = true;
  EXPECT_EQ(WordWith({0x3F}), 0) << "menus with their own mode ignore F5";
}

// F2 shrinks the screen by 0.08 and F3 grows it, within the range kMinScreenSize to 1.0. Only the
// first screen key in a read acts.
TEST_F(InputTest, ScreenAndDetailKeys) {
  forcedScreenMode = false;
  screen.width = 320;
  screen.height = 200;
  SetScreenMode(screen);
  ResetScreenSettings();
  hiResFlag = 0;
  detailLevel = 1;

  EXPECT_EQ(WordWith({kKeyF2}), 0);
  EXPECT_DOUBLE_EQ(screenSize, 0.92);
  EXPECT_DOUBLE_EQ(userScreenSize, 0.92);
  // At 320 wide, 320 * 0.92 = 294.4 gives a 294-pixel game window.
  EXPECT_EQ(gameWindow.width, 294);
  WordWith({kKeyF3, kKeyF2});  // F3 comes first
  EXPECT_DOUBLE_EQ(screenSize, 1.0);
  WordWith({kKeyF3});
  EXPECT_DOUBLE_EQ(screenSize, 1.0) << "at most the whole screen";
  for (int i = 0; i < 10; ++i) WordWith({kKeyF2});
  // Seven steps of 0.08 from 1.0 reach 0.44, and the further presses stay there.
  EXPECT_DOUBLE_EQ(screenSize, kMinScreenSize) << "at least 0.44";

  EXPECT_EQ(WordWith({kKeyF4, kKeyF5}), 0) << "F5 is not read after a screen key";
  // F4 steps the detail level from 1 to 2 (depth 0x6000000), then from 2 back to 0 (depth 0).
  EXPECT_EQ(detailLevel, 2);
  EXPECT_EQ(detailDepth, 0x6000000);
  WordWith({kKeyF4});
  EXPECT_EQ(detailLevel, 0);
  EXPECT_EQ(detailDepth, 0);

  // F1 switches to 640x480 only because this mode entry is marked supported; a second F1 switches
  // back. The settings are reset afterwards because they are shared globals.
  vesaModes[0][1].supported = 1;  // the display offers 640x480
  WordWith({kKeyF1});
  EXPECT_EQ(hiResFlag, 1);
  EXPECT_EQ(userResolution, 1);
  EXPECT_EQ(screen.width, 640);
  WordWith({kKeyF1});
  EXPECT_EQ(userResolution, 0);
  ResetScreenSettings();
  ResetSettings();
}

// Each report is the mean of the previous report and the new deflection, whose full value appears
// to be 32: (0+32)/2 = 16, (16+32)/2 = 24, and (24+0)/2 = 12.
TEST(JoystickCalibration, DeflectionFollowsTheRangeSeen) {
  joystick = Joystick{};
  joystick.present = true;
  // Centre 0; a full push right teaches the range and reports half (averaged).
  EXPECT_EQ(CalibrateAxis(0, 32000), 16);
  EXPECT_EQ(CalibrateAxis(0, 32000), 24);
  EXPECT_EQ(CalibrateAxis(0, 0), 12);
  // Range 31 or less counts as no deflection.
  joystick = Joystick{};
  EXPECT_EQ(CalibrateAxis(1, 31), 0);
}

}  // namespace
}  // namespace skel
