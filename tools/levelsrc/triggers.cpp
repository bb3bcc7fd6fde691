// Triggers of a level source: `[trigger.NAME]` tables with a type, the setup
// (timer, one-shot, code bits), the trigger's own item for switch, key and
// pick-up triggers, and a list of actions by name. Each becomes the words of
// a floor-data trigger entry on every sector whose legend names it.
#include <algorithm>

#include "levelsrc/names.h"
#include "levelsrc/source_level.h"

namespace skel::levelsrc {

namespace {

// These are trigger type numbers, compared with what LookUp returns from kTriggerTypeNames.
// Triggers of these three types carry an item word right after their setup word.
constexpr int kSwitchType = 2, kKeyType = 3, kPickupType = 4;

// One parsed trigger. Its words are the setup word, then the item word for own-item types, then
// each action's one or two words. `used` is set once some sector's legend names it.
struct Trigger {
  std::string name;
  int8_t type = 0;
  std::vector<uint16_t> words;
  bool used = false;
  toml::source_region where;
};

// The index of a named item or camera, or an error at the name.
bool ReadIndex(SourceReader& reader, const toml::table& table, std::string_view key,
               const std::vector<std::string>& names, const char* what, int& index) {
  std::string name;
  // Required, so an absent key fails at the table.
  if (!reader.String(table, key, name, true)) return false;
  const auto it = std::find(names.begin(), names.end(), name);
  // An empty name is refused even though unnamed items appear as "" in itemNames, so unnamed items
  // cannot be referenced. With duplicate names, std::find picks the first.
  if (name.empty() || it == names.end()) return reader.Fail(*table.get(key), std::string("no ") + what + " named '" + name + "'");
  index = static_cast<int>(it - names.begin());
  return true;
}

// Appends one word per action, or two for kind 1 camera actions. Item and camera names resolve
// against `source`, so those lists must be filled first.
bool ReadAction(SourceReader& reader, const toml::node& node, const SourceLevel& source, std::vector<uint16_t>& words) {
  const toml::table* table = node.as_table();
  if (table == nullptr) return reader.Fail(node, "an action must be a table, e.g. { action = \"end_level\" }");
  std::string name;
  if (!reader.String(*table, "action", name, true)) return false;
  const ActionName* action = FindAction(name);
  if (action == nullptr) {
    return reader.Fail(*table->get("action"), "unknown action '" + name + "' (actions: " + ActionNameList() + ")");
  }
  int parameter = 0;
  int64_t value = 0;
  bool ok = true;
  // Each parameter kind admits only its own keys, and KnownKeys runs first, so a misspelt key is
  // refused before any value is read.
  switch (action->parameter) {
    case ActionParameter::kNone:
      ok = reader.KnownKeys(*table, {"action"});
      break;
    case ActionParameter::kItem:
      ok = reader.KnownKeys(*table, {"action", "item"}) &&
           ReadIndex(reader, *table, "item", source.itemNames, "item", parameter);
      break;
    case ActionParameter::kCamera:
      // Only kind 1 camera actions may also carry time, once and speed.
      ok = reader.KnownKeys(*table, action->kind == 1 ? std::initializer_list<std::string_view>{"action", "camera", "time", "once", "speed"}
                                                      : std::initializer_list<std::string_view>{"action", "camera"}) &&
           ReadIndex(reader, *table, "camera", source.cameraNames, "camera", parameter);
      break;
    case ActionParameter::kSlot:
      ok = reader.KnownKeys(*table, {"action", "slot"}) && reader.Int(*table, "slot", 0, 9, value, true);
      break;
    case ActionParameter::kTrack:
      ok = reader.KnownKeys(*table, {"action", "track"}) && reader.Int(*table, "track", 2, 63, value, true);
      break;
    case ActionParameter::kEffect:
      ok = reader.KnownKeys(*table, {"action", "effect"}) && reader.Int(*table, "effect", 0, 16, value, true);
      break;
    case ActionParameter::kSecret:
      ok = reader.KnownKeys(*table, {"action", "number"}) && reader.Int(*table, "number", 0, 15, value, true);
      break;
  }
  if (!ok) return false;
  // Item and camera indexes were already written by ReadIndex; every other kind takes the checked
  // Int value.
  if (action->parameter != ActionParameter::kItem && action->parameter != ActionParameter::kCamera) {
    parameter = static_cast<int>(value);
  }
  // The kind goes from bit 10 up and the parameter in the low bits. For example, kind 1 with
  // camera 3 gives 1 << 10 | 3 = 1027.
  words.push_back(static_cast<uint16_t>(action->kind << 10 | parameter));
  if (action->kind == 1) {
    // The camera's extra word: how long it holds, once only, glide speed.
    int64_t time = 0, speed = 0;
    bool once = false;
    if (!reader.Int(*table, "time", 0, 255, time) || !reader.Bool(*table, "once", once) ||
        !reader.Int(*table, "speed", 0, 31, speed)) {
      return false;
    }
    // Time sits in bits 0-7, once in bit 8 and speed in bits 9-13. For example, time 30, once and
    // speed 2 give 30 | 0x100 | 2 << 9 = 1310. Absent keys give 0 or false.
    words.push_back(static_cast<uint16_t>(time | (once ? 0x100 : 0) | speed << 9));
  }
  return true;
}

bool ReadTrigger(SourceReader& reader, const std::string& name, const toml::node& node, const SourceLevel& source,
                 Trigger& trigger) {
  const toml::table* table = node.as_table();
  if (table == nullptr) return reader.Fail(node, "trigger '" + name + "' must be a table");
  if (!reader.KnownKeys(*table, {"type", "timer", "one_shot", "mask", "item", "actions"})) return false;
  trigger.name = name;
  trigger.where = table->source();
  // The defaults are a plain trigger, timer 0, not one-shot, and mask 31 with all five code bits
  // set.
  std::string type = "plain";
  int64_t timer = 0, mask = 31;
  bool oneShot = false;
  if (!reader.String(*table, "type", type) || !reader.Int(*table, "timer", 0, 255, timer) ||
      !reader.Bool(*table, "one_shot", oneShot) || !reader.Int(*table, "mask", 0, 31, mask)) {
    return false;
  }
  const int typeNumber = LookUp(kTriggerTypeNames, type);
  if (typeNumber < 0) {
    return reader.Fail(*table->get("type"), "unknown trigger type '" + type + "' (types: " + NameList(kTriggerTypeNames) + ")");
  }
  trigger.type = static_cast<int8_t>(typeNumber);
  // The setup word has the same layout as the camera's extra word. With the defaults it is 31 << 9
  // = 15872.
  trigger.words.push_back(static_cast<uint16_t>(timer | (oneShot ? 0x100 : 0) | mask << 9));
  const bool ownItem = typeNumber == kSwitchType || typeNumber == kKeyType || typeNumber == kPickupType;
  if (ownItem) {
    int item = 0;
    if (!ReadIndex(reader, *table, "item", source.itemNames, "item", item)) return false;
    trigger.words.push_back(static_cast<uint16_t>(item));
  } else if (table->get("item") != nullptr) {
    return reader.Fail(*table->get("item"), "only switch, key and pickup triggers have an 'item'");
  }
  const toml::array* actions = reader.Array(*table, "actions");
  // Array returns null both when the key is missing and when it has the wrong type; the error
  // check separates the two.
  if (!reader.error().empty()) return false;
  // A missing key and an empty array are both refused.
  if (actions == nullptr || actions->empty()) return reader.Fail(*table, "trigger '" + name + "' has no actions");
  for (const toml::node& action : *actions) {
    if (!ReadAction(reader, action, source, trigger.words)) return false;
  }
  return true;
}

}  // namespace

// This must run after the rooms, items and cameras are read, because it resolves trigger cells,
// item names and camera names against `source`. Every trigger is parsed before any sector is
// touched, so an error leaves no sector half-filled by triggers.
bool ReadTriggers(SourceReader& reader, const toml::table& document, SourceLevel& source) {
  std::vector<Trigger> triggers;
  const toml::table* table = reader.Table(document, "trigger");
  if (!reader.error().empty()) return false;
  if (table != nullptr) {
    for (const auto& [key, node] : *table) {
      Trigger trigger;
      if (!ReadTrigger(reader, std::string(key.str()), node, source, trigger)) return false;
      triggers.push_back(std::move(trigger));
    }
  }
  for (SourceRoom& room : source.rooms) {
    for (const TriggerCell& cell : room.triggerCells) {
      const auto it = std::find_if(triggers.begin(), triggers.end(),
                                   [&cell](const Trigger& t) { return t.name == cell.trigger; });
      // A legend cell naming an undeclared trigger fails at the cell.
      if (it == triggers.end()) return reader.Fail(cell.where, "no trigger named '" + cell.trigger + "'");
      // `cell.sector` is i * zSize + j into the room's sector plan.
      levelkit::SectorPlan& sector = room.plan.sectors[cell.sector];
      if (sector.wall) return reader.Fail(cell.where, "a trigger cannot lie on a wall sector");
      sector.triggerType = it->type;
      // Each sector gets its own copy of the words, so several sectors naming one trigger carry
      // identical entries.
      sector.triggerWords = it->words;
      it->used = true;
    }
  }
  // Every declared trigger must lie on at least one sector. The first unused one is reported at
  // its table.
  for (const Trigger& trigger : triggers) {
    if (!trigger.used) return reader.Fail(trigger.where, "trigger '" + trigger.name + "' lies on no sector");
  }
  return true;
}

}  // namespace skel::levelsrc
