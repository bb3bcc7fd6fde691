// skeltool view: a window onto a level with a free camera, drawn by the
// game's own draw phase, with the camera's place on a status line, a jump to
// any room, the overlay of what play hides, and (--watch) a reload whenever
// the file changes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "host/host.h"
#include "levelview/camera_status.h"
#include "levelview/overlay.h"
#include "levelview/watched_level.h"
#include "math/math.h"
#include "math/matrix.h"
#include "render3d/draw_rooms.h"
#include "render3d/level_view.h"
#include "skeltool/command.h"
#include "skeltool/view_keys.h"
#include "world/rooms.h"

namespace {

using skel::levelview::FreeCamera;
using namespace skeltool;

constexpr int32_t kStep = 64;        // world units per tick
constexpr int32_t kTurn = 2 * 182;   // two degrees per tick
constexpr uint32_t kPollTicks = 15;  // the watched file is looked at four times a second

constexpr const char* kHelp =
    "W/S A/D R/F move, arrows turn, [ ] previous/next room, digits then Enter jump to a room,\n"
    "O overlay, Tab resolution, P saves a PNG, Esc quits";

int Usage(const char* why) {
  std::fprintf(stderr, "skeltool view: %s\nusage: skeltool view LEVEL [--watch] [--room R]\n", why);
  return 2;
}

// The session state kept from frame to frame: the camera, whether the overlay shows, the digits of
// a room jump being typed, the status message, and a counter that numbers saved pictures.
struct Viewer {
  FreeCamera camera;
  bool overlay = false;
  std::string typed;    // room number being typed
  std::string message;  // second status line
  int shots = 0;
};

// A room out of range leaves the camera where it is and shows the valid range on the status line.
// A valid jump clears the message.
void JumpToRoom(Viewer& v, long room) {
  if (room < 0 || room >= skel::roomCount) {
    v.message = "no room " + std::to_string(room) + " (0.." + std::to_string(skel::roomCount - 1) + ")";
    return;
  }
  v.camera = skel::levelview::CameraInRoom(v.camera, static_cast<int16_t>(room));
  v.message.clear();
}

void OnKey(Viewer& v, int key, skel::ViewFrame& frame) {
  if (const int digit = DigitOf(key); digit >= 0) {
    // At most four digits are kept, so the typed number always fits a long and extra digits are
    // ignored.
    if (v.typed.size() < 4) v.typed += static_cast<char>('0' + digit);
    v.message = "room " + v.typed;
  } else if (key == kBackspace && !v.typed.empty()) {
    v.typed.pop_back();
    v.message = "room " + v.typed;
  } else if (key == kEnter && !v.typed.empty()) {
    JumpToRoom(v, std::strtol(v.typed.c_str(), nullptr, 10));
    v.typed.clear();
  } else if ((key == kLeftBracket || key == kRightBracket) && skel::roomCount > 0) {
    const int step = key == kLeftBracket ? -1 : 1;
    JumpToRoom(v, (v.camera.room + step + skel::roomCount) % skel::roomCount);
  } else if (key == kO) {
    v.overlay = !v.overlay;
  } else if (key == kTab) {
    // Tab toggles between the two sizes render also accepts, 320x200 and 640x480. Any width other
    // than 320 goes to 320x200.
    const int32_t width = frame.width == 320 ? 640 : 320;
    skel::UseViewFrame(frame, width, width == 640 ? 480 : 200);
  } else if (key == kP) {
    // Pictures are numbered from 0 in each session and saved in the current folder, so a view0.png
    // from an earlier session is overwritten.
    const std::string path = "view" + std::to_string(v.shots++) + ".png";
    std::string error;
    if (skel::WriteViewPng(frame, path, error)) {
      std::printf("saved %s (%s)\n", path.c_str(), skel::levelview::CameraStatus(v.camera.position).c_str());
    } else {
      std::fprintf(stderr, "skeltool view: %s: %s\n", path.c_str(), error.c_str());
    }
  }
}

// Called only with --watch. A failed reload still runs KeepCamera, and the last good level stays
// on screen. After a good reload, a false from KeepCamera changes the message to say the camera's
// place is gone.
void Reload(Viewer& v, skel::levelview::WatchedLevel& level) {
  std::string error;
  switch (skel::levelview::PollWatchedLevel(level, error)) {
    case skel::levelview::PollResult::kUnchanged:
      return;
    case skel::levelview::PollResult::kReloaded:
      v.message = skel::levelview::KeepCamera(v.camera) ? "reloaded" : "reloaded; the camera's place is gone";
      std::printf("%s: %s\n", level.path.c_str(), v.message.c_str());
      return;
    case skel::levelview::PollResult::kFailed:
      skel::levelview::KeepCamera(v.camera);
      v.message = "reload failed: " + error;
      std::fprintf(stderr, "skeltool view: %s: %s (still showing the last good level)\n", level.path.c_str(),
                   error.c_str());
      return;
  }
}

// Moves by the held keys scaled by the ticks since the last frame, so speed does not depend on
// frame rate. Each key pair gives -1, 0 or +1 by subtracting two bools.
void Move(FreeCamera& c, const KeyState& keys, int32_t ticks) {
  const int32_t forward = (keys.down[kW] - keys.down[kS]) * kStep * ticks;
  const int32_t side = (keys.down[kD] - keys.down[kA]) * kStep * ticks;
  c.yaw += (keys.down[kRight] - keys.down[kLeft]) * kTurn * ticks;
  c.pitch += (keys.down[kUp] - keys.down[kDown]) * kTurn * ticks;
  // Pitch is held within -15000..15000; yaw is not limited.
  c.pitch = c.pitch > 15000 ? 15000 : c.pitch < -15000 ? -15000 : c.pitch;
  const int32_t s = skel::FixedSin(c.yaw), co = skel::FixedCos(c.yaw);
  // Forward and side are turned by yaw into x and z through the fixed-point sine and cosine,
  // shifted down 14 bits after the multiply.
  c.position.x += (s * forward + co * side) >> 14;
  c.position.z += (co * forward - s * side) >> 14;
  // R and F move straight along y whatever the yaw and pitch: F adds to y and R subtracts from it.
  c.position.y += (keys.down[kF] - keys.down[kR]) * kStep * ticks;
  // After every move the camera's room is looked up again from its position, with the old room
  // passed in.
  c.room = skel::RoomAt(c.position, c.room);
}

// The view matrix is built from the camera before DrawScene. The overlay and the status lines are
// drawn afterwards so they sit on top of the scene.
void Draw(Viewer& v, skel::ViewFrame& frame) {
  skel::Pose pose;
  pose.pos = v.camera.position;
  pose.xRot = static_cast<skel::Angle>(v.camera.pitch);
  pose.yRot = static_cast<skel::Angle>(v.camera.yaw);
  skel::BuildViewMatrix(pose);
  skel::DrawScene(v.camera.room);
  if (v.overlay) skel::levelview::DrawLevelOverlay(frame);
  skel::levelview::DrawStatusLines(frame, skel::levelview::CameraStatus(v.camera.position), v.message);
}

int RunView(int argc, char** argv) {
  if (argc < 2) return Usage("needs a level file");
  bool watch = false;
  long room = -1;
  for (int i = 2; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--watch")) {
      watch = true;
    } else if (!std::strcmp(argv[i], "--room") && i + 1 < argc) {
      char* end = nullptr;
      room = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || room < 0) return Usage("--room needs a room number");
    } else {
      return Usage((std::string("unknown option ") + argv[i]).c_str());
    }
  }
  std::string error;
  skel::levelview::WatchedLevel level;
  if (!skel::levelview::OpenWatchedLevel(argv[1], level, error)) {
    std::fprintf(stderr, "skeltool view: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  // Checked after opening because the room count comes from the loaded level.
  if (room >= skel::roomCount) {
    std::fprintf(stderr, "skeltool view: %s has no room %ld\n", argv[1], room);
    return 1;
  }
  // The window only starts once the arguments and the level are good, so a bad command line never
  // opens one.
  if (!skel::host::Start("skeltool view", error)) {
    std::fprintf(stderr, "skeltool view: %s\n", error.c_str());
    return 1;
  }
  Viewer v;
  v.camera = skel::levelview::StartCamera();
  if (room >= 0) JumpToRoom(v, room);
  auto frame = std::make_unique<skel::ViewFrame>();
  skel::UseViewFrame(*frame, 320, 200);
  KeyState keys;
  // Both counters start at the same time, so the first poll comes one interval after start.
  uint32_t lastTicks = skel::host::Ticks(), lastPoll = lastTicks;
  std::printf("%s\n", kHelp);
  while (!skel::host::QuitRequested()) {
    skel::host::PumpEvents();
    uint8_t bytes[64];
    bool quit = false;
    // Every waiting scan code is fed in order. After Esc, the rest of the batch still reaches
    // OnKey before the loop ends.
    for (int n = skel::host::ReadScanCodes(bytes, 64), i = 0; i < n; ++i) {
      const int pressed = keys.Feed(bytes[i]);
      if (pressed == kEsc) quit = true;
      if (pressed >= 0) OnKey(v, pressed, *frame);
    }
    if (quit) break;
    const uint32_t now = skel::host::Ticks();
    // Unsigned subtraction keeps the interval correct when the tick counter wraps.
    if (watch && now - lastPoll >= kPollTicks) {
      lastPoll = now;
      Reload(v, level);
    }
    // The ticks since the last frame drive both the camera's movement and the texture cycling.
    const int32_t ticks = static_cast<int32_t>(now - lastTicks);
    lastTicks = now;
    Move(v.camera, keys, ticks);
    Draw(v, *frame);
    skel::host::PresentFrame(frame->pixels, frame->width, frame->height, skel::ViewPalette());
    skel::CycleTextures(ticks);
    skel::host::WaitTick();
  }
  skel::host::Stop();
  return 0;
}

}  // namespace

SKELTOOL_COMMAND(view, "view", "LEVEL [--watch] [--room R]",
                 "look around a level with a free camera in a window (--watch: reload on change)", RunView);
