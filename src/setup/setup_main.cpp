// SetupMain: the setup programs from start to exit code. The screen is
// 640 x 480 over the still picture "data/install.pcx"; the title level gives
// the font and the test sound; the menu loop runs one frame per menu step
// until a menu leaves (-1: exit code 0, -2: exit code 1).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/host.h"
#include "level/level_data.h"
#include "math/view.h"
#include "render3d/picture.h"
#include "setup/setup.h"
#include "setup/soundcfg/sound_config.h"
#include "shell/background.h"
#include "shell/memory.h"
#include "shell/palette.h"
#include "shell/platform.h"
#include "shell/screen.h"
#include "sound/sound_kit.h"

namespace skel {

namespace {

constexpr int32_t kSetupPoolSize = 1048576;
constexpr int32_t kLeaveFadeTicks = 20;
constexpr int32_t kFullMasterVolume = 64;  // samples play at the volume asked for
constexpr const char* kBackgroundPicture = "data/install";

const uint8_t kBlack[kPaletteSize] = {};

void StartScreen() {
  screen.width = 640;
  screen.height = 480;
  screenSize = 1.0;
  viewWindowSetter = SetViewWindow;
  // No card is started with the platform here: the set-up reads the
  // configuration itself (with the BLASTER fallback) and plays only "Test".
  ReadSoundConfig();
  StartPlatform(screen, kPlatformNoJoystick | kPlatformNoSound);
  masterVolume = kFullMasterVolume;
}

void TakePool() {
  poolSize = kSetupPoolSize;
  poolBase = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(poolSize)));
  if (poolBase == nullptr) FatalError("ERROR: Unable to allocate enough memory to run");
  ResetPool();
}

// Returns false when the picture's header was rejected (the screen stays black).
bool ShowBackground() {
  FadePalette(1, kBlack);
  WaitFade();
  ApplyScreenSize();
  std::memset(backgroundPalette, 0, sizeof backgroundPalette);
  const bool shown = LoadPicture(kBackgroundPicture, backgroundPalette) != 0;
  if (!shown) ClearScreen();
  backgroundPalette[0] = backgroundPalette[1] = backgroundPalette[2] = 0;
  FadePalette(1, backgroundPalette);
  WaitFade();
  CaptureBackground(false);
  return shown;
}

void Leave() {
  FadePalette(kLeaveFadeTicks, kBlack);
  WaitFade();
  ClearScreen();
  PresentFrame();
  StopPlatform();
  FreePool();
}

}  // namespace

int SetupMain(const SetupVariant& variant, const char* programPath) {
  ResetSetupState(variant);
  ResolveSetupPaths(programPath);
  StartScreen();
  TakePool();
  const bool pictureShown = ShowBackground();
  messageBuffer[0] = '\0';
  if (!LoadTitleLevel()) {
    if (messageBuffer[0] != '\0') std::fprintf(stderr, "%s\n", messageBuffer);
    FatalError("ERROR: Unable to locate level data");
  }
  if (!pictureShown) {
    // Text in an all-black palette cannot be read: the menus take the level's colours.
    std::fprintf(stderr, "%s.pcx is not a picture this program can show\n", kBackgroundPicture);
    std::memcpy(backgroundPalette, gamePalette, sizeof backgroundPalette);
    RebuildShadeTable(backgroundPalette);
    FadePalette(1, backgroundPalette);
    WaitFade();
  }
  TextRemoveAll();
  ClearMenu();
  setupMode = DecideSetupMode(programPath);
  messageBuffer[0] = '\0';
  int32_t menu = setupMode == kSoundSetupOnly ? SoundCardMenu : MainMenu;
  if (variant.build == SetupBuild::kVortanix && setupMode == kSoundSetupOnly) menuCursor = 6;
  BuildMenu(menu);
  while (menu >= 0) {
    ReadMenuInput();
    menu = host::QuitRequested() ? kLeaveExit : RunMenu(menu);
    if (menu >= 0 && menuTexts[0] == nullptr) BuildMenu(menu);
    DrawMenuFrame();
  }
  Leave();
  return menu == kLeaveExit ? 0 : 1;
}

}  // namespace skel
