// The top of both game programs: start-up, the main request loop that moves
// between title, levels, cut scenes, statistics, demo and credits, and the
// per-level game loop with its fixed-rate logic tick.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

// Request codes: the low 6 bits a level number, the rest the kind.
constexpr int32_t kRequestLevelMask = 0x3F;
constexpr int32_t REQUEST_START_LEVEL = 0x000;
constexpr int32_t REQUEST_START_CUTSCENE = 0x040;
constexpr int32_t REQUEST_START_DEMO = 0x0C0;
constexpr int32_t REQUEST_EXIT_TO_TITLE = 0x100;
constexpr int32_t REQUEST_LEVEL_COMPLETE = 0x140;
constexpr int32_t REQUEST_EXIT_GAME = 0x180;
constexpr int32_t REQUEST_RETURN_TO_TITLE = 0x1C0;

constexpr int kTrainingLevel = 0;
constexpr int kFirstCutscene = 16;
constexpr int kTitleLevel = 20;
constexpr int kSavedLevel = 21;
constexpr int kNewGameLevel = 2;  // this build starts every new game here
constexpr int kDemoPlayLevel = 2;
constexpr int32_t kIdleTimeout = 900;  // logic ticks, 30 seconds
constexpr int32_t tickRate = 0x8000;   // logic time per timer tick (16.16)

// Level tables, indexed by level number 0..21.
extern const char* const levelPaths[];
extern const char* const levelTitles[];
// True when level `level`'s file is there to be loaded (a saved game may name
// one a game without all its levels lacks).
bool LevelFilePresent(int level);
extern const int16_t levelTracks[];
constexpr int kSecretLevels = 16;  // levels 0..15 have secrets
extern const uint8_t levelSecrets[kSecretLevels];

// The level palette's nearest entries to black, grey, white, red, orange,
// yellow, dark green, green, cyan, blue and magenta (rebuilt by PrepareLevel).
extern int32_t namedColours[11];

// Shell state.
extern int currentLevel;
extern int levelComplete;
extern int titleLoaded;
extern int demoLevel;
extern int32_t idleFrames;
extern int idleRequest;
extern int ringRequest;
extern int32_t tickAccumulator;

// The stages the request loop dispatches to; tests replace them.
struct RequestStages {
  int32_t (*startLevel)(int level);
  int32_t (*startCutscene)(int level);
  int32_t (*runDemo)();
  int32_t (*runTitle)();
  int32_t (*levelComplete)(int level);
  void (*exitGame)();  // does not return in the game
};
extern RequestStages requestStages;
extern const RequestStages kGameStages;

[[noreturn]] void RunGame();
void StartupSystem();
// One turn of the request loop: dispatches `request`, returns the next one.
int32_t DispatchRequest(int32_t request);
// Writes the settings and leaves through the fatal exit.
[[noreturn]] void ExitGame();

int32_t RunTitle();
int32_t StartLevel(int level);
int PrepareLevel(int level);
int32_t PlayLoop(int demoMode);
int32_t LogicPhase(int32_t elapsed, int demoMode);
// The tick routines of the active items, then of the active effects.
void RunActiveControls();
int32_t LevelComplete(int level);
void LevelStatistics(int level);
int32_t StartCutscene(int level);
int CutsceneControl(int32_t elapsed);
int32_t RunDemo();
void EndCredits();
void PlayMovieSlot(int slot);
void FadeScreenOut();
// The captured background with the texts over it, shown; the ticks it took.
int32_t ShowTextScreen();
void WaitTicksOrKey(int32_t ticks);

// The statistics screen's time line: "TIME TAKEN h:mm:ss" or "TIME TAKEN m:ss".
void FormatLevelTime(uint32_t ticks, char* out, int size);

// The demo recording.
void NextDemoInput();
void PlaceDemoPlayer();
// How a demo play begins, played back or recorded to become one: before the
// level loads, her equipment and both generators; once she stands at her
// start, the generators again.
void ArmDemoStart();
void SeedDemoRandom();

// The hidden gesture watcher; CheatStep is its recogniser on its own.
enum class CheatResult { kNone, kCompleteLevel, kAllWeapons };
CheatResult CheatStep(int16_t animState, Angle yRot, int16_t fallSpeed);
void ResetCheatWatcher();
void CheatWatcher();

}  // namespace skel
