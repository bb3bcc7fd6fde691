// The two small levels: the title scene (level 20), whose room is never
// drawn but which carries the font and the menu sounds, and the training
// level (level 0): one room with steps of one to four clicks, a slope, a
// ledge and a pick-up.
#include "content/assets.h"
#include "levelkit/room_builder.h"
#include "content/levels.h"

namespace skel::content {

using namespace levelkit;

bool BuildTitleLevel(LevelDesc& level, std::string& error) {
  const MaterialTiles tiles = StartLevel(level);
  const std::vector<RoomPlan> rooms = {
      MakeRoom(0, 0, 5, 5, 0, -8, Material::kFloorTiles, Material::kStone, Material::kRock)};
  if (!BuildRooms(rooms, tiles, level, error)) return false;
  AddRingModels(level, true);
  AddSounds(level, TitleSounds());
  return FinishLevel(level, error);
}

bool BuildTrainingLevel(LevelDesc& level, std::string& error) {
  const MaterialTiles tiles = StartLevel(level);
  VexaTiles outfit;
  if (!AddPlayerModel(level, outfit, error) || !AddWeaponModels(level, outfit, error)) return false;
  AddRingModels(level, false);
  AddStaticTypes(level);
  RoomPlan gym = MakeRoom(0, 0, 10, 10, 0, -14, Material::kWood, Material::kMetal, Material::kMetal);
  gym.Fill(6, 1, 8, 2, [](SectorPlan& s) { s.floor = -1; });  // a one-click step
  gym.Fill(6, 3, 8, 3, [](SectorPlan& s) {                      // a ramp up to a block
    s.floor = -2;
    s.floorSlopeZ = 2;
    s.floorMaterial = Material::kSand;
  });
  gym.Fill(6, 4, 8, 5, [](SectorPlan& s) { s.floor = -4; });   // a block to climb
  gym.Fill(1, 7, 8, 8, [](SectorPlan& s) { s.floor = -6; });   // a ledge to grab
  gym.Fill(1, 4, 2, 5, [](SectorPlan& s) { s.floor = -2; });   // steps to vault onto
  gym.Fill(3, 4, 4, 5, [](SectorPlan& s) { s.floor = -3; });
  gym.ambient = 3800;
  gym.lights = {{5 * 1024, -2500, 5 * 1024, 3000, 6144}};
  if (!BuildRooms({gym}, tiles, level, error)) return false;
  level.items.push_back({0, 0, 2 * 1024 + 512, 0, 2 * 1024 + 512, 0, -1, 0});
  level.items.push_back({93, 0, 4 * 1024 + 512, 0, 2 * 1024 + 512, 0, 4096, 0});
  AddSounds(level, GameLevelSounds());
  return FinishLevel(level, error);
}

}  // namespace skel::content
