// The option pages driven frame by frame: the controls page's key capture and
// conflict flags, the volume page, the detail page and the passport with its
// slot list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "frontend/options.h"
#include "frontend/ring.h"
#include "frontend/text.h"
#include "math/view.h"
#include "raster/poly_list.h"
#include "raster/textures.h"
#include "shell/input.h"
#include "shell/keyboard.h"
#include "shell/keys.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "sound/sound_kit.h"

namespace skel {
namespace {

class OptionPagesTest : public ::testing::Test {
 protected:
  // The pages keep their cursors, capture state and slot list in globals between frames, so all of
  // them are reset here before each test.
  void SetUp() override {
    TextRemoveAll();
    ResetKeyboard();
    ResetKeyLayouts();
    PrepareInventory();
    ClearSaveSlotList();
    slotRequester = SlotRequester{};
    shownKeyLayout = kDefaultLayout;
    ringMode = kRingGame;
    ringPauseTicks = 0;
    passportPage = -1;
    screen.width = 320;
  }
  void TearDown() override {
    // The pages are closed before the text table is wiped, so their texts go out through their own
    // close.
    CloseOptionPages();
    TextRemoveAll();
    ResetKeyLayouts();
  }
  // One frame of a page with this edge and held input.
  template <typename Page>
  void Frame(Page page, int32_t edge, int32_t held = 0) {
    // The edge bits stand for the presses new in this frame and the held bits for the keys still
    // down; each call runs the page exactly once with both.
    ringEdgeInput = edge;
    inputBits = held;
    page();
  }
  // Each raw scan code goes to the keyboard handler; the tests send the code with 0x80 added as
  // the key's release.
  static void Key(uint8_t code) { KeyboardHandler(code); }
};

TEST_F(OptionPagesTest, TheDefaultLayoutOnlyTogglesTheLayout) {
  // On the default layout, back leaves the cursor on the title and right only switches to the user
  // layout; once switched, back moves to entry 0.
  Frame(ControlsPage, InputBack);
  EXPECT_EQ(controlsState.cursor, -1) << "the cursor stays on the title";
  Frame(ControlsPage, InputRight);
  EXPECT_EQ(shownKeyLayout, kUserLayout);
  Frame(ControlsPage, InputBack);
  EXPECT_EQ(controlsState.cursor, 0);
  // The page clears both inputs after reading them, so the ring behind it never sees them.
  EXPECT_EQ(ringEdgeInput, 0) << "the page keeps its keys to itself";
  EXPECT_EQ(inputBits, 0);
}

TEST_F(OptionPagesTest, CursorWrapsAndJumpsColumns) {
  Frame(ControlsPage, InputRight);
  const struct {
    int32_t edge;
    int32_t cursor;
  } steps[] = {{InputForward, 12}, {InputLeft, 6}, {InputRight, 12}, {InputBack, -1},
               {InputBack, 0},     {InputRight, 7}, {InputLeft, 0},  {InputForward, -1}};
  for (const auto& s : steps) {
    Frame(ControlsPage, s.edge);
    EXPECT_EQ(controlsState.cursor, s.cursor);
  }
}

TEST_F(OptionPagesTest, AssigningAKeyStoresItAndSetsTheConflictFlags) {
  const int16_t space = keyLayout[kDefaultLayout][kActionDraw];
  Frame(ControlsPage, InputRight);  // the user layout
  Frame(ControlsPage, InputBack);   // action 0 (run)
  Frame(ControlsPage, InputSelect, InputSelect);
  // The capture runs in steps: 1 waits for select to be released, 2 waits for a key, 3 waits for
  // that key to be released, and 0 is finished.
  EXPECT_EQ(controlsState.capture, 1) << "waits for select to be let go";
  Key(static_cast<uint8_t>(space));  // pressed before select is let go: flushed
  Frame(ControlsPage, 0, InputSelect);
  Frame(ControlsPage, 0, 0);
  EXPECT_EQ(controlsState.capture, 2);
  // Escape is ignored while waiting, so the capture stays at 2.
  Key(kKeyEscape);  // never assignable
  Frame(ControlsPage, 0);
  EXPECT_EQ(controlsState.capture, 2);
  Key(static_cast<uint8_t>(space));
  Frame(ControlsPage, 0);
  EXPECT_EQ(keyLayout[kUserLayout][kActionRun], space);
  EXPECT_EQ(controlsState.capture, 3) << "waits for the key to be let go";
  Key(static_cast<uint8_t>(space | 0x80));
  Frame(ControlsPage, 0);
  EXPECT_EQ(controlsState.capture, 0);
  // The conflict flags are not updated during capture; closing the page rebuilds them, and only
  // then is Draw flagged, since Run now uses its key.
  EXPECT_EQ(keyConflict[kActionDraw], 0) << "flags are rebuilt when the page closes";
  Frame(ControlsPage, InputForward);  // back to the title
  Frame(ControlsPage, InputDeselect);
  EXPECT_FALSE(controlsState.open);
  EXPECT_EQ(keyConflict[kActionDraw], 1);
  EXPECT_EQ(ringEdgeInput, InputDeselect) << "closing leaves deselect for the ring";
}

TEST_F(OptionPagesTest, LeftHandModifiersAreStoredAsRightHand) {
  const struct {
    uint8_t left;
    int16_t stored;
  } cases[] = {{0x2A, 0x36}, {0x1D, 0x9D}, {0x38, 0xB8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    // Each case reopens the page fresh, switches to the user layout, moves to action 0 and
    // captures the key there.
    controlsState = ControlsState{};
    Frame(ControlsPage, 0);
    shownKeyLayout = kUserLayout;
    Frame(ControlsPage, InputBack);
    Frame(ControlsPage, InputSelect, InputSelect);
    Frame(ControlsPage, 0, 0);
    Key(c.left);
    Frame(ControlsPage, 0);
    Key(static_cast<uint8_t>(c.left | 0x80));
    Frame(ControlsPage, 0);
    EXPECT_EQ(keyLayout[kUserLayout][0], c.stored);
    CloseControlsPage();
  }
}

TEST_F(OptionPagesTest, KeyNames) {
  EXPECT_STREQ(KeyName(0x1E), "A");
  EXPECT_STREQ(KeyName(0x29), "`");
  EXPECT_STREQ(KeyName(0x56), "\\");
  EXPECT_STREQ(KeyName(0xC8), "UP");
  // Codes from 0x100 are joystick buttons given as a bit mask in the low byte: 0x108 has one bit,
  // bit 3, and names JOY4, while 0x103 has two bits set and gets no name.
  EXPECT_STREQ(KeyName(0x108), "JOY4");
  EXPECT_EQ(KeyName(0x3B), nullptr) << "function keys have no name";
  EXPECT_EQ(KeyName(0x103), nullptr) << "two buttons at once";
}

TEST_F(OptionPagesTest, VolumesAreClampedStoredAndApplied) {
  musicVolume = 255;
  soundVolume = 9;
  Frame(SoundPage, 0);
  // Opening the page clamps the music volume to the range 0 to 10, so 255 becomes 10.
  EXPECT_EQ(musicVolume, 10) << "clamped when the page opens";
  Frame(SoundPage, InputBack);  // the sound line
  Frame(SoundPage, 0, InputRight);
  EXPECT_EQ(soundVolume, 10);
  // The master volume applied is volume * 6 + 3 for a non-zero setting and 0 for zero: 10 gives 63
  // and 5 gives 33.
  EXPECT_EQ(masterVolume, 63) << "10 passes 63";
  Frame(SoundPage, 0, InputRight);
  EXPECT_EQ(soundVolume, 10);
  // Twelve held lefts go well past the bottom, and the sound volume stops at 0.
  for (int i = 0; i < 12; ++i) Frame(SoundPage, 0, InputLeft);
  EXPECT_EQ(soundVolume, 0);
  EXPECT_EQ(masterVolume, 0) << "0 passes 0";
  Frame(SoundPage, InputForward);  // the music line
  Frame(SoundPage, 0, InputLeft);
  EXPECT_EQ(musicVolume, 9);
  EXPECT_EQ(ringPauseTicks, kMusicStepPause) << "each music step pauses the page";
  Frame(SoundPage, InputSelect);
  soundVolume = 4;
  // The held right raises the volume in the same frame in which back moves the cursor to the sound
  // line.
  Frame(SoundPage, InputBack, InputRight);
  EXPECT_EQ(soundVolume, 5);
  EXPECT_EQ(masterVolume, 5 * 6 + 3);
}

TEST_F(OptionPagesTest, DetailLevelSetsTheDepth) {
  detailLevel = 1;
  // Forward steps the detail level up and sets the depth that goes with it; at level 2 a further
  // forward changes nothing, and three backs bring it down to 0 with a depth of 0.
  Frame(DetailPage, InputForward);
  EXPECT_EQ(detailLevel, 2);
  EXPECT_EQ(detailDepth, 0x6000000);
  Frame(DetailPage, InputForward);
  EXPECT_EQ(detailLevel, 2);
  Frame(DetailPage, InputBack);
  Frame(DetailPage, InputBack);
  Frame(DetailPage, InputBack);
  EXPECT_EQ(detailLevel, 0);
  EXPECT_EQ(detailDepth, 0);
}

// A floor running away from the viewer (far edge at the top), its texture in
// eight bands across the depth. The room face routine fills it
// perspective-correct when the detail setting says so; the whole-face routine
// of meshes always fills affine, which gives the reference.
std::vector<uint8_t> DrawFloor(int nearDepth, int farDepth, bool roomFace) {
  constexpr int kW = 64, kH = 48;
  std::vector<uint8_t> frame(kW * kH, 0);
  static uint8_t page[kTexturePageSize];
  // Texture row v gets the value 1 + v / 32, so the page holds eight bands, 1 to 8, down its v
  // axis, and the corners below map the whole page onto the face.
  for (int v = 0; v < 256; ++v) std::memset(page + v * 256, 1 + v / 32, 256);
  ResetTextureTables();
  texturePages[0] = page;
  texturePageCount = 1;
  objectTextures[0] = ObjectTexture{kTextureOpaque, 0, {{0, 0}, {0xFF00, 0}, {0xFF00, 0xFF00}, {0, 0xFF00}}};
  objectTextureCount = 1;
  SetViewWindow(0, 0, kW, kH, 10, 20480, 80, kW, frame.data());
  SetPolyClipToWindow();
  ResetSortList();
  const int corners[4][3] = {{8, 4, farDepth}, {56, 4, farDepth}, {56, 44, nearDepth}, {8, 44, nearDepth}};
  for (int k = 0; k < 4; ++k) {
    ProjectedVertex& v = VertexBuffer[k];
    v = ProjectedVertex{};
    // The view x and y are the screen offsets times viewZ over the focal length, so projecting
    // them gives back the screen corners set below.
    v.viewZ = corners[k][2] * 16384;
    const int32_t d = v.viewZ / viewWindow.focalLength;
    v.viewX = (corners[k][0] - viewWindow.centreX) * d;
    v.viewY = (corners[k][1] - viewWindow.centreY) * d;
    v.screenX = corners[k][0];
    v.screenY = corners[k][1];
    v.clip = ClipToWindow(v);
  }
  const int16_t face[] = {0, 1, 2, 3, 0};
  if (roomFace) {
    InsertRoomQuads(face, 1);
  } else {
    InsertQuads(face, 1);
  }
  SortPolygonList();
  DrawSortList();
  ResetSortList();
  ResetTextureTables();
  return frame;
}

TEST_F(OptionPagesTest, DetailLevelDecidesWhichFacesAreDrawnInPerspective) {
  struct Case {
    const char* name;
    int32_t edge;  // from medium: forward to high, back to low
    int nearDepth, farDepth;
    bool perspective;
  };
  const Case cases[] = {
      {"low, near", InputBack, 500, 2500, false},     {"medium, near", 0, 500, 2500, true},
      {"high, near", InputForward, 500, 2500, true},  {"low, farther", InputBack, 2000, 5000, false},
      {"medium, farther", 0, 2000, 5000, false},      {"high, farther", InputForward, 2000, 5000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from medium, steps one level with its edge and then selects, so the page
    // applies the setting and closes before anything is drawn.
    detailLevel = 1;
    Frame(DetailPage, 0);
    Frame(DetailPage, c.edge);
    Frame(DetailPage, InputSelect);
    const std::vector<uint8_t> affine = DrawFloor(c.nearDepth, c.farDepth, false);
    const std::vector<uint8_t> drawn = DrawFloor(c.nearDepth, c.farDepth, true);
    // Value 8 is the band for v 224 to 255, so a count above zero shows the face was filled out to
    // that end of the texture.
    ASSERT_GT(std::count(drawn.begin(), drawn.end(), 8), 0) << "the far band is drawn";
    // A face counts as perspective-drawn when it differs from the affine reference: low never
    // differs, medium only for the near floor, high for both depths.
    EXPECT_EQ(drawn != affine, c.perspective);
  }
  // The detail setting is put back to medium so later tests draw at the default.
  detailLevel = 1;
  Frame(DetailPage, 0);
  Frame(DetailPage, InputSelect);
}

// ---- Passport ----------------------------------------------------------------------------

class PassportTest : public OptionPagesTest {
 protected:
  void SetUp() override {
    OptionPagesTest::SetUp();
    passport_ = FindInventoryObject(kInvPassport);
    // The inventory's passport entry is shared, so its switch to the open type is undone in
    // TearDown.
    passport_->objectType = kInvPassportOpen;
  }
  void TearDown() override {
    passport_->objectType = kInvPassport;
    OptionPagesTest::TearDown();
  }
  // Runs the page, then lets the frames reach the goal as the ring does.
  void Page(int32_t edge) {
    Frame([this] { PassportPage(*passport_); }, edge);
    // The frames are animated until AnimateInventoryObject reports no more change; frames 14, 19
    // and 24 stand for pages 0, 1 and 2.
    while (AnimateInventoryObject(*passport_)) {}
  }
  void OpenAt(int16_t frame) {
    passport_->frame = frame;
    passport_->goalFrame = frame;
  }
  void SomeSaves() {
    // A single saved game, in slot 2.
    std::strcpy(saveSlots.text[2], "Level 2 1");
    saveSlots.savedGames = 1;
  }
  InventoryObject* passport_ = nullptr;
};

TEST_F(PassportTest, WithoutSavesItTurnsToPageOneAndCannotTurnBack) {
  OpenAt(14);
  Page(0);
  // With no saves, page 0 turns itself to page 1, and left from page 1 does nothing.
  EXPECT_EQ(passport_->frame, 19) << "page 0 turns itself to page 1";
  Page(InputLeft);
  EXPECT_EQ(passport_->frame, 19);
  Page(InputRight);
  EXPECT_EQ(passport_->frame, 24);
  Page(InputRight);
  EXPECT_EQ(passport_->frame, 24) << "page 2 is the last";
  Page(InputSelect);
  // Select on page 2 records page 2 as the choice and sets the goal frame to 0, closing the
  // passport.
  EXPECT_EQ(passportPage, 2);
  EXPECT_EQ(passport_->goalFrame, 0) << "the passport closes";
}

TEST_F(PassportTest, TitleNewGame) {
  ringMode = kRingTitle;
  OpenAt(19);
  Page(InputSelect);
  EXPECT_EQ(passportPage, 1);
  // In title mode, select on page 1 chooses page 1 and leaves select in the edge input for the
  // ring to act on.
  EXPECT_EQ(ringEdgeInput & InputSelect, InputSelect);
}

TEST_F(PassportTest, DeathPassportSkipsTheSavePageAndCannotBeClosed) {
  ringMode = kRingDeath;
  SomeSaves();
  OpenAt(14);
  Page(InputRight);
  // In death mode, paging skips page 1 in whichever direction the passport is turning, and
  // deselect is swallowed, so the goal frame stays on the open page.
  EXPECT_EQ(passport_->frame, 19);
  Page(0);
  EXPECT_EQ(passport_->frame, 24) << "page 1 is passed in the direction of travel";
  Page(InputLeft);
  Page(0);
  EXPECT_EQ(passport_->frame, 14) << "and back";
  Page(InputDeselect);
  EXPECT_EQ(ringEdgeInput & InputDeselect, 0);
  EXPECT_EQ(passport_->goalFrame, 14);
}

TEST_F(PassportTest, LoadingChoosesAFilledSlotOnly) {
  SomeSaves();
  OpenAt(14);
  // Select on page 0 opens the slot list without choosing anything; a select on an empty entry
  // leaves the list open.
  Page(InputSelect);
  ASSERT_TRUE(slotRequester.open);
  EXPECT_EQ(passportPage, -1) << "opening the list chooses nothing yet";
  Page(InputSelect);
  EXPECT_TRUE(slotRequester.open) << "slot 1 is empty";
  Page(InputBack);
  Page(InputBack);
  // Two backs move the selection from the first entry down to entry 2, the one holding the save.
  EXPECT_EQ(slotRequester.selected, 2);
  Page(InputSelect);
  EXPECT_FALSE(slotRequester.open);
  EXPECT_EQ(passportSlot, 2);
  EXPECT_EQ(passportPage, 0);
}

TEST_F(PassportTest, SlotListScrollsAndRemembersItsEntry) {
  SomeSaves();
  OpenSlotRequester(slotRequester, "Save Game");
  // At 320 pixels wide the list shows 5 lines.
  EXPECT_EQ(slotRequester.lines, 5);
  ringEdgeInput = 0;
  RunSlotRequester(slotRequester);
  EXPECT_EQ(slotRequester.upArrow, nullptr) << "the window starts at the top";
  EXPECT_NE(slotRequester.downArrow, nullptr);
  for (int i = 0; i < 7; ++i) {
    ringEdgeInput = InputBack;
    RunSlotRequester(slotRequester);
  }
  EXPECT_EQ(slotRequester.selected, 7);
  // The selection stays on the window's bottom row: entry 7 with 5 lines gives a first visible
  // entry of 7 - 5 + 1 = 3.
  EXPECT_EQ(slotRequester.firstVisible, 3);
  EXPECT_NE(slotRequester.upArrow, nullptr) << "entries above the window";
  EXPECT_NE(slotRequester.downArrow, nullptr) << "entries below it";
  ringEdgeInput = InputDeselect;
  // Deselect returns -1, and reopening the list keeps both the selection and the window where they
  // were left.
  EXPECT_EQ(RunSlotRequester(slotRequester), -1);
  CloseSlotRequester(slotRequester);
  OpenSlotRequester(slotRequester, "Save Game");
  EXPECT_EQ(slotRequester.selected, 7);
  EXPECT_EQ(slotRequester.firstVisible, 3);
  ringEdgeInput = InputSelect;
  // Select returns 8 for entry 7, one above its index, and empty entries are accepted here.
  EXPECT_EQ(RunSlotRequester(slotRequester), 8) << "an empty slot can be saved to";
}

// F1 while the list is open: the window follows the mode, the chosen entry
// stays in view and no entry is left over from the larger window.
TEST_F(PassportTest, SlotListFollowsAChangeOfResolution) {
  SomeSaves();
  // Entry 12 is chosen before opening, so every resize below has to keep it in view.
  slotRequester.selected = 12;
  OpenSlotRequester(slotRequester, "Save Game");
  const auto shownEntries = [] {
    int shown = 0;
    for (const TextString* t : slotRequester.entryTexts) shown += t != nullptr && (t->flags & kTextActive);
    return shown;
  };
  for (const int16_t width : {640, 320, 640}) {
    SCOPED_TRACE(width);
    screen.width = width;
    ringEdgeInput = 0;
    RunSlotRequester(slotRequester);
    // Widths above 320 give 10 lines, otherwise 5, and exactly that many entry texts stay active,
    // so none is left over from the larger window.
    const int32_t lines = width > 320 ? 10 : 5;
    EXPECT_EQ(slotRequester.lines, lines);
    EXPECT_EQ(shownEntries(), lines);
    EXPECT_LE(slotRequester.firstVisible, 12);
    EXPECT_GT(slotRequester.firstVisible + lines, 12) << "the chosen entry in view";
    EXPECT_LE(slotRequester.firstVisible + lines, kSaveSlots) << "no empty rows at the bottom";
  }
  // The width is put back for the tests that follow.
  screen.width = 320;
}

}  // namespace
}  // namespace skel
