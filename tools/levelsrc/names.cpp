// The name tables of level sources, one row per name.
#include "levelsrc/names.h"

#include "content/assets.h"
#include "content/creature_models.h"
#include "content/object_models.h"
#include "levelkit/object_names.h"
#include "shell/input.h"

namespace skel::levelsrc {

using levelkit::Material;
using levelkit::SoundShape;

// The bracket counts in names.h must match each table's length, because a definition with a
// different number of rows conflicts with its extern declaration and does not compile.
const NamedValue kTextureNames[] = {
    {"stone", int(Material::kStone)},         {"brick", int(Material::kBrick)},
    {"wood", int(Material::kWood)},           {"metal", int(Material::kMetal)},
    {"sand", int(Material::kSand)},           {"grass", int(Material::kGrass)},
    {"water", int(Material::kWater0)},        {"grate", int(Material::kGrate)},
    {"warm_stone", int(Material::kWarmStone)}, {"floor_tiles", int(Material::kFloorTiles)},
    {"rock", int(Material::kRock)},           {"lava", int(Material::kLava0)},
};

// The level's own scenery first, then the decoration the objects set brings.
const NamedValue kStaticNames[] = {
    {"pillar", 0},
    {"torch", 1},
    {"wall_torch", content::kStaticWallTorch},
    {"column", content::kStaticColumn},
    {"statue", content::kStaticStatue},
    {"plant", content::kStaticPlant},
    {"rubble", content::kStaticRubble},
    {"pedestal", content::kStaticPedestal},
};
// Ties the table to the content constants: one row per level static type, plus one per decoration
// type from the wall torch up to kStaticDecorEnd. A new decoration type needs a row here, or the
// build fails.
static_assert(std::size(kStaticNames) ==
              content::kStaticTypeCount + (content::kStaticDecorEnd - content::kStaticWallTorch));

// Each trigger type's value is its position in this list, from 0 to 8.
const NamedValue kTriggerTypeNames[] = {
    {"plain", 0}, {"pad", 1},     {"switch", 2}, {"key", 3},   {"pickup", 4},
    {"heavy", 5}, {"antipad", 6}, {"combat", 7}, {"dummy", 8},
};

const NamedValue kDemoKeyNames[] = {
    {"forward", InputForward}, {"back", InputBack},         {"left", InputLeft},
    {"right", InputRight},     {"jump", InputJump},         {"draw", InputDraw},
    {"action", InputAction},   {"walk", InputWalk},         {"look", InputLook},
    {"step_left", InputStepLeft}, {"step_right", InputStepRight}, {"roll", InputRoll},
};

const NamedValue kSoundShapeNames[] = {
    {"click", int(SoundShape::kClick)},   {"chime", int(SoundShape::kChime)},
    {"low_chime", int(SoundShape::kLowChime)}, {"thud", int(SoundShape::kThud)},
    {"shot", int(SoundShape::kShot)},     {"splash", int(SoundShape::kSplash)},
    {"breath", int(SoundShape::kBreath)}, {"hurt", int(SoundShape::kHurt)},
    {"rumble", int(SoundShape::kRumble)}, {"beep", int(SoundShape::kBeep)},
    {"scream", int(SoundShape::kScream)}, {"ping", int(SoundShape::kPing)},
    {"pump", int(SoundShape::kPump)},     {"crackle", int(SoundShape::kCrackle)},
    {"step", int(SoundShape::kStep)},     {"swish", int(SoundShape::kSwish)},
    {"grunt", int(SoundShape::kGrunt)},   {"grind", int(SoundShape::kGrind)},
    {"clunk", int(SoundShape::kClunk)},   {"growl", int(SoundShape::kGrowl)},
    {"snap", int(SoundShape::kSnap)},     {"roar", int(SoundShape::kRoar)},
    {"hiss", int(SoundShape::kHiss)},     {"squeak", int(SoundShape::kSqueak)},
    {"jingle", int(SoundShape::kJingle)},
};

// Kinds run from 0 to 10 in list order. The parameter tells the trigger reader which key holds the
// action's argument. "camera" and "current" both take a camera record, and MarkCurrentBoxes later
// writes a box into a current's record.
const ActionName kActionNames[] = {
    {"activate", 0, ActionParameter::kItem},    {"camera", 1, ActionParameter::kCamera},
    {"current", 2, ActionParameter::kCamera},   {"flip_map", 3, ActionParameter::kSlot},
    {"flip_on", 4, ActionParameter::kSlot},     {"flip_off", 5, ActionParameter::kSlot},
    {"look_at", 6, ActionParameter::kItem},     {"end_level", 7, ActionParameter::kNone},
    {"music", 8, ActionParameter::kTrack},      {"flip_effect", 9, ActionParameter::kEffect},
    {"secret", 10, ActionParameter::kSecret},
};

// A linear search by exact name that returns the row, or nullptr for an unknown action.
const ActionName* FindAction(std::string_view name) {
  for (const ActionName& a : kActionNames) {
    if (name == a.name) return &a;
  }
  return nullptr;
}

std::string ActionNameList() {
  std::string list;
  for (const ActionName& a : kActionNames) list += (list.empty() ? "" : ", ") + std::string(a.name);
  return list;
}

namespace {

// Records whether the outfit page was built. The weapons and player_extra sets check this before
// they use context.outfit.
bool AddPlayer(levelkit::LevelDesc& level, ModelContext& context, std::string& error) {
  context.hasOutfit = content::AddPlayerModel(level, context.outfit, error);
  return context.hasOutfit;
}

// Refuses to run before the player set, because the weapons need the outfit page the player set
// leaves in the context.
bool AddWeapons(levelkit::LevelDesc& level, ModelContext& context, std::string& error) {
  if (!context.hasOutfit) {
    error = "the weapons are built on the player's outfit: list \"player\" before \"weapons\"";
    return false;
  }
  return content::AddWeaponModels(level, context.outfit, error);
}

bool AddPlayerExtra(levelkit::LevelDesc& level, ModelContext& context, std::string& error) {
  if (!context.hasOutfit) {
    error = "the player's extra model is built on her outfit: list \"player\" before \"player_extra\"";
    return false;
  }
  return content::AddPlayerExtraModel(level, context.outfit, error);
}

bool AddObjects(levelkit::LevelDesc& level, ModelContext&, std::string& error) {
  return content::AddObjectModels(level, error);
}

// False adds the whole inventory ring. AddOptionsRing passes true to add only the title menu's
// option objects.
bool AddRing(levelkit::LevelDesc& level, ModelContext&, std::string&) {
  content::AddRingModels(level, false);
  return true;
}

bool AddOptionsRing(levelkit::LevelDesc& level, ModelContext&, std::string&) {
  content::AddRingModels(level, true);
  return true;
}

const std::vector<ModelSet>& ModelSets() {
  // Built once, on the first call, and kept for the program's life. This keeps the pointers that
  // FindModelSet returns, and that ReadSource stores, valid.
  static const std::vector<ModelSet> kSets = [] {
    std::vector<ModelSet> sets = {
        {"player", AddPlayer},
        {"weapons", AddWeapons},
        {"player_extra", AddPlayerExtra},  // the training outfit and the fatal animations of type 5
        {"objects", AddObjects},           // doors, switches, keyholes, blocks and traps
        {"ring", AddRing},                 // the whole inventory ring
        {"ring_options", AddOptionsRing},  // only the title menu's option objects
    };
    for (const content::CreatureModel& m : content::CreatureModels()) {
      // Creature sets have a null `add` and a builder instead, and each is named by its object
      // type's name. If such a name matched a fixed set's name, the lookup would find the fixed
      // set first.
      sets.push_back({levelkit::ObjectTypeName(m.type), nullptr, m.build});
    }
    return sets;
  }();
  return kSets;
}

}  // namespace

const ModelSet* FindModelSet(std::string_view name) {
  for (const ModelSet& m : ModelSets()) {
    if (name == m.name) return &m;
  }
  return nullptr;
}

// Fixed sets run their own function. Creature sets share one coat page: the first creature listed
// creates it, and every later creature reuses context.coats.
bool AddModelSet(const ModelSet& set, levelkit::LevelDesc& level, ModelContext& context, std::string& error) {
  if (set.add != nullptr) return set.add(level, context, error);
  if (!context.hasCoats) {
    context.coats = content::AddCreaturePage(level);
    context.hasCoats = true;
  }
  return set.creature(level, context.coats, error);
}

// The set names, comma separated and in table order, for the unknown-model message.
std::string ModelSetList() {
  std::string list;
  for (const ModelSet& m : ModelSets()) list += (list.empty() ? "" : ", ") + std::string(m.name);
  return list;
}

const NamedValue kSoundSetNames[] = {{"game", kGameSounds}, {"title", kTitleSounds}};

}  // namespace skel::levelsrc
