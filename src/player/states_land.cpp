// The state routines of the land states: from the input word to the goal
// state, turning, leaning, head movement and camera requests.
#include "camera/camera.h"
#include "items/items.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_hooks.h"
#include "player/player_states_internal.h"
#include "shell/input.h"

namespace skel {

namespace {

// turnRate change per tick while a turn key is held.
constexpr int32_t kTurnStep = 409;
// Turn-rate cap when running and the fixed rate of TurnFast.
constexpr int32_t kFastTurn = 1456;
// FloorAhead must be at least -384, meaning the floor in that direction is at most 384 above her
// feet.
constexpr int32_t kJumpStepLimit = -384;
constexpr int16_t kScreamSound = 30;

// Adds delta and then clamps to ±limit. For example, 600+409 with limit 728 gives 728.
void AddTurn(int32_t delta, int32_t limit) {
  int32_t rate = playerInfo.turnRate + delta;
  if (rate < -limit) rate = -limit;
  if (rate > limit) rate = limit;
  playerInfo.turnRate = static_cast<Angle>(rate);
}

void FallCheck(GameItem* item) {
  if (item->verticalSpeed > kFallSpeedLimit) item->targetState = FallFast;
}

// Starts the roll animation at once, with Stand as the goal so the roll ends standing.
void StartRoll(GameItem* item) {
  SetPlayerAnim(item, 146, 3857, Roll);
  item->targetState = Stand;
}

PlayerState ForwardGoal() { return Held(InputWalk) ? Walk : Run; }

// This tick's camera requests; a negative follow flag or distance is none.
void Camera(int16_t follow, bool setElevation, Angle elevation, bool setAngle, Angle angle, int32_t distance) {
  if (follow >= 0) camera.flags = follow;
  if (setElevation) camera.targetElevation = elevation;
  if (setAngle) camera.targetAngle = angle;
  if (distance >= 0) camera.targetDistance = distance;
}

// Look mode on land: head and torso follow the keys within their limits.
void LookAround() {
  camera.mode = kCameraLook;
  Angle* head = playerInfo.headRot;
  if (Held(InputLeft) && head[0] > -8008) {
    head[0] = static_cast<Angle>(head[0] - 364);
  } else if (Held(InputRight) && head[0] < 8008) {
    head[0] = static_cast<Angle>(head[0] + 364);
  }
  playerInfo.torsoRot[0] = head[0];
  if (Held(InputForward) && head[1] > -7644) {
    head[1] = static_cast<Angle>(head[1] - 364);
  } else if (Held(InputBack) && head[1] < 4004) {
    head[1] = static_cast<Angle>(head[1] + 364);
  }
  playerInfo.torsoRot[1] = head[1];
}

}  // namespace

// Clears both the push and hit-reaction bits of the probe flags.
void NoPush(CollisionProbe* probe) {
  probe->flags = static_cast<uint8_t>(probe->flags & ~(kItemPush | kHitReaction));
}

// Sets `goal` only when hit points are zero or below.
bool Dead(GameItem* item, int16_t goal) {
  if (item->hitPoints > 0) return false;
  item->targetState = goal;
  return true;
}

// Here dying leads to Stand, not Death.
void StateWalk(GameItem* item, CollisionProbe*) {
  if (Dead(item, Stand)) return;
  if (Held(InputLeft)) {
    AddTurn(-kTurnStep, 728);
  } else if (Held(InputRight)) {
    AddTurn(kTurnStep, 728);
  }
  item->targetState = Held(InputForward) ? ForwardGoal() : Stand;
}

// The roll is checked before turning and jumping, and it returns early.
void StateRun(GameItem* item, CollisionProbe*) {
  if (Dead(item, Death)) return;
  if (Held(InputRoll)) {
    StartRoll(item);
    return;
  }
  // Leaning into the turn.
  if (Held(InputLeft)) {
    AddTurn(-kTurnStep, kFastTurn);
    // She leans 273 per tick into the turn, down to -2002; for example, -1900 becomes -2002.
    int32_t lean = item->pose.zRot - 273;
    item->pose.zRot = static_cast<Angle>(lean < -2002 ? -2002 : lean);
  } else if (Held(InputRight)) {
    AddTurn(kTurnStep, kFastTurn);
    int32_t lean = item->pose.zRot + 273;
    item->pose.zRot = static_cast<Angle>(lean > 2002 ? 2002 : lean);
  }
  // A jump is only taken while she is not falling.
  if (Held(InputJump) && !(item->status & kItemFalling)) {
    item->targetState = JumpForward;
  } else {
    item->targetState = Held(InputForward) ? ForwardGoal() : Stand;
  }
}

// Later checks override earlier ones: turning overrides stepping, and a jump overrides both. Look
// mode returns before any movement, and leaving it sets the camera back to chase.
void StateStand(GameItem* item, CollisionProbe* probe) {
  if (Dead(item, Death)) return;
  if (Held(InputRoll)) {
    StartRoll(item);
    return;
  }
  item->targetState = Stand;
  if (Held(InputLook)) {
    LookAround();
    return;
  }
  if (camera.mode == kCameraLook) camera.mode = kCameraChase;
  if (Held(InputStepLeft)) {
    item->targetState = StepLeft;
  } else if (Held(InputStepRight)) {
    item->targetState = StepRight;
  }
  if (Held(InputLeft)) {
    item->targetState = TurnLeft;
  } else if (Held(InputRight)) {
    item->targetState = TurnRight;
  }
  if (Held(InputJump)) {
    item->targetState = JumpPrepare;
    return;
  }
  if (Held(InputForward)) {
    if (Held(InputWalk)) {
      StateWalk(item, probe);
    } else {
      StateRun(item, probe);
    }
    return;
  }
  if (Held(InputBack)) {
    if (Held(InputWalk)) {
      StateWalkBack(item, probe);
    } else {
      item->targetState = HopBack;
    }
  }
}

void StateJumpForward(GameItem* item, CollisionProbe*) {
  // Dive and grab goals are reset each tick, so they only last while their keys are held. Walk is
  // tested after action, so the dive wins when both are held.
  if (item->targetState == JumpDive || item->targetState == JumpGrab) item->targetState = JumpForward;
  // A goal of Death or Stand already set is left alone.
  if (item->targetState != Death && item->targetState != Stand) {
    if (Held(InputAction) && playerInfo.gunStatus == kGunStatusFree) item->targetState = JumpGrab;
    if (Held(InputWalk) && playerInfo.gunStatus == kGunStatusFree) item->targetState = JumpDive;
    FallCheck(item);
  }
  if (Held(InputLeft)) {
    AddTurn(-kTurnStep, 546);
  } else if (Held(InputRight)) {
    AddTurn(kTurnStep, 546);
  }
}

// The goal returns to Stand every tick, and turning is capped at ±1092.
void StateHopBack(GameItem* item, CollisionProbe*) {
  item->targetState = Stand;
  if (Held(InputLeft)) {
    AddTurn(-kTurnStep, 1092);
  } else if (Held(InputRight)) {
    AddTurn(kTurnStep, 1092);
  }
}

// TurnRight (sign +1) and TurnLeft (sign -1) mirror each other.
void Turn(GameItem* item, int32_t sign, int32_t key) {
  if (Dead(item, Stand)) return;
  playerInfo.turnRate = static_cast<Angle>(playerInfo.turnRate + sign * kTurnStep);
  if (playerInfo.gunStatus == kGunStatusReady) {
    item->targetState = TurnFast;
  } else if (sign * playerInfo.turnRate > 728) {
    if (Held(InputWalk)) {
      playerInfo.turnRate = static_cast<Angle>(sign * 728);
    } else {
      item->targetState = TurnFast;
    }
  }
  if (Held(InputForward)) {
    item->targetState = ForwardGoal();
  } else if (!Held(key)) {
    item->targetState = Stand;
  }
}

void StateTurnRight(GameItem* item, CollisionProbe*) { Turn(item, 1, InputRight); }
void StateTurnLeft(GameItem* item, CollisionProbe*) { Turn(item, -1, InputLeft); }

void StateNoPush(GameItem*, CollisionProbe* probe) { NoPush(probe); }

// Horizontal speed decays by 5% per tick. The scream plays on every tick with a vertical speed of
// 154 or more.
void StateFallFast(GameItem* item, CollisionProbe*) {
  item->speed = static_cast<int16_t>(item->speed * 95 / 100);
  if (item->verticalSpeed >= 154) PlayPlayerSound(kScreamSound, item);
}

void StateHang(GameItem* item, CollisionProbe* probe) {
  NoPush(probe);
  Camera(-1, true, -10920, true, 0, -1);
  // Left keys take priority over right.
  if (Held(InputLeft | InputStepLeft)) {
    item->targetState = ShimmyLeft;
  } else if (Held(InputRight | InputStepRight)) {
    item->targetState = ShimmyRight;
  }
}

void StateJumpGrab(GameItem* item, CollisionProbe*) {
  camera.targetAngle = 15470;
  FallCheck(item);
}

// Directions are tried in table order, and the first held key whose floor 256 ahead is low enough
// wins and sets moveAngle. Adding 32768 wraps to a half turn.
void StateJumpPrepare(GameItem* item, CollisionProbe*) {
  struct Direction {
    int32_t key;
    int32_t turn;
    int16_t goal;
  };
  constexpr Direction kDirections[] = {
      {InputForward, 0, JumpForward},
      {InputLeft, -16384, JumpLeft},
      {InputRight, 16384, JumpRight},
      {InputBack, 32768, JumpBack},
  };
  for (const Direction& d : kDirections) {
    const Angle angle = static_cast<Angle>(item->pose.yRot + d.turn);
    if (Held(d.key) && FloorAhead(item, angle, 256) >= kJumpStepLimit) {
      item->targetState = d.goal;
      playerInfo.moveAngle = angle;
      break;
    }
  }
  FallCheck(item);
}

void StateWalkBack(GameItem* item, CollisionProbe*) {
  if (Dead(item, Stand)) return;
  // Walking back needs both back and walk held; otherwise the goal is Stand.
  item->targetState = (Held(InputBack) && Held(InputWalk)) ? WalkBack : Stand;
  if (Held(InputLeft)) {
    AddTurn(-kTurnStep, 728);
  } else if (Held(InputRight)) {
    AddTurn(kTurnStep, 728);
  }
}

void StateTurnFast(GameItem* item, CollisionProbe*) {
  if (Dead(item, Stand)) return;
  // The direction comes from the sign of turnRate; zero counts as right.
  if (playerInfo.turnRate < 0) {
    playerInfo.turnRate = -kFastTurn;
    if (!Held(InputLeft)) item->targetState = Stand;
  } else {
    playerInfo.turnRate = kFastTurn;
    if (!Held(InputRight)) item->targetState = Stand;
  }
}

void Step(GameItem* item, int32_t key) {
  if (Dead(item, Stand)) return;
  // Releasing the step key sets the goal to Stand, and turning keeps working during the step.
  if (!Held(key)) item->targetState = Stand;
  if (Held(InputLeft)) {
    AddTurn(-kTurnStep, 728);
  } else if (Held(InputRight)) {
    AddTurn(kTurnStep, 728);
  }
}

void StateStepRight(GameItem* item, CollisionProbe*) { Step(item, InputStepRight); }
void StateStepLeft(GameItem* item, CollisionProbe*) { Step(item, InputStepLeft); }

void StateSlide(GameItem* item, CollisionProbe*) {
  Camera(2, true, -8190, false, 0, -1);
  // Jump leaves the slide forwards.
  if (Held(InputJump)) item->targetState = JumpForward;
}

void StateJumpBack(GameItem* item, CollisionProbe*) {
  camera.targetAngle = 24570;
  FallCheck(item);
}

void StateFallCheck(GameItem* item, CollisionProbe*) { FallCheck(item); }

void StateFallBack(GameItem* item, CollisionProbe*) {
  FallCheck(item);
  if (Held(InputAction) && playerInfo.gunStatus == kGunStatusFree) item->targetState = JumpGrab;
}

void Shimmy(GameItem* item, CollisionProbe* probe, int32_t keys) {
  NoPush(probe);
  Camera(-1, true, -10920, true, 0, -1);
  // With none of the shimmy keys held she returns to Hang.
  if (!Held(keys)) item->targetState = Hang;
}

void StateShimmyLeft(GameItem* item, CollisionProbe* probe) { Shimmy(item, probe, InputLeft | InputStepLeft); }
void StateShimmyRight(GameItem* item, CollisionProbe* probe) { Shimmy(item, probe, InputRight | InputStepRight); }

void StateSlideBack(GameItem* item, CollisionProbe*) {
  if (Held(InputJump)) item->targetState = JumpBack;
}

void StatePushPull(GameItem*, CollisionProbe* probe) {
  NoPush(probe);
  Camera(1, true, -4550, true, 6370, -1);
}

void StateBlockReady(GameItem* item, CollisionProbe* probe) {
  NoPush(probe);
  camera.targetAngle = 13650;
  // Releasing action leaves the block and returns to Stand.
  if (!Held(InputAction)) item->targetState = Stand;
}

void StatePickUp(GameItem*, CollisionProbe* probe) {
  NoPush(probe);
  Camera(-1, true, -2730, true, -23660, 1024);
}

void StateSwitch(GameItem*, CollisionProbe* probe) {
  NoPush(probe);
  Camera(-1, true, -4550, true, 14560, 1024);
}

void StateUseKey(GameItem*, CollisionProbe* probe) {
  NoPush(probe);
  Camera(-1, true, -4550, true, -14560, 1024);
}

void StateScripted(GameItem*, CollisionProbe*) { Camera(1, true, -4550, true, 30940, -1); }

void StateJumpDive(GameItem* item, CollisionProbe* probe) {
  // Unlike NoPush, this sets the push flag and clears only the hit reaction.
  probe->flags = static_cast<uint8_t>((probe->flags | kItemPush) & ~kHitReaction);
  if (item->verticalSpeed > kFallSpeedLimit) item->targetState = JumpDiveFall;
}

void StateJumpDiveFall(GameItem* item, CollisionProbe* probe) {
  probe->flags = static_cast<uint8_t>((probe->flags | kItemPush) & ~kHitReaction);
  // Horizontal speed decays by 5% per tick while diving down.
  item->speed = static_cast<int16_t>(item->speed * 95 / 100);
}

void StateClimbOutOfWater(GameItem*, CollisionProbe* probe) {
  NoPush(probe);
  camera.flags = kCameraFollowCentre;
}

}  // namespace skel
