// The slot list of the passport: a window of 5 (320x200) or 10 (640x480)
// lines over the 16 saved-game slots, scrolled with up and down; an empty slot
// cannot be loaded. The slot texts come from the saved-game scan.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "frontend/options.h"
#include "frontend/ring.h"
#include "shell/input.h"
#include "shell/screen.h"

namespace skel {

namespace {

constexpr const char* kEmptyPrefix = "- EMPTY SLOT";
constexpr const char* kDamagedPrefix = "- DAMAGED SLOT";

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

constexpr int32_t kFrameMargin = 4;  // between the frame and what it holds

// Rows from the first entry's baseline: the title two rows up, the up arrow
// one row up, the entries, the down arrow one row below the last entry.
int32_t TitleY(const SlotRequester& r) { return r.y - 2 * r.lineHeight - kFrameMargin; }
int32_t UpArrowY(const SlotRequester& r) { return r.y - r.lineHeight; }
int32_t DownArrowY(const SlotRequester& r) { return r.y + r.lines * r.lineHeight; }

// The window for the screen mode now shown, and the frame from the title's
// box to the down arrow's, set on every frame (F1 may change the mode).
void Place(SlotRequester& r) {
  const bool high = screen.width > 320;
  r.lines = high ? 10 : 5;
  r.y = high ? -80 : -20;
  if (r.selected >= r.firstVisible + r.lines) r.firstVisible = r.selected - r.lines + 1;
  if (r.firstVisible + r.lines > r.entries) r.firstVisible = r.entries > r.lines ? r.entries - r.lines : 0;
  if (!r.titleText) return;
  r.titleText->y = static_cast<int16_t>(TitleY(r));
  const int32_t top = TitleY(r) - kTextBoxAboveBaseline - kFrameMargin;
  const int32_t bottom = DownArrowY(r) - kTextBoxAboveBaseline + kTextBoxHeight + kFrameMargin;
  TextBackground(r.titleText, r.width, bottom - top, 0, -kFrameMargin, 48, 0, nullptr, 0);
}

// An arrow box above or below the window while entries lie beyond it.
void ShowArrow(TextString*& arrow, bool wanted, int32_t y, const char* glyph) {
  if (!wanted) {
    TextRemove(arrow);
    arrow = nullptr;
    return;
  }
  if (!arrow) {
    arrow = TextCreate(0, y, 0, glyph);
    TextCentreX(arrow, 1);
    TextCentreY(arrow, 1);
    TextBackground(arrow, 20, 0, 0, 0, 8, 0, nullptr, 0);
  }
  arrow->y = static_cast<int16_t>(y);
}

void RemoveEntries(SlotRequester& r) {
  TextRemove(r.upArrow);
  TextRemove(r.downArrow);
  r.upArrow = nullptr;
  r.downArrow = nullptr;
  for (TextString*& t : r.entryTexts) {
    TextRemove(t);
    t = nullptr;
  }
}

// One text per visible line; the chosen one boxed and outlined.
void ShowEntries(SlotRequester& r) {
  for (int line = 0; line < static_cast<int>(std::size(r.entryTexts)); ++line) {
    const int32_t entry = r.firstVisible + line;
    TextString*& t = r.entryTexts[line];
    if (line >= r.lines || entry >= r.entries) {
      TextRemove(t);
      t = nullptr;
      continue;
    }
    const int32_t y = r.y + line * r.lineHeight;
    if (!t) {
      t = TextCreate(0, y, 0, saveSlots.text[entry]);
      TextCentreX(t, 1);
      TextCentreY(t, 1);
    } else {
      TextChange(t, saveSlots.text[entry]);
      t->y = static_cast<int16_t>(y);
    }
    if (entry == r.selected) {
      TextBackground(t, r.width - 12, 0, 0, 0, 8, 0, nullptr, 0);
      TextOutline(t, 1, 15, nullptr);
    } else {
      TextRemoveBackground(t);
      TextRemoveOutline(t);
    }
  }
}

}  // namespace

SaveSlotList saveSlots;
SlotRequester slotRequester;

void ClearSaveSlotList() {
  for (int i = 0; i < kSaveSlots; ++i) SetEmptySlotText(i);
  saveSlots.savedGames = 0;
}

void SetEmptySlotText(int32_t slot) {
  std::snprintf(saveSlots.text[slot], kTextBufferSize, "%s %d -", kEmptyPrefix, slot + 1);
}

void SetDamagedSlotText(int32_t slot) {
  std::snprintf(saveSlots.text[slot], kTextBufferSize, "%s %d -", kDamagedPrefix, slot + 1);
}

bool SlotHoldsGame(int32_t slot) {
  return !StartsWith(saveSlots.text[slot], kEmptyPrefix) && !StartsWith(saveSlots.text[slot], kDamagedPrefix);
}

namespace {

// The list holds its empty texts from the start.
const bool slotListReady = (ClearSaveSlotList(), true);

}  // namespace

void OpenSlotRequester(SlotRequester& r, const char* title) {
  CloseSlotRequester(r);
  r.entries = kSaveSlots;
  if (r.selected < 0 || r.selected >= r.entries) r.selected = 0;
  r.firstVisible = 0;
  r.title = title;
  r.titleText = TextCreate(0, 0, 0, title);
  TextCentreX(r.titleText, 1);
  TextCentreY(r.titleText, 1);
  TextOutline(r.titleText, 1, 15, nullptr);
  Place(r);
  r.open = true;
}

void CloseSlotRequester(SlotRequester& r) {
  RemoveEntries(r);
  TextRemove(r.titleText);
  r.titleText = nullptr;
  r.open = false;
}

int32_t RunSlotRequester(SlotRequester& r) {
  Place(r);
  if (r.firstVisible > r.selected) r.firstVisible = r.selected;
  if ((ringEdgeInput & InputBack) && r.selected + 1 < r.entries) {
    ++r.selected;
    if (r.selected >= r.firstVisible + r.lines) r.firstVisible = r.selected - r.lines + 1;
  }
  if ((ringEdgeInput & InputForward) && r.selected > 0) {
    --r.selected;
    if (r.selected < r.firstVisible) r.firstVisible = r.selected;
  }
  ShowEntries(r);
  ShowArrow(r.upArrow, r.firstVisible > 0, UpArrowY(r), "[");
  ShowArrow(r.downArrow, r.firstVisible + r.lines < r.entries, DownArrowY(r), "]");
  if (ringEdgeInput & InputSelect) {
    if (!SlotHoldsGame(r.selected) && r.title && std::strcmp(r.title, "Load Game") == 0) {
      ringEdgeInput = 0;
      return 0;
    }
    return r.selected + 1;
  }
  if (ringEdgeInput & InputDeselect) return -1;
  return 0;
}

}  // namespace skel
