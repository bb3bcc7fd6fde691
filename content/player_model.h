// The player's body: the fifteen meshes and bones every player-shaped model
// (the player and the weapon models whose meshes swap onto her) shares.
#pragma once

#include <cstdint>

#include "levelkit/model_builder.h"

namespace skel::content {

enum PlayerMesh : int {
  kMeshHips, kMeshThighL, kMeshShinL, kMeshFootL, kMeshThighR, kMeshShinR, kMeshFootR, kMeshTorso,
  kMeshArmR, kMeshForearmR, kMeshHandR, kMeshArmL, kMeshForearmL, kMeshHandL, kMeshHead, kPlayerMeshCount
};

// Type 0's meshes and bones, without animations.
levelkit::ModelPlan PlayerBody();

levelkit::BoxPart PartBox(int x0, int y0, int z0, int x1, int y1, int z1, uint8_t colour);

}  // namespace skel::content
