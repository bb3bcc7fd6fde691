// The creature models of the sample game, by type: each family's builders
// share the creature page and the rig (creature_rig.h); the gallery shows
// every type listed here and the levels pick the ones they place.
#pragma once

#include <string>
#include <vector>

#include "content/creature_page.h"
#include "levelkit/level_desc.h"

namespace skel::content {

using CreatureBuilder = bool (*)(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);

struct CreatureModel {
  int type;
  CreatureBuilder build;
};

// Every creature type that has a model, in gallery order.
const std::vector<CreatureModel>& CreatureModels();

// Adds the creature page once and the model of each type named; false with
// a reason when a type has no model or its builder fails.
bool AddCreatureModels(levelkit::LevelDesc& level, const std::vector<int>& types, std::string& error);

// The four-legged family.
bool AddWolfModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddBearModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddLionModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddLionessModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddPantherModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddRatModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddWaterRatModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddCrocodileModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddWaterCrocodileModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddRaptorModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddTyrantModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);

// The two-legged family.
bool AddApeModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddMummyModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddGunman1Model(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddGunman2Model(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddGunman3Model(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddGunman4Model(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddGiantModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddCentaurModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
// The skateboarder and the board it rides (type 29), which the game draws with the rider's animation.
bool AddSkateboarderModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);

// The flying family (flying.h); the winged mutant's builder also adds the
// records the wingless mutants load through.
bool AddBatModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddWingedMutantModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);
bool AddFlyingBossModel(levelkit::LevelDesc& level, const CoatTextures& coats, std::string& error);

}  // namespace skel::content
