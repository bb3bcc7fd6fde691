// A contact sheet of the loaded level's models: every object type with a
// model, in its first key frame, seen from the front and a little above in a
// cell of its own with its type name under it, cells in type order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skel::levelview {

constexpr int kSheetColumns = 6;
constexpr int kCellWidth = 128;
constexpr int kCellPicture = 128;              // height of the picture in a cell
constexpr int kCellHeight = kCellPicture + 12;  // and its name under it

// The object types that have a model in the loaded level, in type order.
std::vector<int> ModelTypes();

struct ModelSheet {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // palette indices of the view palette
};
// Draws the sheet: kSheetColumns cells a row (fewer when there are fewer
// models), as many rows as needed. A level without models gives an empty sheet.
ModelSheet DrawModelSheet(const std::vector<int>& types);

}  // namespace skel::levelview
