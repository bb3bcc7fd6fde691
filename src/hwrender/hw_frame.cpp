// Start-up, display, frames and fades of the hardware renderer. The software
// polygon list still runs in a board frame for what is not sent to the board
// (screen sprites, text, lines, overlay boxes, the lightning bolt): it fills
// the 8-bit frame buffer, which is then laid over the board's picture.
#include "hwrender/hw_frame.h"

#include "host/host.h"
#include "hwrender/hw_background.h"
#include "hwrender/hw_faces.h"
#include "hwrender/hw_overlays.h"
#include "hwrender/hw_screen_overlay.h"
#include "hwrender/hw_state.h"
#include "hwrender/hw_vertex.h"
#include "hwrender/texture_pages.h"
#include "raster/board_hooks.h"
#include "render3d/draw_rooms.h"
#include "shell/input.h"
#include "shell/show_frame.h"
#include "shell/timer.h"

namespace skel {

namespace {

constexpr BoardFaceRoutines kFaces{HwRoomQuads,   HwRoomTriangles,   HwTexturedQuads, HwTexturedTriangles,
                                   HwColourQuads, HwColourTriangles, HwSprite,        HwShadow,
                                   HwBox,         HwBeam};
constexpr BoardFrameRoutines kFrame{HwFrameStart, HwFrameEnd, HwGrabBackground, HwDrawBackground};

int32_t lastFrameTicks = 0;
bool boardRequested = false;
bool openTried = false;

// The game leaves the 3D view (title, pictures, the ring) through software
// screens that never reach the board: when no board frame has ended for this
// many timer ticks, the board's picture gives way to them.
constexpr int32_t kBoardIdleTicks = 10;

void WatchBoardFrames() {
  if (hwRenderer.displayOn && tickCount - lastFrameTicks > kBoardIdleTicks) HwDisplayOff();
}

// The board's picture on screen at the normal gamma.
void ShowBoard() {
  host::BoardPassthrough(true);
  host::BoardGamma(kHwGamma);
  hwRenderer.displayOn = true;
}

}  // namespace

int HwStartup(bool offscreen) {
  std::string error;
  if (!(offscreen ? host::BoardOpenOffscreen(error) : host::BoardOpen(error))) return 0;
  ResetHwRenderer();
  host::BoardSetState(host::BoardState{});
  host::BoardPassthrough(false);
  hwRenderer.active = true;
  boardInUse = true;
  boardFrame = &kFrame;
  lastFrameTicks = 0;
  return 1;
}

void HwRequestBoard() {
  boardRequested = true;
  openTried = false;
  boardFrame = &kFrame;
}

void HwDisplayOn() {
  if (!hwRenderer.active) return;
  host::BoardClear(0, 0xFFFF);
  host::BoardSwap();
  ShowBoard();
}

void HwDisplayOff() {
  if (hwRenderer.active) host::BoardPassthrough(false);
  hwRenderer.displayOn = false;
}

void HwShutdown() {
  if (timerCallback == WatchBoardFrames) timerCallback = nullptr;
  boardFaces = nullptr;
  boardFrame = nullptr;
  boardRequested = false;
  boardInUse = false;
  if (!hwRenderer.active) return;
  host::BoardPassthrough(false);
  host::BoardClose();
  hwRenderer.active = false;
}

void HwOpenRequestedBoard() {
  if (boardRequested && !openTried && !hwRenderer.active) {
    openTried = true;
    HwStartup();
  }
}

void HwFrameStart() {
  HwOpenRequestedBoard();
  if (!hwRenderer.active) return;
  HwSyncTexturePages();
  host::BoardClear(0, 0xFFFF);
  hwRenderer.depthBias = 0;
  hwRenderer.meshBiasPending = false;
  boardFaces = &kFaces;
}

void HwFinishFrame() {
  boardFaces = nullptr;
  if (!hwRenderer.active) return;
  HwDrawScreenOverlay();
  host::BoardSwap();
  hwRenderer.selectedTexture = kNoTexture;
  host::BoardSelectTexture(kNoTexture);
}

int32_t HwFrameEnd() {
  boardFaces = nullptr;
  if (!hwRenderer.active) return ShowFrame();
  if (!hwRenderer.displayOn) ShowBoard();
  HwFinishFrame();
  int32_t elapsed = ReadTickCount() - lastFrameTicks;
  while (elapsed < 2) {
    WaitTimerTick();
    ++elapsed;
  }
  lastFrameTicks = ReadTickCount();
  if (timerCallback == nullptr) timerCallback = WatchBoardFrames;
  wibblePhase = (wibblePhase + elapsed / 2) & 31;
  return elapsed;
}

void HwFadeOut() {
  if (!hwRenderer.active) return;
  for (int step = 0; step < 20; ++step) {
    host::BoardGamma(kHwGamma - 0.075f * static_cast<float>(step));
    WaitTimerTick();
  }
  host::BoardClear(0, 0xFFFF);
  HwFrameEnd();
  host::BoardGamma(kHwGamma);
}

}  // namespace skel
