// The background picture and its darkening. The darkening level is 16.16
// fixed point; level 16 is the unchanged picture, each step darker maps every
// pixel through the next row of the shade table.
#include "shell/background.h"

#include <cstring>

#include "shell/screen.h"

namespace skel {

uint8_t backgroundPicture[kBackgroundSize];
const uint8_t* backgroundShadeTable = nullptr;

namespace {

constexpr int32_t kUnchanged = kBackgroundUnchanged << 16;
constexpr int32_t kDarkened = kBackgroundDarkened << 16;
constexpr int32_t kDarkenStep = 0x8000;  // half a level per frame
constexpr int kShadeRows = 32;

bool backgroundValid = false;
int capturedWidth = 0;  // the mode the picture was taken in
int capturedHeight = 0;
int32_t fadeCurrent = kUnchanged;
int32_t fadeTarget = kUnchanged;
int32_t fadeStep = 0;

// F1 may change the resolution while a menu shows the picture: it is scaled
// to the mode now shown, so the menu keeps its backdrop.
void FitPictureToScreen() {
  const int width = screen.width;
  const int height = screen.height;
  if (width == capturedWidth && height == capturedHeight) return;
  if (width <= 0 || height <= 0 || width * height > kBackgroundSize) return;
  static uint8_t scaled[kBackgroundSize];
  for (int y = 0; y < height; ++y) {
    const uint8_t* from = backgroundPicture + y * capturedHeight / height * capturedWidth;
    uint8_t* to = scaled + y * width;
    for (int x = 0; x < width; ++x) to[x] = from[x * capturedWidth / width];
  }
  std::memcpy(backgroundPicture, scaled, static_cast<size_t>(width * height));
  capturedWidth = width;
  capturedHeight = height;
}

}  // namespace

void CaptureBackground(bool darken) {
  if (screen.frameBuffer == nullptr) return;
  std::memcpy(backgroundPicture, screen.frameBuffer, kBackgroundSize);
  backgroundValid = true;
  capturedWidth = screen.width;
  capturedHeight = screen.height;
  if (darken) {
    fadeCurrent = kUnchanged;
    fadeTarget = kDarkened;
    fadeStep = kDarkenStep;
  }
}

void DrawBackground() {
  if (screen.frameBuffer == nullptr) return;
  const size_t pixels = static_cast<size_t>(screen.width * screen.height);
  if (!backgroundValid) {
    std::memset(screen.frameBuffer, 0, pixels);
    return;
  }
  FitPictureToScreen();
  const int level = StepBackgroundFade();
  if (level == kBackgroundUnchanged || backgroundShadeTable == nullptr || level < 0 || level >= kShadeRows) {
    std::memcpy(screen.frameBuffer, backgroundPicture, pixels);
    return;
  }
  const uint8_t* row = backgroundShadeTable + level * 256;
  for (size_t i = 0; i < pixels; ++i) screen.frameBuffer[i] = row[backgroundPicture[i]];
}

int StepBackgroundFade() {
  if (fadeCurrent < fadeTarget) {
    fadeCurrent = fadeCurrent + fadeStep < fadeTarget ? fadeCurrent + fadeStep : fadeTarget;
  } else if (fadeCurrent > fadeTarget) {
    fadeCurrent = fadeCurrent - fadeStep > fadeTarget ? fadeCurrent - fadeStep : fadeTarget;
  }
  return fadeCurrent >> 16;
}

void ResetBackgroundFade() {
  fadeCurrent = kUnchanged;
  fadeTarget = kUnchanged;
}

}  // namespace skel
