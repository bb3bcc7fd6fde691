// Screen modes, presenting the frame buffer, and the 3D window with the
// screen-size and resolution settings. The display is the host's window; the
// high-resolution modes are those the host can show (up to 640 x 480).
#include "shell/screen.h"

#include <cstring>

#include "host/host.h"
#include "shell/background.h"
#include "shell/palette.h"
#include "shell/platform.h"

namespace skel {

// The current mode that presenting, clearing and the window all read; SetScreenMode copies any
// other mode it sets into here.
ScreenMode screen;

// Groups: 8-bit, 15-bit, 16-bit, 24-bit. Only group 0 is ever requested.
VesaMode vesaModes[kVesaGroups][kVesaRows] = {
    {{0x100, 640, 400, 1, 0, 0}, {0x101, 640, 480, 1, 0, 0}, {0x103, 800, 600, 1, 0, 0},
     {0x105, 1024, 768, 1, 0, 0}, {0x107, 1280, 1024, 1, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {{0x10D, 320, 200, 2, 0, 0}, {0x110, 640, 480, 2, 0, 0}, {0x113, 800, 600, 2, 0, 0},
     {0x116, 1024, 768, 2, 0, 0}, {0x119, 1280, 1024, 2, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {{0x10E, 320, 200, 2, 0, 0}, {0x111, 640, 480, 2, 0, 0}, {0x114, 800, 600, 2, 0, 0},
     {0x117, 1024, 768, 2, 0, 0}, {0x11A, 1280, 1024, 2, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {{0x10F, 320, 200, 3, 0, 0}, {0x112, 640, 480, 3, 0, 0}, {0x115, 800, 600, 3, 0, 0},
     {0x118, 1024, 768, 3, 0, 0}, {0x11B, 1280, 1024, 3, 0, 0}, {0, 0, 0, 0, 0, 0}},
};

int hiResFlag = -1;
int userResolution = 0;
double screenSize = 1.0;
double userScreenSize = 1.0;
bool forcedScreenMode = false;
GameWindow gameWindow;
ViewWindowSetter viewWindowSetter = nullptr;
const uint8_t* (*levelPaletteSource)() = nullptr;

namespace {

// One buffer sized for 640 x 480 serves both resolutions; at 320x200 only its first 64000 bytes
// are used.
uint8_t frameStorage[kFrameBufferSize];
// What the display shows: a palette change re-shows it without a new frame.
uint8_t videoMemory[kFrameBufferSize];
int videoWidth = 0;
int videoHeight = 0;

constexpr int32_t kNearDistance = 10;
constexpr int32_t kFarDistance = 20480;
constexpr int32_t kFieldOfView = 80;

void SetSize(ScreenMode& mode, int width, int height) {
  mode.width = static_cast<int16_t>(width);
  mode.height = static_cast<int16_t>(height);
  mode.windowLeft = 0;
  mode.windowTop = 0;
  mode.windowRight = static_cast<int16_t>(width - 1);
  mode.windowBottom = static_cast<int16_t>(height - 1);
  mode.clearRows = static_cast<int16_t>(height);
  mode.clearColumns = static_cast<int16_t>(width);
}

// Only the 8-bit group is searched, up to its all-zero end row, and a row counts only while its
// supported value is nonzero.
const VesaMode* FindHighMode(int width, int height) {
  for (const VesaMode& row : vesaModes[0]) {
    if (row.number == 0) break;
    if (row.supported && row.width == width && row.height == height) return &row;
  }
  return nullptr;
}

}  // namespace

void SetScreenMode(ScreenMode& mode) {
  // No such mode: silently the 320x200 one.
  const bool high = mode.width > 320 && FindHighMode(mode.width, mode.height) != nullptr;
  SetSize(mode, high ? mode.width : 320, high ? mode.height : 200);
  mode.presenter = high ? 1 : 0;
  mode.frameBuffer = frameStorage;
  // When the mode passed is screen itself, this skips a self-copy.
  if (&mode != &screen) screen = mode;
  // The whole storage is zeroed, not just the new size, so pixels left from the larger mode cannot
  // show later.
  std::memset(frameStorage, 0, sizeof frameStorage);
}

void PresentFrame() {
  if (screen.frameBuffer == nullptr) return;
  videoWidth = screen.width;
  videoHeight = screen.height;
  // A copy of the frame is kept so RepresentFrame can show it again after a palette change, even
  // while the next frame is being drawn.
  std::memcpy(videoMemory, screen.frameBuffer, static_cast<size_t>(videoWidth * videoHeight));
  // Before the platform starts, the frame is still kept but not shown.
  if (PlatformStarted()) host::PresentFrame(videoMemory, videoWidth, videoHeight, shownPalette);
}

void RepresentFrame() {
  // A video width of 0 means no frame has been presented yet.
  if (videoWidth == 0 || !PlatformStarted()) return;
  host::PresentFrame(videoMemory, videoWidth, videoHeight, shownPalette);
}

void ClearScreen() {
  if (screen.frameBuffer == nullptr) return;
  std::memset(screen.frameBuffer, 0, static_cast<size_t>(screen.width * screen.height));
}

void ApplyScreenSize() {
  const int width = screen.width;
  const int height = screen.height;
  // At 640 x 480 with size 0.5, the window is 320 x 240 at x 160, y 120; products are truncated.
  gameWindow.width = static_cast<int>(width * screenSize);
  gameWindow.height = static_cast<int>(height * screenSize);
  gameWindow.x = (width - gameWindow.width) / 2;
  gameWindow.y = (height - gameWindow.height) / 2;
  if (viewWindowSetter != nullptr) {
    // The pitch passed is the screen width, as each pixel is one byte.
    viewWindowSetter(gameWindow.x, gameWindow.y, gameWindow.width, gameWindow.height,
                     kNearDistance, kFarDistance, kFieldOfView, width, screen.frameBuffer);
  }
}

void ToggleResolution() {
  // Any value other than 1, including -1 for not chosen, switches to 640 x 480.
  hiResFlag = hiResFlag == 1 ? 0 : 1;
  if (hiResFlag == 1) {
    screen.width = 640;
    screen.height = 480;
  } else {
    screen.width = 320;
    screen.height = 200;
  }
  SetScreenMode(screen);
  // The mode may have fallen back to 320x200.
  hiResFlag = screen.width > 320 ? 1 : 0;
  ApplyScreenSize();
  const uint8_t* palette = levelPaletteSource != nullptr ? levelPaletteSource() : nullptr;
  if (palette != nullptr) FadePalette(1, palette);
}

namespace {

// Both mode changes end here: the "not chosen" state always sets the mode.
void SwitchTo(int resolution) {
  // With no resolution chosen yet, the flag is set to the opposite of the request, so the toggle
  // below always runs and sets the mode: a request for 0 sets the flag to 1, then toggles to
  // 320x200.
  if (hiResFlag == -1) hiResFlag = resolution == 1 ? 0 : 1;
  if (resolution == hiResFlag) {
    ApplyScreenSize();
  } else {
    ToggleResolution();
  }
}

}  // namespace

void TemporaryScreenMode(int resolution, double size) {
  // The flag is set even when the mode is already the one asked for.
  forcedScreenMode = true;
  if (resolution == hiResFlag && size == screenSize) return;
  screenSize = size;
  SwitchTo(resolution);
}

void RestoreUserScreenMode() {
  forcedScreenMode = false;
  if (hiResFlag == userResolution && screenSize == userScreenSize) return;
  screenSize = userScreenSize;
  SwitchTo(userResolution);
}

void ResetScreenSettings() {
  // Only the settings are reset; the screen mode already set is kept until the next switch.
  hiResFlag = -1;
  userResolution = 0;
  screenSize = 1.0;
  userScreenSize = 1.0;
  forcedScreenMode = false;
  gameWindow = GameWindow{};
}

}  // namespace skel
