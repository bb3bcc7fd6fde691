// Building the menus' texts: a frame box on a one-blank text in slot 0, the
// title in slot 1, the lines from slot 2 on, and a highlight box on the line
// under the cursor. Every text is centred, so y values are offsets from the
// middle of the screen. Also the sound card information lines and the frame
// the menus are drawn in.
#include <cstdio>
#include <iterator>

#include "raster/poly_list.h"
#include "setup/setup.h"
#include "setup/soundcfg/sound_cards.h"
#include "setup/soundcfg/sound_config.h"
#include "shell/background.h"
#include "shell/show_frame.h"

namespace skel {

namespace {

// Each field is passed straight to TextBackground. frameHeight is unused for the main menu in some
// cases, for the Vortanix sound menu and for the port, DMA and IRQ lists, where FrameHeight
// computes it instead.
struct MenuLayout {
  const char* title;
  int16_t frameY, frameWidth, frameHeight, frameZ;
  int16_t titleY, titleWidth, titleZ;
  int16_t highlightWidth, highlightZ;  // width 0: no highlight
};

// The table is indexed by menu number, and the static_assert keeps its length equal to the number
// of menus.
constexpr MenuLayout kLayouts[] = {
    /* 0 */ {"Skelvar Setup", -27, 280, 100, 16, -25, 276, 8, 268, 8},
    /* 1 */ {"Installation Directory", -14, 400, 50, 16, -12, 396, 8, 0, 0},
    /* 2 */ {"Sound Card Setup", -52, 300, 200, 16, -50, 296, 16, 288, 8},
    /* 3 */ {"Select Sound Card", -152, 300, 380, 48, -150, 296, 48, 288, 16},
    /* 4 */ {"Select Port", -52, 200, 0, 48, -50, 196, 48, 188, 16},
    /* 5 */ {"Select DMA", -52, 200, 0, 48, -50, 196, 48, 188, 16},
    /* 6 */ {"Select IRQ", -52, 200, 0, 48, -50, 196, 48, 188, 16},
    /* 7 */ {"Complete Setup", -27, 280, 75, 16, -25, 276, 8, 268, 8},
    /* 8 */ {"Installing", -14, 250, 50, 16, -12, 246, 8, 0, 0},
};
static_assert(std::size(kLayouts) == InstallingMenu + 1);

constexpr int16_t kLineStep = 25;
constexpr int16_t kSmallFrameHeight = 75;
constexpr int16_t kVortanixSoundFrameHeight = 225;

// The value is reset by BuildMenu and advanced only by AddLine. FrameHeight and the cursor clamp
// read it afterwards.
int lineCount = 0;  // lines of the menu being built (slots 2..)

void AddLine(int16_t y, const char* text) {
  const int slot = 2 + lineCount;
  // A line beyond the last slot is dropped without counting it.
  if (slot >= kMenuSlots) return;
  menuTexts[slot] = TextCreate(0, y, 0, text);
  ++lineCount;
}

// The list lines sit at y -25, 0, 25 and so on. The cursor goes to the entry equal to current, or
// to the first line when none matches. For three entries, listLast becomes 4, assuming no lines
// were added before.
void AddList(const int16_t* list, const char* format, int32_t current) {
  const int n = ListLength(list);
  char text[16];
  for (int i = 0; i < n && 2 + i < kMenuSlots; ++i) {
    std::snprintf(text, sizeof text, format, list[i]);
    AddLine(static_cast<int16_t>(-25 + kLineStep * i), text);
  }
  menuCursor = 2;
  for (int i = 0; i < n && 2 + i < kMenuSlots; ++i) {
    if (list[i] == current) menuCursor = 2 + i;
  }
  listLast = 2 + lineCount - 1;
}

void AddMainLines() {
  // The Vortanix build always shows two lines and leaves menuCursor as it was.
  if (setupVariant->build == SetupBuild::kVortanix) {
    AddLine(0, setupMode == kNotInstalled ? "Install" : "Sound Setup");
    AddLine(25, "Exit");
  } else if (setupMode == kNotInstalled) {
    menuCursor = 2;
    AddLine(0, "Install");
    AddLine(25, "Exit");
  } else {
    AddLine(0, "Start Game");
    AddLine(25, "Sound Setup");
    AddLine(50, "Exit");
  }
}

void AddSoundCardLines() {
  const bool vortanix = setupVariant->build == SetupBuild::kVortanix;
  // The four blank lines fill slots 2..5, which ShowSoundCardInfo then overwrites with the card
  // name, port, DMA and IRQ.
  const char* const kInstallLines[] = {"", "", "", "", "Auto Detect", "Test", "Continue"};
  const char* const kVortanixLines[] = {"", "", "", "", "Auto Detect", "Manually Select Card", "Test",
                                        "Continue"};
  const char* const* lines = vortanix ? kVortanixLines : kInstallLines;
  const int count = vortanix ? 8 : 7;
  for (int i = 0; i < count; ++i) AddLine(static_cast<int16_t>(-25 + kLineStep * i), lines[i]);
  ShowSoundCardInfo();
}

void AddLines(int32_t menu) {
  switch (menu) {
    case MainMenu:
      AddMainLines();
      break;
    case DirectoryMenu:
      AddLine(13, installPath);
      break;
    case SoundCardMenu:
      AddSoundCardLines();
      break;
    case CardListMenu:
      for (int row = 0; row < kCardRows; ++row) {
        // The card rows start 125 above the middle so that the tall card-list frame holds them
        // all.
        AddLine(static_cast<int16_t>(-125 + kLineStep * row), kSoundCards[row].name);
      }
      break;
    case PortListMenu:
      AddList(portList, "%x", cardPort);
      break;
    case DmaListMenu:
      AddList(dmaList, "%d", cardDma);
      break;
    case IrqListMenu:
      AddList(irqList, "%d", cardIrq);
      break;
    case CompleteMenu:
      menuCursor = 2;
      AddLine(0, "Save Settings");
      AddLine(25, "Exit");
      break;
    case InstallingMenu:
      // This empty line is slot 2, which ShowProgress rewrites with the progress text while files
      // are copied.
      AddLine(13, "");
      break;
    default:
      break;
  }
}

int16_t FrameHeight(int32_t menu, const MenuLayout& layout) {
  const bool vortanix = setupVariant->build == SetupBuild::kVortanix;
  if (menu == MainMenu && (vortanix || setupMode == kNotInstalled)) return kSmallFrameHeight;
  if (menu == SoundCardMenu && vortanix) return kVortanixSoundFrameHeight;
  // The height of a list menu follows its lines. For example, three ports give 25 * 3 + 25 = 100.
  if (menu >= PortListMenu && menu <= IrqListMenu) return static_cast<int16_t>(kLineStep * lineCount + 25);
  return layout.frameHeight;
}

}  // namespace

// Slots 0 and 1 are created before AddLines so that lines start at slot 2. The backgrounds are
// sized afterwards because FrameHeight needs the final lineCount.
void BuildMenu(int32_t menu) {
  if (menu < 0 || menu > InstallingMenu) return;
  const MenuLayout& layout = kLayouts[menu];
  lineCount = 0;
  menuTexts[0] = TextCreate(0, layout.frameY, 0, " ");
  menuTexts[1] = TextCreate(0, layout.titleY, 0, layout.title);
  AddLines(menu);
  TextBackground(menuTexts[0], layout.frameWidth, FrameHeight(menu, layout), 0, 0, layout.frameZ, 0,
                 nullptr, 0);
  TextBackground(menuTexts[1], layout.titleWidth, 0, 0, 0, layout.titleZ, 0, nullptr, 0);
  // Menus with highlight width 0, or with no lines, get no highlight box.
  if (layout.highlightWidth != 0 && lineCount > 0) {
    // The cursor always rests on one of the menu's lines.
    if (menuCursor < 2) menuCursor = 2;
    if (menuCursor > 1 + lineCount) menuCursor = 1 + lineCount;
    TextBackground(menuTexts[menuCursor], layout.highlightWidth, 0, 0, 0, layout.highlightZ, 0,
                   nullptr, 0);
  }
  for (TextString* text : menuTexts) {
    TextCentreX(text, 1);
    TextCentreY(text, 1);
  }
}

void ClearMenu() {
  for (TextString*& text : menuTexts) {
    TextRemove(text);
    text = nullptr;
  }
}

// A step onto slot 0 or 1, past the last slot, or onto an empty slot is ignored, leaving the
// highlight where it was.
void MoveHighlight(int32_t menu, int32_t step) {
  if (menu < 0 || menu > InstallingMenu) return;
  const MenuLayout& layout = kLayouts[menu];
  const int32_t next = menuCursor + step;
  if (next < 2 || next >= kMenuSlots || menuTexts[next] == nullptr) return;
  TextRemoveBackground(menuTexts[menuCursor]);
  menuCursor = next;
  TextBackground(menuTexts[menuCursor], layout.highlightWidth, 0, 0, 0, layout.highlightZ, 0, nullptr,
                 0);
}

// Row 0 and unknown devices both count as no card. The device is reset and every setting reads
// N/A.
void ShowSoundCardInfo() {
  const int row = FindCardRow(soundKit.deviceId);
  char text[32];
  if (row <= 0) {
    cardIndex = 0;
    soundKit.deviceId = kNoDevice;
    TextChange(menuTexts[2], kSoundCards[0].name);
    TextChange(menuTexts[3], "Port: N/A");
    TextChange(menuTexts[4], "DMA: N/A");
    TextChange(menuTexts[5], "IRQ: N/A");
    return;
  }
  // The kit's current settings are copied into the menu's card values, and GetCardLists picks that
  // card's lists. A null list marks a setting the card does not have.
  cardIndex = row;
  cardPort = soundKit.port;
  cardDma = soundKit.dma;
  cardIrq = soundKit.irq;
  GetCardLists();
  TextChange(menuTexts[2], kSoundCards[row].name);
  if (portList != nullptr) {
    std::snprintf(text, sizeof text, "Port: %x", static_cast<unsigned>(cardPort));
  } else {
    std::snprintf(text, sizeof text, "Port: N/A");
  }
  TextChange(menuTexts[3], text);
  if (dmaList != nullptr) {
    std::snprintf(text, sizeof text, "DMA: %d", cardDma);
  } else {
    std::snprintf(text, sizeof text, "DMA: N/A");
  }
  TextChange(menuTexts[4], text);
  if (irqList != nullptr) {
    std::snprintf(text, sizeof text, "IRQ: %d", cardIrq);
  } else {
    std::snprintf(text, sizeof text, "IRQ: N/A");
  }
  TextChange(menuTexts[5], text);
}

// The sort list is emptied before anything is added, then the background and texts are queued,
// sorted and drawn before the frame is shown.
void DrawMenuFrame() {
  ResetSortList();
  DrawBackground();
  DrawTexts();
  SortPolygonList();
  DrawSortList();
  ShowFrame();
}

}  // namespace skel
