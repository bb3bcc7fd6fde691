// The 56 animation states of the player and the two routine tables indexed
// by them: the state routines (input to goal state, turning, camera
// requests), run before the animation step, and the collision routines, run
// after it.
#pragma once

#include <cstdint>

namespace skel {

struct GameItem;
struct CollisionProbe;

enum PlayerState : int16_t {
  Walk = 0, Run = 1, Stand = 2, JumpForward = 3, Still = 4, HopBack = 5,
  TurnRight = 6, TurnLeft = 7, Death = 8, FallFast = 9, Hang = 10, JumpGrab = 11,
  WallSmash = 12, WaterIdle = 13, Land = 14, JumpPrepare = 15, WalkBack = 16,
  Swim = 17, SwimDrift = 18, ClimbUp = 19, TurnFast = 20, StepRight = 21,
  StepLeft = 22, RollBackward = 23, Slide = 24, JumpBack = 25, JumpRight = 26,
  JumpLeft = 27, JumpUp = 28, FallBack = 29, ShimmyLeft = 30, ShimmyRight = 31,
  SlideBack = 32, SurfaceIdle = 33, SurfaceSwim = 34, Dive = 35, PushBlock = 36,
  PullBlock = 37, BlockReady = 38, PickUp = 39, SwitchOn = 40, SwitchOff = 41,
  UseKey = 42, UsePuzzle = 43, WaterDeath = 44, Roll = 45, Scripted = 46,
  SurfaceBack = 47, SurfaceLeft = 48, SurfaceRight = 49, SparkleUse = 50,
  TransformDeath = 51, JumpDive = 52, JumpDiveFall = 53, ClimbUpHandstand = 54,
  ClimbOutOfWater = 55,
};
constexpr int kPlayerStateCount = 56;

using PlayerRoutine = void (*)(GameItem* item, CollisionProbe* probe);

// kPlayerStateCount entries each, indexed by the current state; an empty
// entry does nothing. A state outside 0..55 (a damaged save or level) runs
// neither.
extern const PlayerRoutine* const PlayerStateTable;
extern const PlayerRoutine* const PlayerCollisionTable;
void RunPlayerState(GameItem* item, CollisionProbe* probe);
void RunPlayerCollision(GameItem* item, CollisionProbe* probe);

// Forces an animation (by number and absolute frame) and its current state.
void SetPlayerAnim(GameItem* item, int16_t anim, int16_t frame, int16_t state);

}  // namespace skel
