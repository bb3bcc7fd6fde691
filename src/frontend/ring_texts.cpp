// The ring's texts: the headline with its arrows, and the label and quantity
// of the object at the front (gun rounds in the small ammunition glyphs, the
// health bar behind a medipack).
#include <cstdio>

#include "frontend/bars.h"
#include "frontend/options.h"
#include "frontend/ring.h"
#include "frontend/text.h"
#include "game/saved_game.h"
#include "player/player.h"

namespace skel {

namespace {

// The shotgun's ammo is counted in rounds and shown in shells: 36 rounds show as 6.
constexpr int32_t kShotgunRoundsPerShell = 6;

// Each text is created once and kept until removed; null means not on screen, so the next Show
// call creates it again.
TextString* headline = nullptr;
TextString* arrows[4] = {};
TextString* label = nullptr;
TextString* quantity = nullptr;
char quantityBuffer[kTextBufferSize];

// A negative x is measured from the right edge; bottom anchors the text to the bottom of the
// screen.
TextString* Arrow(int32_t x, int32_t y, const char* glyph, bool bottom) {
  TextString* t = TextCreate(x, y, 0, glyph);
  if (x < 0) TextRight(t, 1);
  TextBottom(t, bottom ? 1 : 0);
  return t;
}

// The counter's small digits and weapon marks are control codes 1..15.
void ToSmallGlyphs(char* text) {
  // Spaces stay. Digits drop by 47 and letters by 53: '5' (53) becomes 6 and 'A' (65) becomes 12.
  for (char* p = text; *p != '\0'; ++p) {
    if (*p == ' ') continue;
    *p = static_cast<char>(*p <= 64 ? *p - 47 : *p - 53);
  }
}

// What the quantity line says; false for none.
bool QuantityText(const InventoryObject& object, int16_t count, char* out, int size) {
  const int16_t type = object.objectType;
  const bool completed = savedGame.gameCompleted != 0;
  // Once the game is completed, guns fail these three tests and reach the pistols..uzis branch, so
  // no counter is shown.
  if (type == kInvShotgun && !completed) {
    std::snprintf(out, size, "%5d A", playerInfo.shotgun.ammo / kShotgunRoundsPerShell);
  } else if (type == kInvMagnums && !completed) {
    std::snprintf(out, size, "%5d B", playerInfo.magnums.ammo);
  } else if (type == kInvUzis && !completed) {
    std::snprintf(out, size, "%5d C", playerInfo.uzis.ammo);
  } else if (type >= kInvShotgunShells && type <= kInvUziClips) {
    // Shells and clips show twice the held count: 3 shows "6".
    std::snprintf(out, size, "%d", count * 2);
  } else if (type >= kInvPistols && type <= kInvUzis) {
    return false;
  } else if (count >= 2 && type != kInvCompass && type != kInvPassport && type != kInvPassportOpen) {
    std::snprintf(out, size, "%d", count);
  } else {
    return false;
  }
  if (type >= kInvShotgun && type <= kInvUzis) ToSmallGlyphs(out);
  return true;
}

}  // namespace

void ShowRingHeadline(const RingState& state) {
  // The slot list reaches the top of a 320x200 screen.
  if (slotRequester.open) {
    RemoveRingHeadline();
    return;
  }
  // The headline is built once per showing; the title never shows one.
  if (headline || ringMode == kRingTitle) return;
  const char* text = state.type == kMainRingType    ? "INVENTORY"
                     : state.type == kItemsRingType ? "ITEMS"
                     : ringMode == kRingDeath       ? "GAME OVER"
                                                    : "OPTION";
  headline = TextCreate(0, 26, 0, text);
  TextCentreX(headline, 1);
  if (ringMode == kRingUseKey || ringMode == kRingDeath) return;
  // Top arrows appear on the options ring, and on the main ring only when there are items.
  const bool above = state.type == kOptionsRingType || (state.type == kMainRingType && itemsRing.count > 0);
  if (above) {
    arrows[0] = Arrow(20, 28, "[", false);
    arrows[1] = Arrow(-20, 28, "[", false);
  }
  // Bottom arrows appear on the main and items rings.
  if (state.type == kMainRingType || state.type == kItemsRingType) {
    arrows[2] = Arrow(20, -15, "]", true);
    arrows[3] = Arrow(-20, -15, "]", true);
  }
}

void RemoveRingHeadline() {
  TextRemove(headline);
  headline = nullptr;
  for (TextString*& a : arrows) {
    TextRemove(a);
    a = nullptr;
  }
}

void ShowObjectTexts(const InventoryObject& object, int16_t count) {
  // Built once, for whichever object was at the front then; Texts removes the object texts
  // whenever the ring turns, so the next object gets a new label.
  if (!label) {
    label = TextCreate(0, -16, 0, object.name);
    TextCentreX(label, 1);
    TextBottom(label, 1);
  }
  if (!quantity && QuantityText(object, count, quantityBuffer, sizeof quantityBuffer)) {
    quantity = TextCreate(64, -56, 0, quantityBuffer);
    TextBottom(quantity, 1);
  }
  if (object.objectType == kInvSmallMedipack || object.objectType == kInvLargeMedipack) {
    // The bar scales health to kBarLength, so half of kMaxHealth fills half the bar. With no
    // player item, or no health left, the bar is empty.
    const int32_t health = PlayerItem ? PlayerItem->hitPoints : 0;
    DrawHealthBar(health > 0 ? health * kBarLength / kMaxHealth : 0);
  }
}

// Leaves the quantity text on screen.
void RemoveObjectLabel() {
  TextRemove(label);
  label = nullptr;
}

void RemoveObjectTexts() {
  RemoveObjectLabel();
  TextRemove(quantity);
  quantity = nullptr;
}

}  // namespace skel
