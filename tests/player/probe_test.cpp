// The collision probe and the shared reactions: sector edge shifts, the
// facing snap windows, the classification of steps, walls, ceilings and
// drops, static meshes, vaulting, the ledge grab and letting go, and
// landing damage.
#include <gtest/gtest.h>

#include "level/level_data.h"
#include "player/player_fixture.h"
#include "player/player_states_internal.h"
#include "shell/input.h"

namespace skel::test {
namespace {

// The shift moves a into b's 1024-unit sector, stopping at the last unit below the edge when
// moving down (1030 - 7 = 1023, 3072 - 1 = 3071) and one unit past the edge when moving up (1000 +
// 25 = 1025, 2047 + 2 = 2049).
TEST(PlayerProbe, SectorEdgeShiftBringsThePointBackInside) {
  struct Case {
    int32_t a, b, shift;
  };
  // Pairs already in the same sector, such as 1000 and 100, need no shift.
  const Case cases[] = {
      {1000, 1000, 0}, {1000, 100, 0}, {1030, 1000, -7}, {1000, 1100, 25}, {2047, 2048, 2}, {3072, 3000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " toward " << c.b);
    EXPECT_EQ(SectorEdgeShift(c.a, c.b), c.shift);
    if (c.shift != 0) {
      EXPECT_EQ((c.a + c.shift) >> 10, c.b >> 10);
    }
  }
}

// Each window surrounds a quarter turn and snaps onto it: the vault window reaches 5460 either
// side of 0 and ±16384, the grab window 6370. Around the half turn both reach one unit further
// (27307 and 26397 from either sign), and that window snaps to -32768.
TEST(PlayerProbe, FacingSnapWindows) {
  struct Case {
    int32_t yRot;
    bool vault;
    bool grab;
    int32_t snapped;
  };
  const Case cases[] = {
      {0, true, true, 0},           {5460, true, true, 0},        {5461, false, true, 0},
      {6370, false, true, 0},       {6371, false, false, 0},      {-7280, false, false, 0},
      {10924, true, true, 16384},   {10923, false, true, 16384},  {21844, true, true, 16384},
      {22754, false, true, 16384},  {22755, false, false, 0},     {27307, true, true, -32768},
      {27306, false, true, -32768}, {26397, false, true, -32768}, {26396, false, false, 0},
      {-27307, true, true, -32768}, {-16384, true, true, -16384}, {-10014, false, true, -16384},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yRot);
    // Starting from 1 shows that a snap to 0 was really written, not left over.
    Angle snapped = 1;
    EXPECT_EQ(SnapToVaultWindow(static_cast<Angle>(c.yRot), &snapped), c.vault);
    // The snapped angle is checked only where the window accepts the facing.
    if (c.vault) {
      EXPECT_EQ(snapped, c.snapped);
    }
    snapped = 1;
    EXPECT_EQ(SnapToGrabWindow(static_cast<Angle>(c.yRot), &snapped), c.grab);
    if (c.grab) {
      EXPECT_EQ(snapped, c.snapped);
    }
  }
}

// Room 0: 6 x 6, floor 0, ceiling -16 clicks; sector (2, 3) is `aheadFloor`
// and `aheadCeiling` clicks; sector (1, 2) drops two clicks.
LevelDesc ProbeRoom(int8_t aheadFloor, int8_t aheadCeiling) {
  LevelDesc level = OneRoom(6, 6);
  CellOf(level, 0, 2, 3).floor = aheadFloor;
  CellOf(level, 0, 2, 3).ceiling = aheadCeiling;
  // Sector (1, 2) lies on her left when she spawns in (2, 2) facing +z; two clicks down is 512,
  // past the badPos of 384 the probe cases use.
  CellOf(level, 0, 1, 2).floor = 2;
  return level;
}

struct ProbeCase {
  const char* name;
  int8_t aheadFloor;
  int8_t aheadCeiling;
  int32_t x;  // offset into sector 2
  int32_t z;  // offset into sector 2
  // The lowest height ahead the probe still accepts, negative upward: a step of 512 passes with
  // -512 and is a wall with -511.
  int32_t badNeg;
  // The lowest ceiling above the top of her box the probe accepts, in the same sign.
  int32_t badCeiling;
  uint16_t type;
};

class PlayerProbeKinds : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(PlayerProbeKinds, Classifies) {
  const ProbeCase& c = GetParam();
  PlayerWorld world(ProbeRoom(c.aheadFloor, c.aheadCeiling));
  world.Spawn(0, 2, 2, 0);
  // World coordinates of the given offsets into sector 2, so an offset over 1024 lands in sector
  // 3.
  const int32_t x = At(0, 2, c.x);
  const int32_t z = At(0, 2, c.z);
  CollisionProbe probe;
  probe.radius = 100;
  probe.badPos = 384;
  probe.badNeg = c.badNeg;
  probe.badCeiling = c.badCeiling;
  // She has moved 20 units toward +z since oldPos, so a reaction that returns her to oldPos gives
  // a shift of (0, 0, -20).
  probe.oldPos = {x, 0, z - 20};
  ProbeCollision(&probe, x, 0, z, 0, kPlayerHeight);
  EXPECT_EQ(probe.collisionType, c.type);
  switch (c.type) {
    case kCollideFront:
      EXPECT_EQ(probe.shift.x, 0);
      // A front hit moves her only along z and keeps the shifted centre inside sector 2.
      EXPECT_EQ((z + probe.shift.z) >> 10, 2) << "back inside her sector";
      break;
    case kCollideLeft:
      // With x 40 into sector 2, the left point at x - 100 is 60 into sector 1, where the floor is
      // two clicks lower; the shift carries it back to x 2048 or beyond.
      EXPECT_EQ((x - 100 + probe.shift.x) >> 10, 2) << "the left point back over the floor";
      break;
    case kCollideTopFront:
    case kCollideClamp:
      // Both of these reactions return her to oldPos instead of pushing out of a wall.
      EXPECT_EQ(probe.shift, (Vec3{0, 0, -20})) << "back to where she was";
      break;
    default:
      EXPECT_EQ(probe.shift, Vec3{});
  }
}

// Each case's name becomes the test's suffix; floors and ceilings are clicks of 256, negative
// upward, so -2 is a step 512 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerProbeKinds,
    ::testing::Values(
        // A step of 512 ahead: within a limit of -512, a wall for -511.
        ProbeCase{"StepWithinLimit", -2, -16, 512, 1000, -512, 0, kCollideNone},
        ProbeCase{"StepPastLimit", -2, -16, 512, 1000, -511, 0, kCollideFront},
        // A ceiling ahead at -768 is 6 below the top of her 762 units.
        ProbeCase{"CeilingEqualIsTopFront", 0, -3, 512, 1000, -384, -6, kCollideTopFront},
        ProbeCase{"CeilingLowerIsFront", 0, -3, 512, 1000, -384, -7, kCollideFront},
        ProbeCase{"CeilingHigherIsClear", 0, -3, 512, 1000, -384, -5, kCollideNone},
        ProbeCase{"DropOnTheLeft", 0, -16, 40, 512, -384, 0, kCollideLeft},
        // Standing under a two-click ceiling: no room at all.
        ProbeCase{"Squeezed", 0, -2, 512, 1100, -384, 0, kCollideClamp}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerProbe, NoFloorUnderTheCentreSendsHerBack) {
  PlayerWorld world(OneRoom(4, 4));
  world.Spawn(0, 1, 1, 0);
  CollisionProbe probe;
  probe.radius = 100;
  probe.badPos = 384;
  probe.badNeg = -384;
  probe.oldPos = {At(0, 1, 512), 0, At(0, 1, 512)};
  // The probe finds no floor at this point of sector 0 of the room.
  const Vec3 inWall{At(0, 0, 512), 0, At(0, 1, 512)};
  ProbeCollision(&probe, inWall.x, inWall.y, inWall.z, 0, kPlayerHeight);
  EXPECT_EQ(probe.midFloor, kNoFloor);
  EXPECT_EQ(probe.collisionType, kCollideFront);
  // Only x is restored: both points sit 512 into their sectors, so the shift is 1024 back along x,
  // and z already matches.
  EXPECT_EQ(probe.shift, (Vec3{probe.oldPos.x - inWall.x, 0, 0}));
}

// A fall speed of up to 140 costs nothing; past it the loss grows fast: 141 costs 5 of 1000, 147
// costs 250, 154 takes all and kills.
TEST(PlayerProbe, LandingDamage) {
  struct Case {
    int16_t fallSpeed;
    int16_t hitPoints;
    int killed;
  };
  const Case cases[] = {{100, 1000, 0}, {140, 1000, 0}, {141, 995, 0}, {147, 750, 0}, {154, 0, 1}, {155, -1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fallSpeed);
    PlayerWorld world(OneRoom(4, 4));
    GameItem& player = world.Spawn(0, 1, 1, 0);
    // She is 20 above the floor, so the landing has to move her down for the triggers and put her
    // back.
    player.pose.pos.y = -20;
    player.verticalSpeed = c.fallSpeed;
    CollisionProbe probe;
    EXPECT_EQ(TestLandingDamage(&player, &probe), c.killed);
    EXPECT_EQ(player.hitPoints, c.hitPoints);
    EXPECT_EQ(player.pose.pos.y, -20) << "y comes back after the triggers";
    EXPECT_EQ(player.floorY, 0);
  }
}

TEST(PlayerProbe, LandingFiresTheTriggersUnderHer) {
  PlayerWorld world(OneRoom(4, 4));
  GameItem& player = world.Spawn(0, 1, 1, 0);
  // The lambda captures nothing, so it reaches these counters only because they are static; calls
  // is cleared here so each run counts from zero.
  static int calls;
  static int32_t yDuring;
  calls = 0;
  playerHooks.testTriggers = [](const uint16_t*, int heavy) {
    ++calls;
    yDuring = PlayerItem->pose.pos.y;
    EXPECT_EQ(heavy, 0);
  };
  player.pose.pos.y = -40;
  CollisionProbe probe;
  TestLandingDamage(&player, &probe);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(yDuring, 0) << "as if she stood on the floor";
}

struct VaultCase {
  const char* name;
  int8_t stepClicks;
  int32_t yRot;
  int32_t input;
  int16_t anim;  // -1: no vault
  int16_t state;
};

class PlayerVault : public ::testing::TestWithParam<VaultCase> {};

TEST_P(PlayerVault, ClimbsOrRefuses) {
  const VaultCase& c = GetParam();
  // The step ahead in sector (2, 3) is stepClicks high; ProbeRoom takes it as a negative floor.
  PlayerWorld world(ProbeRoom(static_cast<int8_t>(-c.stepClicks), -16));
  GameItem& player = world.Spawn(0, 2, 2, static_cast<Angle>(c.yRot));
  // 1000 into sector 2 puts the step 24 ahead, inside her radius of 100.
  player.pose.pos.z = At(0, 2, 1000);
  inputBits = c.input;
  CollisionProbe probe;
  probe.radius = 100;
  probe.badPos = 384;
  probe.badNeg = -384;
  probe.facing = 0;
  probe.oldPos = player.pose.pos;
  ProbeCollision(&probe, player.pose.pos.x, player.pose.pos.y, player.pose.pos.z, 0, kPlayerHeight);
  // TestVault is only tried after a front collision, so the probe must report one first.
  ASSERT_EQ(probe.collisionType, kCollideFront);
  const int acted = TestVault(&player, &probe);
  EXPECT_EQ(acted, c.anim >= 0);
  if (c.anim < 0) {
    // A refused vault leaves the standing animation set by Spawn.
    EXPECT_EQ(player.anim, 11);
    return;
  }
  EXPECT_EQ(player.anim, c.anim);
  EXPECT_EQ(player.currentState, c.state);
  EXPECT_EQ(player.pose.yRot, 0) << "snapped square to the step";
  // The step starts at z 3 * 1024, so she ends on the near side of it.
  EXPECT_LT(player.pose.pos.z, 3 * kSectorSize) << "pushed back out of the step";
  // Only the climb-ups set a standing goal and make the hands busy; a jump-up leaves both to the
  // later states.
  if (c.state == ClimbUp) {
    EXPECT_EQ(player.targetState, Stand);
    EXPECT_EQ(playerInfo.gunStatus, kGunStatusBusy);
  }
}

// Two, three and four clicks each pick their own animation, eight is past every choice;
// SlightlyTurned sits on the last vault angle of the window tested above and forty degrees lies
// outside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerVault,
    ::testing::Values(VaultCase{"TwoClicks", 2, 0, InputAction, 50, ClimbUp},
                      VaultCase{"ThreeClicks", 3, 0, InputAction, 42, ClimbUp},
                      VaultCase{"FourClicksJumpUp", 4, 0, InputAction, 28, JumpUp},
                      VaultCase{"EightClicksTooHigh", 8, 0, InputAction, -1, 0},
                      VaultCase{"WithoutAction", 2, 0, 0, -1, 0},
                      VaultCase{"SlightlyTurned", 2, 5460, InputAction, 50, ClimbUp},
                      VaultCase{"FortyDegreesOff", 2, 40 * kDegree, InputAction, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerProbe, VaultJumpUpSetsThePendingFallSpeed) {
  PlayerWorld world(ProbeRoom(-4, -16));
  GameItem& player = world.Spawn(0, 2, 2, 0);
  player.pose.pos.z = At(0, 2, 1000);
  inputBits = InputAction;
  CollisionProbe probe;
  probe.radius = 100;
  probe.badPos = 384;
  probe.badNeg = -384;
  probe.oldPos = player.pose.pos;
  ProbeCollision(&probe, player.pose.pos.x, player.pose.pos.y, player.pose.pos.z, 0, kPlayerHeight);
  ASSERT_EQ(TestVault(&player, &probe), 1);
  // F = -1024: -(sqrt(12 * 224) + 3) = -(51 + 3).
  EXPECT_EQ(playerInfo.pendingFallSpeed, -54);
}

// A wall of eight clicks ahead at row 3 with her hands at its top.
TEST(PlayerProbe, GrabsALedgeAndLetsGo) {
  PlayerWorld world(ProbeRoom(-8, -16));
  GameItem& player = world.Spawn(0, 2, 2, 0);
  player.pose.pos.z = At(0, 2, 1000);
  // Her box top at y - 762 then sits exactly at the ledge, -8 * 256 = -2048.
  player.pose.pos.y = -8 * kClickSize + kPlayerHeight;  // the box top (-762) at the ledge
  player.status |= kItemFalling;
  player.verticalSpeed = 20;
  inputBits = InputAction;
  CollisionProbe probe;
  probe.oldPos = player.pose.pos;
  probe.radius = 100;
  CollideJumpGrab(&player, &probe);
  EXPECT_EQ(player.currentState, Hang);
  EXPECT_EQ(player.anim, 96);
  EXPECT_EQ(player.frame, 1493) << "a wall under the ledge";
  EXPECT_EQ(player.verticalSpeed, 0);
  EXPECT_FALSE(player.status & kItemFalling);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusBusy);

  // While Action is held the hang keeps her height each tick.
  world.Tick(InputAction, 10);
  EXPECT_EQ(player.currentState, Hang) << "holding on";
  EXPECT_EQ(player.pose.pos.y, -8 * kClickSize + kPlayerHeight);

  // The ledge is 762 above her feet with room above it: Forward climbs.
  world.Tick(InputAction | InputForward | InputWalk);
  EXPECT_EQ(player.targetState, ClimbUpHandstand);
  // Resetting the goal to Hang keeps her hanging, so the next tick tests the next choice from the
  // same place.
  player.targetState = Hang;
  world.Tick(InputAction | InputForward);
  EXPECT_EQ(player.targetState, ClimbUp);
  player.targetState = Hang;

  // Letting go of Action drops her into a jump-up, with the hands freed and a small speed to start
  // the fall.
  world.Tick(0);
  EXPECT_EQ(player.currentState, JumpUp);
  EXPECT_EQ(player.anim, 28);
  EXPECT_EQ(player.speed, 2);
  EXPECT_EQ(player.verticalSpeed, 1);
  EXPECT_TRUE(player.status & kItemFalling);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
  // Sixty ticks are enough for the fall of 1286 and the landing back to standing.
  world.Tick(0, 60);
  EXPECT_EQ(player.pose.pos.y, 0) << "down on the floor";
  EXPECT_EQ(player.currentState, Stand);
}

}  // namespace
}  // namespace skel::test

