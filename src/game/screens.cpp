// Full-screen moments between stages: fading out, waiting for a key, text
// over the still background, and the end credits.
#include "frontend/text.h"
#include "game/game_loop.h"
#include "host/host.h"
#include "level/level_data.h"
#include "raster/board_hooks.h"
#include "raster/poly_list.h"
#include "render3d/backdrop.h"
#include "render3d/picture.h"
#include "shell/background.h"
#include "shell/input.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/show_frame.h"
#include "shell/timer.h"

namespace skel {

namespace {

constexpr int32_t kFadeOutTicks = 20;
constexpr int32_t kPictureFadeTicks = 60;
constexpr int32_t kCreditTicks = 450;
constexpr const char* kCreditPictures[] = {"data/end", "data/cred1", "data/cred2", "data/cred3"};

}  // namespace

void FadeScreenOut() {
  // A zero-filled palette, all black. It is static, so it is built once.
  static const uint8_t kBlack[kPaletteSize] = {};
  FadePalette(kFadeOutTicks, kBlack);
  WaitFade();
  // Once the fade has finished, the screen is cleared and shown, so the next stage starts from
  // black.
  ClearScreen();
  PresentFrame();
}

int32_t ShowTextScreen() {
  ResetSortList();
  // With a board frame hook set, the hook brackets the drawing, and its end result is returned
  // instead of ShowFrame's.
  if (boardFrame) boardFrame->start();
  DrawBackdrop();
  DrawTexts();
  SortPolygonList();
  DrawSortList();
  return boardFrame ? boardFrame->end() : ShowFrame();
}

void WaitTicksOrKey(int32_t ticks) {
  // First waits until every input is released, so a key still held from the previous screen does
  // not skip this one. A quit request also ends the wait.
  for (;;) {
    ReadInput();
    if (inputBits == 0 || host::QuitRequested()) break;
    WaitTimerTick();
  }
  // Then waits up to ticks timer ticks, returning early on any new input or a quit request.
  const int32_t start = ReadTickCount();
  while (ReadTickCount() - start < ticks && !host::QuitRequested()) {
    WaitTimerTick();
    ReadInput();
    if (inputBits != 0) return;
  }
}

void EndCredits() {
  PlayMovieSlot(8);
  TemporaryScreenMode(1, 1.0);
  // Each picture is loaded, shown and faded in over 60 ticks. It is then held for 450 ticks or
  // until a key, and faded to black.
  for (const char* picture : kCreditPictures) {
    LoadPicture(picture, gamePalette);
    PresentFrame();
    FadePalette(kPictureFadeTicks, gamePalette);
    WaitTicksOrKey(kCreditTicks);
    FadeScreenOut();
  }
  ResetBackgroundFade();
}

}  // namespace skel
