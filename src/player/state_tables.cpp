// The player's two routine tables, one row per animation state in state
// order: the state routine run before the animation step and the collision
// routine run after it. An empty slot does nothing.
#include <iterator>

#include "items/items.h"
#include "player/player_states_internal.h"

namespace skel {

namespace {

struct StateRow {
  PlayerRoutine control;
  PlayerRoutine collision;
};

constexpr StateRow kStateRows[] = {
    /*  0 Walk             */ {StateWalk, CollideWalk},
    /*  1 Run              */ {StateRun, CollideRun},
    /*  2 Stand            */ {StateStand, CollideStand},
    /*  3 JumpForward      */ {StateJumpForward, CollideJumpForward},
    /*  4 Still            */ {nullptr, CollideStand},
    /*  5 HopBack          */ {StateHopBack, CollideHopBack},
    /*  6 TurnRight        */ {StateTurnRight, CollideTurn},
    /*  7 TurnLeft         */ {StateTurnLeft, CollideTurn},
    /*  8 Death            */ {StateNoPush, CollideDeath},
    /*  9 FallFast         */ {StateFallFast, CollideFallFast},
    /* 10 Hang             */ {StateHang, CollideHang},
    /* 11 JumpGrab         */ {StateJumpGrab, CollideJumpGrab},
    /* 12 WallSmash        */ {nullptr, CollideWallSmash},
    /* 13 WaterIdle        */ {StateWaterIdle, CollideUnderwater},
    /* 14 Land             */ {nullptr, CollideStand},
    /* 15 JumpPrepare      */ {StateJumpPrepare, CollideJumpPrepare},
    /* 16 WalkBack         */ {StateWalkBack, CollideWalkBack},
    /* 17 Swim             */ {StateSwim, CollideUnderwater},
    /* 18 SwimDrift        */ {StateSwimDrift, CollideUnderwater},
    /* 19 ClimbUp          */ {StateNoPush, CollideFixedPose},
    /* 20 TurnFast         */ {StateTurnFast, CollideStand},
    /* 21 StepRight        */ {StateStepRight, CollideStepRight},
    /* 22 StepLeft         */ {StateStepLeft, CollideStepLeft},
    /* 23 RollBackward     */ {nullptr, CollideRollBackward},
    /* 24 Slide            */ {StateSlide, CollideSlide},
    /* 25 JumpBack         */ {StateJumpBack, CollideJumpBack},
    /* 26 JumpRight        */ {StateFallCheck, CollideJumpRight},
    /* 27 JumpLeft         */ {StateFallCheck, CollideJumpLeft},
    /* 28 JumpUp           */ {StateFallCheck, CollideJumpUp},
    /* 29 FallBack         */ {StateFallBack, CollideFallBack},
    /* 30 ShimmyLeft       */ {StateShimmyLeft, CollideShimmyLeft},
    /* 31 ShimmyRight      */ {StateShimmyRight, CollideShimmyRight},
    /* 32 SlideBack        */ {StateSlideBack, CollideSlideBack},
    /* 33 SurfaceIdle      */ {StateSurfaceIdle, CollideSurface},
    /* 34 SurfaceSwim      */ {StateSurfaceSwim, CollideSurface},
    /* 35 Dive             */ {StateDive, CollideUnderwater},
    /* 36 PushBlock        */ {StatePushPull, CollideFixedPose},
    /* 37 PullBlock        */ {StatePushPull, CollideFixedPose},
    /* 38 BlockReady       */ {StateBlockReady, CollideFixedPose},
    /* 39 PickUp           */ {StatePickUp, CollideFixedPose},
    /* 40 SwitchOn         */ {StateSwitch, CollideFixedPose},
    /* 41 SwitchOff        */ {StateSwitch, CollideFixedPose},
    /* 42 UseKey           */ {StateUseKey, CollideFixedPose},
    /* 43 UsePuzzle        */ {StateUseKey, CollideFixedPose},
    /* 44 WaterDeath       */ {StateWaterDeath, CollideWaterDeath},
    /* 45 Roll             */ {nullptr, CollideRoll},
    /* 46 Scripted         */ {StateScripted, nullptr},
    /* 47 SurfaceBack      */ {StateSurfaceBack, CollideSurfaceBack},
    /* 48 SurfaceLeft      */ {StateSurfaceLeft, CollideSurfaceLeft},
    /* 49 SurfaceRight     */ {StateSurfaceRight, CollideSurfaceRight},
    /* 50 SparkleUse       */ {StateSparkleUse, CollideFixedPose},
    /* 51 TransformDeath   */ {StateTransformDeath, CollideFixedPose},
    /* 52 JumpDive         */ {StateJumpDive, CollideJumpDive},
    /* 53 JumpDiveFall     */ {StateJumpDiveFall, CollideJumpDiveFall},
    /* 54 ClimbUpHandstand */ {StateNoPush, CollideFixedPose},
    /* 55 ClimbOutOfWater  */ {StateClimbOutOfWater, CollideFixedPose},
};
static_assert(std::size(kStateRows) == kPlayerStateCount);

constexpr auto Column(PlayerRoutine StateRow::*field) {
  struct Table {
    PlayerRoutine routines[kPlayerStateCount];
  } table{};
  for (int i = 0; i < kPlayerStateCount; ++i) table.routines[i] = kStateRows[i].*field;
  return table;
}

constexpr auto kControl = Column(&StateRow::control);
constexpr auto kCollision = Column(&StateRow::collision);

bool ValidState(const GameItem* item) { return item->currentState >= 0 && item->currentState < kPlayerStateCount; }

}  // namespace

const PlayerRoutine* const PlayerStateTable = kControl.routines;
const PlayerRoutine* const PlayerCollisionTable = kCollision.routines;

void RunPlayerState(GameItem* item, CollisionProbe* probe) {
  if (!ValidState(item)) return;
  const PlayerRoutine routine = PlayerStateTable[item->currentState];
  if (routine != nullptr) routine(item, probe);
}

void RunPlayerCollision(GameItem* item, CollisionProbe* probe) {
  if (!ValidState(item)) return;
  const PlayerRoutine routine = PlayerCollisionTable[item->currentState];
  if (routine != nullptr) routine(item, probe);
}

}  // namespace skel
