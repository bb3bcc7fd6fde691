// What every generated level shares: the master palette and shade table, the
// material page, the sprite page (font glyphs, pick-up and effect sprites),
// the sound bank and the player's model.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/player_model.h"
#include "levelkit/level_desc.h"
#include "levelkit/texture_pages.h"
#include "levelkit/wav_synth.h"

namespace skel::content {

// Sets palette, shade table, pages, font and the shared sprite objects; the
// material tiles are returned for the room builder. The water frames and the
// lava frames form the level's first two animated texture ranges.
levelkit::MaterialTiles StartLevel(levelkit::LevelDesc& level);

// The effects the sample game's animations play (the game code plays its own
// numbers; these are free of them). Her feet in the walk and run cycles:
constexpr int kFootstepSound = 0;
// Her other animations: jump take-offs, landings, climbing up, swim strokes,
// picking up.
constexpr int kJumpSound = 3;
constexpr int kLandSound = 4;
constexpr int kClimbSound = 5;
constexpr int kSwimSound = 11;
constexpr int kPickUpSound = 12;
// Objects: a lever thrown, a door or bridge moving and coming to rest, a
// block dragged.
constexpr int kLeverSound = 13;
constexpr int kDoorMoveSound = 14;
constexpr int kDoorRestSound = 15;
constexpr int kBlockSound = 17;
// Traps: the boulder rolling, the blade's sweep, spikes or jaws striking,
// a tile crumbling, something heavy landing.
constexpr int kBoulderSound = 18;
constexpr int kBladeSound = 19;
constexpr int kStrikeSound = 21;
constexpr int kCrumbleSound = 22;
constexpr int kHeavyLandSound = 23;

struct EffectSound {
  int effect;
  levelkit::SoundShape shape;
  int16_t volume;
  uint16_t flags = 0;  // play mode in bits 0-1 (2 = looped ambience)
};
// Fills the sample map, infos, data and offsets; each shape is stored once.
void AddSounds(levelkit::LevelDesc& level, const std::vector<EffectSound>& effects);

// Every effect the game code plays in a level (player, weapons, objects,
// traps, creatures, flip effects, the ring), and the title level's ring
// sounds with the setup program's test sound (205).
std::vector<EffectSound> GameLevelSounds();
std::vector<EffectSound> TitleSounds();

// The player's model (type 0): her outfit page (returned in outfit), fifteen
// meshes in the player's order and animations 0..150 (player_anims.h). Must
// be the level's first model so that its animations start at 0. False with a
// reason if the table is bad.
bool AddPlayerModel(levelkit::LevelDesc& level, VexaTiles& outfit, std::string& error);

// The weapon models that swap meshes onto the player (pistols 1, shotgun 2,
// magnums 3, uzis 4 with the aiming face), with the arm key frames of types
// 1 and 2, and the gun flash (166). The player's model must be in already,
// with the outfit page AddPlayerModel made.
bool AddWeaponModels(levelkit::LevelDesc& level, const VexaTiles& outfit, std::string& error);

// Her second model (type 5): the training outfit, which the training level
// dresses her in (her own head stays), and the animations the game plays on
// her from this model: a creature's fatal grip (its first, 45 frames), the
// gilded death (226 frames) and the great lizard's kill. Needs the outfit
// page AddPlayerModel made.
bool AddPlayerExtraModel(levelkit::LevelDesc& level, const VexaTiles& outfit, std::string& error);

// The inventory ring's models: the passport (71 open, 81 closed), the
// detail (95), sound (96) and controls (97) objects, and unless optionsOnly
// also the compass (72), pistols (99) and medi packs (108, 109), each with
// one animation over the key frames the ring steps through.
void AddRingModels(levelkit::LevelDesc& level, bool optionsOnly);

// One static scenery type: 0 a stone pillar, 1 a torch on a post.
constexpr int kStaticTypeCount = 2;
void AddStaticType(levelkit::LevelDesc& level, int number);

// Navigation, checks of the builders, then the level is ready to write.
bool FinishLevel(levelkit::LevelDesc& level, std::string& error);

}  // namespace skel::content
