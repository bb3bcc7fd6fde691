// skeltool models LEVEL OUT.png: a contact sheet of every model in a level,
// each in its first frame with its type name, to review art at a glance.
#include <cstdio>
#include <string>

#include "host/png_capture.h"
#include "levelview/model_sheet.h"
#include "render3d/draw_rooms.h"
#include "levelview/watched_level.h"
#include "render3d/level_view.h"
#include "skeltool/command.h"

namespace {

int RunModels(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: skeltool models LEVEL OUT.png\n");
    return 2;
  }
  std::string error;
  if (!skel::levelview::LoadViewedLevel(argv[1], error)) {
    std::fprintf(stderr, "skeltool models: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const std::vector<int> types = skel::levelview::ModelTypes();
  if (types.empty()) {
    std::fprintf(stderr, "skeltool models: %s has no models\n", argv[1]);
    return 1;
  }
  const skel::levelview::ModelSheet sheet = skel::levelview::DrawModelSheet(types);
  if (!skel::host::WritePalettePicture(argv[2], sheet.pixels.data(), sheet.width, sheet.height,
                                       skel::ViewPalette(), error)) {
    std::fprintf(stderr, "skeltool models: %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  std::printf("%s: %zu models, %dx%d\n", argv[2], types.size(), sheet.width, sheet.height);
  return 0;
}

}  // namespace

SKELTOOL_COMMAND(models, "models", "LEVEL OUT.png",
                 "draw every model of a level in its first frame, named, on one contact sheet", RunModels);
