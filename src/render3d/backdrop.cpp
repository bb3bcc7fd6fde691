// The still in software and on the board.
#include "render3d/backdrop.h"

#include "raster/board_hooks.h"
#include "shell/background.h"
#include "shell/screen.h"

namespace skel {

namespace {

// The board shade returned for the darkest level.
constexpr int32_t kHalfShade = 4096;

}  // namespace

void CaptureBackdrop(bool darken, bool picture) {
  CaptureBackground(darken);
  if (boardFrame) boardFrame->grabBackground(picture);
}

void DrawBackdrop() {
  if (boardFaces == nullptr) {
    DrawBackground();
    return;
  }
  // The fade is stepped on every board frame before the board draws its stored picture.
  const int level = StepBackgroundFade();
  ClearScreen();
  boardFrame->drawBackground(BackdropShade(level));
}

int32_t BackdropShade(int level) {
  const int steps = kBackgroundDarkened - kBackgroundUnchanged;
  if (level <= kBackgroundUnchanged) return 0;
  if (level >= kBackgroundDarkened) return kHalfShade;
  // Linear between the two levels: a level midway between them gives 2048.
  return (level - kBackgroundUnchanged) * kHalfShade / steps;
}

}  // namespace skel
