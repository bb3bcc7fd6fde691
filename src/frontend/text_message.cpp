// The game's message line: one line of text at the foot of the screen for a
// few seconds (a save that failed, a saved game refused). It lives outside
// the string table so a change of screen, which empties the table, does not
// take it away; its time runs only while it is drawn.
#include <algorithm>

#include "frontend/text.h"

namespace skel {

namespace {

constexpr int32_t kMessageY = -40;      // above the ring's labels, bottom-aligned
constexpr int32_t kMessageTicks = 180;  // three seconds
constexpr int32_t kMostTicksPerDraw = 4;  // a load between two frames does not use it up

TextString message;
int32_t messageTicks = 0;

}  // namespace

void ShowMessageLine(const char* text) {
  message = TextString{};
  message.flags = kTextActive | kTextCentreX;
  message.flags2 = kTextBottom;
  message.x = 0;
  message.y = static_cast<int16_t>(kMessageY);
  message.letterSpacing = 1;
  message.wordSpacing = 6;
  TextChange(&message, text);
  messageTicks = kMessageTicks;
}

void ClearMessageLine() { messageTicks = 0; }

const char* MessageLineText() { return messageTicks > 0 ? message.text : nullptr; }

const TextString* MessageLineToDraw(int32_t ticks) {
  if (messageTicks <= 0) return nullptr;
  messageTicks -= std::min(ticks, kMostTicksPerDraw);
  return &message;
}

}  // namespace skel
