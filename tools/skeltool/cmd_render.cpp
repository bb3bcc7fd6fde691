// skeltool render: draws one frame of a level headless, as the game's draw
// phase would from a camera, and writes it as a PNG with the level palette;
// with --overlay the marks of what play hides go over it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "levelview/overlay.h"
#include "levelview/watched_level.h"
#include "render3d/level_view.h"
#include "world/rooms.h"
#include "skeltool/command.h"

namespace {

// Accepts exactly three base-10 integers joined by commas and nothing else. For example,
// "100,-256,3072" gives {100,-256,3072}. "1,2" fails because the third strtol finds no digits.
// "1,2,3x" fails on the trailing x.
bool ParseTriple(const char* text, skel::Vec3& out) {
  long v[3];
  char* end = nullptr;
  const char* p = text;
  for (int i = 0; i < 3; ++i) {
    v[i] = std::strtol(p, &end, 10);
    // end == p catches a field with no digits. After the first two fields a comma is required, and
    // after the third the string must end.
    if (end == p || (i < 2 && *end != ',') || (i == 2 && *end != '\0')) return false;
    // Steps past the comma to the next field. After the third field p is not used again.
    p = end + 1;
  }
  out = {static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2])};
  return true;
}

// Only the two frame sizes named in the usage are accepted. Any other text returns false and
// leaves width and height unchanged.
bool ParseSize(const char* text, int32_t& width, int32_t& height) {
  if (!std::strcmp(text, "320x200")) {
    width = 320;
    height = 200;
    return true;
  }
  if (!std::strcmp(text, "640x480")) {
    width = 640;
    height = 480;
    return true;
  }
  return false;
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "skeltool render: %s\nusage: skeltool render LEVEL OUT.png [--room R] [--camera x,y,z] "
               "[--target x,y,z] [--size 320x200|640x480] [--overlay]\n",
               why);
  return 2;
}

int RunRender(int argc, char** argv) {
  if (argc < 3) return Usage("needs a level file and an output file");
  const std::string levelPath = argv[1], outPath = argv[2];
  int room = -1;
  bool haveCamera = false, haveTarget = false;
  skel::Vec3 camera, target;
  int32_t width = 320, height = 200;
  bool overlay = false;
  // Options start after the level and output paths. A flag that needs a value but comes last has
  // hasValue false, so it falls through to the unknown-option branch.
  for (int i = 3; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--room") && hasValue) {
      char* end = nullptr;
      room = static_cast<int>(std::strtol(argv[++i], &end, 10));
      // strtol stopping before the end of the text means something trails the number, and negative
      // values are refused. Together these leave -1 to mean no room was given.
      if (*end != '\0' || room < 0) return Usage("--room needs a room number");
    } else if (!std::strcmp(argv[i], "--camera") && hasValue) {
      if (!ParseTriple(argv[++i], camera)) return Usage("--camera needs x,y,z");
      haveCamera = true;
    } else if (!std::strcmp(argv[i], "--target") && hasValue) {
      if (!ParseTriple(argv[++i], target)) return Usage("--target needs x,y,z");
      haveTarget = true;
    } else if (!std::strcmp(argv[i], "--size") && hasValue) {
      if (!ParseSize(argv[++i], width, height)) return Usage("--size is 320x200 or 640x480");
    } else if (!std::strcmp(argv[i], "--overlay")) {
      overlay = true;
    } else {
      return Usage((std::string("unknown option ") + argv[i]).c_str());
    }
  }

  std::string error;
  if (!skel::levelview::LoadViewedLevel(levelPath, error)) {
    std::fprintf(stderr, "skeltool render: %s: %s\n", levelPath.c_str(), error.c_str());
    return 1;
  }
  // The room count is only known once the level is loaded, so this check must come after
  // LoadViewedLevel. A room of -1, meaning no --room, passes.
  if (room >= skel::roomCount) {
    std::fprintf(stderr, "skeltool render: %s has no room %d\n", levelPath.c_str(), room);
    return 1;
  }
  // With --room the view starts from that room's camera, otherwise from the level's default
  // camera.
  skel::ViewCamera view = room >= 0 ? skel::RoomCamera(static_cast<int16_t>(room)) : skel::DefaultCamera();
  if (haveCamera) {
    view.position = camera;
    // With only --camera, the target is set 1024 units along +z from the camera, so the view looks
    // down that axis.
    if (!haveTarget) view.target = {camera.x, camera.y, camera.z + 1024};
    // The camera has moved, so its room is looked up again from the new position, with the --room
    // value passed along.
    view.room = skel::RoomAt(camera, static_cast<int16_t>(room));
  }
  // --target applies with or without --camera, so it can also turn a room camera or the default
  // camera.
  if (haveTarget) view.target = target;
  // From outside every room the portal walk finds nothing: say so rather than draw black.
  if (skel::RoomHolding(view.position) == skel::kNone) {
    std::fprintf(stderr, "skeltool render: the camera at %d,%d,%d is outside every room of %s\n", view.position.x,
                 view.position.y, view.position.z, levelPath.c_str());
    return 1;
  }

  auto frame = std::make_unique<skel::ViewFrame>();
  skel::UseViewFrame(*frame, width, height);
  skel::DrawViewFrame(view);
  // The overlay is drawn after the scene so its marks sit on top of it.
  if (overlay) skel::levelview::DrawLevelOverlay(*frame);
  if (!skel::WriteViewPng(*frame, outPath, error)) {
    std::fprintf(stderr, "skeltool render: %s: %s\n", outPath.c_str(), error.c_str());
    return 1;
  }
  // The room printed is view.room as it stands after any --camera lookup.
  std::printf("%s: room %d, camera %d,%d,%d looking at %d,%d,%d, %dx%d\n", outPath.c_str(), view.room,
              view.position.x, view.position.y, view.position.z, view.target.x, view.target.y,
              view.target.z, width, height);
  return 0;
}

}  // namespace

SKELTOOL_COMMAND(render, "render",
                 "LEVEL OUT.png [--room R --camera x,y,z --target x,y,z --size 320x200|640x480 --overlay]",
                 "draw one frame of a level and write it as a PNG (--overlay: triggers, boxes, portals, items)",
                 RunRender);
