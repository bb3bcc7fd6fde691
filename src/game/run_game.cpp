// Start-up and the main request loop: every stage returns a request code, and
// the loop dispatches on its kind for as long as the program runs. The program
// ends only through the fatal exit.
#include "camera/camera.h"
#include "creatures/creatures.h"
#include "frontend/bars.h"
#include "frontend/text.h"
#include "game/game_loop.h"
#include "game/play_notes.h"
#include "game/saved_game.h"
#include "game/subsystems.h"
#include "items/effects.h"
#include "items/routines.h"
#include "level/level_data.h"
#include "math/view.h"
#include "objects/objects.h"
#include "raster/textures.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"
#include "render3d/picture.h"
#include "shell/background.h"
#include "shell/input.h"
#include "shell/memory.h"
#include "shell/platform.h"
#include "shell/program.h"
#include "shell/random.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "shell/sound_start.h"
#include "shell/timer.h"
#include "sound/sample_bank.h"
#include "world/collide.h"

namespace skel {

int currentLevel = 0;
int levelComplete = 0;
int titleLoaded = 0;
int demoLevel = 1;
int32_t idleFrames = 0;
int idleRequest = 0;
int ringRequest = 1;
int32_t tickAccumulator = 0;

const RequestStages kGameStages = {StartLevel, StartCutscene, RunDemo, RunTitle, LevelComplete,
                                   ExitGame};
RequestStages requestStages = kGameStages;

namespace {

constexpr int kSkelOptions = 0x11;
constexpr int kSkelfxOptions = 0x05;  // CD audio on

const uint8_t* LevelPaletteForView() { return camera.underwater ? waterPalette : gamePalette; }

bool CutsceneCamera() { return camera.mode == kCameraCinematic; }

// Closing the window is leaving through the menu; a recorded play notes its
// end first.
void QuitFromWindow() {
  NotePlayEnd();
  ExitGame();
}

}  // namespace

void StartupSystem() {
  const bool high = program == Program::kSkelfx || hiResFlag == 1;
  screen.width = static_cast<int16_t>(high ? 640 : 320);
  screen.height = static_cast<int16_t>(high ? 480 : 200);
  int options = program == Program::kSkelfx ? kSkelfxOptions : kSkelOptions;
  if (!soundEnabled) options |= kPlatformNoSound;
  viewWindowSetter = SetViewWindow;
  levelPaletteSource = LevelPaletteForView;
  cutsceneCameraActive = CutsceneCamera;
  backgroundShadeTable = &ShadeRowTable[0][0];
  drawOverlays = DrawStatusOverlay;
  quitHandler = QuitFromWindow;
  ConnectSubsystems();
  CheckObjectRoutines();
  CheckSubsystemsConnected();
  StartPlatform(screen, options);
  SeedForRun();  // the host knows the run's seed once started
  ApplyScreenSize();
  if (program == Program::kSkel) musicVolume = 0;
  if (!SoundAvailable()) soundEnabled = 0;
  InitWaterTables();
  poolSize = kDefaultPoolSize;
}

void ExitGame() {
  WriteSettings();
  FatalError("Full version available November '96");
}

int32_t DispatchRequest(int32_t request) {
  const int32_t kind = request & ~kRequestLevelMask;
  const int level = request & kRequestLevelMask;
  switch (kind) {
    case REQUEST_START_LEVEL:
      // Kept as the original: every new game of this build starts at level 2.
      // The training level is let through, or the title ring's photograph
      // would start a new game instead of the training it shows.
      if (level == kSavedLevel || level == kTrainingLevel) return requestStages.startLevel(level);
      return requestStages.startLevel(kNewGameLevel);
    case REQUEST_START_CUTSCENE:
      return requestStages.startCutscene(level);
    case REQUEST_START_DEMO:
      return requestStages.runDemo();
    case REQUEST_EXIT_TO_TITLE:
    case REQUEST_RETURN_TO_TITLE:
      return requestStages.runTitle();
    case REQUEST_LEVEL_COMPLETE:
      return requestStages.levelComplete(level);
    case REQUEST_EXIT_GAME:
      requestStages.exitGame();
      return REQUEST_EXIT_GAME;
    default:
      FatalError("MAIN: Unknown request %x %d", kind, level);
  }
}

void RunGame() {
  demoLevel = 1;
  soundEnabled = 1;
  hiResFlag = 0;
  userResolution = 0;
  screenSize = 1.0;
  userScreenSize = 1.0;
  StartupSystem();
  ResetAllStartRecords();
  ScanSaveSlots();
  if (ReadSettings()) SetMusicVolume(musicVolume != 0 ? musicVolume * 25 + 5 : 0);
  hiResFlag = -1;
  AcquirePool();
  titleLoaded = 0;
  int32_t request = requestStages.runTitle();
  for (;;) request = DispatchRequest(request);
}

int32_t RunTitle() {
  TextRemoveAll();
  TemporaryScreenMode(1, 1.0);
  LoadPicture("data/titleh", gamePalette);
  idleFrames = 0;
  if (!titleLoaded) {
    if (!PrepareLevel(kTitleLevel)) return REQUEST_EXIT_GAME;
    titleLoaded = 1;
  } else {
    PlayMusic(levelTracks[kTitleLevel]);
  }
  RunInventoryRing(kRingTitle);
  FadeScreenOut();
  StopMusic();
  if (idleRequest) {
    idleRequest = 0;
    return REQUEST_START_DEMO;
  }
  if (inventoryChosen == kTrainingPhotoObject) return REQUEST_START_LEVEL | kTrainingLevel;
  if (inventoryChosen == kPassportObject) {
    if (passportPage == 0) {
      if (!ReadSaveSlot(passportSlot)) return REQUEST_EXIT_TO_TITLE;
      return REQUEST_START_LEVEL | kSavedLevel;
    }
    if (passportPage == 1) {
      ResetAllStartRecords();
      return REQUEST_START_LEVEL | 1;
    }
  }
  return REQUEST_EXIT_GAME;
}

}  // namespace skel
