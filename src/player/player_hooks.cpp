// The empty hook slots and the camera request record of the player.
#include "player/player_hooks.h"

namespace skel {

PlayerHooks playerHooks;
CameraRequest playerCamera;

void ClearCameraRequest() {
  playerCamera.follow = -1;
  playerCamera.hasAngle = false;
  playerCamera.targetAngle = 0;
  playerCamera.hasElevation = false;
  playerCamera.targetElevation = 0;
  playerCamera.targetDistance = -1;
}

void RequestCameraAngle(Angle angle) {
  playerCamera.hasAngle = true;
  playerCamera.targetAngle = angle;
}

void RequestCameraElevation(Angle elevation) {
  playerCamera.hasElevation = true;
  playerCamera.targetElevation = elevation;
}

}  // namespace skel
