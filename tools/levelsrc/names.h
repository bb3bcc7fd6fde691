// The name tables of level sources: every number a source may not write as
// a number is looked up here (textures, static meshes, trigger types and
// actions, demo keys, sound shapes, and the generated model and sound sets).
#pragma once

#include <string>
#include <string_view>

#include "content/creature_models.h"
#include "content/player_model.h"
#include "levelkit/level_desc.h"
#include "levelkit/texture_pages.h"
#include "levelkit/wav_synth.h"

namespace skel::levelsrc {

// One row of a name table: the name a source writes and the number it means.
struct NamedValue {
  const char* name;
  int value;
};

// The value named `name` in the table, or -1.
template <size_t N>
int LookUp(const NamedValue (&table)[N], std::string_view name) {
  for (const NamedValue& row : table) {
    if (name == row.name) return row.value;
  }
  return -1;
}

// The table's names, comma separated, for messages.
template <size_t N>
std::string NameList(const NamedValue (&table)[N]) {
  std::string list;
  for (const NamedValue& row : table) list += (list.empty() ? "" : ", ") + std::string(row.name);
  return list;
}

extern const NamedValue kTextureNames[12];      // levelkit::Material
extern const NamedValue kStaticNames[8];        // static type numbers
extern const NamedValue kTriggerTypeNames[9];   // trigger type in the floor data
extern const NamedValue kDemoKeyNames[12];      // input bits
extern const NamedValue kSoundShapeNames[25];   // levelkit::SoundShape

// Trigger actions: the action kind and the key its parameter is read from.
enum class ActionParameter { kNone, kItem, kCamera, kSlot, kTrack, kEffect, kSecret };
struct ActionName {
  const char* name;
  int kind;
  ActionParameter parameter;
};
extern const ActionName kActionNames[11];
const ActionName* FindAction(std::string_view name);
std::string ActionNameList();

// What one model set leaves for the sets after it: the weapons are built on
// the outfit page the player's set made, and the creatures share one page.
struct ModelContext {
  content::VexaTiles outfit;
  bool hasOutfit = false;
  content::CoatTextures coats;
  bool hasCoats = false;
};

// The generated model sets a source lists under `models`, each added by code:
// the fixed sets, then one per creature type with a model, named as the type.
struct ModelSet {
  const char* name;
  bool (*add)(levelkit::LevelDesc& level, ModelContext& context, std::string& error);  // null for a creature
  content::CreatureBuilder creature = nullptr;
};
const ModelSet* FindModelSet(std::string_view name);
bool AddModelSet(const ModelSet& set, levelkit::LevelDesc& level, ModelContext& context, std::string& error);
std::string ModelSetList();

// The effect sets a source names under `sounds`.
extern const NamedValue kSoundSetNames[2];
constexpr int kGameSounds = 0;
constexpr int kTitleSounds = 1;

}  // namespace skel::levelsrc