namespace skel::test {
namespace {

TEST(PlayerProbe, BoundsOfFramesTheLevelDoesNotHoldReadAsZero) {
  PlayerWorld world(OneRoom(4, 4));
  GameItem& player = world.Spawn(0, 1, 1, 0);
  // The standing frame gives the 762 of her height as the box top.
  EXPECT_EQ(PlayerBoundsTop(&player), -762);
  player.frame = 3000;  // forced by number, outside the level's animation 11
  EXPECT_EQ(PlayerBoundsTop(&player), 0);
  player.frame = 185;
  AnimData& stand = anims[11];
  int16_t* frames = stand.frames;
  // The key frame would run past the end of frameData, so its bounds read as zero instead.
  stand.frames = frameData + frameDataCount - 4;  // a key frame cut short by the end of the data
  EXPECT_EQ(PlayerBoundsTop(&player), 0);
  stand.frames = frames;
  // An animation number past the level's table also reads as zero.
  player.anim = 500;
  EXPECT_EQ(PlayerBoundsTop(&player), 0);
}

}  // namespace
}  // namespace skel::test

namespace skel::test {
namespace {

class PlayerStatics : public ::testing::Test {
 protected:
  PlayerStatics() : world_(OneRoom(6, 6)) {
    world_.Spawn(0, 2, 2, 0);
    // staticInfos is a global table, so entry 1 is saved here and restored by the destructor for
    // the tests after this one.
    saved_ = staticInfos[1];
    staticInfos[1] = StaticInfo{};
    // A box 400 wide and deep and 500 tall, standing on its base at y 0.
    const int16_t box[6] = {-200, 200, -500, 0, -200, 200};
    std::copy(box, box + 6, staticInfos[1].collision);
    // The room points at the fixture's own mesh_, so the destructor unhooks it before mesh_ is
    // destroyed.
    rooms[0].statics = &mesh_;
    rooms[0].staticCount = 1;
    x_ = At(0, 2, 512);
    z_ = At(0, 2, 512);
    probe_.radius = 100;
    probe_.badPos = 384;
    probe_.badNeg = -384;
    probe_.oldPos = {x_, 0, z_ - 30};
  }
  ~PlayerStatics() override {
    staticInfos[1] = saved_;
    rooms[0].statics = nullptr;
    rooms[0].staticCount = 0;
  }

