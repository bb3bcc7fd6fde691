// Rooms of a level source: the room's defaults, its sector grid read through
// the legend, its lights, static meshes and plaques. The grid's first line is the
// room's far edge (highest z), its last line z = 0 of the room; columns run
// along x. '#' is a wall, '.' an open sector, '+' a door in the room's edge;
// the legend adds characters of its own.
#include <algorithm>

#include "content/assets.h"
#include "content/plaques.h"
#include "levelsrc/names.h"
#include "levelsrc/source_level.h"

namespace skel::levelsrc {

using levelkit::Material;
using levelkit::SectorPlan;

namespace {

// A legend character and the sector every grid cell with that character becomes. It also holds the
// trigger name and its source region, for later messages.
struct LegendEntry {
  char symbol = 0;
  SectorPlan sector;
  std::string trigger;
  toml::source_region triggerWhere;
};

// A missing key leaves `out` unchanged and returns true. A key of the wrong type returns false
// through the recorded error.
bool ReadTexture(SourceReader& reader, const toml::table& table, std::string_view key, Material& out) {
  const toml::node* node = table.get(key);
  std::string name;
  if (node == nullptr || !reader.String(table, key, name)) return reader.error().empty();
  const int value = LookUp(kTextureNames, name);
  if (value < 0) return reader.Fail(*node, "unknown texture '" + name + "' (textures: " + NameList(kTextureNames) + ")");
  out = static_cast<Material>(value);
  return true;
}

// The current value of `out` is the default when the key is absent. Values run from `low` to 127:
// -126 for floor and ceiling, -127 for slopes.
bool ReadByte(SourceReader& reader, const toml::table& table, std::string_view key, int low, int8_t& out) {
  int64_t value = out;
  if (!reader.Int(table, key, low, 127, value)) return false;
  out = static_cast<int8_t>(value);
  return true;
}

// The values every sector of the room starts from: room keys or legend keys.
bool ReadSectorKeys(SourceReader& reader, const toml::table& table, SectorPlan& s) {
  return ReadByte(reader, table, "floor", -126, s.floor) && ReadByte(reader, table, "ceiling", -126, s.ceiling) &&
         ReadTexture(reader, table, "floor_texture", s.floorMaterial) &&
         ReadTexture(reader, table, "wall_texture", s.wallMaterial) &&
         ReadTexture(reader, table, "ceiling_texture", s.ceilingMaterial);
}

bool ReadLegendEntry(SourceReader& reader, const toml::node& node, LegendEntry& entry) {
  const toml::table* table = node.as_table();
  if (table == nullptr) return reader.Fail(node, "a legend entry must be a table, e.g. { floor = -2 }");
  if (!reader.KnownKeys(*table, {"wall", "door", "open_below", "floor", "ceiling", "floor_slope_x", "floor_slope_z",
                                 "ceiling_slope_x", "ceiling_slope_z", "floor_texture", "wall_texture",
                                 "ceiling_texture", "trigger"})) {
    return false;
  }
  SectorPlan& s = entry.sector;
  if (!reader.Bool(*table, "wall", s.wall) || !reader.Bool(*table, "door", s.door) ||
      !reader.Bool(*table, "open_below", s.openBelow) || !ReadSectorKeys(reader, *table, s) ||
      !ReadByte(reader, *table, "floor_slope_x", -127, s.floorSlopeX) ||
      !ReadByte(reader, *table, "floor_slope_z", -127, s.floorSlopeZ) ||
      !ReadByte(reader, *table, "ceiling_slope_x", -127, s.ceilingSlopeX) ||
      !ReadByte(reader, *table, "ceiling_slope_z", -127, s.ceilingSlopeZ) ||
      !reader.String(*table, "trigger", entry.trigger)) {
    return false;
  }
  // A door is also a wall. This lets it pass the edge check, and keeps it closed when places are
  // checked against the grid.
  if (s.door) s.wall = true;
  // Only a plain wall, not a door, that names its own wall_texture gets ownWalls.
  s.ownWalls = s.wall && !s.door && table->contains("wall_texture");
  if (!entry.trigger.empty()) entry.triggerWhere = table->get("trigger")->source();
  return true;
}

// The grid's rows with the place of each row's first character.
struct GridRow {
  std::string text;
  uint32_t line = 0, column = 0;
};

std::vector<GridRow> SplitGrid(const SourceReader& reader, const toml::node& node, const std::string& text) {
  const toml::source_position start = node.source().begin;
  const std::string_view firstLine = reader.Line(start.line);
  const size_t quote = std::min<size_t>(start.column - 1, firstLine.size());
  // node.source().begin points at the opening quote, with 1-based columns. A multi-line string's
  // text starts three characters later; a single-quoted one starts one later.
  const bool multiLine = firstLine.substr(quote, 3) == "'''" || firstLine.substr(quote, 3) == "\"\"\"";
  uint32_t line = start.line, column = static_cast<uint32_t>(start.column + (multiLine ? 3 : 1));
  // A newline right after the opening quotes is not part of the string.
  if (multiLine && firstLine.size() <= quote + 3) {
    ++line;
    column = 1;
  }
  std::vector<GridRow> rows;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string row = text.substr(begin, end - begin);
    // Carriage returns are removed so files with CRLF line endings give the same widths. A
    // trailing newline adds no empty row, because the loop ends when `begin` reaches the text's
    // size.
    if (!row.empty() && row.back() == '\r') row.pop_back();
    rows.push_back({row, line, column});
    ++line;
    column = 1;
    begin = end + 1;
  }
  return rows;
}

// Plaques: a line of text lettered on a plate; each becomes a static type of
// its own after the level's statics.
bool ReadPlaques(SourceReader& reader, const toml::table& table, SourceLevel& source, int room) {
  // Plaques take static types in level order across all rooms. For example, the level's third
  // plaque gets kStaticTypeCount + 2. The cap is checked before the place is read.
  const toml::array* plaques = reader.Array(table, "plaque");
  if (!reader.error().empty()) return false;
  for (size_t n = 0; plaques != nullptr && n < plaques->size(); ++n) {
    const toml::table* plaque = (*plaques)[n].as_table();
    if (plaque == nullptr) return reader.Fail((*plaques)[n], "each plaque must be a table");
    std::string text;
    Place place;
    int64_t angle = 0, shade = 4096;
    if (!reader.KnownKeys(*plaque, {"text", "sector", "position", "y", "angle", "shade"}) ||
        !reader.String(*plaque, "text", text, true)) {
      return false;
    }
    if (!content::PlaqueFits(text)) {
      return reader.Fail(*plaque->get("text"), "the plaque text '" + text +
                                                   "' does not fit on one plate (about 20 letters, digits and "
                                                   "punctuation the game font has)");
    }
    if (source.plaques.size() >= static_cast<size_t>(content::kPlaquesPerPage)) {
      return reader.Fail(*plaque, "a level has at most " + std::to_string(content::kPlaquesPerPage) + " plaques");
    }
    if (!ReadPlace(reader, *plaque, source, room, "plaque", place) ||
        !reader.Int(*plaque, "angle", -32768, 65535, angle) || !reader.Int(*plaque, "shade", 0, 8191, shade)) {
      return false;
    }
    // The type is computed before the push, so it equals the plaque's index in source.plaques.
    const int type = content::kStaticTypeCount + static_cast<int>(source.plaques.size());
    source.plaques.push_back(text);
    source.rooms[room].plan.statics.push_back({place.x, place.y, place.z, static_cast<int16_t>(angle),
                                                static_cast<int16_t>(shade), static_cast<int16_t>(type)});
  }
  return true;
}

// Reads the room's keys, name, position in sectors, defaults, legend and grid, then pushes the
// room. Lights, statics and plaques come after the push, because ReadPlace looks the room up in
// source.rooms by index.
bool ReadRoom(SourceReader& reader, const toml::table& table, SourceLevel& source) {
  if (!reader.KnownKeys(table, {"name", "position", "floor", "ceiling", "floor_texture", "wall_texture",
                                "ceiling_texture", "ambient", "water", "grid", "legend", "light", "static",
                                "plaque", "flip"})) {
    return false;
  }
  SourceRoom room;
  room.where = table.source();
  if (!reader.String(table, "name", room.name, true)) return false;
  if (FindRoom(source, room.name) >= 0) {
    return reader.Fail(*table.get("name"), "a room named '" + room.name + "' exists already");
  }
  const toml::node* position = table.get("position");
  if (position == nullptr) return reader.Fail(table, "missing key 'position'");
  const toml::array* corner = position->as_array();
  int64_t x = 0, z = 0;
  if (corner == nullptr || corner->size() != 2) return reader.Fail(*position, "'position' must be [x, z] in sectors");
  if (!reader.Element((*corner)[0], "the room's x", -1024, 1024, x) ||
      !reader.Element((*corner)[1], "the room's z", -1024, 1024, z)) {
    return false;
  }
  SectorPlan defaults;
  // The floor defaults to 0 when the room has no floor key. The ceiling keeps SectorPlan's own
  // default unless the room gives one.
  defaults.floor = 0;
  if (!ReadSectorKeys(reader, table, defaults)) return false;
  // For example, floor 0 with ceiling -20 passes, but a ceiling of 0 or more is refused.
  if (defaults.ceiling >= defaults.floor) {
    return reader.Fail(reader.KeyPlace(table, "ceiling"), "the ceiling must be above the floor (smaller is higher)");
  }
  int64_t ambient = 4096;
  bool water = false;
  if (!reader.Int(table, "ambient", 0, 8191, ambient) || !reader.Bool(table, "water", water)) return false;
  if (!reader.String(table, "flip", room.flip)) return false;
  if (!room.flip.empty()) room.flipWhere = table.get("flip")->source();

  // The legend: the three built-in characters, then the room's own.
  std::vector<LegendEntry> legend(3);
  legend[0].symbol = '#';
  legend[0].sector = defaults;
  legend[0].sector.wall = true;
  legend[1].symbol = '.';
  legend[1].sector = defaults;
  legend[2].symbol = '+';
  legend[2].sector = defaults;
  legend[2].sector.wall = legend[2].sector.door = true;
  const toml::table* legendTable = reader.Table(table, "legend");
  if (!reader.error().empty()) return false;
  if (legendTable != nullptr) {
    for (const auto& [key, value] : *legendTable) {
      // A key must be one character and not a space.
      if (key.str().size() != 1 || key.str()[0] == ' ') {
        return reader.Fail(key.source(), "a legend key must be one character, not '" + std::string(key.str()) + "'");
      }
      const char symbol = key.str()[0];
      if (symbol == '#' || symbol == '.' || symbol == '+') {
        return reader.Fail(key.source(), std::string("'") + symbol + "' is built in and cannot be redefined");
      }
      LegendEntry entry;
      entry.symbol = symbol;
      entry.sector = defaults;
      if (!ReadLegendEntry(reader, value, entry)) return false;
      legend.push_back(entry);
    }
  }

  std::string gridText;
  if (!reader.String(table, "grid", gridText, true)) return false;
  const std::vector<GridRow> rows = SplitGrid(reader, *table.get("grid"), gridText);
  // The first row fixes the width, and every later row must match it.
  if (rows.size() < 3 || rows[0].text.size() < 3) {
    return reader.Fail(*table.get("grid"), "a room's grid needs at least 3 rows of 3 sectors (walls around one)");
  }
  const int xSize = static_cast<int>(rows[0].text.size()), zSize = static_cast<int>(rows.size());
  if (xSize > levelkit::kMaxRoomSectors || zSize > levelkit::kMaxRoomSectors) {
    return reader.Fail(*table.get("grid"),
                       "a room is at most " + std::to_string(levelkit::kMaxRoomSectors) + " sectors each way");
  }
  room.plan = levelkit::MakeRoom(static_cast<int>(x), static_cast<int>(z), xSize, zSize, defaults.floor,
                                 defaults.ceiling, defaults.floorMaterial, defaults.wallMaterial,
                                 defaults.ceilingMaterial);
  room.plan.water = water;
  room.plan.ambient = static_cast<int16_t>(ambient);
  for (int r = 0; r < zSize; ++r) {
    const GridRow& row = rows[r];
    // Row starts are recorded in text order, top line first. FailAtFault maps a sector's j back to
    // its row through this order.
    room.rowStarts.push_back({row.line, row.column});
    if (static_cast<int>(row.text.size()) != xSize) {
      return reader.FailAt(row.line, row.column,
                           "grid row " + std::to_string(r + 1) + " is " + std::to_string(row.text.size()) +
                               " sectors wide, the first row " + std::to_string(xSize));
    }
    for (int i = 0; i < xSize; ++i) {
      const char symbol = row.text[i];
      const auto entry = std::find_if(legend.begin(), legend.end(),
                                      [symbol](const LegendEntry& e) { return e.symbol == symbol; });
      const uint32_t column = row.column + static_cast<uint32_t>(i);
      if (entry == legend.end()) {
        return reader.FailAt(row.line, column, std::string("unknown legend character '") + symbol + "'");
      }
      // The top line is the far edge. For example, with 5 rows, r = 0 gives j = 4 and the last row
      // gives j = 0.
      const int j = zSize - 1 - r;
      const bool border = room.plan.Border(i, j);
      if (border && !entry->sector.wall) {
        return reader.FailAt(row.line, column, "the room's edge must be wall or door, not an open sector");
      }
      if (!border && entry->sector.door) return reader.FailAt(row.line, column, "a door must be in the room's edge");
      room.plan.At(i, j) = entry->sector;
      // The cell index is i * zSize + j, running along z within each column. For example, i = 2
      // and j = 1 with zSize 5 give 11.
      if (!entry->trigger.empty()) room.triggerCells.push_back({i * zSize + j, entry->trigger, entry->triggerWhere});
    }
  }
  // `room` is moved from after this push, so the code below reaches the room only through
  // source.rooms[index].
  source.rooms.push_back(std::move(room));
  const int index = static_cast<int>(source.rooms.size() - 1);

  const toml::array* lights = reader.Array(table, "light");
  if (!reader.error().empty()) return false;
  for (size_t n = 0; lights != nullptr && n < lights->size(); ++n) {
    const toml::table* light = (*lights)[n].as_table();
    if (light == nullptr) return reader.Fail((*lights)[n], "each light must be a table");
    Place place;
    int64_t intensity = 0, falloff = 0;
    // Intensity and falloff are required. No `inside` name is passed, so a light is not checked
    // against walls or the grid's edge.
    if (!reader.KnownKeys(*light, {"sector", "position", "y", "intensity", "falloff"}) ||
        !ReadPlace(reader, *light, source, index, nullptr, place) ||
        !reader.Int(*light, "intensity", 0, 8191, intensity, true) ||
        !reader.Int(*light, "falloff", 1, int64_t{1} << 30, falloff, true)) {
      return false;
    }
    source.rooms[index].plan.lights.push_back(
        {place.x, place.y, place.z, static_cast<int16_t>(intensity), static_cast<int32_t>(falloff)});
  }

  const toml::array* statics = reader.Array(table, "static");
  if (!reader.error().empty()) return false;
  for (size_t n = 0; statics != nullptr && n < statics->size(); ++n) {
    const toml::table* mesh = (*statics)[n].as_table();
    if (mesh == nullptr) return reader.Fail((*statics)[n], "each static mesh must be a table");
    std::string name;
    Place place;
    int64_t angle = 0, shade = 4096;
    if (!reader.KnownKeys(*mesh, {"mesh", "sector", "position", "y", "angle", "shade"}) ||
        !reader.String(*mesh, "mesh", name, true)) {
      return false;
    }
    const int type = LookUp(kStaticNames, name);
    if (type < 0) {
      return reader.Fail(*mesh->get("mesh"), "unknown static mesh '" + name + "' (statics: " + NameList(kStaticNames) + ")");
    }
    // The mesh must also appear in the level's 'statics' list, which ReadSource reads before any
    // room.
    if (std::find(source.statics.begin(), source.statics.end(), type) == source.statics.end()) {
      return reader.Fail(*mesh->get("mesh"), "static mesh '" + name + "' is not in the level's 'statics' list");
    }
    // The room is implied, and the mesh must stand on an open sector of it.
    if (!ReadPlace(reader, *mesh, source, index, "static mesh", place) ||
        !reader.Int(*mesh, "angle", -32768, 65535, angle) || !reader.Int(*mesh, "shade", 0, 8191, shade)) {
      return false;
    }
    source.rooms[index].plan.statics.push_back({place.x, place.y, place.z, static_cast<int16_t>(angle),
                                                 static_cast<int16_t>(shade), static_cast<int16_t>(type)});
  }
  return ReadPlaques(reader, table, source, index);
}

}  // namespace

bool ReadRooms(SourceReader& reader, const toml::table& document, SourceLevel& source) {
  const toml::array* rooms = reader.Array(document, "room");
  if (!reader.error().empty()) return false;
  // A missing or empty room array is an error, reported at 1:1.
  if (rooms == nullptr || rooms->empty()) return reader.FailAt(1, 1, "the level has no [[room]]");
  for (const toml::node& node : *rooms) {
    const toml::table* table = node.as_table();
    if (table == nullptr) return reader.Fail(node, "each room must be a table ([[room]])");
    if (!ReadRoom(reader, *table, source)) return false;
  }
  // Flip names are checked only after every room is read, so a room may flip to a room declared
  // after it. The index is not stored here: BuildLevelSource looks it up again.
  for (SourceRoom& room : source.rooms) {
    if (room.flip.empty()) continue;
    const int flip = FindRoom(source, room.flip);
    if (flip < 0) return reader.Fail(room.flipWhere, "no room named '" + room.flip + "'");
    if (&source.rooms[flip] == &room) return reader.Fail(room.flipWhere, "a room cannot flip to itself");
  }
  return true;
}

}  // namespace skel::levelsrc
