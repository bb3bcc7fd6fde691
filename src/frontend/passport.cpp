// The passport: three pages five frames apart (load, save or new game, exit)
// turned with left and right, the slot list for loading and saving, and the
// choice it leaves in passportPage and passportSlot.
#include <string_view>

#include "frontend/options.h"
#include "frontend/ring.h"
#include "game/game_loop.h"
#include "shell/input.h"
#include "sound/sound_effects.h"

namespace skel {

namespace {

// The same effect number the option pages play when the volume changes.
constexpr int32_t kPageTurnSound = 115;
constexpr const char* kLoadTitle = "Load Game";
constexpr const char* kSaveTitle = "Save Game";

TextString* pageText = nullptr;

void ShowPageText(const char* text) {
  // The caption is rebuilt only when its text changes, so it survives from frame to frame while
  // the page stays the same.
  if (pageText && std::string_view(pageText->text) == text) return;
  TextRemove(pageText);
  pageText = TextCreate(0, -16, 0, text);
  TextCentreX(pageText, 1);
  TextBottom(pageText, 1);
}

void RemovePageText() {
  TextRemove(pageText);
  pageText = nullptr;
}

void ClosePassport(InventoryObject& object) {
  object.goalFrame = 0;
  object.animDirection = -1;
  RemovePageText();
}

enum class ListResult { kNone, kRunning, kChosen, kCancelled };

// The list when it is open: a chosen entry becomes the passport's select.
ListResult RunList(bool clearOnCancel) {
  // RunSlotRequester returns 0 while the list runs, the slot plus 1 on a choice, and -1 on a
  // cancel.
  if (!slotRequester.open) return ListResult::kNone;
  const int32_t result = RunSlotRequester(slotRequester);
  if (result == 0) {
    // Clearing both kinds of input stops the ring from acting on the keys that the list is using.
    ringEdgeInput = 0;
    inputBits = 0;
    return ListResult::kRunning;
  }
  CloseSlotRequester(slotRequester);
  if (result > 0) {
    // A chosen slot 3 comes back as 4 and is stored as 3; the faked select then lets the code
    // below close the passport with this page.
    passportSlot = result - 1;
    ringEdgeInput = InputSelect;
    return ListResult::kChosen;
  }
  // Keeping the deselect, as happens in save and load modes, lets it fall through and close the
  // passport.
  if (clearOnCancel) ringEdgeInput = 0;
  return ListResult::kCancelled;
}

void Open(const char* title) {
  RemoveRingHeadline();
  RemoveObjectLabel();
  RemovePageText();
  OpenSlotRequester(slotRequester, title);
  // The select that opened the list must not also reach the ring on this frame.
  ringEdgeInput = 0;
}

}  // namespace

void PassportPage(InventoryObject& object) {
  RemoveObjectLabel();
  const int32_t offset = object.frame - object.openFrame;
  // An offset of 10 with 5 frames per page gives page 2; an offset of 7 means the passport is
  // mid-turn, so page is -1 and no page acts.
  const int32_t page = offset % kPassportPageFrames == 0 ? offset / kPassportPageFrames : -1;
  const bool keyMode = ringMode == kRingSave || ringMode == kRingLoad;
  const bool saves = saveSlots.savedGames > 0;
  const bool title = ringMode == kRingTitle;
  // In save and load modes the player cannot turn away from the page the mode needs.
  if (keyMode) ringEdgeInput &= ~(InputLeft | InputRight);

  if (page == 0) {
    const ListResult list = RunList(!keyMode);
    if (list == ListResult::kRunning) return;
    if (list == ListResult::kNone) {
      // Without saved games, or in save mode, page 0 turns itself to page 1.
      if (!saves || ringMode == kRingSave) {
        ringEdgeInput = InputRight;
      } else {
        ShowPageText(kLoadTitle);
        if ((ringEdgeInput & InputSelect) || ringMode == kRingLoad) {
          Open(kLoadTitle);
          return;
        }
      }
    }
  } else if (page == 1) {
    if (ringMode == kRingDeath) {
      // The death screen skips page 1 in whichever direction the passport is already turning.
      ringEdgeInput = object.animDirection >= 0 ? InputRight : InputLeft;
    } else {
      const ListResult list = RunList(!keyMode);
      if (list == ListResult::kRunning) return;
      const bool training = !title && currentLevel == kTrainingLevel;
      if (list == ListResult::kNone) {
        ShowPageText(title || training ? "New Game" : kSaveTitle);
        if ((ringEdgeInput & InputSelect) || ringMode == kRingSave) {
          // On the title, the slot is taken from currentLevel; on the training level a new game
          // starts at slot 0, and neither case opens the list.
          if (title) {
            passportSlot = currentLevel;
            ringEdgeInput = InputSelect;
          } else if (training) {
            passportSlot = 0;
            ringEdgeInput = InputSelect;
          } else {
            Open(kSaveTitle);
            return;
          }
        }
      }
    }
  } else if (page == 2) {
    ShowPageText(title ? "Exit Game" : "Exit to Title");
  }

  if ((ringEdgeInput & InputLeft) && !(ringMode == kRingDeath && !saves)) {
    // Without saved games the passport cannot be turned back below page 1.
    const int32_t lowest = object.openFrame + (saves ? 0 : kPassportPageFrames);
    const int32_t goal = object.goalFrame - kPassportPageFrames;
    object.animDirection = -1;
    if (goal >= lowest) {
      object.goalFrame = static_cast<int16_t>(goal);
      PlayEffectSound(kPageTurnSound, nullptr, 2);
      RemovePageText();
    }
  }
  if (ringEdgeInput & InputRight) {
    const int32_t goal = object.goalFrame + kPassportPageFrames;
    object.animDirection = 1;
    if (goal <= object.frames - 6) {
      object.goalFrame = static_cast<int16_t>(goal);
      PlayEffectSound(kPageTurnSound, nullptr, 2);
      RemovePageText();
    }
  }
  if (ringEdgeInput & InputDeselect) {
    // The passport cannot be closed on the death screen.
    if (ringMode == kRingDeath) {
      ringEdgeInput &= ~InputDeselect;
    } else {
      ClosePassport(object);
    }
  }
  if (ringEdgeInput & InputSelect) {
    // This stays -1 when a select comes in mid-turn.
    passportPage = page;
    ClosePassport(object);
  }
}

}  // namespace skel