  PlayerWorld world_;
  StaticInfo saved_;
  RoomStaticMesh mesh_;
  CollisionProbe probe_;
  int32_t x_ = 0;
  int32_t z_ = 0;
};

TEST_F(PlayerStatics, ABoxAheadStopsHer) {
  // The box centre is 250 ahead; its near face is at z + 50 and her front point at z + 100, so she
  // overlaps it by 50.
  mesh_ = {x_, 0, z_ + 250, 0, 0, 1};
  EXPECT_EQ(CollideStaticMeshes(&probe_, x_, 0, z_, 0, kPlayerHeight), 1);
  EXPECT_EQ(probe_.hitStatic, 1);
  EXPECT_EQ(probe_.collisionType, kCollideFront);
  EXPECT_EQ(probe_.shift.z, -50) << "out of the box's near face";

  // Through the whole probe: the floor tests find nothing, the box stays.
  ProbeCollision(&probe_, x_, 0, z_, 0, kPlayerHeight);
  EXPECT_EQ(probe_.collisionType, kCollideFront);
  EXPECT_EQ(probe_.hitStatic, 1);
}

TEST_F(PlayerStatics, ABoxAtHerSidePushesHerAside) {
  mesh_ = {x_ + 250, 0, z_, 0, 0, 1};
  // Turned a quarter: its x range comes from the z bounds.
  mesh_.yRot = 16384;
  EXPECT_EQ(CollideStaticMeshes(&probe_, x_, 0, z_, 0, kPlayerHeight), 1);
  EXPECT_EQ(probe_.collisionType, kCollideRight);
  EXPECT_EQ(probe_.shift.x, -50);
  EXPECT_EQ(probe_.shift.z, 0);
}

TEST_F(PlayerStatics, PassableAndDistantMeshesAreIgnored) {
  mesh_ = {x_, 0, z_ + 250, 0, 0, 1};
  staticInfos[1].flags = kStaticNoCollision;
  EXPECT_EQ(CollideStaticMeshes(&probe_, x_, 0, z_, 0, kPlayerHeight), 0);
  staticInfos[1].flags = 0;
  // The box then spans y -2500 to -2000, wholly above her top at -762.
  mesh_.y = -2000;  // above her head
  EXPECT_EQ(CollideStaticMeshes(&probe_, x_, 0, z_, 0, kPlayerHeight), 0);
  // A static number the table does not hold collides with nothing.
  mesh_ = {x_, 0, z_ + 250, 0, 0, 77};  // a damaged static number
  EXPECT_EQ(CollideStaticMeshes(&probe_, x_, 0, z_, 0, kPlayerHeight), 0);
  EXPECT_EQ(probe_.hitStatic, 0);
}

}  // namespace
}  // namespace skel::test
