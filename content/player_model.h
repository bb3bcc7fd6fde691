// The player's body: the fifteen meshes and bones every player-shaped model
// (the player and the weapon models whose meshes swap onto her) shares, and
// the outfit page her meshes are textured from.
#pragma once

#include <cstdint>

#include "levelkit/loft_mesh.h"
#include "levelkit/model_builder.h"
#include "levelkit/texture_pages.h"

namespace skel::content {

enum PlayerMesh : int {
  kMeshHips, kMeshThighL, kMeshShinL, kMeshFootL, kMeshThighR, kMeshShinR, kMeshFootR, kMeshTorso,
  kMeshArmR, kMeshForearmR, kMeshHandR, kMeshArmL, kMeshForearmL, kMeshHandL, kMeshHead, kPlayerMeshCount
};

// The tiles of her outfit page.
enum VexaTile : int {
  kTileJacket, kTileSleeve, kTileCuff, kTileHips, kTileTrousers, kTileBoot, kTileFoot, kTileHand,
  kTileFace, kTileAimingFace, kTileHolster, kTileTrainingTop, kTileTrainingSleeve, kTileTrainingCuff,
  kTileTrainingHips, kTileTrainingTrousers, kVexaTileCount
};
struct VexaTiles {
  levelkit::TileRef tiles[kVexaTileCount];
  const levelkit::TileRef& operator[](VexaTile t) const { return tiles[t]; }
};

// Appends her outfit page to the level.
VexaTiles AddVexaPage(levelkit::LevelDesc& level);

// Her tiles with the training outfit's cloth in place of the jacket and
// trousers (the boots, skin and face stay).
VexaTiles TrainingOutfit(const VexaTiles& tiles);

// The shape of one of her meshes as type 0 has it (empty holsters on the
// thighs, her own face).
levelkit::LoftShape VexaMesh(int mesh, const VexaTiles& tiles);

// A holster on the outer side of a thigh (-1 left, +1 right), hanging from
// the belt; the weapon models add the grip of a holstered gun above it.
levelkit::LoftPart HolsterPart(int side, const VexaTiles& tiles);

// Type 0's bones and the bounds of its meshes (what key frame boxes are
// sized by), without animations; the meshes themselves are added apart.
levelkit::ModelPlan PlayerBody(const VexaTiles& tiles);

levelkit::BoxPart PartBox(int x0, int y0, int z0, int x1, int y1, int z1, uint8_t colour);

}  // namespace skel::content
