// Items, cameras and sound sources of a level source, each placed in a room.
#include <algorithm>

#include "content/assets.h"
#include "levelkit/object_names.h"
#include "levelsrc/names.h"
#include "levelsrc/source_level.h"

namespace skel::levelsrc {

namespace {

constexpr size_t kMaxItems = 256;

// The tables of an array of tables ([[item]], ...), or an error at the first
// element that is not one.
bool Tables(SourceReader& reader, const toml::table& document, std::string_view key,
            std::vector<const toml::table*>& out) {
  // A null array with no reader error leaves `out` empty and returns true, so a document with no
  // such records reads as none.
  const toml::array* array = reader.Array(document, key);
  if (!reader.error().empty()) return false;
  for (size_t n = 0; array != nullptr && n < array->size(); ++n) {
    const toml::table* table = (*array)[n].as_table();
    if (table == nullptr) return reader.Fail((*array)[n], "each " + std::string(key) + " must be a table");
    out.push_back(table);
  }
  return true;
}

// Reads an optional unique `name` into names (one entry per record).
bool ReadName(SourceReader& reader, const toml::table& table, std::vector<std::string>& names, const char* what) {
  std::string name;
  if (!reader.String(table, "name", name)) return false;
  // Empty names are never compared, so any number of records may stay unnamed. Each one is still
  // pushed, keeping one entry per record.
  if (!name.empty() && std::find(names.begin(), names.end(), name) != names.end()) {
    return reader.Fail(*table.get("name"), std::string("two ") + what + " are named '" + name + "'");
  }
  names.push_back(name);
  return true;
}

}  // namespace

bool ReadItems(SourceReader& reader, const toml::table& document, SourceLevel& source, levelkit::LevelDesc& level) {
  std::vector<const toml::table*> items;
  if (!Tables(reader, document, "item", items)) return false;
  for (const toml::table* table : items) {
    if (!reader.KnownKeys(*table, {"name", "type", "room", "sector", "position", "y", "angle", "shade", "invisible",
                                   "mask"})) {
      return false;
    }
    // This is checked before any field is read, so the 257th record fails pointing at its own
    // table.
    if (level.items.size() == kMaxItems) return reader.Fail(*table, "a level holds at most 256 items");
    std::string typeName;
    if (!reader.String(*table, "type", typeName, true)) return false;
    const int type = levelkit::ObjectTypeByName(typeName);
    if (type < 0) return reader.Fail(*table->get("type"), "unknown item type '" + typeName + "'");
    Place place;
    int64_t angle = 0, shade = -1, mask = 0;
    bool invisible = false;
    if (!ReadName(reader, *table, source.itemNames, "items") ||
        !ReadPlace(reader, *table, source, -1, "item", place) ||
        !reader.Int(*table, "angle", -32768, 65535, angle) || !reader.Int(*table, "shade", -1, 8191, shade) ||
        !reader.Bool(*table, "invisible", invisible) || !reader.Int(*table, "mask", 0, 31, mask)) {
      return false;
    }
    levelkit::ItemDesc item;
    item.type = static_cast<int16_t>(type);
    item.room = static_cast<int16_t>(place.room);
    item.x = place.x;
    item.y = place.y;
    item.z = place.z;
    // The angle may be given from -32768 to 65535; values above 32767 keep their low sixteen bits,
    // e.g. 49152 becomes -16384.
    item.yRot = static_cast<int16_t>(angle);
    item.shade = static_cast<int16_t>(shade);
    // `invisible` sets bit 8 and `mask` fills bits 9 to 13; mask 31 with invisible gives 0x3F00.
    item.flags = static_cast<uint16_t>((invisible ? 0x100 : 0) | mask << 9);
    level.items.push_back(item);
  }
  return true;
}

bool ReadCameras(SourceReader& reader, const toml::table& document, SourceLevel& source,
                 levelkit::LevelDesc& level) {
  std::vector<const toml::table*> cameras;
  if (!Tables(reader, document, "camera", cameras)) return false;
  for (const toml::table* table : cameras) {
    Place place;
    // `strength` stays 0 for an ordinary camera, since a given strength must lie between 1 and
    // 255.
    int64_t strength = 0;
    if (!reader.KnownKeys(*table, {"name", "room", "sector", "position", "y", "strength"}) ||
        !ReadName(reader, *table, source.cameraNames, "cameras") ||
        !ReadPlace(reader, *table, source, -1, "camera", place) || !reader.Int(*table, "strength", 1, 255, strength)) {
      return false;
    }
    // A current's point keeps its strength where a camera keeps its room.
    const int16_t value = static_cast<int16_t>(strength != 0 ? strength : place.room);
    // The record's field will hold the strength, so the room is kept in source.currents together
    // with the camera's index, which is the size before the push.
    if (strength != 0) source.currents.push_back({level.cameras.size(), place.room});
    level.cameras.push_back({place.x, place.y, place.z, value, 0});
  }
  return true;
}

bool ReadSoundSources(SourceReader& reader, const toml::table& document, const SourceLevel& source,
                      levelkit::LevelDesc& level) {
  std::vector<const toml::table*> sources;
  if (!Tables(reader, document, "sound_source", sources)) return false;
  for (const toml::table* table : sources) {
    Place place;
    int64_t effect = 0;
    // Both flags default to true, so a source that names neither gets the flags 0xC0.
    bool unflipped = true, flipped = true;
    if (!reader.KnownKeys(*table, {"effect", "room", "sector", "position", "y", "unflipped", "flipped"}) ||
        !reader.Int(*table, "effect", 0, 255, effect, true) || !ReadPlace(reader, *table, source, -1, nullptr, place) ||
        !reader.Bool(*table, "unflipped", unflipped) || !reader.Bool(*table, "flipped", flipped)) {
      return false;
    }
    level.soundSources.push_back({place.x, place.y, place.z, static_cast<int16_t>(effect),
                                  static_cast<uint16_t>((unflipped ? 0x80 : 0) | (flipped ? 0x40 : 0))});
  }
  return true;
}

bool ReadSounds(SourceReader& reader, const toml::table& document, levelkit::LevelDesc& level) {
  // The set starts as "game" and changes only if the document's `sounds` key gives another name.
  std::string set = "game";
  if (!reader.String(document, "sounds", set)) return false;
  const int setNumber = LookUp(kSoundSetNames, set);
  if (setNumber < 0) {
    return reader.Fail(*document.get("sounds"), "unknown sound set '" + set + "' (sets: " + NameList(kSoundSetNames) + ")");
  }
  // The base effect list comes from the chosen set; each [[sound]] entry is appended after it, in
  // document order.
  std::vector<content::EffectSound> effects =
      setNumber == kTitleSounds ? content::TitleSounds() : content::GameLevelSounds();
  std::vector<const toml::table*> extra;
  if (!Tables(reader, document, "sound", extra)) return false;
  for (const toml::table* table : extra) {
    int64_t effect = 0, volume = 0;
    std::string shapeName;
    bool looped = false;
    if (!reader.KnownKeys(*table, {"effect", "shape", "volume", "looped"}) ||
        !reader.Int(*table, "effect", 0, 255, effect, true) || !reader.String(*table, "shape", shapeName, true) ||
        !reader.Int(*table, "volume", 0, 32767, volume, true) || !reader.Bool(*table, "looped", looped)) {
      return false;
    }
    // The index LookUp returns is cast straight to SoundShape, so it is a name's position in
    // kSoundShapeNames that picks the shape.
    const int shape = LookUp(kSoundShapeNames, shapeName);
    if (shape < 0) {
      return reader.Fail(*table->get("shape"),
                         "unknown sound shape '" + shapeName + "' (shapes: " + NameList(kSoundShapeNames) + ")");
    }
    // A looped sound gets the flag value 2; otherwise the flags are 0.
    effects.push_back({static_cast<int>(effect), static_cast<levelkit::SoundShape>(shape),
                       static_cast<int16_t>(volume), static_cast<uint16_t>(looped ? 2 : 0)});
  }
  // AddSounds gets the whole list: the set's effects first, then the extra ones.
  content::AddSounds(level, effects);
  return true;
}

}  // namespace skel::levelsrc
