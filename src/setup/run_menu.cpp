// The menus' rules: each frame the edge input goes to the current menu, whose
// handler returns the next menu number (-1 and -2 leave the program). The
// first rule that applies ends the frame's handling; leaving a menu removes
// its texts so the next frame builds the new one.
#include <cstdio>

#include "setup/setup.h"
#include "setup/soundcfg/sound_cards.h"

namespace skel {

namespace {

bool Vortanix() { return setupVariant->build == SetupBuild::kVortanix; }

// Up and down within [first, last]; true when the frame's input was a move.
bool MoveWithin(int32_t menu, int32_t first, int32_t last) {
  if (menuEdge & kMenuUp) {
    if (menuCursor > first) MoveHighlight(menu, -1);
    return true;
  }
  if (menuEdge & kMenuDown) {
    if (menuCursor < last) MoveHighlight(menu, 1);
    return true;
  }
  return false;
}

int32_t MainMenuRules() {
  const bool shortMenu = Vortanix() || setupMode == kNotInstalled;
  if (MoveWithin(MainMenu, 2, shortMenu ? 3 : 4)) return MainMenu;
  if (!(menuEdge & kMenuSelect)) return MainMenu;
  if (Vortanix()) {
    if (menuCursor == 2) return setupMode == kNotInstalled ? DirectoryMenu : SoundCardMenu;
    return menuCursor == 3 ? kLeaveExit : MainMenu;
  }
  if (setupMode == kNotInstalled) {
    if (menuCursor == 2) return DirectoryMenu;
    return menuCursor == 3 ? kLeaveExit : MainMenu;
  }
  switch (menuCursor) {
    case 2: return kLeaveStartGame;
    case 3: menuCursor = 6; return SoundCardMenu;
    case 4: return kLeaveExit;
    default: return MainMenu;
  }
}

// The port, DMA or IRQ list a settings line opens, or the menu itself.
int32_t OpenList(int32_t line) {
  if (cardIndex == 0) return SoundCardMenu;
  GetCardLists();
  if (line == 3 && portList != nullptr) return PortListMenu;
  if (line == 4 && dmaList != nullptr) return DmaListMenu;
  if (line == 5 && irqList != nullptr) return IrqListMenu;
  return SoundCardMenu;
}

int32_t SoundCardRules() {
  autoAdvance = 0;
  const bool vortanix = Vortanix();
  const int32_t continueLine = vortanix ? 9 : 8;
  const int32_t testLine = vortanix ? 8 : 7;
  if (MoveWithin(SoundCardMenu, vortanix ? 3 : 2, continueLine)) return SoundCardMenu;
  if (menuEdge & kMenuSelect) {
    if (menuCursor == continueLine) return CompleteMenu;
    if (menuCursor >= 3 && menuCursor <= 5) return OpenList(menuCursor);
    if (menuCursor == 6) {
      AutoDetectCard();
      ShowSoundCardInfo();
    } else if (menuCursor == testLine) {
      TestCard(TestSampleNumber());
    } else if (menuCursor == (vortanix ? 7 : 2)) {
      menuCursor = 2 + cardIndex;
      return CardListMenu;
    }
    return SoundCardMenu;
  }
  if (menuEdge & kMenuDeselect) {
    if (setupMode == kNotInstalled) return DirectoryMenu;
    if (setupMode == kInstalled) {
      menuCursor = 3;
      return MainMenu;
    }
  }
  return SoundCardMenu;
}

// Where the card list returns to: the card name line, or "Manually Select Card".
int32_t CardLine() { return Vortanix() ? 7 : 2; }

int32_t CardListRules() {
  if (MoveWithin(CardListMenu, 2, 1 + kCardRows)) return CardListMenu;
  if (menuEdge & kMenuSelect) {
    cardIndex = menuCursor - 2;
    SelectCard(cardIndex, cardPort, cardDma, cardIrq);
    GetCardLists();
    if (cardIndex != 0) {
      autoAdvance = 1;
      return PortListMenu;
    }
    menuCursor = CardLine();
    return SoundCardMenu;
  }
  if (menuEdge & kMenuDeselect) {
    menuCursor = CardLine();
    return SoundCardMenu;
  }
  return CardListMenu;
}

// The line's value of a list, or false when the cursor is past its end.
bool LineValue(const int16_t* list, int32_t& value) {
  const int32_t index = menuCursor - 2;
  if (index < 0 || index >= ListLength(list)) return false;
  value = list[index];
  return true;
}

// After a list: the next list of the chain, or back to the sound card menu.
int32_t AfterList(int32_t menu) {
  constexpr int32_t kChainEnd = 7;
  if (autoAdvance) {
    if (menu < DmaListMenu && dmaList != nullptr) return DmaListMenu;
    if (menu < IrqListMenu && irqList != nullptr) return IrqListMenu;
    menuCursor = kChainEnd;
  }
  return SoundCardMenu;
}

int32_t ListRules(int32_t menu) {
  if (MoveWithin(menu, 2, listLast)) return menu;
  // The settings line of this list on the sound card menu: 3, 4 or 5.
  const int32_t line = 3 + (menu - PortListMenu);
  if (menuEdge & kMenuSelect) {
    const int16_t* list = menu == PortListMenu ? portList : menu == DmaListMenu ? dmaList : irqList;
    int32_t value = 0;
    if (!LineValue(list, value)) return menu;
    int32_t& held = menu == PortListMenu ? cardPort : menu == DmaListMenu ? cardDma : cardIrq;
    held = value;
    SelectCard(cardIndex, cardPort, cardDma, cardIrq);
    menuCursor = line;
    return AfterList(menu);
  }
  if (menuEdge & kMenuDeselect) {
    menuCursor = line;
    return SoundCardMenu;
  }
  return menu;
}

int32_t CompleteRules() {
  if (MoveWithin(CompleteMenu, 2, 3)) return CompleteMenu;
  if (menuEdge & kMenuSelect) {
    if (menuCursor == 3) return kLeaveExit;  // nothing is saved
    if (setupMode == kInstalled) {
      WriteSoundConfig();
      return kLeaveStartGame;
    }
    return InstallingMenu;
  }
  if (menuEdge & kMenuDeselect) {
    // Kept as the original: the earlier build's menu has "Test" on this line.
    menuCursor = 8;
    return SoundCardMenu;
  }
  return CompleteMenu;
}

// Runs once, the frame after the "Installing" menu was shown.
int32_t InstallingRules() {
  if (setupMode == kNotInstalled && !InstallFiles()) {
    // A failed installation must not hand over to a game that is not there.
    TextChange(menuTexts[2], "Installation Failed");
    DrawMenuFrame();
    std::fprintf(stderr, "Installation failed: the game was not installed into %s\n", installPath);
    WriteSoundConfig();
    return kLeaveExit;
  }
  WriteSoundConfig();
  return kLeaveStartGame;
}

int32_t MenuRules(int32_t menu) {
  switch (menu) {
    case MainMenu: return MainMenuRules();
    case DirectoryMenu: return EditInstallPath();
    case SoundCardMenu: return SoundCardRules();
    case CardListMenu: return CardListRules();
    case PortListMenu:
    case DmaListMenu:
    case IrqListMenu: return ListRules(menu);
    case CompleteMenu: return CompleteRules();
    case InstallingMenu: return InstallingRules();
    default: return kLeaveExit;
  }
}

}  // namespace

int32_t RunMenu(int32_t menu) {
  const int32_t next = MenuRules(menu);
  if (next != menu) ClearMenu();
  return next;
}

}  // namespace skel
