// The creature code's view of the flip map, the player and the camera.
#include "creatures/game_links.h"

#include "player/player.h"
#include "world/triggers.h"

namespace skel {

bool MapFlipped() { return flipStatus != 0; }

GameItem* TargetPlayer() { return PlayerItem; }

namespace {

Vec3 PlayerAsCamera() {
  const GameItem* player = TargetPlayer();
  return player != nullptr ? player->pose.pos : Vec3{};
}

}  // namespace

CameraPositionRoutine cameraPositionHook = PlayerAsCamera;

}  // namespace skel
