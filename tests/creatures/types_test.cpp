// Creature types beyond the wolf and bear: the bat's clinging bite, the
// gunmen's drops, and the mummy that falls when touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "creatures/creature_fixture.h"
#include "creatures/creatures.h"
#include "camera/camera.h"
#include "items/anim.h"
#include "items/objects.h"
#include "items/routines.h"
#include "player/player_states.h"
#include "world/fixture.h"

namespace skel::test {
namespace {

// A single room of 12 by 12 sectors at floor 0; inside its ring of walls the sectors 1 to 10 each
// way are open, and every test below places its creatures and player there by sector.
LevelDesc Open() { return BuildNavLevel({PlanRoom(12, 12, 0)}); }

// The first field of each spec is an animation's offset from the object's first animation, as the
// drop test checks anim against firstAnim plus the death offset; the death spec is the one marked
// true.
const std::vector<AnimSpec> kBatAnims = {{0, kBatStart, 0},  {1, kBatFly, 30},  {2, kBatAttack, 0},
                                         {3, kBatFall, 0}, {4, kBatDeath, 0, true}};

// Bat and player stand in neighbouring sectors along z, the bat already in its attack state.
TEST(BatTest, BitesWhileTouchingThenFliesOffBored) {
  CreatureWorld w(Open(), Bat, kBatAnims, BatTick);
  GameItem& bat = w.PlaceCreature(5, 5, 0, kBatAttack);
  GameItem& player = w.PlacePlayer(5, 6);
  for (int frame = 0; frame < 3; ++frame) {
    // The touch is set again before each of the three bite frames; the fourth tick runs without
    // it.
    bat.touchedMeshes = 1;
    BatTick(w.creature);
  }
  // Two points for each frame of touch, so 1000 becomes 994, and the untouched fourth frame takes
  // nothing more.
  EXPECT_EQ(player.hitPoints, 1000 - 3 * 2);
  BatTick(w.creature);
  EXPECT_EQ(player.hitPoints, 1000 - 3 * 2);
  EXPECT_EQ(bat.currentState, kBatFly);
  EXPECT_EQ(w.Data().mood, kMoodBored);
}

TEST(BatTest, KilledInTheAirFallsToItsFloor) {
  CreatureWorld w(Open(), Bat, kBatAnims, BatTick);
  GameItem& bat = w.PlaceCreature(5, 5, 0, kBatFly);
  w.PlacePlayer(5, 9);
  // Negative y is up here, as higher floors have negative clicks, so the bat starts 1500 above the
  // floor at y 0.
  bat.pose.pos.y = -1500;
  bat.hitPoints = 0;
  BatTick(w.creature);
  EXPECT_EQ(bat.currentState, kBatFall);
  // Up to 60 frames for the fall; the loop stops at the first death state, so the y checked next
  // is where the fall landed.
  for (int frame = 0; frame < 60 && bat.currentState != kBatDeath; ++frame) BatTick(w.creature);
  EXPECT_EQ(bat.currentState, kBatDeath);
  EXPECT_EQ(bat.pose.pos.y, 0);
}

const std::vector<AnimSpec> kGunmanAnims = {
    {0, kGunmanStand, 0}, {1, kGunmanWalk, 20}, {2, kGunmanRun, 50}, {3, kGunmanAim, 0},
    {4, kGunmanLook, 0}, {5, kGunmanShoot, 0}, {15, kGunmanDeath, 0, true}};

// One gunman kind with its tick, the pickup type it must leave (kNone for none) and the offset of
// its own death animation.
struct DropCase {
  int16_t type;
  ItemRoutine tick;
  int16_t drop;
  int16_t deathAnim;
};

TEST(GunmanTest, KilledGunmenDropTheirWeapons) {
  const DropCase cases[] = {
      {Gunman1, Gunman1Tick, kNone, 15},
      {Gunman3, Gunman3Tick, MagnumsPickup, 7},
      {Gunman4, Gunman4Tick, ShotgunPickup, 14},
      {Skateboarder, SkateboarderTick, UzisPickup, 13},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<AnimSpec> specs = kGunmanAnims;
    // Each case adds its own death animation, so the anim check below tells whether the kind
    // picked its own offset.
    specs.push_back({c.deathAnim, kGunmanDeath, 0, true});
    CreatureWorld w(Open(), c.type, specs, c.tick);
    GameItem& gunman = w.PlaceCreature(5, 5, 0, kGunmanWalk);
    w.PlacePlayer(5, 9);
    gunman.hitPoints = 0;
    // Two ticks after the hit points reach zero; the death state and its animation are checked
    // after the second.
    c.tick(w.creature);
    c.tick(w.creature);
    EXPECT_EQ(gunman.currentState, kGunmanDeath);
    EXPECT_EQ(gunman.anim, objects[c.type].firstAnim + c.deathAnim);
    int drops = 0;
    // Counts the items of room 0 whose type is the drop: exactly one pickup for the armed kinds,
    // and none at all matching for Gunman1.
    for (const int16_t n : RoomItems(0)) drops += items[n].objectType == c.drop;
    EXPECT_EQ(drops, c.drop == kNone ? 0 : 1);
  }
}

TEST(MummyTest, FallsWhenTouchedAndLeavesTheActiveList) {
  CreatureWorld w(Open(), Mummy, {{0, kMummyStand, 0}, {1, kMummyFall, 0, true}}, MummyTick);
  w.PlacePlayer(8, 5);
  // Built by hand rather than through PlaceCreature, so that MummySetup runs through SetUpItem
  // before the item is activated.
  const int16_t n = AllocateItem();
  GameItem& mummy = items[n];
  mummy.objectType = Mummy;
  mummy.room = 0;
  mummy.pose.pos = w.world.Centre(5, 5);
  objects[Mummy].setup = MummySetup;
  SetUpItem(n);
  ActivateItem(n);
  mummy.hitPoints = 18;
  MummyTick(n);
  ASSERT_NE(mummy.data, nullptr);
  // Angle 16384, a quarter turn, faces +x, as the ape test's yRot shows; the player at sector 8
  // lies along +x from the mummy at 5.
  EXPECT_EQ(*static_cast<int16_t*>(mummy.data), 16384);  // the player stands at its right
  EXPECT_EQ(mummy.currentState, kMummyStand);
  mummy.touchedMeshes = 1;
  MummyTick(n);
  EXPECT_EQ(mummy.currentState, kMummyFall);
  // Waits at most two frames past an animation's length for the item to leave the active list.
  for (int frame = 0; frame < kAnimLength + 2 && (mummy.status & kItemActive) != 0; ++frame) MummyTick(n);
  EXPECT_EQ(mummy.status & kItemActive, 0);
  EXPECT_EQ(mummy.hitPoints, kNoHitPoints);
}

// One form change: the room's water flag that triggers it, the type it becomes and the route fly
// speed expected afterwards.
struct TypeChangeCase {
  int16_t from;
  ItemRoutine tick;
  bool water;
  int16_t to;
  int16_t flySpeed;
};

TEST(TypeChangeTest, CrocodilesAndRatsTurnIntoTheirOtherFormKeepingTheirHitPoints) {
  const TypeChangeCase cases[] = {
      {Crocodile, CrocodileTick, true, WaterCrocodile, 16},
      {WaterCrocodile, WaterCrocodileTick, false, Crocodile, 0},
      {Rat, RatTick, true, WaterRat, 0},
      {WaterRat, WaterRatTick, false, Rat, 0},
  };
  for (const TypeChangeCase& c : cases) {
    SCOPED_TRACE(c.from);
    levelkit::RoomPlan room = PlanRoom(12, 12, 0);
    room.water = c.water;
    CreatureWorld w(BuildNavLevel({room}), c.from, {{0, 1, 0}, {1, 2, 0}, {2, 3, 0}}, c.tick);
    // The target type is given a copy of the source's object, so the new form has the same three
    // animations and its first one, state 1, can be checked.
    objects[c.to] = objects[c.from];
    GameItem& creature = w.PlaceCreature(5, 5, 0, 2);
    w.PlacePlayer(5, 9);
    creature.hitPoints = 7;
    c.tick(w.creature);
    EXPECT_EQ(creature.objectType, c.to);
    EXPECT_EQ(creature.hitPoints, 7);
    EXPECT_EQ(creature.currentState, 1);  // the first animation of the new type
    // Only the water crocodile flies in this table, with speed 16; the other three forms get 0.
    EXPECT_EQ(w.Data().route.flySpeed, c.flySpeed);
    // The creature keeps the same AI data it had before the change.
    EXPECT_EQ(creature.data, &w.Data());
  }
}

TEST(WaterRatTest, ADeadWaterRatLeavesPlayOnceItsDeathHasPlayedOut) {
  levelkit::RoomPlan room = PlanRoom(12, 12, 0);
  room.water = true;
  // Its death animation floats on: it never deactivates the item by itself.
  // The rat leaves play on every level, level 8 included.
  CreatureWorld w(BuildNavLevel({room}), WaterRat,
                  {{0, kWaterRatSwim, 0}, {1, kWaterRatBite, 0}, {2, kWaterRatDeath, 0}}, WaterRatTick);
  anims[objects[WaterRat].firstAnim + 2].changeCount = 0;  // and leads nowhere else
  GameItem& rat = w.PlaceCreature(5, 5, 0, kWaterRatSwim);
  w.PlacePlayer(5, 9);
  rat.hitPoints = 0;
  WaterRatTick(w.creature);
  ASSERT_EQ(rat.currentState, kWaterRatDeath);
  // Up to three animation lengths for the floating death to hand the item back.
  for (int frame = 0; frame < 3 * kAnimLength && (rat.status & kItemActive) != 0; ++frame) WaterRatTick(w.creature);
  EXPECT_EQ(rat.status & kItemActive, 0);
  // The active list itself is checked as well as the status bit.
  const std::vector<int16_t> active = ActiveItems();
  EXPECT_EQ(std::count(active.begin(), active.end(), w.creature), 0);
  EXPECT_EQ(rat.hitPoints, kNoHitPoints);
  EXPECT_EQ(rat.status & kItemCollidable, 0);
  // After leaving, its hit points, collision bit and AI data are all cleared.
  EXPECT_EQ(rat.data, nullptr) << "its AI slot is free";
}

TEST(GunmanTest, Gunman2CannotBeWornDownAndFlees) {
  std::vector<AnimSpec> specs = kGunmanAnims;
  // Gunman2's own death animation sits at offset 12.
  specs.push_back({12, kGunmanDeath, 0, true});
  CreatureWorld w(Open(), Gunman2, specs, Gunman2Tick);
  GameItem& gunman = w.PlaceCreature(5, 5, 0, kGunmanWalk);
  w.PlacePlayer(5, 9);
  // Starting at 12, one tick sets the hit points to 40, the flags to 1 and the mood to escape.
  gunman.hitPoints = 12;
  Gunman2Tick(w.creature);
  EXPECT_EQ(gunman.hitPoints, 40);
  EXPECT_EQ(w.Data().flags, 1);
  EXPECT_EQ(w.Data().mood, kMoodEscape);
}

TEST(GunmanTest, OnlyOneGunman2Acts) {
  std::vector<AnimSpec> specs = kGunmanAnims;
  specs.push_back({12, kGunmanDeath, 0, true});
  for (const bool oneShot : {false, true}) {
    SCOPED_TRACE(oneShot);
    CreatureWorld w(Open(), Gunman2, specs, Gunman2Tick);
    w.PlacePlayer(5, 9);
    w.PlaceCreature(5, 5, 0, kGunmanWalk);
    // PlaceCreature leaves the newest creature's item number in w.creature, so it is read right
    // after each placement.
    const int16_t firstNumber = w.creature;
    Gunman2Tick(firstNumber);
    w.PlaceCreature(3, 3, 0, kGunmanWalk);
    const int16_t secondNumber = w.creature;
    // Without the one-shot flag the second gunman 2 leaves the active list and the first stays;
    // with it the second takes over and the first leaves.
    if (oneShot) items[secondNumber].flags |= kItemOneShot;
    Gunman2Tick(secondNumber);
    const std::vector<int16_t> active = ActiveItems();
    const bool firstStays = std::count(active.begin(), active.end(), firstNumber) == 1;
    const bool secondStays = std::count(active.begin(), active.end(), secondNumber) == 1;
    EXPECT_EQ(firstStays, !oneShot);
    EXPECT_EQ(secondStays, oneShot);
  }
}

// The gunman 2 that acted in the last level is no claim on the next: there
// the first to run acts, even when another item of the new level has its
// old item number.
TEST(GunmanTest, TheActingGunman2DoesNotOutliveItsLevel) {
  std::vector<AnimSpec> specs = kGunmanAnims;
  specs.push_back({12, kGunmanDeath, 0, true});
  for (const bool playedBefore : {false, true}) {
    SCOPED_TRACE(playedBefore ? "after a level in which one acted" : "fresh");
    if (playedBefore) {
      // The earlier level lives only in this block; its world is gone before the new level is
      // built, yet its gunman 2 has already acted.
      CreatureWorld before(Open(), Gunman2, specs, Gunman2Tick);
      before.PlacePlayer(5, 9);
      before.PlaceCreature(5, 5, 0, kGunmanWalk);
      Gunman2Tick(before.creature);
    }
    CreatureWorld w(Open(), Gunman2, specs, Gunman2Tick);
    w.PlacePlayer(5, 9);
    w.PlaceCreature(5, 5, 0, kGunmanWalk);
    const int16_t placedFirst = w.creature;
    w.PlaceCreature(3, 3, 0, kGunmanWalk);
    // The one placed second runs first; in both cases it must be the one that stays and the one
    // placed first must leave.
    const int16_t runsFirst = w.creature;
    Gunman2Tick(runsFirst);
    Gunman2Tick(placedFirst);
    const std::vector<int16_t> active = ActiveItems();
    EXPECT_EQ(std::count(active.begin(), active.end(), runsFirst), 1) << "the first to run did not act";
    EXPECT_EQ(std::count(active.begin(), active.end(), placedFirst), 0) << "the second to run stayed";
  }
}

TEST(MutantTest, KilledMutantsAndCentaursBlowApartAndLeave) {
  struct Case {
    int16_t type;
    ItemRoutine tick;
  };
  // The walking mutant is run with the winged mutant's tick, so both kinds share that death path.
  for (const Case c : {Case{WingedMutant, WingedMutantTick}, Case{WalkingMutant, WingedMutantTick},
                       Case{Centaur, CentaurTick}}) {
    SCOPED_TRACE(c.type);
    CreatureWorld w(Open(), c.type, {{0, 1, 0}, {1, 2, 0}, {2, 3, 0}}, c.tick);
    GameItem& mutant = w.PlaceCreature(5, 5, 0, 1);
    w.PlacePlayer(5, 9);
    mutant.hitPoints = 0;
    c.tick(w.creature);
    // One tick after dying, no creature slot is left in use and the item is off the active list.
    EXPECT_EQ(creatureSlotsUsed, 0);
    const std::vector<int16_t> active = ActiveItems();
    EXPECT_EQ(std::count(active.begin(), active.end(), w.creature), 0);
    // Bit 0 of shownMeshes is cleared, so that mesh is no longer drawn.
    EXPECT_EQ(mutant.shownMeshes & 1, 0u);
  }
}

TEST(MutantTest, AFarVisiblePlayerDrawsFire) {
  CreatureWorld w(Open(), ShootingMutant,
                  {{0, kMutantStop, 0}, {1, kMutantRun, 30}, {2, kMutantAimShard, 0}, {3, kMutantAimBomb, 0},
                   {4, kMutantFire, 0}, {5, kMutantLook, 0}},
                  WingedMutantTick);
  GameItem& mutant = w.PlaceCreature(2, 1, 0, kMutantStop);
  w.PlacePlayer(3, 6);  // about 5200 ahead (past 3840), a little to the right
  WingedMutantTick(w.creature);
  // The first tick at this range picks the shard aim; at most three more ticks must reach the fire
  // state.
  EXPECT_EQ(mutant.currentState, kMutantAimShard);
  for (int frame = 0; frame < 3 && mutant.currentState != kMutantFire; ++frame) WingedMutantTick(w.creature);
  EXPECT_EQ(mutant.currentState, kMutantFire);
}

TEST(ApeTest, VaultsUpALedgeItRunsInto) {
  levelkit::RoomPlan room = PlanRoom(12, 12, 0);
  // Sectors 7 to 10 in x form a ledge two clicks above the floor, across the whole room in z.
  room.Fill(7, 1, 10, 10, [](levelkit::SectorPlan& s) { s.floor = -2; });
  CreatureWorld w(BuildNavLevel({room}), Ape,
                  {{0, kApeStop, 0}, {1, kApeRun, 40}, {kApeVaultAnim, kApeVault, 0}}, ApeTick);
  // The ape faces 16384, toward +x and the ledge, and starts already running.
  GameItem& ape = w.PlaceCreature(5, 5, 16384, kApeRun);
  w.PlacePlayer(9, 5);  // on the ledge: the ape runs at her
  w.Data().flags = 1;
  for (int frame = 0; frame < 80 && ape.currentState != kApeVault; ++frame) {
    // The run is asked for again each frame, so the only change the loop waits for is the vault.
    ape.targetState = kApeRun;
    ApeTick(w.creature);
  }
  ASSERT_EQ(ape.currentState, kApeVault);
  EXPECT_EQ(ape.pose.yRot, 16384);
  // The vault puts it 75 short of the ledge's edge at x = 7 sectors, still at the low floor's
  // height and with its heading kept.
  EXPECT_EQ(ape.pose.pos.x, 7 * kSectorSize - 75);
  EXPECT_EQ(ape.pose.pos.y, 0);
  EXPECT_EQ(ape.anim, objects[Ape].firstAnim + kApeVaultAnim);
}

TEST(FlyingBossTest, RestsInvulnerableThenWakesWithTwoHundred) {
  CreatureWorld w(Open(), FlyingBoss,
                  {{0, kBossStand, 0}, {1, kBossFly, 0}, {2, kBossHover, 0}, {3, kBossAim, 0}, {4, kBossRest, 0},
                   {5, kBossBombard, 0}, {6, kBossLand, 0}, {7, kBossShardAim, 0}, {8, kBossDead, 0, true}},
                  FlyingBossTick);
  GameItem& boss = w.PlaceCreature(5, 5, 0, kBossStand);
  w.PlacePlayer(5, 9);
  boss.hitPoints = 150;
  FlyingBossTick(w.creature);
  EXPECT_EQ(boss.currentState, kBossRest);
  // The first tick already counted, the loop counts ticks until the hit points become 200; while
  // resting they stay at kNoHitPoints, and the wake must take at least 480 ticks.
  int frames = 1;
  for (; frames < 600 && boss.hitPoints != 200; ++frames) {
    FlyingBossTick(w.creature);
    if (boss.hitPoints != 200) {
      EXPECT_EQ(boss.hitPoints, kNoHitPoints);
    }
  }

  EXPECT_EQ(boss.hitPoints, 200);
  EXPECT_GE(frames, 480);
  // The tick after waking starts the shard aim, and the hit points stay at 200.
  FlyingBossTick(w.creature);
  EXPECT_EQ(boss.currentState, kBossShardAim);
  EXPECT_EQ(boss.hitPoints, 200);
}

// In flight the boss steers for her, its look leading its course by the
// bank it builds up while it turns.
TEST(FlyingBossTest, SteersInFlight) {
  CreatureWorld w(Open(), FlyingBoss, {{0, kBossStand, 0}, {1, kBossFly, 40}}, FlyingBossTick);
  GameItem& boss = w.PlaceCreature(5, 2, 0, kBossFly);
  // The player is four sectors along +x from the boss.
  w.PlacePlayer(9, 2);  // to its side, out of its sight: it keeps flying
  w.Data().flags = 0x8000;
  boss.hitPoints = 400;  // its first phase, in which it flies
  const Vec3 start = boss.pose.pos;
  for (int frame = 0; frame < 20; ++frame) FlyingBossTick(w.creature);
  ASSERT_EQ(boss.currentState, kBossFly);
  EXPECT_GT(boss.pose.pos.x - start.x, 200) << "it never turned toward her";
  EXPECT_NE(flyingBossYaw, 0) << "it did not bank into the turn";
  // The difference is cast to Angle, so heading and bank-led look are compared as wrapped angles.
  EXPECT_NE(static_cast<Angle>(boss.pose.yRot - flyingBossYaw), 0) << "its course stayed as it was";
}

TEST(RegistrationTest, EveryCreatureRoutineIsRegistered) {
  // The routine table is cleared before and after, so no registration leaks into other tests.
  ResetRoutines();
  RegisterCreatureRoutines();
  const Routine ids[] = {
      Routine::WolfSetup, Routine::CreatureSetup, Routine::WinglessMutantSetup, Routine::MummySetup,
      Routine::SkateboarderSetup, Routine::Gunman4Setup, Routine::WolfTick, Routine::BearTick, Routine::BatTick,
      Routine::CrocodileTick, Routine::WaterCrocodileTick, Routine::BigCatTick, Routine::ApeTick, Routine::RatTick,
      Routine::WaterRatTick, Routine::TyrantTick, Routine::RaptorTick, Routine::WingedMutantTick,
      Routine::CentaurTick, Routine::MummyTick, Routine::Gunman1Tick, Routine::Gunman2Tick,
      Routine::SkateboarderTick, Routine::Gunman3Tick, Routine::Gunman4Tick, Routine::FlyingBossTick,
      Routine::GiantMutantTick};
  for (const Routine id : ids) {
    SCOPED_TRACE(static_cast<int>(id));
    EXPECT_NE(RegisteredItemRoutine(id), nullptr);
  }
  // Beyond being present, the wolf's tick id must resolve to WolfTick itself.
  EXPECT_EQ(RegisteredItemRoutine(Routine::WolfTick), WolfTick);
  ResetRoutines();
}

const std::vector<AnimSpec> kGiantAnims = {
    {0, kGiantStop, 0},   {1, kGiantTurnLeft, 0}, {2, kGiantTurnRight, 0}, {3, kGiantSlam1, 0},
    {4, kGiantSlam2, 0},  {5, kGiantGrab, 0},     {6, kGiantWalk, 20},     {7, kGiantDrop, 0},
    {8, kGiantFall, 0},   {9, kGiantKill, 0},     {13, kGiantDeath, 0, true}};

TEST(GiantMutantTest, SlamsAStrongPlayerOncePerAttack) {
  CreatureWorld w(Open(), GiantMutant, kGiantAnims, GiantMutantTick);
  GameItem& giant = w.PlaceCreature(5, 4, 0, kGiantSlam1);
  GameItem& player = w.PlacePlayer(5, 6);
  for (int frame = 0; frame < 3; ++frame) {
    // The touch mask is set again each of the three frames while the giant is in its first slam.
    giant.touchedMeshes = 0x8000;
    GiantMutantTick(w.creature);
  }
  // 500 for the slam, 5 a frame for the touch.
  EXPECT_EQ(player.hitPoints, 1000 - 500 - 3 * 5);
}

TEST(GiantMutantTest, GrabsAndKillsAWeakPlayer) {
  CreatureWorld w(Open(), GiantMutant, kGiantAnims, GiantMutantTick);
  GameItem& giant = w.PlaceCreature(5, 4, 0, kGiantStop);
  GameItem& player = w.PlacePlayer(5, 6);
  // With 300 hit points the player counts as weak, and the giant's attack turns to a grab.
  player.hitPoints = 300;
  // Let the route search reach the player's box first.
  for (int frame = 0; frame < 10; ++frame) {
    SensedTarget s;
    SenseTarget(&giant, &s);
    ChooseMood(&giant, &s, 1);
  }
  // After the route search reaches her box, one tick must choose the grab.
  GiantMutantTick(w.creature);
  EXPECT_EQ(giant.currentState, kGiantGrab);
  giant.touchedMeshes = 0x10000;
  GiantMutantTick(w.creature);
  EXPECT_EQ(player.currentState, Scripted);
  EXPECT_EQ(player.hitPoints, -1);
  EXPECT_EQ(player.pose.pos, giant.pose.pos);
  // The kill leaves the player scripted at the giant's position with hit points -1, and the camera
  // pulled to 2048.
  EXPECT_EQ(camera.targetDistance, 2048);
}

TEST(TyrantTest, KillsInItsJaws) {
  CreatureWorld w(Open(), Tyrant,
                  {{0, kTyrantStop, 0}, {1, kTyrantWalk, 20}, {2, kTyrantRun, 60}, {3, kTyrantRoar, 0},
                   {4, kTyrantKill, 0}, {5, kTyrantFeed, 0}, {6, kTyrantDeath, 0, true}},
                  TyrantTick);
  GameItem& tyrant = w.PlaceCreature(5, 4, 0, kTyrantStop);
  // The player stands one sector ahead, so the first tick goes straight to the kill state.
  GameItem& player = w.PlacePlayer(5, 5);
  TyrantTick(w.creature);
  EXPECT_EQ(tyrant.currentState, kTyrantKill);
  // A touch on this mesh during the kill hands the player to the scripted death, fixes the camera
  // and starts the feed.
  tyrant.touchedMeshes = 0x1000;
  TyrantTick(w.creature);
  EXPECT_EQ(player.currentState, Scripted);
  EXPECT_EQ(player.hitPoints, -1);
  EXPECT_EQ(camera.mode, kCameraFixed);
  EXPECT_EQ(tyrant.currentState, kTyrantFeed);
}

}  // namespace
}  // namespace skel::test
