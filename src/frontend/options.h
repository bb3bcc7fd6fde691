// The option pages the ring runs once per displayed frame while an object is
// open at the front: the passport with its slot list, the detail, volume and
// controls pages, and the dispatcher that picks the page by object type.
#pragma once

#include <cstdint>

#include "frontend/inventory.h"
#include "frontend/text.h"

namespace skel {

constexpr int kSaveSlots = 16;
constexpr int16_t kPassportPageFrames = 5;
constexpr int32_t kVolumeSteps = 10;
constexpr int32_t kMusicStepPause = 10;  // ticks

// The passport's slot list: one text per slot ("- EMPTY SLOT n -" for an
// empty one) and the number of saved games; the saved-game scan fills it.
struct SaveSlotList {
  char text[kSaveSlots][kTextBufferSize];
  int32_t savedGames;
};
extern SaveSlotList saveSlots;
// Every slot empty.
void ClearSaveSlotList();
// A slot's text for no file ("- EMPTY SLOT n -") and for a file that cannot
// be read as a saved game ("- DAMAGED SLOT n -").
void SetEmptySlotText(int32_t slot);
void SetDamagedSlotText(int32_t slot);
// False for an empty or a damaged slot: nothing to load.
bool SlotHoldsGame(int32_t slot);

// The slot list while it is open.
struct SlotRequester {
  int32_t entries = kSaveSlots;
  int32_t selected = 0;  // kept from one opening to the next
  int32_t firstVisible = 0;
  int32_t lines = 5;
  int32_t lineHeight = 18;
  int32_t y = -20;
  int32_t width = 272;
  bool open = false;
  const char* title = nullptr;
  TextString* titleText = nullptr;
  TextString* entryTexts[10] = {};
  TextString* upArrow = nullptr;
  TextString* downArrow = nullptr;
};
extern SlotRequester slotRequester;

// Dispatches by the object's type; reads and rewrites ringEdgeInput and inputBits.
void RunOptionPage(InventoryObject& object);
void PassportPage(InventoryObject& object);
// Opens the list titled `title` ("Load Game" or "Save Game").
void OpenSlotRequester(SlotRequester& requester, const char* title);
void CloseSlotRequester(SlotRequester& requester);
// 0 while running, the entry + 1 when one is chosen, -1 when cancelled.
int32_t RunSlotRequester(SlotRequester& requester);
void DetailPage();
void SoundPage();
void ControlsPage();
// Removes whatever page texts are up (the ring closing).
void CloseOptionPages();

// ---- Controls page ------------------------------------------------------------------------
// The layout the controls page shows (0 default, 1 user).
extern int32_t shownKeyLayout;
// The name of a key code; null for a code that cannot be assigned.
const char* KeyName(int32_t code);
// Controls page state: the cursor (-1 the title, 0..12 the actions) and the
// key capture (0 none, 1 waiting for select to be let go, 2 waiting for a key,
// 3 waiting for that key to be let go).
struct ControlsState {
  bool open = false;
  int32_t cursor = -1;
  int32_t capture = 0;
  int32_t capturedKey = 0;
};
extern ControlsState controlsState;
void CloseControlsPage();

}  // namespace skel
