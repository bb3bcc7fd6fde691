// The text string table: creating, changing and removing strings and the
// setters for their flags, scale, flashing, background box and outline.
#include <cstring>

#include "frontend/text.h"

namespace skel {

// Fixed pool of strings. A slot is in use while kTextActive is set, and a pointer handed out stays
// at the same slot.
TextString textStrings[kMaxTextStrings];
// Number of active slots. TextRemove only decrements it for a slot that is still active, so
// removing the same string twice does not count twice.
int32_t textCount = 0;

namespace {

constexpr int16_t kDefaultLetterSpacing = 1;
constexpr int16_t kDefaultWordSpacing = 6;

// A null text is copied as empty. At most kTextBufferSize - 1 characters are kept and the rest are
// cut off, and the buffer is always terminated.
void CopyText(TextString& string, const char* text) {
  if (text == nullptr) text = "";
  size_t length = 0;
  while (length < kTextBufferSize - 1 && text[length] != '\0') ++length;
  std::memcpy(string.text, text, length);
  string.text[length] = '\0';
}

// Any nonzero `on` sets the bit, and zero clears it.
void SetFlag(uint16_t& flags, uint16_t bit, int on) {
  flags = static_cast<uint16_t>(on ? flags | bit : flags & ~bit);
}

}  // namespace

// Takes the first free slot. Returns nullptr when all kMaxTextStrings slots are active, and every
// setter here ignores a null string.
TextString* TextCreate(int32_t x, int32_t y, int32_t z, const char* text) {
  for (TextString& string : textStrings) {
    if (string.flags & kTextActive) continue;
    // The reset means a reused slot carries over no old background, outline, flashing or scale.
    string = TextString{};
    string.x = static_cast<int16_t>(x);
    string.y = static_cast<int16_t>(y);
    string.z = static_cast<int16_t>(z);
    string.letterSpacing = kDefaultLetterSpacing;
    string.wordSpacing = kDefaultWordSpacing;
    CopyText(string, text);
    // Assigning the flags outright leaves a new string with no centring or alignment until the
    // setters add it.
    string.flags = kTextActive;
    ++textCount;
    return &string;
  }
  return nullptr;
}

void TextChange(TextString* string, const char* text) {
  if (string == nullptr || !(string->flags & kTextActive)) return;
  CopyText(*string, text);
}

void TextRemove(TextString* string) {
  if (string == nullptr || !(string->flags & kTextActive)) return;
  // Clearing the flags frees the slot, but its other fields stay as they were until TextCreate
  // resets them.
  string->flags = 0;
  --textCount;
}

void TextRemoveAll() {
  for (TextString& string : textStrings) string = TextString{};
  textCount = 0;
}

void TextSetScale(TextString* string, int32_t scaleX, int32_t scaleY) {
  if (string == nullptr) return;
  string->scaleX = scaleX;
  string->scaleY = scaleY;
}

// Turning flashing off also zeroes the rate, and the counter always starts equal to the rate.
void TextFlash(TextString* string, int on, int32_t rate) {
  if (string == nullptr) return;
  SetFlag(string->flags, kTextFlashing, on);
  string->flashRate = static_cast<int16_t>(on ? rate : 0);
  string->flashCount = string->flashRate;
}

void TextCentreX(TextString* string, int on) {
  if (string != nullptr) SetFlag(string->flags, kTextCentreX, on);
}

void TextCentreY(TextString* string, int on) {
  if (string != nullptr) SetFlag(string->flags, kTextCentreY, on);
}

void TextRight(TextString* string, int on) {
  if (string != nullptr) SetFlag(string->flags, kTextRight, on);
}

void TextBottom(TextString* string, int on) {
  if (string != nullptr) SetFlag(string->flags2, kTextBottom, on);
}

// Only the data pointer is kept, so the array it points to must stay alive as long as the
// background is shown.
void TextBackground(TextString* string, int32_t width, int32_t height, int32_t x, int32_t y,
                    int32_t z, int32_t sprite, const uint16_t* data, uint16_t flags) {
  if (string == nullptr) return;
  string->flags2 |= kTextHasBackground;
  string->bgWidth = static_cast<int16_t>(width);
  string->bgHeight = static_cast<int16_t>(height);
  string->bgX = static_cast<int16_t>(x);
  string->bgY = static_cast<int16_t>(y);
  string->bgZ = static_cast<int16_t>(z);
  string->bgSprite = static_cast<int16_t>(sprite);
  string->bgData = data;
  string->bgFlags = flags;
}

void TextRemoveBackground(TextString* string) {
  if (string != nullptr) string->flags2 &= static_cast<uint16_t>(~kTextHasBackground);
}

// The colour and data are stored even when the outline is switched off.
void TextOutline(TextString* string, int on, int32_t colour, const uint16_t* data) {
  if (string == nullptr) return;
  SetFlag(string->flags2, kTextHasOutline, on);
  string->outlineColour = static_cast<int16_t>(colour);
  string->outlineData = data;
}

void TextRemoveOutline(TextString* string) {
  if (string != nullptr) string->flags2 &= static_cast<uint16_t>(~kTextHasOutline);
}

}  // namespace skel
