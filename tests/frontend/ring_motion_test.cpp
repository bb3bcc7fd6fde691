// The ring's motions and rotation tick by tick: the opening lands on its
// targets, a turn reaches the next object in 24 ticks, objects spin and
// unwind, and frames run towards their goal.
#include <gtest/gtest.h>

#include "frontend/inventory.h"
#include "frontend/ring.h"
#include "shell/input.h"

namespace skel {
namespace {

class RingMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareInventory();
    ring = RingState{};
  }
  // A main ring of `n` objects.
  void MainRingOf(int n) {
    const int16_t kinds[] = {kInvPistols, kInvShotgun, kInvMagnums, kInvUzis, kInvGrenade};
    for (int i = 0; i < n - 1; ++i) GiveInventoryItem(kinds[i]);
    SetRingList(ring, &mainRing, kMainRingType, mainRing.count);
  }
  // Masks an angle to 16 bits, so rotations compare modulo a full turn.
  static int32_t Angle16(int32_t a) { return a & 0xFFFF; }
};

TEST_F(RingMotionTest, OpeningLandsOnItsTargetsAfter32Ticks) {
  MainRingOf(3);
  SetupMotion(ring, kRingOpening, kRingOpen, kRingOpenTicks);
  MotionRadius(ring, kRingRadius);
  MotionCameraY(ring, kRingCameraY);
  MotionRotation(ring, RingFacing(ring) - kRingTurn, kRingTurn);
  // The rate is the whole rotation divided over kRingOpenTicks ticks and is negative, so the ring
  // turns backwards onto its facing.
  EXPECT_EQ(ring.motion.rotateRate, -1024);
  for (int t = 0; t < kRingOpenTicks - 1; ++t) RingTick(ring);
  EXPECT_EQ(ring.motion.status, kRingOpening);
  EXPECT_NE(ring.radius, kRingRadius) << "688 / 32 does not divide: only the last tick lands";
  RingTick(ring);
  EXPECT_EQ(ring.motion.status, kRingOpen);
  EXPECT_EQ(ring.radius, kRingRadius);
  EXPECT_EQ(ring.camera.y, kRingCameraY);
  // The rotation lands on the facing only modulo a full turn, hence Angle16.
  EXPECT_EQ(Angle16(ring.ringRotation), Angle16(kRingFacing));
}

TEST_F(RingMotionTest, TurningReachesTheNextObjectIn24Ticks) {
  MainRingOf(5);
  ring.ringRotation = RingFacing(ring);
  const struct {
    int32_t direction;
    int32_t expected;
  } cases[] = {{1, 1}, {-1, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    ring.current = 0;
    ring.ringRotation = RingFacing(ring);
    // In a ring of 5, turning -1 from object 0 wraps to object 4; turning +1 moves to object 1.
    RotateRing(ring, c.direction);
    for (int t = 0; t < kRingRotateTicks - 1; ++t) {
      RingTick(ring);
      // Rotation must last the whole kRingRotateTicks; the ASSERT stops the case at the first tick
      // where it has ended early.
      ASSERT_TRUE(ring.rotating) << "tick " << t;
    }
    RingTick(ring);
    EXPECT_FALSE(ring.rotating);
    EXPECT_EQ(ring.current, c.expected);
    // A turn ends with the current object at the facing: kRingFacing minus current times
    // angleStep.
    EXPECT_EQ(Angle16(ring.ringRotation), Angle16(kRingFacing - c.expected * ring.angleStep));
  }
}

TEST_F(RingMotionTest, SelectingBringsTheObjectToItsFrontPose) {
  MainRingOf(2);
  ring.current = 1;
  // Starts 300 units off the facing, so the selection also has to turn the ring back.
  ring.ringRotation = RingFacing(ring) + 300;
  InventoryObject& pistols = *mainRing.objects[1];
  SetupMotion(ring, kRingSelecting, kRingSelected, kRingSelectTicks);
  MotionRotationTo(ring, RingFacing(ring));
  MotionFrontPose(ring, pistols, true);
  for (int t = 0; t < kRingSelectTicks; ++t) RingTick(ring);
  EXPECT_EQ(ring.motion.status, kRingSelected);
  EXPECT_EQ(pistols.tilt, pistols.tiltSelected);
  EXPECT_EQ(pistols.xRot, pistols.xRotSelected);
  EXPECT_EQ(pistols.zTrans, pistols.zTransSelected);
  EXPECT_EQ(Angle16(ring.ringRotation), Angle16(RingFacing(ring)));
  SetupMotion(ring, kRingDeselecting, kRingOpen, kRingSelectTicks);
  MotionFrontPose(ring, pistols, false);
  for (int t = 0; t < kRingSelectTicks; ++t) RingTick(ring);
  // Deselecting returns the pose to 0 rather than to any earlier value.
  EXPECT_EQ(pistols.tilt, 0);
  EXPECT_EQ(pistols.zTrans, 0);
}

TEST_F(RingMotionTest, ZeroTickMotionOnlySetsTheStatus) {
  MainRingOf(1);
  SetupMotion(ring, kRingClosingObject, kRingExit, 0);
  // With 0 ticks, a tick leaves the status where it started instead of moving on to the target.
  RingTick(ring);
  EXPECT_EQ(ring.motion.status, kRingClosingObject) << "the closing object moves it on";
  EXPECT_EQ(ring.motion.statusTarget, kRingExit);
}

TEST_F(RingMotionTest, TheFrontObjectSpinsUnlessTurningKeysAreHeld) {
  const struct {
    int objects;
    int32_t held;
    int16_t spin;
  } cases[] = {{2, 0, 256}, {2, InputLeft, 0}, {2, InputRight, 0}, {1, InputLeft, 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.objects << " objects, held " << c.held);
    PrepareInventory();
    ring = RingState{};
    MainRingOf(c.objects);
    ring.motion.status = kRingOpen;
    SpinRingObjects(ring, c.held);
    EXPECT_EQ(mainRing.objects[0]->yRot, c.spin);
  }
}

TEST_F(RingMotionTest, OtherObjectsUnwindTowardsZero) {
  MainRingOf(2);
  ring.motion.status = kRingOpen;
  mainRing.objects[1]->yRot = 600;
  SpinRingObjects(ring, 0);
  // The other objects unwind 256 per call: 600 gives 344, then 88, and the third call stops at 0
  // instead of passing it.
  EXPECT_EQ(mainRing.objects[1]->yRot, 344);
  SpinRingObjects(ring, 0);
  SpinRingObjects(ring, 0);
  EXPECT_EQ(mainRing.objects[1]->yRot, 0);
}

TEST_F(RingMotionTest, FramesRunToTheGoalAndWrap) {
  InventoryObject compass = *FindInventoryObject(kInvCompass);
  compass.goalFrame = compass.openFrame;
  int ticks = 0;
  while (AnimateInventoryObject(compass)) ++ticks;
  EXPECT_EQ(compass.frame, compass.openFrame);
  // Starting from frame 0, one frame per tick gives openFrame ticks.
  EXPECT_EQ(ticks, compass.openFrame);
  compass.goalFrame = 1;
  compass.animDirection = 1;
  ticks = 0;
  while (AnimateInventoryObject(compass)) ++ticks;
  // Going forward from openFrame to 1 passes the last frame and wraps to 0. With 10 frames and
  // openFrame 4 that is 4 up to 9, then 0, then 1: 7 ticks.
  EXPECT_EQ(ticks, compass.frames - compass.openFrame + 1) << "round past the last frame";
}

}  // namespace
}  // namespace skel
