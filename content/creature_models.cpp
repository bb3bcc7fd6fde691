// The creature model list and the one call that adds models to a level.
#include "content/creature_models.h"

#include <algorithm>

#include "items/objects.h"

namespace skel::content {

// Built once on the first call and shared afterwards; AddCreatureModels takes the first entry
// whose type matches, so a later entry with the same type would never be built.
const std::vector<CreatureModel>& CreatureModels() {
  static const std::vector<CreatureModel> kModels = {
      {Wolf, AddWolfModel},         {Bear, AddBearModel},
      {Lion, AddLionModel},         {Lioness, AddLionessModel},
      {Panther, AddPantherModel},   {Rat, AddRatModel},
      {WaterRat, AddWaterRatModel}, {Crocodile, AddCrocodileModel},
      {WaterCrocodile, AddWaterCrocodileModel}, {Raptor, AddRaptorModel},
      {Tyrant, AddTyrantModel},
      {Ape, AddApeModel},
      {Mummy, AddMummyModel},
      {Gunman1, AddGunman1Model},
      {Gunman2, AddGunman2Model},
      {Gunman3, AddGunman3Model},
      {Gunman4, AddGunman4Model},
      {GiantMutant, AddGiantModel},
      {Centaur, AddCentaurModel},
      {Skateboarder, AddSkateboarderModel},
      {Bat, AddBatModel},
      {WingedMutant, AddWingedMutantModel},
      {FlyingBoss, AddFlyingBossModel},
  };
  return kModels;
}

// The page is added before any type is looked at, even for an empty list; the first unknown type
// or failing builder stops the loop, leaving the page and any models already built in level.
bool AddCreatureModels(levelkit::LevelDesc& level, const std::vector<int>& types, std::string& error) {
  const CoatTextures coats = AddCreaturePage(level);
  // A type named twice is built twice.
  for (int type : types) {
    const auto& models = CreatureModels();
    const auto it = std::find_if(models.begin(), models.end(), [&](const CreatureModel& m) { return m.type == type; });
    if (it == models.end()) {
      error = "no creature model for type " + std::to_string(type);
      return false;
    }
    if (!it->build(level, coats, error)) return false;
  }
  return true;
}

}  // namespace skel::content
