// The controls page: the default and the user key layout side by side with
// the action labels, the cursor that walks the user layout, and the capture of
// a new key for an action. Key names that appear twice in a layout flash.
#include <algorithm>
#include <iterator>

#include "frontend/options.h"
#include "frontend/ring.h"
#include "shell/input.h"
#include "shell/keyboard.h"
#include "shell/keys.h"
#include "shell/screen.h"

namespace skel {

int32_t shownKeyLayout = kDefaultLayout;
ControlsState controlsState;

namespace {

struct KeyNameEntry {
  int16_t code;
  const char* name;
};
constexpr KeyNameEntry kKeyNames[] = {
    {0x01, "ESC"},   {0x02, "1"},     {0x03, "2"},     {0x04, "3"},     {0x05, "4"},    {0x06, "5"},
    {0x07, "6"},     {0x08, "7"},     {0x09, "8"},     {0x0A, "9"},     {0x0B, "0"},    {0x0C, "-"},
    {0x0D, "+"},     {0x0E, "BKSP"},  {0x0F, "TAB"},   {0x10, "Q"},     {0x11, "W"},    {0x12, "E"},
    {0x13, "R"},     {0x14, "T"},     {0x15, "Y"},     {0x16, "U"},     {0x17, "I"},    {0x18, "O"},
    {0x19, "P"},     {0x1A, "<"},     {0x1B, ">"},     {0x1C, "RET"},   {0x1D, "CTRL"}, {0x1E, "A"},
    {0x1F, "S"},     {0x20, "D"},     {0x21, "F"},     {0x22, "G"},     {0x23, "H"},    {0x24, "J"},
    {0x25, "K"},     {0x26, "L"},     {0x27, ";"},     {0x28, "'"},     {0x29, "`"},    {0x2A, "SHIFT"},
    {0x2B, "#"},     {0x2C, "Z"},     {0x2D, "X"},     {0x2E, "C"},     {0x2F, "V"},    {0x30, "B"},
    {0x31, "N"},     {0x32, "M"},     {0x33, ","},     {0x34, "."},     {0x35, "/"},    {0x36, "SHIFT"},
    {0x37, "PADx"},  {0x38, "ALT"},   {0x39, "SPACE"}, {0x3A, "CAPS"},  {0x45, "NMLK"}, {0x47, "PAD7"},
    {0x48, "PAD8"},  {0x49, "PAD9"},  {0x4A, "PAD-"},  {0x4B, "PAD4"},  {0x4C, "PAD5"}, {0x4D, "PAD6"},
    {0x4E, "PAD+"},  {0x4F, "PAD1"},  {0x50, "PAD2"},  {0x51, "PAD3"},  {0x52, "PAD0"}, {0x53, "PAD."},
    {0x56, "\\"},    {0x9C, "ENTER"}, {0x9D, "CTRL"},  {0xAA, "SHIFT"}, {0xB5, "PAD/"}, {0xB8, "ALT"},
    {0xC7, "HOME"},  {0xC8, "UP"},    {0xC9, "PGUP"},  {0xCB, "LEFT"},  {0xCD, "RIGHT"}, {0xCF, "END"},
    {0xD0, "DOWN"},  {0xD1, "PGDN"},  {0xD2, "INS"},   {0xD3, "DEL"},   {0x100, "JOY5"}, {0x101, "JOY1"},
    {0x102, "JOY2"}, {0x104, "JOY3"}, {0x108, "JOY4"},
};

// Keys the game reads for itself: never assigned to an action.
constexpr int16_t kReservedKeys[] = {0x01, 0x1C, 0xC8, 0xD0, 0xCB, 0xCD};

// Left-hand modifiers stored as their right-hand codes in the user layout.
constexpr int16_t kLeftHandCodes[] = {0x1D, 0x2A, 0x38};
constexpr int16_t kRightHandCodes[] = {0x9D, 0x36, 0xB8};

constexpr int kLeftColumn = 7;  // actions 0..6 on the left, 7..12 on the right
constexpr int32_t kTitleY = -50;

TextString* titleText = nullptr;
TextString* labelTexts[kActionCount] = {};
TextString* nameTexts[kActionCount] = {};

bool HighResolution() { return screen.width > 320; }

int32_t Row(int action) {
  const int row = action < kLeftColumn ? action : action - kLeftColumn;
  const bool last = action == kLeftColumn - 1 || action == kActionCount - 1;
  return last ? 65 : -25 + 15 * row;
}

// Columns from the centre: the left column's names and labels, the right
// column's names and labels. In 320x200 the texts are drawn at half width and
// the right labels stand closer so the widest ("Draw Weapon") stays inside
// the frame.
struct ControlsColumns {
  int32_t leftName, leftLabel, rightName, rightLabel;
};
constexpr ControlsColumns kHighColumns = {-200, -130, 20, 90};
constexpr ControlsColumns kLowColumns = {-140, -70, 20, 70};

// Sets the x, scale and frame of every text for the mode now shown (F1 may
// change it while the page is open).
void LayoutControls() {
  const bool high = HighResolution();
  const ControlsColumns& c = high ? kHighColumns : kLowColumns;
  const int32_t scale = high ? kTextScaleOne : kTextScaleOne / 2;
  const int32_t centre = screen.width / 2;
  for (int i = 0; i < kActionCount; ++i) {
    const bool left = i < kLeftColumn;
    labelTexts[i]->x = static_cast<int16_t>(centre + (left ? c.leftLabel : c.rightLabel));
    nameTexts[i]->x = static_cast<int16_t>(centre + (left ? c.leftName : c.rightName));
    TextSetScale(labelTexts[i], scale, kTextScaleOne);
    TextSetScale(nameTexts[i], scale, kTextScaleOne);
  }
  TextSetScale(titleText, scale, kTextScaleOne);
  // The frame holds the title's box (65 above the centre line) and the last
  // row (65 below) with the same margin above and below; the columns reach a
  // little further right than left.
  const int32_t width = high ? 440 : 300;
  const int32_t height = high ? 150 : 140;
  const int32_t titleBoxTop = kTitleY - kTextBoxAboveBaseline;
  TextBackground(titleText, width, height, high ? 12 : 0, -height / 2 - titleBoxTop, 48, 0, nullptr, 0);
}

TextString* RowText(int action, const char* text) {
  TextString* t = TextCreate(0, Row(action), 0, text);
  TextCentreY(t, 1);
  return t;
}

void ShowTitle() {
  TextChange(titleText, shownKeyLayout == kDefaultLayout ? "Default Keys" : "User Keys");
  TextFlash(titleText, controlsState.cursor == -1 ? 1 : 0, 20);
}

// Names of the shown layout; a key used twice flashes, the chosen one is boxed.
void ShowNames() {
  const int16_t* keys = keyLayout[shownKeyLayout];
  for (int i = 0; i < kActionCount; ++i) {
    const char* name = KeyName(keys[i]);
    TextChange(nameTexts[i], name ? name : "");
    const bool twice = std::count(keys, keys + kActionCount, keys[i]) > 1;
    TextFlash(nameTexts[i], twice ? 1 : 0, 20);
    if (i == controlsState.cursor) {
      TextBackground(nameTexts[i], 0, 0, 0, 0, 8, 0, nullptr, 0);
      TextOutline(nameTexts[i], 1, 15, nullptr);
    } else {
      TextRemoveBackground(nameTexts[i]);
      TextRemoveOutline(nameTexts[i]);
    }
  }
  ShowTitle();
}

void OpenControls() {
  RemoveObjectTexts();
  controlsState = ControlsState{};
  controlsState.open = true;
  titleText = TextCreate(0, kTitleY, 0, "");
  TextCentreX(titleText, 1);
  TextCentreY(titleText, 1);
  TextOutline(titleText, 1, 15, nullptr);
  for (int i = 0; i < kActionCount; ++i) {
    labelTexts[i] = RowText(i, kActionLabels[i]);
    nameTexts[i] = RowText(i, "");
  }
  LayoutControls();
  ShowNames();
}

void MoveCursor() {
  int32_t& c = controlsState.cursor;
  if (ringEdgeInput & InputForward) c = c == -1 ? kActionCount - 1 : c - 1;
  if (ringEdgeInput & InputBack) c = c == kActionCount - 1 ? -1 : c + 1;
  if (c >= 0 && (ringEdgeInput & (InputLeft | InputRight))) {
    if (c == kActionCount - 1) {
      c = kLeftColumn - 1;
    } else if (c < kLeftColumn) {
      c = std::min(c + kLeftColumn, kActionCount - 1);
    } else {
      c -= kLeftColumn;
    }
  }
}

bool Reserved(int32_t code) {
  return std::find(std::begin(kReservedKeys), std::end(kReservedKeys), code) != std::end(kReservedKeys);
}

// The next pressed key or joystick buttons; 0 when nothing usable was pressed.
int32_t TakeKey() {
  if (joystick.present && joystick.buttons != 0) return kJoystickKeyBase + joystick.buttons;
  for (uint8_t code = NextBufferedKey(); code != 0; code = NextBufferedKey()) {
    if (KeyName(code) && !Reserved(code)) return code;
  }
  return 0;
}

bool KeyHeld(int32_t code) {
  if (code >= kJoystickKeyBase) return joystick.buttons != 0;
  return keyboard.keyState[code & 0xFF] != 0;
}

void Capture(int16_t* keys) {
  ControlsState& s = controlsState;
  if (s.capture == 1) {
    if (inputBits & InputSelect) return;
    FlushKeyBuffer();
    s.capture = 2;
  }
  if (s.capture == 2) {
    const int32_t code = TakeKey();
    if (code == 0 || !KeyName(code)) return;
    keys[s.cursor] = static_cast<int16_t>(code);
    s.capturedKey = code;
    s.capture = 3;
    ShowNames();
  }
  if (s.capture == 3) {
    if (KeyHeld(s.capturedKey)) return;
    for (size_t i = 0; i < std::size(kLeftHandCodes); ++i) {
      if (keys[s.cursor] == kLeftHandCodes[i]) keys[s.cursor] = kRightHandCodes[i];
    }
    s.capture = 0;
    ShowNames();
  }
}

}  // namespace

const char* KeyName(int32_t code) {
  for (const KeyNameEntry& k : kKeyNames) {
    if (k.code == code) return k.name;
  }
  return nullptr;
}

void CloseControlsPage() {
  TextRemove(titleText);
  titleText = nullptr;
  for (int i = 0; i < kActionCount; ++i) {
    TextRemove(labelTexts[i]);
    TextRemove(nameTexts[i]);
    labelTexts[i] = nullptr;
    nameTexts[i] = nullptr;
  }
  if (controlsState.open) RebuildKeyConflicts();
  controlsState = ControlsState{};
}

void ControlsPage() {
  if (!controlsState.open) OpenControls();
  LayoutControls();
  ControlsState& s = controlsState;
  int16_t* keys = keyLayout[shownKeyLayout];
  if (s.capture != 0) {
    Capture(keys);
  } else if (s.cursor == -1) {
    if (ringEdgeInput & (InputLeft | InputRight)) {
      shownKeyLayout = shownKeyLayout == kDefaultLayout ? kUserLayout : kDefaultLayout;
      ShowNames();
    }
    if (ringEdgeInput & (InputSelect | InputDeselect)) {
      CloseControlsPage();
      return;
    }
    if (shownKeyLayout == kUserLayout && (ringEdgeInput & (InputForward | InputBack))) {
      MoveCursor();
      ShowNames();
    }
  } else {
    if (ringEdgeInput & InputSelect) {
      s.capture = 1;
      ShowNames();
    } else {
      MoveCursor();
      ShowNames();
    }
  }
  inputBits = 0;
  ringEdgeInput = 0;
}

}  // namespace skel
