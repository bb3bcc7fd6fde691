// Traps: the crumbling tile, the blade, the boulder, darts, spikes and the
// hammer, and every routine given a number outside the pool.
#include "objects/object_fixture.h"
#include "objects/object_routines.h"
#include "objects/objects.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_states.h"
#include "world/floor.h"

namespace skel::test {
namespace {

// probe_ is a default collision probe handed to the touch routines.
class TrapTest : public ObjectsTest {
 protected:
  void Trigger(int16_t n) { Item(n).flags |= kItemCodeBits; }
  CollisionProbe probe_;
};

TEST_F(TrapTest, CrumblingTileFallsAfterItsShake) {
  // 0 still, 1 shaking for ten frames, 2 falling, 3 landed (then deactivated).
  InstallAnims({{0, 0, 3, 0, 0, 1, 1}, {1, 4, 13, 2}, {2, 14, 17, 2, 0, 3, 3}, {3, 18, 19, 3, 0, -1, 0, true}});
  // The tile stands in a different sector from the player.
  const int16_t n = Place(CrumblingTile, 0, Centre(2), -1024, Centre(2));
  GameItem& tile = Item(n);
  // Puts the player at the height the tile reports as its floor (-1536), so she is standing on it.
  PlayerRef().pose.pos.y = -1024 - 512;
  ActivateItem(n);
  int ticks = 0;
  // The floor is queried before each tick. The expected 11 ticks are one to move from state 0 to 1
  // and ten for frames 4..13. Once falling, the query leaves the floor at 0.
  while (tile.currentState < 2 && ticks < 50) {
    int16_t floor = 0;
    CrumblingTileFloorHeight(&tile, Centre(2), -2000, Centre(2), &floor);
    EXPECT_EQ(floor, -1536) << "a floor until it falls, tick " << ticks;
    CrumblingTileTick(n);
    ++ticks;
  }
  EXPECT_EQ(ticks, 11) << "one tick to start shaking, ten of shaking";
  int16_t floor = 0;
  CrumblingTileFloorHeight(&tile, Centre(2), -2000, Centre(2), &floor);
  EXPECT_EQ(floor, 0) << "no floor once falling";
  // The landed animation's deactivate command ends the loop, with the tile on the floor at y 0 in
  // state 3.
  for (int i = 0; i < 100 && GetItemStatus(tile) != kStatusDeactivated; ++i) CrumblingTileTick(n);
  EXPECT_EQ(tile.pose.pos.y, 0) << "on the room's floor";
  EXPECT_EQ(tile.currentState, 3);
  EXPECT_EQ(GetItemStatus(tile), kStatusDeactivated);
  EXPECT_FALSE(tile.status & kItemActive);
}

TEST_F(TrapTest, CrumblingTileWithoutThePlayerWaits) {
  // With the player on another sector at floor level, the tick keeps target state 0 and leaves the
  // item inactive.
  const int16_t n = Place(CrumblingTile, 0, Centre(2), -1024, Centre(2));
  ActivateItem(n);
  CrumblingTileTick(n);
  EXPECT_EQ(Item(n).targetState, 0);
  EXPECT_FALSE(Item(n).status & kItemActive);
}

TEST_F(TrapTest, SwingingBladeHurtsOnlyInItsDeadlyState) {
  const int16_t n = Place(SwingingBlade, 0, Centre(2), 0, Centre(2));
  // Hit points and the hit bit are reset on each pass. Only state 2 takes 100 hit points, sets
  // kItemHit and adds one blood effect.
  for (int16_t state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    PlayerRef().hitPoints = 1000;
    PlayerRef().status &= static_cast<uint16_t>(~kItemHit);
    Item(n).currentState = state;
    Item(n).touchedMeshes = 1;
    const int bloodBefore = CountEffects(kBloodType);
    SwingingBladeTick(n);
    const bool deadly = state == 2;
    EXPECT_EQ(PlayerRef().hitPoints, deadly ? 900 : 1000);
    EXPECT_EQ((PlayerRef().status & kItemHit) != 0, deadly);
    EXPECT_EQ(CountEffects(kBloodType) - bloodBefore, deadly ? 1 : 0);
  }
  // Even in the deadly state, a blade with no touched meshes does no harm.
  Item(n).currentState = 2;
  Item(n).touchedMeshes = 0;
  PlayerRef().hitPoints = 1000;
  SwingingBladeTick(n);
  EXPECT_EQ(PlayerRef().hitPoints, 1000) << "untouched";
}

class BoulderTest : public TrapTest {
 protected:
  int16_t boulder_ = kNone;
  // The boulder starts at sector (1, 3) with yRot 16384. Its rolling animation moves 100 units a
  // frame. It is triggered and set active before any tick.
  void SetUp() override {
    TrapTest::SetUp();
    InstallAnims({{0, 0, 3, 0, 0, 1, 1}, {1, 4, 7, 1, 100}});
    objects[RollingBoulder].firstAnim = 0;
    boulder_ = Place(RollingBoulder, 0, Centre(1), 0, Centre(3), 16384);
    RollingBoulderSetup(boulder_);
    Trigger(boulder_);
    ActivateItem(boulder_);
    SetItemStatus(Item(boulder_), kStatusActive);
  }
};

TEST_F(BoulderTest, RollsUntilAWallAndStaysThere) {
  GameItem& ball = Item(boulder_);
  // Rolling in steps of 100, it stops with its leading edge (x + 512) short of the wall at 5 *
  // kSectorSize by less than one step.
  for (int i = 0; i < 100 && GetItemStatus(ball) == kStatusActive; ++i) RollingBoulderTick(boulder_);
  EXPECT_EQ(GetItemStatus(ball), kStatusDeactivated);
  EXPECT_LT(ball.pose.pos.x + 512, 5 * kSectorSize) << "stopped before the wall at x 5120";
  EXPECT_GE(ball.pose.pos.x + 512 + 100, 5 * kSectorSize) << "but only one step short of it";
  EXPECT_EQ(ball.pose.pos.y, 0);
  const int32_t stopped = ball.pose.pos.x;
  for (int i = 0; i < 10; ++i) RollingBoulderTick(boulder_);
  EXPECT_EQ(ball.pose.pos.x, stopped) << "no rolling back while triggered";

  // With the code bits cleared, one tick puts it back at its start, inactive and in state 0.
  ball.flags &= static_cast<uint16_t>(~kItemCodeBits);
  RollingBoulderTick(boulder_);
  EXPECT_EQ(ball.pose.pos.x, Centre(1)) << "back at its start once the trigger is off";
  EXPECT_EQ(GetItemStatus(ball), kStatusInactive);
  EXPECT_EQ(ball.currentState, 0);
}

TEST_F(BoulderTest, CrushesAPlayerOnTheGroundAndHurtsOneInTheAir) {
  // The spheres make the player and boulder touch. Airborne she loses 100 with one blood effect.
  // On the ground she is killed at -1 hit points, put in Scripted state facing the boulder's
  // heading, and 15 more blood effects are added.
  TouchEverything();
  GameItem& ball = Item(boulder_);
  GameItem& player = PlayerRef();
  player.pose.pos = ball.pose.pos;
  player.status |= kItemFalling;
  RollingBoulderTouch(boulder_, &player, &probe_);
  EXPECT_EQ(player.hitPoints, 900);
  EXPECT_EQ(CountEffects(kBloodType), 1);

  player.status = 0;
  RollingBoulderTouch(boulder_, &player, &probe_);
  EXPECT_EQ(player.hitPoints, -1);
  EXPECT_EQ(player.currentState, Scripted);
  EXPECT_EQ(player.pose.yRot, ball.pose.yRot);
  EXPECT_EQ(CountEffects(kBloodType), 16);

  // An invisible boulder leaves the player's hit points alone.
  SetItemStatus(ball, kStatusInvisible);
  player.hitPoints = 1000;
  RollingBoulderTouch(boulder_, &player, &probe_);
  EXPECT_EQ(player.hitPoints, 1000) << "a hidden boulder touches nothing";
}

class DartTest : public TrapTest {
 protected:
  int16_t emitter_ = kNone;
  void SetUp() override {
    TrapTest::SetUp();
    // Animations 0 and 1 belong to the emitter. Animation 2, state 0 over frames 8..9 at speed
    // 200, is the dart's.
    InstallAnims({{0, 0, 3, 0, 0, 1, 1}, {1, 4, 7, 1}, {0, 8, 9, 2, 200}});
    objects[DartEmitter].firstAnim = 0;
    objects[Dart].firstAnim = 2;
    emitter_ = Place(DartEmitter, 0, Centre(2), 0, Centre(2), 0);
    Trigger(emitter_);
  }
  int16_t FindDart() {
    for (int16_t i : RoomItems(0)) {
      if (Item(i).objectType == Dart) return i;
    }
    return kNone;
  }
};

TEST_F(DartTest, EmitterFiresAtTheStartOfItsCycle) {
  // The first tick only starts the cycle. The second fires a dart at y -512 and z 412 below the
  // emitter's, together with one puff effect.
  DartEmitterTick(emitter_);
  EXPECT_EQ(FindDart(), kNone) << "still starting up";
  DartEmitterTick(emitter_);
  const int16_t dart = FindDart();
  ASSERT_NE(dart, kNone);
  EXPECT_EQ(Item(dart).pose.pos.y, -512);
  EXPECT_EQ(Item(dart).pose.pos.z, Centre(2) - 412);
  EXPECT_TRUE(Item(dart).status & kItemActive);
  EXPECT_EQ(CountEffects(kDartPuffType), 1);
}

TEST_F(DartTest, DartHurtsThePlayerAndEndsAtTheWall) {
  DartEmitterTick(emitter_);
  DartEmitterTick(emitter_);
  const int16_t dart = FindDart();
  ASSERT_NE(dart, kNone);
  // With touchedMeshes set, the first dart tick takes 50 hit points, sets kItemHit and adds one
  // blood effect. The dart is then removed at z of 5 * kSectorSize or more, leaving one ricochet.
  Item(dart).touchedMeshes = 1;
  DartTick(dart);
  EXPECT_EQ(PlayerRef().hitPoints, 950);
  EXPECT_TRUE(PlayerRef().status & kItemHit);
  EXPECT_EQ(CountEffects(kBloodType), 1);
  for (int i = 0; i < 100 && FindDart() != kNone; ++i) DartTick(dart);
  EXPECT_EQ(FindDart(), kNone) << "removed where it met the wall";
  EXPECT_GE(Item(dart).pose.pos.z, 5 * kSectorSize);
  EXPECT_EQ(CountEffects(kRicochetType), 1);
  EXPECT_EQ(PlayerRef().hitPoints, 950) << "one hit only";
}

TEST_F(TrapTest, HammerCrushesOnlyAtItsStrikePoint) {
  // A single 41-frame animation in state 2. Each case sets frame 31 and places the player 3072
  // ahead along z.
  InstallAnims({{2, 0, 40, 0}});
  const int16_t n = Place(HammerHandle, 0, Centre(1), 0, Centre(1), 0);
  struct Case {
    const char* name;
    int32_t dx;
    int32_t dz;
    bool crushed;
  };
  // Offsets of 519 on both axes still crush, while 520 on x alone does not.
  const Case cases[] = {{"at the point", 0, 0, true}, {"519 off", 519, -519, true}, {"520 off", 520, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameItem& player = PlayerRef();
    player.hitPoints = 1000;
    player.currentState = Stand;
    player.pose.pos = {Centre(1) + c.dx, 0, Centre(1) + 3072 + c.dz};
    Item(n).currentState = 2;
    Item(n).frame = 31;
    HammerTick(n);
    EXPECT_EQ(player.hitPoints < 0, c.crushed);
    EXPECT_EQ(player.currentState == Scripted, c.crushed);
  }
}

TEST_F(TrapTest, SpikesSpareACarefulWalkerAndKillAFall) {
  InstallAnims({{0, 0, 3, 0}});
  TouchEverything();
  struct Case {
    const char* name;
    bool falling;
    int16_t speed;
    int16_t verticalSpeed;
    int16_t hitPoints;
  };
  // Walking at speed 10 is harmless and running at 40 costs 15. Falling at vertical speed 50 ends
  // at -16 hit points and the Death state.
  const Case cases[] = {
      {"walking slowly", false, 10, 0, 1000},
      {"running", false, 40, 0, 985},
      {"falling onto them", true, 0, 50, -16},
  };
  const int16_t n = Place(Spikes, 0, Centre(2), 0, Centre(2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameItem& player = PlayerRef();
    player.pose.pos = Item(n).pose.pos;
    player.anim = 0;
    player.frame = 0;
    player.currentState = Stand;
    player.hitPoints = 1000;
    player.speed = c.speed;
    player.verticalSpeed = c.verticalSpeed;
    player.status = c.falling ? kItemFalling : 0;
    probe_.radius = 100;
    SpikesTouch(n, &player, &probe_);
    EXPECT_EQ(player.hitPoints, c.hitPoints);
    EXPECT_EQ(player.currentState == Death, c.hitPoints <= 0);
  }
  // Two sectors away, even at speed 40, she keeps all her hit points.
  PlayerRef().pose.pos.x += 2048;
  PlayerRef().hitPoints = 1000;
  PlayerRef().anim = 0;
  PlayerRef().frame = 0;
  PlayerRef().speed = 40;
  SpikesTouch(n, &PlayerRef(), &probe_);
  EXPECT_EQ(PlayerRef().hitPoints, 1000) << "spikes out of reach";
}

TEST_F(TrapTest, RoutinesIgnoreNumbersOutsideThePool) {
  // Every registered routine gets -1, kMaxItems and 32767, and every touch routine gets -1.
  // Unregistered ids are skipped, and the player's unchanged hit points show that no call reached
  // her.
  for (int id = 0; id < static_cast<int>(Routine::Count); ++id) {
    const ItemRoutine routine = RegisteredItemRoutine(static_cast<Routine>(id));
    if (routine == nullptr) continue;
    SCOPED_TRACE(id);
    for (int16_t bad : {int16_t{-1}, int16_t{kMaxItems}, int16_t{32767}}) routine(bad);
    const TouchRoutine touch = RegisteredTouchRoutine(static_cast<Routine>(id));
    if (touch != nullptr) touch(-1, &PlayerRef(), &probe_);
  }
  EXPECT_EQ(PlayerRef().hitPoints, 1000);
}

}  // namespace
}  // namespace skel::test
