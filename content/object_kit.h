// What the object model files share: the tiles of the object page, textured
// and coloured blocks, and one call that turns meshes, bones and an
// animation table into a model.
#pragma once

#include <string>
#include <vector>

#include "levelkit/anim_table.h"
#include "levelkit/loft_mesh.h"

namespace skel::content {

enum ObjectTile : int {
  kTileSandstone, kTileCrackedSandstone, kTileBasalt, kTilePlanks, kTileCopper, kTileVerdigris, kTileAmber,
  kTileSpikeBed, kTileFlame0, kTileFlame1, kTileFlame2, kTileFlame3, kTileLeaves, kTileLava, kTileLead, kTileGunmetal,
  kObjectTileCount
};
struct ObjectTiles {
  levelkit::TileRef tiles[kObjectTileCount];
  const levelkit::TileRef& operator[](ObjectTile t) const { return tiles[t]; }
};
ObjectTiles AddObjectPage(levelkit::LevelDesc& level);

// A block between two corners with the tile wrapped round it.
levelkit::LoftPart TileBlock(int x0, int y0, int z0, int x1, int y1, int z1, const levelkit::TileRef& tile);

struct ObjectModelPlan {
  int type = 0;
  std::vector<levelkit::LoftShape> meshes;  // mesh 0 first
  std::vector<levelkit::BonePlan> bones;     // one per mesh after the first
  std::vector<levelkit::AnimRow> rows;       // at least one
};
bool AddObjectModel(levelkit::LevelDesc& level, const ObjectModelPlan& plan, levelkit::PoseMaker poses,
                    std::string& error);

// A model that never moves: one animation of one frame.
std::vector<levelkit::AnimRow> StillRows();

bool AddDoorAndSwitchModels(levelkit::LevelDesc& level, const ObjectTiles& tiles, std::string& error);
bool AddTrapModels(levelkit::LevelDesc& level, const ObjectTiles& tiles, std::string& error);
bool AddPickupAndDecorModels(levelkit::LevelDesc& level, const ObjectTiles& tiles, std::string& error);
bool AddMachineModels(levelkit::LevelDesc& level, const ObjectTiles& tiles, std::string& error);
bool AddRingPickupModels(levelkit::LevelDesc& level, const ObjectTiles& tiles, std::string& error);

}  // namespace skel::content
