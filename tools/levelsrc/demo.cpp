// The demo of a level source: a recorded play (a SKEL_RECORD recording beside
// the source), or where the player starts and the keys held, step by step,
// for a number of logic ticks each. It becomes the level's demo block: seven
// start values, one input word per tick, -1 at the end.
#include <filesystem>

#include "game/game_loop.h"
#include "levelsrc/demo_recording.h"
#include "levelsrc/names.h"
#include "levelsrc/source_level.h"

namespace skel::levelsrc {

namespace {

void StoreWords(const std::vector<int32_t>& words, levelkit::LevelDesc& level) {
  for (int32_t w : words) {
    for (int b = 0; b < 4; ++b) level.demo.push_back(static_cast<uint8_t>((static_cast<uint32_t>(w) >> (8 * b)) & 255));
  }
}

// `recording` names the file relative to the source's folder.
bool ReadRecordedDemo(SourceReader& reader, const toml::table& demo, levelkit::LevelDesc& level) {
  std::string name;
  if (!reader.KnownKeys(demo, {"recording"}) || !reader.String(demo, "recording", name, true)) return false;
  const std::string path = (std::filesystem::path(reader.path()).parent_path() / name).string();
  std::vector<int32_t> words;
  std::string why;
  if (!DemoFromRecording(path, kDemoPlayLevel, words, why)) return reader.Fail(*demo.get("recording"), why);
  StoreWords(words, level);
  return true;
}

}  // namespace

bool ReadDemo(SourceReader& reader, const toml::table& document, const SourceLevel& source,
              levelkit::LevelDesc& level) {
  const toml::table* demo = reader.Table(document, "demo");
  if (demo == nullptr) return reader.error().empty();
  if (demo->contains("recording")) return ReadRecordedDemo(reader, *demo, level);
  Place place;
  int64_t angle = 0;
  if (!reader.KnownKeys(*demo, {"room", "sector", "position", "y", "angle", "steps"}) ||
      !ReadPlace(reader, *demo, source, -1, "demo's start", place) || !reader.Int(*demo, "angle", -32768, 65535, angle)) {
    return false;
  }
  std::vector<int32_t> words = {place.x, place.y, place.z, 0, static_cast<int16_t>(angle), 0, place.room};
  const toml::array* steps = reader.Array(*demo, "steps");
  if (!reader.error().empty()) return false;
  if (steps == nullptr) return reader.Fail(*demo, "missing key 'steps'");
  for (const toml::node& node : *steps) {
    const toml::table* step = node.as_table();
    if (step == nullptr) return reader.Fail(node, "a demo step must be a table, e.g. { ticks = 30, keys = [\"forward\"] }");
    int64_t ticks = 0;
    if (!reader.KnownKeys(*step, {"ticks", "keys"}) || !reader.Int(*step, "ticks", 1, kDemoWords, ticks, true)) {
      return false;
    }
    int32_t input = 0;
    const toml::array* keys = reader.Array(*step, "keys");
    if (!reader.error().empty()) return false;
    for (size_t k = 0; keys != nullptr && k < keys->size(); ++k) {
      const auto* name = (*keys)[k].as_string();
      const int bit = name != nullptr ? LookUp(kDemoKeyNames, name->get()) : -1;
      if (bit < 0) {
        return reader.Fail((*keys)[k], "unknown demo key" + (name ? " '" + name->get() + "'" : std::string()) +
                                           " (keys: " + NameList(kDemoKeyNames) + ")");
      }
      input |= bit;
    }
    if (words.size() + static_cast<size_t>(ticks) + 1 > kDemoWords) {
      return reader.Fail(node, "the demo is longer than " + std::to_string(kDemoWords - 8) + " ticks");
    }
    words.insert(words.end(), static_cast<size_t>(ticks), input);
  }
  words.push_back(-1);
  StoreWords(words, level);
  return true;
}

}  // namespace skel::levelsrc
