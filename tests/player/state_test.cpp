// State routines on their own: the goal each sets from the input word, the
// turning they apply, and the choices the edge cases depend on.
#include <gtest/gtest.h>

#include "camera/camera.h"
#include "player/player_fixture.h"
#include "player/player_states_internal.h"
#include "shell/input.h"

namespace skel::test {
namespace {

class PlayerStates : public ::testing::Test {
 protected:
  // world_ must be declared before player_, since player_ is bound to what world_.Spawn returns.
  PlayerStates() : world_(Room()), player_(world_.Spawn(0, 2, 2, 0)) {}

  // A 5 x 5 room; sector (2, 3) ahead of her is two clicks up.
  static LevelDesc Room() {
    LevelDesc level = OneRoom(5, 5);
    // Floor -2 is a step 512 up, starting 1024 from the start of her sector along z.
    CellOf(level, 0, 2, 3).floor = -2;
    return level;
  }

  // The routine runs on its own: no tick, so no animation advances and no state change is applied.
  void Call(PlayerRoutine routine, int32_t input) {
    inputBits = input;
    routine(&player_, &probe_);
  }

  PlayerWorld world_;
  GameItem& player_;
  CollisionProbe probe_;
};

TEST_F(PlayerStates, StandPicksTheGoalFromTheKeys) {
  struct Case {
    const char* name;
    int32_t input;
    int16_t goal;
  };
  // Turning beats a sidestep, Forward beats a turn, Jump needs Forward, and Walk turns Forward and
  // Back into their slow forms.
  const Case cases[] = {
      {"Nothing", 0, Stand},
      {"StepLeft", InputStepLeft, StepLeft},
      {"StepRight", InputStepRight, StepRight},
      {"TurnLeft", InputLeft, TurnLeft},
      {"TurnRightOverStep", InputRight | InputStepLeft, TurnRight},
      {"Jump", InputJump | InputForward, JumpPrepare},
      {"Run", InputForward, skel::Run},
      {"Walk", InputForward | InputWalk, Walk},
      {"ForwardBeatsLeft", InputForward | InputLeft, skel::Run},
      {"HopBack", InputBack, HopBack},
      {"WalkBack", InputBack | InputWalk, WalkBack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The goal and turn rate are reset each case so one case's result cannot carry into the next.
    player_.targetState = Stand;
    playerInfo.turnRate = 0;
    Call(StateStand, c.input);
    EXPECT_EQ(player_.targetState, c.goal);
  }
  // Forward with Left also turns at once, through the run routine.
  playerInfo.turnRate = 0;
  Call(StateStand, InputForward | InputLeft);
  // Forward with Left both sets the Run goal and turns by 409 in the same call.
  EXPECT_EQ(playerInfo.turnRate, -409);
}

TEST_F(PlayerStates, LookModeTurnsTheHeadWithinLimits) {
  // With Look held the keys only turn the head: both head angles stop at their limits and the goal
  // stays Stand.
  for (int t = 0; t < 40; ++t) Call(StateStand, InputLook | InputLeft | InputForward);
  EXPECT_EQ(camera.mode, kCameraLook);
  EXPECT_EQ(playerInfo.headRot[0], -8008) << "22 steps of 364, then held";
  EXPECT_EQ(playerInfo.torsoRot[0], playerInfo.headRot[0]);
  // The second angle stops one step sooner, at 21 steps of 364.
  EXPECT_EQ(playerInfo.headRot[1], -7644);
  EXPECT_EQ(playerInfo.torsoRot[1], -7644);
  EXPECT_EQ(player_.targetState, Stand);
  Call(StateStand, 0);
  EXPECT_EQ(camera.mode, kCameraChase) << "look mode ends with the key";
}

TEST_F(PlayerStates, TurnRightGoesFastWithAWeaponReady) {
  playerInfo.gunStatus = kGunStatusReady;
  Call(StateTurnRight, InputRight);
  EXPECT_EQ(player_.targetState, TurnFast);
  // A weapon ready makes a single call reach the fast turn, at a rate of 409.
  EXPECT_EQ(playerInfo.turnRate, 409);
}

TEST_F(PlayerStates, TurningSpeedsUpThenWalkHoldsItBack) {
  player_.targetState = TurnRight;
  Call(StateTurnRight, InputRight);
  Call(StateTurnRight, InputRight);
  // Without Walk, two calls carry the rate past 728.
  EXPECT_EQ(player_.targetState, TurnFast) << "past 728 without Walk";
  playerInfo.turnRate = 0;
  player_.targetState = TurnLeft;
  Call(StateTurnLeft, InputLeft | InputWalk);
  Call(StateTurnLeft, InputLeft | InputWalk);
  // With Walk the same two calls stop at -728 and the turn stays slow.
  EXPECT_EQ(playerInfo.turnRate, -728);
  EXPECT_EQ(player_.targetState, TurnLeft);
  Call(StateTurnLeft, 0);
  EXPECT_EQ(player_.targetState, Stand);
}

TEST_F(PlayerStates, JumpPrepareRefusesAHighStepAndTriesLeft) {
  // The step starts at z 1024 into the room's next sector, 124 ahead of her.
  player_.pose.pos.z = At(0, 2, 900);  // the step 124 ahead
  player_.targetState = JumpPrepare;
  Call(StateJumpPrepare, InputForward | InputLeft);
  EXPECT_EQ(player_.targetState, JumpLeft);
  // A side jump turns the moving direction a quarter left while she keeps facing forward.
  EXPECT_EQ(playerInfo.moveAngle, -16384);
  player_.targetState = JumpPrepare;
  Call(StateJumpPrepare, InputForward);
  EXPECT_EQ(player_.targetState, JumpPrepare) << "no way open: the jump goes straight up";
  Call(StateJumpPrepare, InputBack);
  EXPECT_EQ(player_.targetState, JumpBack);
  // A back jump moves her half a turn from her facing.
  EXPECT_EQ(playerInfo.moveAngle, static_cast<Angle>(32768));
}

TEST_F(PlayerStates, LettingGoOfWalkEndsAWalkBack) {
  player_.targetState = WalkBack;
  Call(StateWalkBack, InputBack | InputWalk);
  EXPECT_EQ(player_.targetState, WalkBack);
  Call(StateWalkBack, InputBack);
  EXPECT_EQ(player_.targetState, Stand) << "no hop back out of a walk back";
}

TEST_F(PlayerStates, JumpForwardTakesGrabOrDiveAndFallsFast) {
  player_.targetState = JumpForward;
  Call(StateJumpForward, InputAction);
  EXPECT_EQ(player_.targetState, JumpGrab);
  Call(StateJumpForward, 0);
  // Without Action a grab goal is turned back into a plain forward jump.
  EXPECT_EQ(player_.targetState, JumpForward) << "a grab left from last tick is cancelled";
  Call(StateJumpForward, InputWalk);
  EXPECT_EQ(player_.targetState, JumpDive);
  playerInfo.gunStatus = kGunStatusReady;
  Call(StateJumpForward, InputAction);
  EXPECT_EQ(player_.targetState, JumpForward) << "busy hands grab nothing";
  // At a vertical speed of 132 the jump becomes a fast fall.
  player_.verticalSpeed = 132;
  Call(StateJumpForward, 0);
  EXPECT_EQ(player_.targetState, FallFast);
  player_.targetState = Stand;
  Call(StateJumpForward, InputAction);
  EXPECT_EQ(player_.targetState, Stand) << "a landing already chosen stays";
}

TEST_F(PlayerStates, SwimmingSpeedsAndSteering) {
  player_.verticalSpeed = 0;
  player_.targetState = Swim;
  // Thirty calls never reach the turning limits: each call tilts 364 and turns 1092, while the
  // speed stops at 200.
  for (int t = 0; t < 30; ++t) Call(StateSwim, InputJump | InputForward | InputRight);
  EXPECT_EQ(player_.verticalSpeed, 200) << "capped";
  EXPECT_EQ(player_.pose.xRot, -30 * 364);
  EXPECT_EQ(player_.pose.yRot, 30 * 1092);
  Call(StateSwim, 0);
  EXPECT_EQ(player_.targetState, SwimDrift);
  // Drifting slows her by 6 a call: 200 - 11 * 6 = 134, still above the threshold.
  for (int t = 0; t < 11; ++t) Call(StateSwimDrift, 0);
  EXPECT_EQ(player_.verticalSpeed, 134);
  EXPECT_EQ(player_.targetState, SwimDrift);
  Call(StateSwimDrift, 0);
  EXPECT_EQ(player_.targetState, WaterIdle) << "at 133 or below";
  player_.hitPoints = 0;
  // With no hit points left the drift leads to death in the water.
  Call(StateSwimDrift, 0);
  EXPECT_EQ(player_.targetState, WaterDeath);
}

TEST_F(PlayerStates, StatesAsideFromTheTableRunNothing) {
  const Pose pose = player_.pose;
  // 56 and -1 lie outside the state table, so neither routine runs and her pose stays unchanged.
  player_.currentState = 56;
  RunPlayerState(&player_, &probe_);
  RunPlayerCollision(&player_, &probe_);
  player_.currentState = -1;
  RunPlayerState(&player_, &probe_);
  RunPlayerCollision(&player_, &probe_);
  EXPECT_EQ(player_.pose, pose);
  for (int s = 0; s < kPlayerStateCount; ++s) {
    SCOPED_TRACE(s);
    const bool noCollision = s == Scripted;
    // Every state but Scripted has a collision routine.
    EXPECT_EQ(PlayerCollisionTable[s] == nullptr, noCollision);
  }
}

}  // namespace
}  // namespace skel::test

namespace skel::test {
namespace {

TEST(PlayerCamera, RequestsGoIntoTheCameraRecordAndLastOneUpdate) {
  PlayerWorld world(OneRoom(4, 4));
  GameItem& player = world.Spawn(0, 1, 1, 0);
  ResetCamera();
  SetPlayerAnim(&player, 96, 1493, Hang);
  player.targetState = Hang;
  inputBits = InputAction;
  CollisionProbe probe;
  RunPlayerState(&player, &probe);
  // The hang asks the camera to look down by -10920 and straight ahead.
  EXPECT_EQ(camera.targetElevation, -10920);
  EXPECT_EQ(camera.targetAngle, 0);
  camera.targetAngle = 1000;
  StateClimbOutOfWater(&player, &probe);
  EXPECT_EQ(camera.flags, kCameraFollowCentre);
  EXPECT_EQ(camera.targetAngle, 1000) << "a state asks only for what it names";
  UpdateCamera();
  EXPECT_EQ(camera.targetElevation, 0) << "the hang request is gone after the update";
  EXPECT_EQ(camera.flags, 0);
}

// Look mode is the camera's: it lasts while Stand asks for it, and once she
// is in another state her head turns back although the key is still held.
TEST(PlayerCamera, LookModeEndsWithTheUpdateOutsideTheLookingStates) {
  PlayerWorld world(OneRoom(4, 4));
  GameItem& player = world.Spawn(0, 1, 1, 0);
  ResetCamera();
  SetPlayerAnim(&player, 11, 185, Stand);
  player.targetState = Stand;
  world.Tick(InputLook | InputLeft, 4);
  EXPECT_EQ(camera.mode, kCameraLook);
  ASSERT_EQ(playerInfo.headRot[0], -1456);
  // The update keeps look mode only while she is in a looking state, so the hang that follows
  // switches it back to chase.
  UpdateCamera();
  SetPlayerAnim(&player, 96, 1493, Hang);
  player.targetState = Hang;
  world.Tick(InputLook | InputAction);
  EXPECT_EQ(camera.mode, kCameraChase);
  // From -1456 (4 steps of 364), an eighth of 1456 is 182, leaving -1274.
  EXPECT_EQ(playerInfo.headRot[0], -1274) << "the head turns back by an eighth";
}

}  // namespace
}  // namespace skel::test
