// The status display of a frame in play: the ammunition counter, the health
// and air bars with the health bar's show timer, the pick-up row, then the
// texts. DrawStatusOverlay gathers what it shows from the player and the
// game loop; DrawStatus does the rest.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "frontend/bars.h"
#include "frontend/text.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "items/objects.h"
#include "math/view.h"
#include "player/player.h"
#include "render3d/sprites.h"

namespace skel {

// Set to kHealthBarChangeTicks (40) by DrawStatus whenever the shown health changes; while it is
// above zero the health bar is drawn even with no gun ready.
int32_t healthBarTimer = 0;

namespace {

// The shotgun's ammunition is held in rounds and shown in shells, so 24 rounds read as 4.
constexpr int32_t kShotgunRoundsPerShell = 6;
constexpr int32_t kAmmoX = -17;
constexpr int32_t kAmmoY = 22;
constexpr int32_t kPickupScale = 0x3000;
constexpr int32_t kPickupShade = 4096;
constexpr int32_t kMaxPickupGap = 60;  // logic ticks; a longer gap (a load, the ring) counts nothing

struct PickupSlot {
  int16_t ticks;
  int16_t sprite;
};

// Zero-initialised, so every slot starts free; a slot is busy while its ticks are above zero.
PickupSlot pickups[kPickupSlots] = {};
uint32_t lastPickupTimer = 0;
// Starts at full, so a level begun at full health does not start the show timer.
int32_t lastHealthShown = kMaxHealth;
// Null when no counter string is up; ammoBuffer holds the text last handed to the table and is
// used to recognise that entry later.
TextString* ammoText = nullptr;
char ammoBuffer[kTextBufferSize];

// The counter uses the small digits and weapon marks: control codes 1..15.
void ToSmallGlyphs(char* text) {
  // Digits become 1..10 ('0' gives 1) and the capital marks land above them ('A' gives 12); spaces
  // are left unchanged.
  for (char* p = text; *p != '\0'; ++p) {
    if (*p == ' ') continue;
    *p = static_cast<char>(*p <= 64 ? *p - 47 : *p - 53);
  }
}

void UpdateAmmoCounter(const StatusReadings& r) {
  // Shown only with a gun ready, outside the ring and before the game is completed; the pistols
  // set no mark, so they never show a counter.
  const bool shown = r.gunStatus == kGunStatusReady && !r.ringOpening && !r.gameCompleted;
  int32_t count = 0;
  char mark = 0;
  if (r.gunType == kGunTypeMagnums) {
    count = r.magnumAmmo;
    mark = 'B';
  } else if (r.gunType == kGunTypeUzis) {
    count = r.uziAmmo;
    mark = 'C';
  } else if (r.gunType == kGunTypeShotgun) {
    count = r.shotgunAmmo / kShotgunRoundsPerShell;
    mark = 'A';
  }
  if (!shown || mark == 0) {
    ClearAmmoText();
    return;
  }
  // A table cleared behind our back may have handed the slot to another string.
  if (ammoText != nullptr &&
      (!(ammoText->flags & kTextActive) || std::strcmp(ammoText->text, ammoBuffer) != 0)) {
    ammoText = nullptr;
  }
  // The count is right-aligned in five places, so 50 magnum rounds give "   50 B" before the glyph
  // mapping.
  std::snprintf(ammoBuffer, sizeof ammoBuffer, "%5d %c", count, mark);
  ToSmallGlyphs(ammoBuffer);
  if (ammoText == nullptr) {
    ammoText = TextCreate(kAmmoX, kAmmoY, 0, ammoBuffer);
    TextRight(ammoText, 1);
  } else {
    TextChange(ammoText, ammoBuffer);
  }
}

void DrawPickups(uint32_t levelTimer) {
  const int64_t elapsed = int64_t{levelTimer} - lastPickupTimer;
  lastPickupTimer = levelTimer;
  // Nothing is counted down or drawn on a frame with no new tick, or after a gap of 60 ticks or
  // more; the timer is still recorded, so the next frame measures from here.
  if (elapsed <= 0 || elapsed >= kMaxPickupGap) return;
  const int32_t step = viewWindow.width / 10;
  for (int slot = 0; slot < kPickupSlots; ++slot) {
    PickupSlot& p = pickups[slot];
    p.ticks = static_cast<int16_t>(p.ticks > elapsed ? p.ticks - elapsed : 0);
    if (p.ticks <= 0) continue;
    // Icons run right to left from the bottom-right corner: at 320 wide the step is 32, so slot 0
    // sits at x 288, slot 1 at 246 and slot 2 at 204, all at height minus 32.
    const int32_t x = viewWindow.width - step - slot * (step * 4 / 3);
    const int32_t y = viewWindow.height - step;
    DrawOverlaySprite(x, y, kPickupScale, p.sprite, kPickupShade);
  }
}

}  // namespace

void DrawStatus(const StatusReadings& r) {
  UpdateAmmoCounter(r);
  // With the ring opening or no player, no bar or pick-up is drawn, but the counter is still
  // updated (and so cleared) and the texts are still drawn.
  if (!r.ringOpening && r.playerPresent) {
    const int32_t health = std::clamp(r.hitPoints, 0, kMaxHealth);
    if (health != lastHealthShown) {
      lastHealthShown = health;
      healthBarTimer = kHealthBarChangeTicks;
    }
    // The bar shows for 40 ticks after a change, always at zero health, and whenever a gun is
    // ready; 500 hit points give a 50-pixel fill.
    if (healthBarTimer > 0 || health <= 0 || r.gunStatus == kGunStatusReady) {
      DrawHealthBar(health * kBarLength / kMaxHealth);
    }
    // For example, 900 of 1800 air gives a 50-pixel fill.
    if (r.inWater) DrawAirBar(std::clamp(r.air, 0, kMaxAir) * kBarLength / kMaxAir);
    DrawPickups(r.levelTimer);
  }
  DrawTexts();
}

void DrawStatusOverlay() {
  StatusReadings r;
  r.playerPresent = PlayerItem != nullptr;
  if (PlayerItem != nullptr) r.hitPoints = PlayerItem->hitPoints;
  r.air = playerInfo.air;
  r.inWater = playerInfo.waterStatus != kWaterStatusLand;
  r.gunStatus = playerInfo.gunStatus;
  r.gunType = playerInfo.gunType;
  r.magnumAmmo = playerInfo.magnums.ammo;
  r.uziAmmo = playerInfo.uzis.ammo;
  r.shotgunAmmo = playerInfo.shotgun.ammo;
  r.ringOpening = ringRequest <= 0;
  r.gameCompleted = savedGame.gameCompleted != 0;
  r.levelTimer = savedGame.timer;
  DrawStatus(r);
}

void ShowPickupIcon(int16_t objectType) {
  // Out-of-range types are ignored, and the icon takes the first free slot.
  if (objectType < 0 || objectType >= kObjectTypeCount) return;
  for (PickupSlot& p : pickups) {
    if (p.ticks > 0) continue;
    p.ticks = kPickupShowTicks;
    p.sprite = objects[objectType].firstMesh;
    return;
  }
}

void ClearPickupIcons() {
  for (PickupSlot& p : pickups) p = PickupSlot{};
}

void ClearAmmoText() {
  // The table entry is removed only while it still holds this counter's text, so a slot reused by
  // another string is left alone.
  if (ammoText != nullptr && std::strcmp(ammoText->text, ammoBuffer) == 0) TextRemove(ammoText);
  ammoText = nullptr;
}

void ResetStatusDisplay() {
  ClearAmmoText();
  ClearPickupIcons();
  lastPickupTimer = 0;
  lastHealthShown = kMaxHealth;
  healthBarTimer = 0;
}

}  // namespace skel
