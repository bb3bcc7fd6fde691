// Every menu's keys: a table of (build, mode, menu, cursor, key) -> next menu
// and cursor, then the card list's chains through the port, DMA and IRQ
// lists, the lists' opening line, and the information lines.
#include <gtest/gtest.h>

#include <string>

#include "setup/setup.h"
#include "setup/soundcfg/sound_cards.h"
#include "setup/soundcfg/sound_config.h"

namespace skel {
namespace {

class MenuRules : public ::testing::Test {
 protected:
  // Resets the globals for the variant, drops every text and sets the mode. Menus are built lazily
  // by Press.
  void Start(const SetupVariant& variant, int32_t mode) {
    ResetSetupState(variant);
    TextRemoveAll();
    setupMode = mode;
  }
  void TearDown() override {
    ClearMenu();
    TextRemoveAll();
  }
  // Builds `menu` if needed, puts the highlight on `cursor` and runs one frame.
  int32_t Press(int32_t menu, int32_t cursor, uint32_t edge) {
    // An empty slot 0 means no menu is built yet. A cursor of 0 keeps the current highlight, and
    // typedKey is cleared so that only the edge bit acts.
    if (menuTexts[0] == nullptr) BuildMenu(menu);
    if (cursor != 0) menuCursor = cursor;
    menuEdge = edge;
    typedKey = 0;
    return RunMenu(menu);
  }
  // Runs one frame on the menu shown now, building it first when needed.
  int32_t Next(int32_t menu, uint32_t edge) { return Press(menu, 0, edge); }
  // An empty slot reads as "(none)", so a missing line compares as a string.
  std::string Line(int slot) const { return menuTexts[slot] ? menuTexts[slot]->text : "(none)"; }
};

// One frame of one menu. When the frame leaves the menu, cursorAfter is the cursor the next menu
// opens on.
struct KeyCase {
  const char* name;
  SetupBuild build;
  int32_t mode;
  int32_t menu;
  int32_t cursor;
  uint32_t edge;
  int32_t next;
  int32_t cursorAfter;
};

constexpr SetupBuild I = SetupBuild::kInstall;
constexpr SetupBuild V = SetupBuild::kVortanix;

// Menu lines count from slot 2, because slot 1 holds the title. For example, the installed main
// menu has Start Game at 2, Sound Setup at 3 and Exit at 4. Up and down stop at the first and last
// line instead of wrapping. Escape from the sound card menu depends on the mode: in sound-only
// mode it stays, when not installed it goes back to the path editor, and when installed it goes to
// the main menu on Sound Setup (3). Entering the sound card menu from the main menu opens on Auto
// Detect (6) in the default build, and on slot 2 in the earlier build.
const KeyCase kKeyCases[] = {
    // Main menu, not installed: "Install", "Exit".
    {"install: Install", I, kNotInstalled, MainMenu, 2, kMenuSelect, DirectoryMenu, 2},
    {"install: Exit", I, kNotInstalled, MainMenu, 3, kMenuSelect, kLeaveExit, 3},
    {"install: down stops at Exit", I, kNotInstalled, MainMenu, 3, kMenuDown, MainMenu, 3},
    {"install: up stops at Install", I, kNotInstalled, MainMenu, 2, kMenuUp, MainMenu, 2},
    {"install: escape does nothing", I, kNotInstalled, MainMenu, 2, kMenuDeselect, MainMenu, 2},
    // Main menu, installed: "Start Game", "Sound Setup", "Exit".
    {"install: Start Game", I, kInstalled, MainMenu, 2, kMenuSelect, kLeaveStartGame, 2},
    {"install: Sound Setup", I, kInstalled, MainMenu, 3, kMenuSelect, SoundCardMenu, 6},
    {"install: installed Exit", I, kInstalled, MainMenu, 4, kMenuSelect, kLeaveExit, 4},
    {"install: down to Exit", I, kInstalled, MainMenu, 3, kMenuDown, MainMenu, 4},
    {"install: down stops at Exit (installed)", I, kInstalled, MainMenu, 4, kMenuDown, MainMenu, 4},
    // Sound card menu.
    {"install: Continue", I, kNotInstalled, SoundCardMenu, 8, kMenuSelect, CompleteMenu, 8},
    {"install: card name opens the list", I, kNotInstalled, SoundCardMenu, 2, kMenuSelect, CardListMenu, 2},
    {"install: port without a card", I, kNotInstalled, SoundCardMenu, 3, kMenuSelect, SoundCardMenu, 3},
    {"install: Auto Detect stays", I, kNotInstalled, SoundCardMenu, 6, kMenuSelect, SoundCardMenu, 6},
    {"install: Test without a card stays", I, kNotInstalled, SoundCardMenu, 7, kMenuSelect, SoundCardMenu, 7},
    {"install: up to the card name", I, kNotInstalled, SoundCardMenu, 3, kMenuUp, SoundCardMenu, 2},
    {"install: down stops at Continue", I, kNotInstalled, SoundCardMenu, 8, kMenuDown, SoundCardMenu, 8},
    {"install: escape, sound only", I, kSoundSetupOnly, SoundCardMenu, 6, kMenuDeselect, SoundCardMenu, 6},
    {"install: escape, not installed", I, kNotInstalled, SoundCardMenu, 6, kMenuDeselect, DirectoryMenu, 6},
    {"install: escape, installed", I, kInstalled, SoundCardMenu, 6, kMenuDeselect, MainMenu, 3},
    // Card list.
    {"install: escape from the card list", I, kNotInstalled, CardListMenu, 9, kMenuDeselect, SoundCardMenu, 2},
    {"install: No Sound Card", I, kNotInstalled, CardListMenu, 2, kMenuSelect, SoundCardMenu, 2},
    {"install: a real card opens the ports", I, kNotInstalled, CardListMenu, 5, kMenuSelect, PortListMenu, 5},
    {"install: down stops at the last card", I, kNotInstalled, CardListMenu, 15, kMenuDown, CardListMenu, 15},
    // Complete menu.
    {"install: Exit saves nothing", I, kNotInstalled, CompleteMenu, 3, kMenuSelect, kLeaveExit, 3},
    {"install: Save Settings installs", I, kNotInstalled, CompleteMenu, 2, kMenuSelect, InstallingMenu, 2},
    {"install: Save Settings, sound only", I, kSoundSetupOnly, CompleteMenu, 2, kMenuSelect, InstallingMenu, 2},
    {"install: escape from Complete", I, kNotInstalled, CompleteMenu, 2, kMenuDeselect, SoundCardMenu, 8},
    // The earlier build's differences.
    {"vortanix: Install", V, kNotInstalled, MainMenu, 2, kMenuSelect, DirectoryMenu, 2},
    {"vortanix: Sound Setup", V, kInstalled, MainMenu, 2, kMenuSelect, SoundCardMenu, 2},
    {"vortanix: Sound Setup, sound only", V, kSoundSetupOnly, MainMenu, 2, kMenuSelect, SoundCardMenu, 2},
    {"vortanix: Exit", V, kInstalled, MainMenu, 3, kMenuSelect, kLeaveExit, 3},
    {"vortanix: down stops at Exit", V, kInstalled, MainMenu, 3, kMenuDown, MainMenu, 3},
    {"vortanix: Continue", V, kNotInstalled, SoundCardMenu, 9, kMenuSelect, CompleteMenu, 9},
    {"vortanix: Manually Select Card", V, kNotInstalled, SoundCardMenu, 7, kMenuSelect, CardListMenu, 2},
    {"vortanix: card name does nothing", V, kNotInstalled, SoundCardMenu, 2, kMenuSelect, SoundCardMenu, 2},
    {"vortanix: up stops at the port line", V, kNotInstalled, SoundCardMenu, 3, kMenuUp, SoundCardMenu, 3},
    {"vortanix: down to Continue", V, kNotInstalled, SoundCardMenu, 8, kMenuDown, SoundCardMenu, 9},
    {"vortanix: escape, installed", V, kInstalled, SoundCardMenu, 6, kMenuDeselect, MainMenu, 3},
    {"vortanix: No Sound Card", V, kNotInstalled, CardListMenu, 2, kMenuSelect, SoundCardMenu, 7},
    {"vortanix: escape from the card list", V, kNotInstalled, CardListMenu, 4, kMenuDeselect, SoundCardMenu, 7},
};

TEST_F(MenuRules, KeyTable) {
  // Every row starts from a fresh state, and the menu is cleared afterwards. Otherwise Press would
  // run the next row on a menu left over from this one.
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    Start(c.build == I ? kInstallVariant : kVortanixVariant, c.mode);
    const int32_t next = Press(c.menu, c.cursor, c.edge);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(menuCursor, c.cursorAfter);
    if (next != c.menu) {
      // A menu that is left clears its texts, so the next frame builds the new menu.
      EXPECT_EQ(menuTexts[0], nullptr);  // left: the next frame builds the new menu
    }
    ClearMenu();
    TextRemoveAll();
  }
}

// The background height is 25 per line, the title included. For example, a title with two items
// gives 75 and a title with three gives 100. The earlier build's sound card menu has eight items
// under its title, which gives 225.
TEST_F(MenuRules, MainMenuLinesFollowTheMode) {
  Start(kInstallVariant, kNotInstalled);
  BuildMenu(MainMenu);
  EXPECT_EQ(Line(1), "Skelvar Setup");
  EXPECT_EQ(Line(2), "Install");
  EXPECT_EQ(Line(3), "Exit");
  EXPECT_EQ(Line(4), "(none)");
  EXPECT_EQ(menuTexts[0]->bgHeight, 75);
  ClearMenu();
  setupMode = kInstalled;
  BuildMenu(MainMenu);
  EXPECT_EQ(Line(2), "Start Game");
  EXPECT_EQ(Line(3), "Sound Setup");
  EXPECT_EQ(Line(4), "Exit");
  EXPECT_EQ(menuTexts[0]->bgHeight, 100);
  ClearMenu();
  Start(kVortanixVariant, kInstalled);
  BuildMenu(MainMenu);
  EXPECT_EQ(Line(2), "Sound Setup");
  EXPECT_EQ(Line(3), "Exit");
  EXPECT_EQ(Line(4), "(none)");
  ClearMenu();
  BuildMenu(SoundCardMenu);
  EXPECT_EQ(Line(7), "Manually Select Card");
  EXPECT_EQ(Line(8), "Test");
  EXPECT_EQ(Line(9), "Continue");
  EXPECT_EQ(menuTexts[0]->bgHeight, 225);
  EXPECT_EQ(menuTexts[9]->y, 150);
}

// Only the highlighted line carries the background flag, and moving the cursor moves the flag.
// Every text is centred on both axes.
TEST_F(MenuRules, HighlightFollowsTheCursor) {
  Start(kInstallVariant, kInstalled);
  BuildMenu(MainMenu);
  EXPECT_TRUE(menuTexts[2]->flags2 & kTextHasBackground);
  EXPECT_EQ(Next(MainMenu, kMenuDown), MainMenu);
  EXPECT_FALSE(menuTexts[2]->flags2 & kTextHasBackground);
  EXPECT_TRUE(menuTexts[3]->flags2 & kTextHasBackground);
  EXPECT_EQ(menuTexts[3]->bgWidth, 268);
  for (TextString* text : menuTexts) {
    if (text != nullptr) {
      EXPECT_TRUE((text->flags & kTextCentreX) && (text->flags & kTextCentreY));
    }
  }
}

// Choosing a card from the list and following its chain of setting lists.
struct Chain {
  const char* card;
  int row;
  int32_t menus[4];  // after each select, until back on the sound card menu
  int32_t cursorAtEnd;
};

TEST_F(MenuRules, CardChains) {
  const Chain kChains[] = {
      {"Gravis UltraSound", 7, {PortListMenu, DmaListMenu, IrqListMenu, SoundCardMenu}, 7},
      {"Adlib Gold", 11, {PortListMenu, DmaListMenu, SoundCardMenu, SoundCardMenu}, 7},
      {"I/O Magic Tempo", 13, {PortListMenu, SoundCardMenu, SoundCardMenu, SoundCardMenu}, 7},
      {"No Sound Card", 0, {SoundCardMenu, SoundCardMenu, SoundCardMenu, SoundCardMenu}, 2},
  };
  for (const Chain& chain : kChains) {
    SCOPED_TRACE(chain.card);
    Start(kInstallVariant, kNotInstalled);
    int32_t menu = CardListMenu;
    menu = Press(menu, 2 + chain.row, kMenuSelect);
    EXPECT_EQ(cardIndex, chain.row);
    // Each select takes the value currently highlighted in that list. A chain is allowed at most
    // three further selects before it must return.
    for (int step = 0; menu != SoundCardMenu; ++step) {
      ASSERT_LT(step, 3);
      ASSERT_EQ(menu, chain.menus[step]);
      menu = Next(menu, kMenuSelect);
    }
    EXPECT_EQ(menuCursor, chain.cursorAtEnd);
    EXPECT_EQ(soundKit.deviceId, kSoundCards[chain.row].deviceId);
    BuildMenu(SoundCardMenu);
    EXPECT_EQ(Line(2), chain.card);
    // After a real card the cursor rests on Test. After No Sound Card it rests on the card name
    // line.
    EXPECT_EQ(Line(menuCursor), chain.row == 0 ? chain.card : "Test");
    ClearMenu();
    TextRemoveAll();
  }
}

TEST_F(MenuRules, ListOpensOnTheCurrentValue) {
  Start(kInstallVariant, kNotInstalled);
  // The card is chosen first, and then its globals are set directly. The IRQ of 12 matches no list
  // entry.
  SelectCard(3, 0x260, 3, 7);
  cardIndex = 3;
  cardPort = 0x260;
  cardDma = 3;
  cardIrq = 12;  // not in the list
  GetCardLists();
  BuildMenu(PortListMenu);
  EXPECT_EQ(Line(1), "Select Port");
  EXPECT_EQ(Line(2), "220");
  EXPECT_EQ(Line(5), "280");
  // The port list opens on the current value. The list reads 220 at slot 2 up to 280 at slot 5, so
  // 0x260 sits at slot 4, and listLast is 5.
  EXPECT_EQ(menuCursor, 4);  // "260"
  EXPECT_EQ(listLast, 5);
  EXPECT_EQ(menuTexts[0]->bgHeight, 25 * 4 + 25);
  // Without the chain, a choice goes back to its own line.
  EXPECT_EQ(Next(PortListMenu, kMenuUp), PortListMenu);
  // Outside a chain, a choice returns to the sound card menu on the line that opened the list.
  // Here the Port line (3) holds the chosen 0x240.
  EXPECT_EQ(Next(PortListMenu, kMenuSelect), SoundCardMenu);
  EXPECT_EQ(cardPort, 0x240);
  EXPECT_EQ(soundKit.port, 0x240);
  EXPECT_EQ(menuCursor, 3);
  BuildMenu(IrqListMenu);
  // A current value that is not in the list opens the list on its first entry.
  EXPECT_EQ(menuCursor, 2);
  EXPECT_EQ(Next(IrqListMenu, kMenuDown), IrqListMenu);
  EXPECT_EQ(Next(IrqListMenu, kMenuDown), IrqListMenu);
  EXPECT_EQ(Next(IrqListMenu, kMenuDown), IrqListMenu);
  EXPECT_EQ(Next(IrqListMenu, kMenuDown), IrqListMenu);  // stops at listLast
  EXPECT_EQ(menuCursor, 5);
  EXPECT_EQ(Next(IrqListMenu, kMenuDeselect), SoundCardMenu);
  EXPECT_EQ(menuCursor, 5);
  // Escape keeps the value that was there before, even one not in the list, and returns to the IRQ
  // line (5).
  EXPECT_EQ(cardIrq, 12);
}

TEST_F(MenuRules, InformationLines) {
  Start(kInstallVariant, kNotInstalled);
  // ParseBlasterValue fills soundKit from a string of letter-prefixed fields. The lines below show
  // the port, the DMA and the IRQ taken from it.
  ASSERT_TRUE(ParseBlasterValue("A220 I7 D1 H5 T6", soundKit));
  BuildMenu(SoundCardMenu);
  EXPECT_EQ(Line(1), "Sound Card Setup");
  EXPECT_EQ(Line(2), "Sound Blaster 16/AWE32");
  EXPECT_EQ(Line(3), "Port: 220");
  EXPECT_EQ(Line(4), "DMA: 1");
  EXPECT_EQ(Line(5), "IRQ: 7");
  EXPECT_EQ(Line(6), "Auto Detect");
  EXPECT_EQ(Line(7), "Test");
  EXPECT_EQ(Line(8), "Continue");
  ClearMenu();
  soundKit.deviceId = 0xE01E;  // Ensoniq SoundScape: no IRQ list
  BuildMenu(SoundCardMenu);
  EXPECT_EQ(Line(5), "IRQ: N/A");
  ClearMenu();
  soundKit.deviceId = 0x4242;  // no such card
  // Building the menu for an unknown device resets the selection itself: cardIndex becomes 0 and
  // deviceId becomes kNoDevice.
  BuildMenu(SoundCardMenu);
  EXPECT_EQ(Line(2), "No Sound Card");
  EXPECT_EQ(Line(3), "Port: N/A");
  EXPECT_EQ(cardIndex, 0);
  EXPECT_EQ(soundKit.deviceId, kNoDevice);
}

TEST_F(MenuRules, DetectionWithoutHostAudioFindsNoCard) {
  Start(kInstallVariant, kNotInstalled);
  soundKit.deviceId = 0xE000;
  // The test host has no audio device started.
  EXPECT_EQ(AutoDetectCard(), 0);
  EXPECT_EQ(soundKit.deviceId, kNoDevice);
  for (int row = 0; row < kCardRows; ++row) EXPECT_EQ(DetectCard(row), 0);
  TestCard(0);  // no card: returns at once
}

}  // namespace
}  // namespace skel
