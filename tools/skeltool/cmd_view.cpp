// skeltool view: a window onto a level with a free camera, drawn by the
// game's own draw phase. Keys: W/S forward and back, A/D sideways, R/F up
// and down, arrows turn, Tab switches 320x200 / 640x480, P saves a PNG,
// Esc quits.
#include <cstdio>
#include <memory>
#include <string>

#include "host/host.h"
#include "math/math.h"
#include "math/matrix.h"
#include "render3d/draw_rooms.h"
#include "render3d/level_view.h"
#include "skeltool/command.h"

namespace {

// PC set-1 make codes; arrows follow an 0xE0 prefix (stored at +128).
enum Key : int {
  kEsc = 0x01, kTab = 0x0F, kW = 0x11, kR = 0x13, kP = 0x19, kA = 0x1E, kS = 0x1F, kD = 0x20, kF = 0x21,
  kUp = 128 + 0x48, kLeft = 128 + 0x4B, kRight = 128 + 0x4D, kDown = 128 + 0x50,
};

constexpr int32_t kStep = 64;        // world units per tick
constexpr int32_t kTurn = 2 * 182;   // two degrees per tick

struct Keyboard {
  bool down[256] = {};
  bool extended = false;
  // Returns the key that went down, or -1.
  int Feed(uint8_t byte) {
    if (byte == 0xE0) {
      extended = true;
      return -1;
    }
    const int key = (byte & 0x7F) + (extended ? 128 : 0);
    extended = false;
    const bool pressed = !(byte & 0x80);
    const bool was = down[key];
    down[key] = pressed;
    return pressed && !was ? key : -1;
  }
};

int RunView(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skeltool view LEVEL\n");
    return 2;
  }
  std::string error;
  if (!skel::LoadLevelForView(argv[1], error)) {
    std::fprintf(stderr, "skeltool view: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!skel::host::Start("skeltool view", error)) {
    std::fprintf(stderr, "skeltool view: %s\n", error.c_str());
    return 1;
  }
  const skel::ViewCamera start = skel::DefaultCamera();
  skel::Vec3 pos = start.position;
  int16_t room = start.room;
  skel::Angle angles[2];
  skel::GetVectorAngles(start.target.x - pos.x, start.target.y - pos.y, start.target.z - pos.z, angles);
  int32_t yaw = angles[0], pitch = angles[1];
  int32_t width = 320, height = 200;
  auto frame = std::make_unique<skel::ViewFrame>();
  skel::UseViewFrame(*frame, width, height);
  Keyboard keys;
  int shots = 0;
  uint32_t lastTicks = skel::host::Ticks();
  std::printf("W/S A/D R/F move, arrows turn, Tab resolution, P saves a PNG, Esc quits\n");
  while (!skel::host::QuitRequested()) {
    skel::host::PumpEvents();
    uint8_t bytes[64];
    bool quit = false;
    for (int n = skel::host::ReadScanCodes(bytes, 64), i = 0; i < n; ++i) {
      const int pressed = keys.Feed(bytes[i]);
      if (pressed == kEsc) quit = true;
      if (pressed == kTab) {
        width = width == 320 ? 640 : 320;
        height = width == 640 ? 480 : 200;
        skel::UseViewFrame(*frame, width, height);
      }
      if (pressed == kP) {
        const std::string path = "view" + std::to_string(shots++) + ".png";
        if (skel::WriteViewPng(*frame, path, error)) {
          std::printf("saved %s (camera %d,%d,%d room %d)\n", path.c_str(), pos.x, pos.y, pos.z, room);
        } else {
          std::fprintf(stderr, "skeltool view: %s: %s\n", path.c_str(), error.c_str());
        }
      }
    }
    if (quit) break;
    const uint32_t now = skel::host::Ticks();
    const int32_t ticks = static_cast<int32_t>(now - lastTicks);
    lastTicks = now;
    const int32_t forward = (keys.down[kW] - keys.down[kS]) * kStep * ticks;
    const int32_t side = (keys.down[kD] - keys.down[kA]) * kStep * ticks;
    yaw += (keys.down[kRight] - keys.down[kLeft]) * kTurn * ticks;
    pitch += (keys.down[kUp] - keys.down[kDown]) * kTurn * ticks;
    pitch = pitch > 15000 ? 15000 : pitch < -15000 ? -15000 : pitch;
    const int32_t s = skel::FixedSin(yaw), c = skel::FixedCos(yaw);
    pos.x += (s * forward + c * side) >> 14;
    pos.z += (c * forward - s * side) >> 14;
    pos.y += (keys.down[kF] - keys.down[kR]) * kStep * ticks;
    room = skel::RoomAt(pos, room);

    skel::Pose pose;
    pose.pos = pos;
    pose.xRot = static_cast<skel::Angle>(pitch);
    pose.yRot = static_cast<skel::Angle>(yaw);
    skel::BuildViewMatrix(pose);
    skel::DrawScene(room);
    skel::host::PresentFrame(frame->pixels, width, height, skel::ViewPalette());
    skel::CycleTextures(ticks);
    skel::host::WaitTick();
  }
  skel::host::Stop();
  return 0;
}

}  // namespace

SKELTOOL_COMMAND(view, "view", "LEVEL", "look around a level with a free camera in a window", RunView);
