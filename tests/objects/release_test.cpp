// Falling ceilings, lightning, flames, statues and pods.
#include "objects/object_fixture.h"
#include "objects/object_routines.h"
#include "objects/objects.h"
#include "render3d/sprites.h"
#include "world/triggers.h"

namespace skel::test {
namespace {

// Trigger sets every code bit in flags, which switches these routines on; clearing flags switches
// them off.
class ReleaseTest : public ObjectsTest {
 protected:
  void Trigger(int16_t n) { Item(n).flags |= kItemCodeBits; }
};

TEST_F(ReleaseTest, FallingCeilingHurtsWhileFallingAndLandsOnTheFloor) {
  // State 0 changes to 1 and state 1 (frames 4..7) changes to 2, which loops on frames 8..9.
  InstallAnims({{0, 0, 3, 0, 0, 1, 1}, {1, 4, 7, 1, 0, 2, 2}, {2, 8, 9, 2}});
  const int16_t n = Place(FallingCeiling1, 0, Centre(2), -1536, Centre(2));
  GameItem& ceiling = Item(n);
  ActivateItem(n);
  // The first tick starts the fall. With touchedMeshes set, the second tick takes 300 hit points,
  // leaving 1000 - 300 = 700.
  FallingCeilingTick(n);
  EXPECT_TRUE(ceiling.status & kItemFalling);
  ceiling.touchedMeshes = 1;
  FallingCeilingTick(n);
  EXPECT_EQ(PlayerRef().hitPoints, 700);
  // The 100-tick bound makes a ceiling that never lands fail instead of hang. It lands at y 0,
  // room 0's floor.
  for (int i = 0; i < 100 && ceiling.currentState == 1; ++i) FallingCeilingTick(n);
  EXPECT_EQ(ceiling.pose.pos.y, 0);
  EXPECT_FALSE(ceiling.status & kItemFalling);
  EXPECT_EQ(ceiling.currentState, 2);
}

TEST_F(ReleaseTest, LightningStrikesANearPlayerAndShowsTheFlippedRooms) {
  InstallAnims({{0, 0, 3, 0}});  // her box, for the nearness test
  const int16_t n = Place(LightningEmitter, 0, Centre(1), -512, Centre(1));
  // LightningSetup is called by hand because placing ran no setup. It leaves a LightningState in
  // data.
  LightningSetup(n);
  const auto* bolt = static_cast<const LightningState*>(Item(n).data);
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->noTarget, 1) << "a model without a second mesh strikes the floor";
  Trigger(n);
  // The player shares the emitter's sector, so the strike takes 400 hit points and flipStatus 1
  // shows the flipped rooms. Twenty ticks later the bolt is over and the next countdown lies in
  // 35..80.
  LightningTick(n);
  EXPECT_EQ(bolt->active, 1);
  EXPECT_EQ(bolt->struck, 1);
  EXPECT_EQ(PlayerRef().hitPoints, 600);
  EXPECT_EQ(flipStatus, 1);
  for (int i = 0; i < 20; ++i) LightningTick(n);
  EXPECT_EQ(bolt->active, 0);
  EXPECT_EQ(flipStatus, 0);
  EXPECT_GE(bolt->countdown, 35);
  EXPECT_LE(bolt->countdown, 80);

  // Two sectors away the next bolt misses. The loop has no bound and relies on the countdown
  // running out.
  PlayerRef().pose.pos.x += 2048;
  PlayerRef().hitPoints = 1000;
  while (bolt->active == 0) LightningTick(n);
  EXPECT_EQ(bolt->struck, 0);
  EXPECT_EQ(bolt->target.y, 0) << "the floor under it";
  EXPECT_EQ(PlayerRef().hitPoints, 1000);
  Item(n).flags = 0;
  LightningTick(n);
  EXPECT_EQ(flipStatus, 0) << "switched off shows the normal rooms";
}

TEST_F(ReleaseTest, FlameEmitterKeepsOneFlameAndRemovesItWhenOff) {
  const int16_t n = Place(FlameEmitter, 0, Centre(2), 0, Centre(2));
  Trigger(n);
  // Two ticks with the trigger on still leave exactly one flame. With flags cleared the flame goes
  // and data becomes null.
  FlameEmitterTick(n);
  FlameEmitterTick(n);
  EXPECT_EQ(CountEffects(kFlameType), 1);
  Item(n).flags = 0;
  FlameEmitterTick(n);
  EXPECT_EQ(CountEffects(kFlameType), 0);
  EXPECT_EQ(Item(n).data, nullptr);
}

TEST_F(ReleaseTest, PodCodeSelectsItsCreature) {
  struct Case {
    int code;
    int16_t type;
  };
  // The code is placed at bit 9 of flags. Each case uses a fresh pod, whose setup adds exactly one
  // invisible creature, clears the pod's flags and sets its shown meshes.
  const Case cases[] = {{1, ShootingMutant}, {2, Centaur}, {3, WingedMutant}, {4, GiantMutant},
                        {8, WalkingMutant},  {9, WingedMutant}, {0, WingedMutant}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const int16_t n = Place(MutantPod, 0, Centre(2), 0, Centre(2));
    Item(n).flags = static_cast<uint16_t>(c.code << 9);
    const int16_t before = levelItemCount;
    PodSetup(n);
    ASSERT_NE(Item(n).data, nullptr);
    const GameItem& creature = Item(*static_cast<const int16_t*>(Item(n).data));
    EXPECT_EQ(creature.objectType, c.type);
    EXPECT_EQ(GetItemStatus(creature), kStatusInvisible);
    EXPECT_EQ(Item(n).flags, 0);
    EXPECT_EQ(Item(n).shownMeshes, 0xff0001ffu);
    EXPECT_EQ(levelItemCount, before + 1);
  }
}

TEST_F(ReleaseTest, StatueWithoutRoomForItsCentaurIsFatal) {
  const int16_t n = Place(CentaurStatue, 0, Centre(2), 0, Centre(2));
  // Exhausting the pool leaves no item for the statue's centaur. ThrowOnFatal turns the fatal call
  // into a FatalCalled that carries the message.
  while (AllocateItem() != kNone) {
  }
  ThrowOnFatal fatal;
  try {
    StatueSetup(n);
    FAIL() << "expected a fatal error";
  } catch (const FatalCalled& e) {
    EXPECT_STREQ(e.what(), "FATAL: Cannot create CENTAUR in STATUE");
  }
}

}  // namespace
}  // namespace skel::test
