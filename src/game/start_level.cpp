// Playing a level: the movie slots before some levels, PrepareLevel (load the
// file and set up everything that depends on it) and what StartLevel returns
// when the level's game loop ends.
#include <iterator>

#include "camera/camera.h"
#include "creatures/creature_slots.h"
#include "frontend/bars.h"
#include "frontend/text.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "game/subsystems.h"
#include "items/effects.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "level/level_loader.h"
#include "objects/objects.h"
#include "render3d/backdrop.h"
#include "render3d/draw_rooms.h"
#include "render3d/sprites.h"
#include "shell/memory.h"
#include "shell/palette.h"
#include "shell/random.h"
#include "shell/screen.h"

namespace skel {

// The named colours of the level's palette (black, grey, white, red, orange,
// yellow, dark green, green, cyan, blue, magenta), rebuilt with every level.
int32_t namedColours[11];

namespace {

struct MovieBefore {
  int level;
  int slot;
};
constexpr MovieBefore kMoviesBefore[] = {{0, 1}, {1, 2}, {5, 3}, {10, 4}, {13, 5}, {14, 6}};

struct Rgb {
  int32_t r, g, b;
};
constexpr Rgb kNamedColours[] = {
    {0, 0, 0},     {64, 64, 64},  {255, 255, 255}, {255, 0, 0}, {255, 128, 0}, {255, 255, 0},
    {0, 128, 0},   {0, 255, 0},   {0, 255, 255},   {0, 0, 255}, {255, 0, 255},
};
static_assert(std::size(kNamedColours) == std::size(namedColours));

constexpr int32_t kLevelFadeTicks = 60;
constexpr int32_t kHealthBarShowTicks = 100;

void BuildColourTable() {
  for (size_t i = 0; i < std::size(kNamedColours); ++i) {
    namedColours[i] = FindNearestColour(kNamedColours[i].r, kNamedColours[i].g, kNamedColours[i].b);
  }
  SetBoltColours();
}

}  // namespace

// Kept as the original: no movie is played, only the pool is taken afresh.
void PlayMovieSlot(int) {
  FreePool();
  hiResFlag = -1;
  AcquirePool();
}

int PrepareLevel(int level) {
  const bool fromSave = level == kSavedLevel;
  if (fromSave) level = savedGame.currentLevel;
  // A damaged saved game must not name the saved-game slot itself or no level.
  if (level < 0 || level >= kSavedLevel) return 0;
  currentLevel = level;

  ResetTriggers();
  ResetObjectState();
  for (ObjectClass& object : objects) object.flags &= static_cast<uint16_t>(~kObjectLoaded);
  ClearAmmoText();
  levelComplete = 0;

  playerInfo.itemNumber = kNone;
  PlayerItem = nullptr;
  if (!S_LoadLevel(levelPaths[level], level)) return 0;
  // The loader cannot reach the view's palette state: a fresh palette is shown normal.
  ResetPaletteState();
  if (playerInfo.itemNumber != kNone) PreparePlayer();

  effects = static_cast<EffectItem*>(game_malloc(kMaxEffects * sizeof(EffectItem), kEffectsArrayLabel));
  ResetEffectPool();
  InitialiseCreatureSlots();
  BuildColourTable();
  TextRemoveAll();
  ClearPickupIcons();
  if (level != kTitleLevel) RestoreUserScreenMode();
  FadePalette(kLevelFadeTicks, gamePalette);
  healthBarTimer = kHealthBarShowTicks;
  mn_reset_sound_effects();
  if (fromSave) ApplySaveBuffer();
  if (levelTracks[level] != 0) PlayMusic(levelTracks[level]);
  camera.underwater = 0;
  return 1;
}

int32_t StartLevel(int level) {
  for (const MovieBefore& movie : kMoviesBefore) {
    if (movie.level == level) PlayMovieSlot(movie.slot);
  }
  currentLevel = level;
  titleLoaded = 0;
  if (level != kSavedLevel) ClearLevelStatistics();
  // A play recorded to become the demo starts as the demo will replay it.
  const bool asDemo = level == kDemoPlayLevel && RunBecomesDemo();
  if (asDemo) ArmDemoStart();
  if (!PrepareLevel(level)) {
    currentLevel = 0;
    return REQUEST_EXIT_TO_TITLE;
  }
  if (asDemo) SeedDemoRandom();

  const int32_t result = PlayLoop(0);
  if (result == REQUEST_EXIT_TO_TITLE) return result;
  if (levelComplete) {
    if (currentLevel == kTrainingLevel) {
      FadeScreenOut();
      return REQUEST_EXIT_TO_TITLE;
    }
    CaptureBackdrop(true, false);
    return REQUEST_LEVEL_COMPLETE | currentLevel;
  }
  // The ring ended the level: death, load, new game or exit.
  FadeScreenOut();
  if (inventoryChosen == kNone) return REQUEST_EXIT_TO_TITLE;
  if (passportPage == 0) {
    if (!ReadSaveSlot(passportSlot)) return REQUEST_EXIT_TO_TITLE;
    return REQUEST_START_LEVEL | kSavedLevel;
  }
  if (passportPage == 1) return REQUEST_START_LEVEL | 1;
  return REQUEST_EXIT_TO_TITLE;
}

}  // namespace skel
