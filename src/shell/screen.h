// Screen modes, the frame buffer and the 3D window. The frame buffer is one
// 640 x 480 block used at both resolutions (width x height bytes of it, one
// palette index per pixel). The window is the part of the screen the 3D view
// uses, scaled by the screen-size setting and centred.
#pragma once

#include <cstdint>

namespace skel {

constexpr int kFrameBufferSize = 640 * 480;

struct ScreenMode {
  int16_t width = 320;
  int16_t height = 200;
  int16_t windowLeft = 0;
  int16_t windowTop = 0;
  int16_t windowRight = 319;
  int16_t windowBottom = 199;
  uint8_t* frameBuffer = nullptr;
  int16_t presenter = 0;  // 0 the 320x200 mode, 1 a high-resolution mode
  int16_t clearRows = 200;
  int16_t clearColumns = 320;
};

extern ScreenMode screen;

// One row of the high-resolution mode table: mode number, size, bytes per
// pixel, an unused value, and whether the display offers the mode.
struct VesaMode {
  int32_t number;
  int32_t width;
  int32_t height;
  int32_t bytesPerPixel;
  int32_t unused;
  int32_t supported;
};
constexpr int kVesaGroups = 4;
constexpr int kVesaRows = 6;  // five modes and an all-zero end row per group
extern VesaMode vesaModes[kVesaGroups][kVesaRows];

// Screen settings.
extern int hiResFlag;         // 0 = 320x200, 1 = 640x480, -1 = not chosen yet
extern int userResolution;    // the user's choice (0 or 1)
extern double screenSize;     // current fraction of the screen for the window
extern double userScreenSize;  // the user's choice
extern bool forcedScreenMode;  // a menu has set its own mode
constexpr double kMinScreenSize = 0.44;
constexpr double kMaxScreenSize = 1.0;

// The 3D window derived from the screen size.
struct GameWindow {
  int x = 0;
  int y = 0;
  int width = 320;
  int height = 200;
};
extern GameWindow gameWindow;

// The 3D projection is owned by the math library, which sits above the shell:
// the program registers SetViewWindow here, and `ApplyScreenSize` calls it with
// the window, near 10, far 20480, 80 degrees, the pitch and the frame buffer.
using ViewWindowSetter = void (*)(int32_t x0, int32_t y0, int32_t width, int32_t height,
                                  int32_t nearDistance, int32_t farDistance, int32_t fovDegrees,
                                  int32_t pitch, uint8_t* buffer);
extern ViewWindowSetter viewWindowSetter;
// The palette ToggleResolution fades back to (the level's, or its water
// palette under water); null keeps the palette shown.
extern const uint8_t* (*levelPaletteSource)();

// Sets the mode for screen.width x screen.height: 320x200 for widths up to
// 320, else a supported high-resolution mode of that size, else 320x200.
void SetScreenMode(ScreenMode& mode);
// Shows the frame buffer with the shown palette.
void PresentFrame();
// Zeroes width x height bytes of the frame buffer.
void ClearScreen();
// Shows the last presented frame again (the palette changed under it).
void RepresentFrame();

void ApplyScreenSize();
void ToggleResolution();
void TemporaryScreenMode(int resolution, double size);
void RestoreUserScreenMode();

// Start-up values: 320x200 not yet chosen, size 1.0, no forced mode.
void ResetScreenSettings();

}  // namespace skel
