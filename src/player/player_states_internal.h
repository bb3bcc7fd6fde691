// The routines the two state tables hold, and the helpers the state and
// collision files share. Only the player's own files include this.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "player/player_states.h"
#include "shell/input.h"

namespace skel {

// FallCheck and StateJumpDive both compare with a strict greater-than, so a vertical speed of
// exactly 131 keeps the current goal. In StateJumpDive, passing the limit leads to JumpDiveFall
// instead of FallFast.
constexpr int16_t kFallSpeedLimit = 131;  // above this a jump turns into a fast fall

// True while any of the input bits is held.
inline bool Held(int32_t bits) { return (inputBits & bits) != 0; }
// The state takes no push from items and no hit reaction.
void NoPush(CollisionProbe* probe);
// Without hit points the goal becomes `goal`; true when she is dead.
bool Dead(GameItem* item, int16_t goal);
// Top (minimum y) of the current frame's bounding box; 0 without key frames.
int32_t PlayerBoundsTop(const GameItem* item);
void DiveFromSurface(GameItem* item);
// Mesh `part` of a loaded model, or null when it is not loaded.
const int16_t* ModelMesh(int16_t type, int part);
// A sound effect at her position.
void PlayPlayerSound(int16_t sound, const GameItem* item);

// State routines.
void StateWalk(GameItem* item, CollisionProbe* probe);
// StateRun also runs while the state is Stand, when forward is held without walk. In that case
// Run's death goal, roll and lean all apply to a standing player.
void StateRun(GameItem* item, CollisionProbe* probe);
// StateStand hands over to StateWalk, StateRun or StateWalkBack, so those three must stay correct
// when the current state is Stand.
void StateStand(GameItem* item, CollisionProbe* probe);
void StateJumpForward(GameItem* item, CollisionProbe* probe);
void StateHopBack(GameItem* item, CollisionProbe* probe);
// TurnRight and TurnLeft share one helper that takes the sign and the key as parameters; both rows
// use CollideTurn.
void StateTurnRight(GameItem* item, CollisionProbe* probe);
void StateTurnLeft(GameItem* item, CollisionProbe* probe);
// Only clears the push and hit-reaction flags. The Death, ClimbUp and ClimbUpHandstand rows use
// it.
void StateNoPush(GameItem* item, CollisionProbe* probe);
void StateFallFast(GameItem* item, CollisionProbe* probe);
void StateHang(GameItem* item, CollisionProbe* probe);
void StateJumpGrab(GameItem* item, CollisionProbe* probe);
void StateJumpPrepare(GameItem* item, CollisionProbe* probe);
void StateWalkBack(GameItem* item, CollisionProbe* probe);
void StateTurnFast(GameItem* item, CollisionProbe* probe);
void StateStepRight(GameItem* item, CollisionProbe* probe);
void StateStepLeft(GameItem* item, CollisionProbe* probe);
void StateSlide(GameItem* item, CollisionProbe* probe);
void StateJumpBack(GameItem* item, CollisionProbe* probe);
// Shared by JumpRight, JumpLeft and JumpUp, which only check for the fast fall.
void StateFallCheck(GameItem* item, CollisionProbe* probe);
void StateFallBack(GameItem* item, CollisionProbe* probe);
void StateShimmyLeft(GameItem* item, CollisionProbe* probe);
void StateShimmyRight(GameItem* item, CollisionProbe* probe);
void StateSlideBack(GameItem* item, CollisionProbe* probe);
// Serves both PushBlock and PullBlock.
void StatePushPull(GameItem* item, CollisionProbe* probe);
void StateBlockReady(GameItem* item, CollisionProbe* probe);
void StatePickUp(GameItem* item, CollisionProbe* probe);
// Serves both SwitchOn and SwitchOff.
void StateSwitch(GameItem* item, CollisionProbe* probe);
// Serves both UseKey and UsePuzzle.
void StateUseKey(GameItem* item, CollisionProbe* probe);
// Scripted has only this state routine; its collision slot is empty.
void StateScripted(GameItem* item, CollisionProbe* probe);
void StateSparkleUse(GameItem* item, CollisionProbe* probe);
void StateTransformDeath(GameItem* item, CollisionProbe* probe);
void StateJumpDive(GameItem* item, CollisionProbe* probe);
void StateJumpDiveFall(GameItem* item, CollisionProbe* probe);
void StateClimbOutOfWater(GameItem* item, CollisionProbe* probe);
// The rows WaterIdle, Swim, SwimDrift and Dive each pair their own state routine with the shared
// CollideUnderwater.
void StateWaterIdle(GameItem* item, CollisionProbe* probe);
void StateSwim(GameItem* item, CollisionProbe* probe);
void StateSwimDrift(GameItem* item, CollisionProbe* probe);
void StateDive(GameItem* item, CollisionProbe* probe);
void StateWaterDeath(GameItem* item, CollisionProbe* probe);
// SurfaceIdle and SurfaceSwim share CollideSurface, while the back, left and right surface states
// each have their own collision routine.
void StateSurfaceIdle(GameItem* item, CollisionProbe* probe);
void StateSurfaceSwim(GameItem* item, CollisionProbe* probe);
void StateSurfaceBack(GameItem* item, CollisionProbe* probe);
void StateSurfaceLeft(GameItem* item, CollisionProbe* probe);
void StateSurfaceRight(GameItem* item, CollisionProbe* probe);

// Collision routines.
void CollideWalk(GameItem* item, CollisionProbe* probe);
void CollideRun(GameItem* item, CollisionProbe* probe);
// Also the collision routine of Still, Land and TurnFast. Still and Land have no state routine at
// all.
void CollideStand(GameItem* item, CollisionProbe* probe);
// Used by both TurnRight and TurnLeft.
void CollideTurn(GameItem* item, CollisionProbe* probe);
void CollideHopBack(GameItem* item, CollisionProbe* probe);
void CollideWalkBack(GameItem* item, CollisionProbe* probe);
void CollideStepRight(GameItem* item, CollisionProbe* probe);
void CollideStepLeft(GameItem* item, CollisionProbe* probe);
void CollideDeath(GameItem* item, CollisionProbe* probe);
// WallSmash has no state routine, so this is its only per-tick code. The same holds for Roll and
// RollBackward below.
void CollideWallSmash(GameItem* item, CollisionProbe* probe);
void CollideJumpPrepare(GameItem* item, CollisionProbe* probe);
// The collision routine of thirteen rows: ClimbUp, PushBlock, PullBlock, BlockReady, PickUp,
// SwitchOn, SwitchOff, UseKey, UsePuzzle, SparkleUse, TransformDeath, ClimbUpHandstand and
// ClimbOutOfWater.
void CollideFixedPose(GameItem* item, CollisionProbe* probe);
void CollideSlide(GameItem* item, CollisionProbe* probe);
void CollideSlideBack(GameItem* item, CollisionProbe* probe);
void CollideRoll(GameItem* item, CollisionProbe* probe);
void CollideRollBackward(GameItem* item, CollisionProbe* probe);
void CollideJumpForward(GameItem* item, CollisionProbe* probe);
void CollideFallFast(GameItem* item, CollisionProbe* probe);
void CollideJumpGrab(GameItem* item, CollisionProbe* probe);
void CollideJumpBack(GameItem* item, CollisionProbe* probe);
void CollideJumpRight(GameItem* item, CollisionProbe* probe);
void CollideJumpLeft(GameItem* item, CollisionProbe* probe);
void CollideFallBack(GameItem* item, CollisionProbe* probe);
void CollideJumpUp(GameItem* item, CollisionProbe* probe);
void CollideJumpDive(GameItem* item, CollisionProbe* probe);
void CollideJumpDiveFall(GameItem* item, CollisionProbe* probe);
void CollideHang(GameItem* item, CollisionProbe* probe);
void CollideShimmyLeft(GameItem* item, CollisionProbe* probe);
void CollideShimmyRight(GameItem* item, CollisionProbe* probe);
void CollideUnderwater(GameItem* item, CollisionProbe* probe);
void CollideWaterDeath(GameItem* item, CollisionProbe* probe);
void CollideSurface(GameItem* item, CollisionProbe* probe);
void CollideSurfaceBack(GameItem* item, CollisionProbe* probe);
void CollideSurfaceLeft(GameItem* item, CollisionProbe* probe);
void CollideSurfaceRight(GameItem* item, CollisionProbe* probe);

}  // namespace skel
