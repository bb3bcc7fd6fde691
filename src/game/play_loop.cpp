// The game loop of a level: the control phase runs whole logic ticks of 1/30
// second, as many as the elapsed 60 Hz timer ticks pay for (two timer ticks a
// logic tick, at most 10 timer ticks a frame), and the draw phase shows the
// result and reports the time it took.
#include <algorithm>

#include "camera/camera.h"
#include "frontend/bars.h"
#include "game/game_loop.h"
#include "game/play_notes.h"
#include "game/saved_game.h"
#include "game/state_log.h"
#include "game/subsystems.h"
#include "items/effects.h"
#include "items/items.h"
#include "items/objects.h"
#include "render3d/draw_rooms.h"
#include "shell/input.h"
#include "shell/keyboard.h"
#include "shell/settings.h"

namespace skel {

namespace {

constexpr int32_t kMaxElapsedTicks = 10;
constexpr int32_t kLogicTick = 0x10000;
constexpr int16_t kDeathRingDelay = 300;
constexpr int16_t kDeathRingDelayOnInput = 60;
constexpr int kRingArmed = 1;
constexpr int kRingAfterDeath = 2;

// The tick routine of every active item; the next number is read first, so a
// routine may remove its own item.
void TickActiveItems() {
  for (int16_t number = firstActiveItem; number != kNone;) {
    const int16_t next = items[number].activeLink;
    const int16_t type = items[number].objectType;
    if (type >= 0 && type < kObjectTypeCount && objects[type].tick != nullptr) objects[type].tick(number);
    number = next;
  }
}

void TickActiveEffects() {
  if (effects == nullptr) return;
  for (int16_t number = firstActiveEffect; number != kNone;) {
    const int16_t next = effects[number].activeLink;
    const int16_t type = effects[number].objectType;
    if (type >= 0 && type < kObjectTypeCount && objects[type].tick != nullptr) objects[type].tick(number);
    number = next;
  }
}

// Saves the game the passport asked for; 1 in the training level, where the
// page means a new game.
int32_t SaveFromRing() {
  if (currentLevel == kTrainingLevel) return 1;
  BuildSaveBuffer();
  WriteSaveSlot(passportSlot);
  WriteSettings();
  return 0;
}

}  // namespace

void RunActiveControls() {
  TickActiveItems();
  TickActiveEffects();
}

int32_t PlayLoop(int demoMode) {
  ringRequest = kRingArmed;
  ResetCamera();
  NotePlayStart();
  int32_t result = LogicPhase(1, demoMode);
  while (result == 0) result = LogicPhase(DrawGameView(camera.pos.room), demoMode);
  NotePlayEnd();
  StopAllSounds();
  StopMusic();
  return result;
}

int32_t LogicPhase(int32_t elapsed, int demoMode) {
  tickAccumulator += std::min(elapsed, kMaxElapsedTicks) * tickRate;
  if (tickAccumulator < 0) return 0;
  while (tickAccumulator >= 0) {
    if (currentTrack > 0) ServiceMusic();
    CheatWatcher();
    if (levelComplete) return 1;
    ReadInput();
    if (idleRequest) return REQUEST_EXIT_TO_TITLE;

    if (demoMode) {
      if (keyboard.keysDown != 0) return 1;
      NextDemoInput();
      if (inputBits == -1) return 1;
    } else if (inputBits == 0) {
      if (++idleFrames > kIdleTimeout) {
        FadeScreenOut();
        return REQUEST_EXIT_TO_TITLE;
      }
    } else {
      idleFrames = 0;
    }
    NotePlayInput(inputBits);

    const int16_t deathCount = playerInfo.deathCount;
    if (deathCount > kDeathRingDelay || (deathCount > kDeathRingDelayOnInput && inputBits != 0) ||
        ringRequest == kRingAfterDeath) {
      if (demoMode) return 1;
      if (ringRequest == kRingAfterDeath) {
        ringRequest = kRingArmed;
        const int32_t ring = RunInventoryRing(kRingDeath);
        if (ring != 0) return ring;
      } else {
        ringRequest = kRingAfterDeath;
      }
    }

    if (((inputBits & (InputOption | InputLoad | InputSave)) || ringRequest <= 0) &&
        playerInfo.deathCount == 0) {
      if (ringRequest > 0) {
        ringRequest = (inputBits & InputLoad) ? -1 : (inputBits & InputSave) ? -2 : 0;
      } else {
        const int32_t mode = ringRequest == -1 ? kRingLoad : ringRequest == -2 ? kRingSave : kRingGame;
        const int32_t ring = RunInventoryRing(mode);
        ringRequest = kRingArmed;
        if (ring != 0) {
          if (passportPage != 1) return ring;
          if (SaveFromRing()) return 1;
        }
      }
    }

    RunActiveControls();
    PlayerControl();
    UpdateCamera();
    UpdateSoundSources();
    ++savedGame.timer;
    --healthBarTimer;
    tickAccumulator -= kLogicTick;
    LogLogicTick();
  }
  return 0;
}

}  // namespace skel
