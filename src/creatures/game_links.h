// What the creature code reads from subsystems outside it: the flip status
// of the map, the player item and the camera position. One place, so the
// rest of the folder does not care where those live.
#pragma once

#include "core/types.h"
#include "items/items.h"

namespace skel {

// True while the flip map is toggled: the flipped zone arrays apply.
bool MapFlipped();
// The player item, or null before the player is set up.
GameItem* TargetPlayer();

// The camera position UnpauseBaddie measures from. The camera installs its
// own; until then the player's position stands in (the origin without one).
using CameraPositionRoutine = Vec3 (*)();
extern CameraPositionRoutine cameraPositionHook;

}  // namespace skel
