// The page dispatcher and the two small pages: detail level and volumes. Each
// page makes its texts on the first frame it runs and removes them when select
// or deselect closes it.
#include <algorithm>
#include <cstdio>

#include "frontend/options.h"
#include "frontend/ring.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "sound/sound_kit.h"

namespace skel {

namespace {

// The same effect number the passport plays when one of its pages turns.
constexpr int32_t kPageTurnSound = 115;
// These bits are tested against ringEdgeInput, so a page closes only on the first frame of a
// select or deselect press, not while the key is held.
constexpr int32_t kClose = InputSelect | InputDeselect;

// A page counts as open while title is non-null; lines holds at most three texts and lineCount
// says how many of them Highlight walks.
struct PageTexts {
  TextString* title = nullptr;
  TextString* lines[3] = {};
  int32_t lineCount = 0;
};
PageTexts detailTexts;
PageTexts soundTexts;
// The line that left and right change; forward moves it up to 0 and back moves it down to 1.
int32_t soundLine = 0;  // 0 music, 1 sound

TextString* CentredText(int32_t y, const char* text) {
  TextString* string = TextCreate(0, y, 0, text);
  TextCentreX(string, 1);
  TextCentreY(string, 1);
  return string;
}

void RemovePage(PageTexts& page) {
  TextRemove(page.title);
  for (TextString*& line : page.lines) {
    TextRemove(line);
    line = nullptr;
  }
  // Resetting the whole struct nulls title, so the page's next run builds its texts again from
  // scratch.
  page = PageTexts{};
}

// The framed box behind a page's lines and the highlight of the chosen one.
void Highlight(PageTexts& page, int32_t chosen) {
  for (int i = 0; i < page.lineCount; ++i) {
    if (i == chosen) {
      TextBackground(page.lines[i], 0, 0, 0, 0, 8, 0, nullptr, 0);
      TextOutline(page.lines[i], 1, 15, nullptr);
    } else {
      TextRemoveBackground(page.lines[i]);
      TextRemoveOutline(page.lines[i]);
    }
  }
}

// The title above its lines, and the page's frame from the title's box down
// to the last line's.
void OpenPage(PageTexts& page, const char* title, const char* const* lines, int32_t count) {
  constexpr int32_t kTitleY = -30, kLineStep = 25, kMargin = 4, kWidth = 180;
  page.title = CentredText(kTitleY, title);
  const int32_t top = kTitleY - kTextBoxAboveBaseline - kMargin;
  // kTextBoxAboveBaseline cancels out of bottom - top; for 3 lines the frame is 50 + 30 + 8 +
  // kTextBoxHeight = 88 + kTextBoxHeight high, and for 2 lines it is 63 + kTextBoxHeight.
  const int32_t bottom = kLineStep * (count - 1) - kTextBoxAboveBaseline + kTextBoxHeight + kMargin;
  TextBackground(page.title, kWidth, bottom - top, 0, -kMargin, 48, 0, nullptr, 0);
  TextOutline(page.title, 1, 15, nullptr);
  page.lineCount = count;
  // With kLineStep 25 the lines sit at y 0, 25 and 50 below a title at -30.
  for (int i = 0; i < count; ++i) page.lines[i] = CentredText(kLineStep * i, lines[i]);
}

void CloseCompass(InventoryObject& object) {
  // The compass closes by playing forward to its last frame; CloseObject below plays back to frame
  // 0 instead.
  if (!(ringEdgeInput & kClose)) return;
  object.goalFrame = static_cast<int16_t>(object.frames - 1);
  object.animDirection = 1;
}

void CloseObject(InventoryObject& object) {
  if (!(ringEdgeInput & kClose)) return;
  object.goalFrame = 0;
  object.animDirection = -1;
}

// Objects of these types get an immediate select from RunOptionPage, so they act as chosen without
// any page.
bool UsedAtOnce(int16_t type) {
  return (type >= kInvPistols && type <= kInvUzis) || (type >= kInvGrenade && type <= kInvLargeMedipack) ||
         (type >= 114 && type <= 117) || (type >= 133 && type <= 136) || (type >= 148 && type <= 150);
}

// Zero maps to full silence rather than the offset; otherwise, for example, a music step of 4
// gives 105 and a sound step of 4 gives 27.
int32_t MusicLevel(int32_t v) { return v == 0 ? 0 : v * 25 + 5; }
int32_t SoundLevel(int32_t v) { return v == 0 ? 0 : v * 6 + 3; }

// Both lines are rewritten on every frame with a two-wide number, so a volume of 7 shows as a
// space and then 7.
void ShowVolumes() {
  char text[kTextBufferSize];
  std::snprintf(text, sizeof text, "| %2d", musicVolume);
  TextChange(soundTexts.lines[0], text);
  std::snprintf(text, sizeof text, "} %2d", soundVolume);
  TextChange(soundTexts.lines[1], text);
}

}  // namespace

void RunOptionPage(InventoryObject& object) {
  // Types with their own page are tested first; clip types between kInvPistolClips and
  // kInvUziClips fall through every branch and get no handling here.
  const int16_t type = object.objectType;
  if (type == kInvPassportOpen) {
    PassportPage(object);
  } else if (type == kInvCompass) {
    CloseCompass(object);
  } else if (type == kInvDetail) {
    DetailPage();
  } else if (type == kInvSound) {
    SoundPage();
  } else if (type == kInvControls) {
    ControlsPage();
  } else if (UsedAtOnce(type)) {
    // Pretending a select arrived makes the ring take the object as chosen on this same frame.
    ringEdgeInput = InputSelect;
  } else if (type < kInvPistolClips || type > kInvUziClips) {
    CloseObject(object);
  }
}

void DetailPage() {
  const bool board = boardInUse;
  if (!detailTexts.title) {
    static const char* const kThree[] = {"High", "Medium", "Low"};
    static const char* const kTwo[] = {"Mipmapping", "Normal"};
    // With the board only two levels exist, so a stored level of 2 is reset to 0 before the page
    // is shown.
    if (board && detailLevel > 1) detailLevel = 0;
    OpenPage(detailTexts, "Select Detail", board ? kTwo : kThree, board ? 2 : 3);
  }
  const int32_t top = board ? 1 : 2;
  if ((ringEdgeInput & InputForward) && detailLevel < top) ++detailLevel;
  if ((ringEdgeInput & InputBack) && detailLevel > 0) --detailLevel;
  if (!board) detailDepth = DetailDepthFor(detailLevel);
  Highlight(detailTexts, top - detailLevel);
  if (ringEdgeInput & kClose) RemovePage(detailTexts);
}

void SoundPage() {
  if (!soundTexts.title) {
    // Stored volumes are clamped into range before the first frame shows them.
    musicVolume = static_cast<int16_t>(std::min<int32_t>(musicVolume, kVolumeSteps));
    soundVolume = static_cast<int16_t>(std::min<int32_t>(soundVolume, kVolumeSteps));
    static const char* const kLines[] = {"| 00", "} 00"};
    OpenPage(soundTexts, "Set Volumes", kLines, 2);
    soundLine = 0;
  }
  if ((ringEdgeInput & InputForward) && soundLine > 0) --soundLine;
  if ((ringEdgeInput & InputBack) && soundLine < 1) ++soundLine;
  // The held bits, not the edge bits, are read here, so holding left or right keeps changing the
  // volume on every frame; the music branch asks the ring for a pause after each of its steps.
  const int32_t step = (inputBits & InputLeft) ? -1 : (inputBits & InputRight) ? 1 : 0;
  int16_t& volume = soundLine == 0 ? musicVolume : soundVolume;
  const int32_t next = std::clamp<int32_t>(volume + step, 0, kVolumeSteps);
  // At either end next equals the old value, yet the level is still sent again and the effect
  // still plays.
  if (step != 0) {
    volume = static_cast<int16_t>(next);
    if (soundLine == 0) {
      ringPauseTicks = kMusicStepPause;
      SetMusicVolume(MusicLevel(musicVolume));
    } else {
      SetSoundVolume(SoundLevel(soundVolume));
    }
    PlayEffectSound(kPageTurnSound, nullptr, 2);
  }
  ShowVolumes();
  Highlight(soundTexts, soundLine);
  if (ringEdgeInput & kClose) RemovePage(soundTexts);
}

void CloseOptionPages() {
  RemovePage(detailTexts);
  RemovePage(soundTexts);
  CloseSlotRequester(slotRequester);
  CloseControlsPage();
}

}  // namespace skel
