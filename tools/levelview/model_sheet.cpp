// Each model is drawn alone into a cell-sized view window: the camera is
// aimed at the middle of its first frame's bounding box from a distance that
// fits the box, then the polygons are sorted and filled as a frame would be.
#include "levelview/model_sheet.h"

#include <algorithm>
#include <cstring>

#include "items/objects.h"
#include "levelkit/object_names.h"
#include "levelview/overlay.h"
#include "levelview/screen_draw.h"
#include "math/math.h"
#include "math/matrix.h"
#include "math/view.h"
#include "raster/poly_list.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"

namespace skel::levelview {

namespace {

constexpr int32_t kSheetLight = 2048;  // ambient shade of the models: fairly bright

bool HasModel(int type) {
  const ObjectClass& o = objects[type];
  return (o.flags & kObjectLoaded) && o.meshCount > 0 && o.modelFrames != nullptr;
}

// Draws one model into the cell's window (pixels at `cell`, pitch `pitch`).
void DrawCell(int type, uint8_t* cell, int32_t pitch) {
  SetViewWindow(0, 0, kCellWidth, kCellPicture, 10, 20480, 50, pitch, cell);
  const int16_t* box = objects[type].modelFrames;  // min x, max x, min y, max y, min z, max z
  const int32_t cx = (box[0] + box[1]) / 2, cy = (box[2] + box[3]) / 2, cz = (box[4] + box[5]) / 2;
  const int32_t dx = box[1] - box[0], dy = box[3] - box[2], dz = box[5] - box[4];
  // Far enough for the box's enclosing sphere to fit the 50 degree view
  // (radius / sin 25 degrees is about 2.4 radii), with a margin for perspective.
  const int32_t radius = std::max<int32_t>(IntSqrt(dx * dx + dy * dy + dz * dz) / 2, 32);
  const int32_t d = radius * 14 / 5;
  // Three quarters from the front (models face +z), a little above.
  AimView(cx + d * 5 / 8, cy - d * 3 / 8, cz + d * 5 / 8, cx, cy, cz, 0);
  ResetSortList();
  lightDivisor = 0;
  ambientShade = kSheetLight;
  PushMatrix();
  TranslateWorld(0, 0, 0);
  DrawModelKeyFrame(static_cast<int16_t>(type), objects[type].modelFrames);
  PopMatrix();
  SortPolygonList();
  DrawSortList();
}

}  // namespace

std::vector<int> ModelTypes() {
  std::vector<int> types;
  for (int t = 0; t < kObjectTypeCount; ++t) {
    if (HasModel(t)) types.push_back(t);
  }
  return types;
}

ModelSheet DrawModelSheet(const std::vector<int>& types) {
  ModelSheet sheet;
  if (types.empty()) return sheet;
  const int columns = std::min<int>(kSheetColumns, static_cast<int>(types.size()));
  const int rows = (static_cast<int>(types.size()) + kSheetColumns - 1) / kSheetColumns;
  sheet.width = columns * kCellWidth;
  sheet.height = rows * kCellHeight;
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0);
  const OverlayColours colours = PickOverlayColours(ViewPalette());
  // Labels go through a frame of one cell's size, copied into place.
  ViewFrame label;
  for (size_t k = 0; k < types.size(); ++k) {
    const int column = static_cast<int>(k) % kSheetColumns, row = static_cast<int>(k) / kSheetColumns;
    uint8_t* cell = &sheet.pixels[static_cast<size_t>(row) * kCellHeight * sheet.width + column * kCellWidth];
    DrawCell(types[k], cell, sheet.width);
    label.width = kCellWidth;
    label.height = kCellHeight - kCellPicture;
    std::memset(label.pixels, 0, static_cast<size_t>(label.width) * label.height);
    const char* name = levelkit::ObjectTypeName(types[k]);
    const std::string text = name ? name : "type " + std::to_string(types[k]);
    DrawToolText(label, std::max(1, (kCellWidth - ToolTextWidth(text)) / 2), 1, text, colours.text, colours.shadow);
    for (int y = 0; y < label.height; ++y) {
      std::memcpy(cell + static_cast<size_t>(kCellPicture + y) * sheet.width, &label.pixels[y * label.width],
                  kCellWidth);
    }
  }
  return sheet;
}

}  // namespace skel::levelview
