// The player's animation set: animations 0..150 of type 0 as one table row
// each, with the frame numbers, links and state changes the player code
// relies on, and the procedural poses they are drawn with.
#pragma once

#include <cstdint>
#include <vector>

#include "levelkit/anim_table.h"

namespace skel::content {

// The player's animation states, numbered as the player code numbers them.
enum PlayerState : int16_t {
  kWalk, kRun, kStand, kJumpForward, kStill, kHopBack, kTurnRight, kTurnLeft, kDeath, kFallFast,
  kHang, kJumpGrab, kWallSmash, kWaterIdle, kLand, kJumpPrepare, kWalkBack, kSwim, kSwimDrift, kClimbUp,
  kTurnFast, kStepRight, kStepLeft, kRollBackward, kSlide, kJumpBack, kJumpRight, kJumpLeft, kJumpUp,
  kFallBack, kShimmyLeft, kShimmyRight, kSlideBack, kSurfaceIdle, kSurfaceSwim, kDive, kPushBlock,
  kPullBlock, kBlockReady, kPickUp, kSwitchOn, kSwitchOff, kUseKey, kUsePuzzle, kWaterDeath, kRoll,
  kScripted, kSurfaceBack, kSurfaceLeft, kSurfaceRight, kSparkleUse, kTransformDeath, kJumpDive,
  kJumpDiveFall, kClimbUpHandstand, kClimbOutOfWater,
};

constexpr int kPlayerAnimCount = 151;

// How far the hands reach above the origin when reaching up and hanging (the
// top of those poses). The jump up lifts hands about 810 high to the ledge;
// hanging, the floor below must lie 200 or more under the origin (so at most
// 824 on a four-click ledge) and the ledge 650..850 above it for a climb.
// And how far a climb carries the origin onto the ledge.
constexpr int16_t kHangReach = 820;
constexpr int16_t kClimbForward = 250;

enum PlayerPose : int16_t {
  kPoseStill, kPoseIdle, kPoseWalk, kPoseRun, kPoseWalkBack, kPoseStop, kPoseCrouch, kPoseTakeoff,
  kPoseJump, kPoseJumpBack, kPoseJumpSide, kPoseLand, kPoseReach, kPoseHang, kPoseShimmy, kPoseClimbHang,
  kPoseVault2, kPoseVault3, kPoseClimbOut, kPoseTurn, kPoseStepSide, kPoseHopBack, kPoseFallFast,
  kPoseFallBack, kPoseSwanDive, kPoseDiveDown, kPoseWallSmash, kPoseSlide, kPoseSwim, kPoseTread,
  kPoseSurface, kPoseDive, kPoseWaterDeath, kPosePickUp, kPoseSwitchOn, kPoseSwitchOff, kPoseUseItem,
  kPosePush, kPosePull, kPoseBlockReady, kPoseRoll, kPoseDeath, kPoseCrushed, kPoseFlinchFront,
  kPoseFlinchBack, kPoseFlinchLeft, kPoseFlinchRight,
};

std::vector<levelkit::AnimRow> PlayerAnimRows();
levelkit::Pose PlayerPoseAt(int16_t kind, int key, int keys);

}  // namespace skel::content
