// Reading a level source from start to end: the file, the model and static
// lists, rooms, items, cameras and triggers; then the level is assembled in a
// fixed order (shared pages, models, statics, rooms, items, sounds, demo), so
// the same source always gives the same bytes.
#include "levelsrc/level_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

#include "content/assets.h"
#include "content/plaques.h"
#include "levelkit/room_builder.h"
#include "levelsrc/names.h"
#include "levelsrc/source_level.h"

namespace skel::levelsrc {

namespace {

// Reads the whole file as bytes and hands the text to the reader before parsing, so the reader's
// Line lookups (such as the grid's) have it. The path is passed to toml::parse so positions name
// the file. A parse_error becomes a reader failure at the region the parser reports.
bool Parse(SourceReader& reader, toml::table& document) {
  std::ifstream in(reader.path(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened leaves the input stream failed, and the read stops here with a
  // message about the file itself.
  if (!in) return reader.FailFile("cannot read the file");
  reader.SetText(text.str());
  try {
    document = toml::parse(text.str(), reader.path());
  } catch (const toml::parse_error& e) {
    return reader.Fail(e.source(), std::string(e.description()));
  }
  return true;
}

// The strings of an array, each checked against a lookup.
template <typename Find>
bool ReadNames(SourceReader& reader, const toml::table& document, std::string_view key, const char* what,
               const std::string& known, Find find) {
  // A missing key gives a null array and no error, so the loop reads nothing. A key of the wrong
  // type records an error, which the next line catches. `find` both checks each name and collects
  // its value, so values are gathered in array order. A name listed twice passes and is collected
  // twice.
  const toml::array* names = reader.Array(document, key);
  if (!reader.error().empty()) return false;
  for (size_t n = 0; names != nullptr && n < names->size(); ++n) {
    const auto* name = (*names)[n].as_string();
    if (name == nullptr) return reader.Fail((*names)[n], std::string("each entry of '") + std::string(key) + "' must be a string");
    if (!find(name->get())) {
      return reader.Fail((*names)[n], std::string("unknown ") + what + " '" + name->get() + "' (" + known + ")");
    }
  }
  return true;
}

// Reads in an order the later steps need: parse, reject unknown top-level keys, read the model and
// static lists, check the decoration rule, then the rooms. The statics list must be read before
// the rooms, because each room's static mesh is checked against it.
bool ReadSource(SourceReader& reader, toml::table& document, SourceLevel& source,
                std::vector<const ModelSet*>& models) {
  if (!Parse(reader, document)) return false;
  if (!reader.KnownKeys(document, {"models", "statics", "sounds", "room", "item", "camera", "trigger", "sound",
                                   "sound_source", "demo"})) {
    return false;
  }
  // The && means the statics are read only after every model name has been accepted.
  const bool namesRead =
      ReadNames(reader, document, "models", "model set", "models: " + ModelSetList(),
                [&models](const std::string& name) {
                  const ModelSet* set = FindModelSet(name);
                  if (set != nullptr) models.push_back(set);
                  return set != nullptr;
                }) &&
      ReadNames(reader, document, "statics", "static mesh", "statics: " + NameList(kStaticNames),
                [&source](const std::string& name) {
                  const int type = LookUp(kStaticNames, name);
                  if (type >= 0) source.statics.push_back(type);
                  return type >= 0;
                });
  if (!namesRead) return false;
  // The decoration's meshes are built with the object models.
  const bool objects = std::any_of(models.begin(), models.end(),
                                   [](const ModelSet* set) { return std::string_view(set->name) == "objects"; });
  // Types from kStaticTypeCount upward are the decoration rows of kStaticNames. The types below it
  // are the level's own and are added one by one when the level is built.
  const bool decor = std::any_of(source.statics.begin(), source.statics.end(),
                                 [](int type) { return type >= content::kStaticTypeCount; });
  if (decor && !objects) {
    // The statics key is present here, because a decoration type could only come from it.
    return reader.Fail(*document.get("statics"),
                       "the decoration statics come with the \"objects\" model set: add it to 'models'");
  }
  return ReadRooms(reader, document, source);
}

// A current's record carries, as its flags, the navigation box its point
// lies in: the player is steered there through the boxes.
void MarkCurrentBoxes(const SourceLevel& source, levelkit::LevelDesc& level) {
  // The record's world x and z become sector indices within the room, and the cell is found at i *
  // zSectors + j. For example, a record 2.5 sectors past room.x gives i = 2. This runs only after
  // FinishLevel has succeeded, and reads each cell's box as the finished level holds it.
  for (const CurrentRecord& current : source.currents) {
    levelkit::CameraDesc& record = level.cameras[current.record];
    const levelkit::RoomDesc& room = level.rooms[static_cast<size_t>(current.room)];
    const int i = (record.x - room.x) / kSector, j = (record.z - room.z) / kSector;
    record.flags = room.cells[static_cast<size_t>(i) * room.zSectors + static_cast<size_t>(j)].box;
  }
}

// Points a refusal of the room builder at the grid character of the sector
// at fault, or at the room.
void FailAtFault(SourceReader& reader, const SourceLevel& source, const levelkit::PlanFault& fault,
                 const std::string& why) {
  // A fault with no room has no place in the source, so it is reported at 1:1. A fault with a room
  // but no sector points at the room's table.
  if (fault.room < 0) {
    reader.FailAt(1, 1, why);
    return;
  }
  const SourceRoom& room = source.rooms[fault.room];
  if (fault.i < 0) {
    reader.Fail(room.where, why);
    return;
  }
  // rowStarts is kept in the grid's text order, where the top line is the highest j. So j maps to
  // row zSize - 1 - j: with zSize 5, j = 0 is the last row. The column is the row's first
  // character plus i.
  const toml::source_position row = room.rowStarts[room.plan.zSize - 1 - fault.j];
  reader.FailAt(row.line, row.column + static_cast<uint32_t>(fault.i), why);
}

}  // namespace

// Every read step runs before anything is built, and the first failure short-circuits the rest.
// Once `ok` is false, each later step is skipped and only the reader's recorded error is returned.
bool BuildLevelSource(const std::string& path, levelkit::LevelDesc& level, std::string& error) {
  SourceReader reader(path);
  toml::table document;
  SourceLevel source;
  std::vector<const ModelSet*> models;
  level = levelkit::LevelDesc{};
  // The level is reset, and StartLevel runs before any model or room. The material tiles it
  // returns are what BuildRooms textures the rooms with.
  const levelkit::MaterialTiles tiles = content::StartLevel(level);
  bool ok = ReadSource(reader, document, source, models) && ReadItems(reader, document, source, level) &&
            ReadCameras(reader, document, source, level) && ReadTriggers(reader, document, source);
  // Models and statics come before the rooms' meshes, as the game expects the
  // player's animations to start at 0.
  ModelContext context;
  // Model sets are added in the order the source lists them. The shared ModelContext carries the
  // player's outfit and the creature page from one set to the next, so "player" must come before
  // "weapons" and "player_extra".
  for (size_t n = 0; ok && n < models.size(); ++n) {
    std::string why;
    ok = AddModelSet(*models[n], level, context, why);
    // The models key is present here, because the list was not empty.
    if (!ok) reader.Fail(*document.get("models"), "model set '" + std::string(models[n]->name) + "': " + why);
  }
  if (ok) {
    // Only the level's own static types are added here. Decoration meshes come with the objects
    // model set, and plaques take the types from kStaticTypeCount on, in the order ReadPlaques
    // gave them.
    for (int type : source.statics) {
      if (type < content::kStaticTypeCount) content::AddStaticType(level, type);
    }
    if (!source.plaques.empty()) content::AddPlaqueStatics(level, source.plaques, content::kStaticTypeCount, kPlaqueWidth);
    std::vector<levelkit::RoomPlan> plans;
    // Plans are copied in source order, so level.rooms[r] is source.rooms[r]. The flip loop below
    // and FailAtFault both rely on this.
    for (const SourceRoom& room : source.rooms) plans.push_back(room.plan);
    std::string why;
    levelkit::PlanFault fault;
    ok = levelkit::BuildRooms(plans, tiles, level, why, &fault);
    if (!ok) FailAtFault(reader, source, fault, why);
  }
  for (size_t r = 0; ok && r < source.rooms.size(); ++r) {
    // FindRoom cannot return -1 here, because ReadRooms already rejected unknown flip names.
    if (!source.rooms[r].flip.empty()) level.rooms[r].flipRoom = static_cast<int16_t>(FindRoom(source, source.rooms[r].flip));
  }
  ok = ok && ReadSounds(reader, document, level) && ReadSoundSources(reader, document, source, level) &&
       ReadDemo(reader, document, source, level);
  if (ok) {
    std::string why;
    ok = content::FinishLevel(level, why);
    // A failure in FinishLevel has no place in the source, so it is reported at 1:1.
    if (!ok) reader.FailAt(1, 1, why);
  }
  if (ok) MarkCurrentBoxes(source, level);
  error = reader.error();
  return ok;
}

// Runs the same read steps as BuildLevelSource but builds nothing. Items and cameras go into a
// scratch LevelDesc that is then dropped. The plans are copied even on failure, holding whatever
// was read before the failure.
bool ReadSourceRooms(const std::string& path, std::vector<levelkit::RoomPlan>& rooms, std::string& error) {
  SourceReader reader(path);
  toml::table document;
  SourceLevel source;
  std::vector<const ModelSet*> models;
  levelkit::LevelDesc level;
  const bool ok = ReadSource(reader, document, source, models) && ReadItems(reader, document, source, level) &&
                  ReadCameras(reader, document, source, level) && ReadTriggers(reader, document, source);
  rooms.clear();
  for (const SourceRoom& room : source.rooms) rooms.push_back(room.plan);
  error = reader.error();
  return ok;
}

}  // namespace skel::levelsrc
