// The in-game status display: the health bar (top left), the air bar (top
// right), the ammunition counter and the row of recently picked-up objects,
// drawn over the 3D scene once per displayed frame, followed by the texts.
#pragma once

#include <cstdint>

namespace skel {

constexpr int32_t kMaxHealth = 1000;
constexpr int32_t kMaxAir = 1800;
constexpr int32_t kBarLength = 100;          // pixels at full
constexpr int32_t kHealthBarChangeTicks = 40;
constexpr int kPickupSlots = 3;
constexpr int16_t kPickupShowTicks = 75;

// Logic ticks the health bar stays up after a change; the game loop counts it
// down each tick.
extern int32_t healthBarTimer;

// What the display shows this frame, read from the player and the game loop.
struct StatusReadings {
  bool playerPresent = false;  // no player: no bars and no pick-up row
  int32_t hitPoints = 0;
  int32_t air = 0;
  bool inWater = false;  // under water or on the surface
  int32_t gunStatus = 0;
  int32_t gunType = 0;
  int32_t magnumAmmo = 0;
  int32_t uziAmmo = 0;
  int32_t shotgunAmmo = 0;
  bool ringOpening = false;
  bool gameCompleted = false;
  uint32_t levelTimer = 0;  // logic ticks spent in the level
};

// Per displayed frame in play: reads the player and the loop's state and
// draws the display (DrawStatus), texts last.
void DrawStatusOverlay();
void DrawStatus(const StatusReadings& readings);

// The bars on their own; length 0..100 pixels. The inventory ring shows the
// health bar while a medipack is at the front.
void DrawHealthBar(int32_t length);
void DrawAirBar(int32_t length);

// A collected object's first sprite joins the pick-up row for 75 ticks; with
// all three slots busy nothing happens.
void ShowPickupIcon(int16_t objectType);
void ClearPickupIcons();
// Forgets the ammunition counter's string (its table entry is removed).
void ClearAmmoText();
// Everything the display remembers between frames back to a fresh start.
void ResetStatusDisplay();

}  // namespace skel
