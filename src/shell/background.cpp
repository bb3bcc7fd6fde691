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

constexpr int32_t kUnchanged = 16 << 16;
constexpr int32_t kDarkened = 24 << 16;
constexpr int32_t kDarkenStep = 0x8000;  // half a level per frame
constexpr int kShadeRows = 32;

bool backgroundValid = false;
int32_t fadeCurrent = kUnchanged;
int32_t fadeTarget = kUnchanged;
int32_t fadeStep = 0;

}  // namespace

void CaptureBackground(bool darken) {
  if (screen.frameBuffer == nullptr) return;
  std::memcpy(backgroundPicture, screen.frameBuffer, kBackgroundSize);
  backgroundValid = true;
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
  if (fadeCurrent < fadeTarget) {
    fadeCurrent = fadeCurrent + fadeStep < fadeTarget ? fadeCurrent + fadeStep : fadeTarget;
  } else if (fadeCurrent > fadeTarget) {
    fadeCurrent = fadeCurrent - fadeStep > fadeTarget ? fadeCurrent - fadeStep : fadeTarget;
  }
  const int level = fadeCurrent >> 16;
  if (level == 16 || backgroundShadeTable == nullptr || level < 0 || level >= kShadeRows) {
    std::memcpy(screen.frameBuffer, backgroundPicture, pixels);
    return;
  }
  const uint8_t* row = backgroundShadeTable + level * 256;
  for (size_t i = 0; i < pixels; ++i) screen.frameBuffer[i] = row[backgroundPicture[i]];
}

void ResetBackgroundFade() {
  fadeCurrent = kUnchanged;
  fadeTarget = kUnchanged;
}

}  // namespace skel
