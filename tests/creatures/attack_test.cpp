// Attacks and deaths of the creature types: bites hurt the player by the
// type's damage only while the attack meshes touch her, once per attack;
// a dead creature plays its death and leaves its slot when that ends; a
// gunman's shot draws blood on a hit and strikes a ricochet on a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "creatures/behaviour.h"
#include "creatures/creature_fixture.h"
#include "creatures/creatures.h"
#include "items/effects.h"
#include "items/objects.h"
#include "shell/random.h"
#include "world/fixture.h"

namespace skel::test {
namespace {

const std::vector<AnimSpec> kWolfAnims = {
    {0, kWolfLying, 0}, {1, kWolfStand, 0}, {2, kWolfWalk, 20}, {3, kWolfRun, 60},  {4, kWolfStalk, 15},
    {5, kWolfLeap, 50}, {6, kWolfCrouch, 0}, {7, kWolfBite, 0}, {20, kWolfDeath, 0, true},
    {21, kWolfDeath, 0, true}, {22, kWolfDeath, 0, true}};
const std::vector<AnimSpec> kBearAnims = {
    {0, kBearWalk, 20}, {1, kBearStand, 0}, {2, kBearCharge, 60}, {3, kBearRear, 0}, {4, kBearUpright, 0},
    {5, kBearBite, 0}, {6, kBearSwipe, 0}, {7, kBearRoar, 0}, {8, kBearDeath, 0, true}};
const std::vector<AnimSpec> kGunmanAnims = {
    {0, kGunmanStand, 0}, {1, kGunmanWalk, 20}, {2, kGunmanRun, 50}, {3, kGunmanAim, 0},
    {4, kGunmanLook, 0}, {5, kGunmanShoot, 0}, {15, kGunmanDeath, 0, true}};

const std::vector<AnimSpec> kCatAnims = {
    {0, kCatStop, 0}, {1, kCatWalk, 20}, {2, kCatRun, 60}, {3, kCatPounce, 40}, {4, kCatRoar, 0},
    {5, kCatBite, 0}, {7, kCatDeath, 0, true}, {8, kCatDeath, 0, true}};
const std::vector<AnimSpec> kRaptorAnims = {
    {0, kRaptorStop, 0}, {1, kRaptorWalk, 20}, {2, kRaptorRun, 60}, {3, kRaptorBite, 0}, {4, kRaptorWarn, 0},
    {5, kRaptorRunBite, 40}, {6, kRaptorLunge, 20}, {9, kRaptorDeath, 0, true}};

LevelDesc Open() { return BuildNavLevel({PlanRoom(12, 12, 0)}); }

struct BiteCase {
  const char* name;
  int16_t type;
  const std::vector<AnimSpec>* anims;
  ItemRoutine tick;
  int16_t state;
  uint32_t touched;
  bool playerAhead;
  int16_t damage;
};

// Each case builds a fresh world and runs a single tick with the player one sector ahead along +z,
// so the damage column is exactly what one tick takes. For example, the wolf bite with mask 0x40
// costs 100, while 0x80 or a player behind costs nothing.
TEST(CreatureBiteTest, BiteHurtsByTheTypesDamageOnlyWhenItsMeshesTouch) {
  const BiteCase cases[] = {
      {"wolf bite", Wolf, &kWolfAnims, WolfTick, kWolfBite, 0x40, true, 100},
      {"wolf bite, no touch", Wolf, &kWolfAnims, WolfTick, kWolfBite, 0, true, 0},
      {"wolf bite, touch outside the mask", Wolf, &kWolfAnims, WolfTick, kWolfBite, 0x80, true, 0},
      {"wolf bite, player behind", Wolf, &kWolfAnims, WolfTick, kWolfBite, 0x40, false, 0},
      {"wolf leap", Wolf, &kWolfAnims, WolfTick, kWolfLeap, 0x1, true, 50},
      {"bear bite", Bear, &kBearAnims, BearTick, kBearBite, 0x4000, true, 200},
      {"bear swipe", Bear, &kBearAnims, BearTick, kBearSwipe, 0x20000, true, 400},
      {"bear charge, per frame", Bear, &kBearAnims, BearTick, kBearCharge, 0x4, true, 3},
      {"bear walk never bites", Bear, &kBearAnims, BearTick, kBearWalk, 0x4, true, 0},
      {"lion pounce", Lion, &kCatAnims, BigCatTick, kCatPounce, 0x2, true, 150},
      {"panther bite", Panther, &kCatAnims, BigCatTick, kCatBite, 0x200000, true, 250},
      {"lioness bite outside the mask", Lioness, &kCatAnims, BigCatTick, kCatBite, 0x1, true, 0},
      {"raptor bite", Raptor, &kRaptorAnims, RaptorTick, kRaptorBite, 0x400, true, 100},
      {"raptor lunge", Raptor, &kRaptorAnims, RaptorTick, kRaptorLunge, 0x800000, true, 100},
      {"raptor walk never bites", Raptor, &kRaptorAnims, RaptorTick, kRaptorWalk, 0x400, true, 0},
  };
  for (const BiteCase& c : cases) {
    // Names the failing case, since every case shares the same assertions.
    SCOPED_TRACE(c.name);
    CreatureWorld w(Open(), c.type, *c.anims, c.tick);
    // Heading 0 faces the creature along +z toward the player at row 6; 32768 turns it around so
    // she is behind it.
    GameItem& creature = w.PlaceCreature(5, 5, c.playerAhead ? 0 : static_cast<Angle>(32768), c.state);
    GameItem& player = w.PlacePlayer(5, 6);
    // The hit flag is cleared first so that the check below reflects only this tick's bite.
    player.status &= static_cast<uint16_t>(~kItemHit);
    creature.touchedMeshes = c.touched;
    const int16_t before = player.hitPoints;
    c.tick(w.creature);
    EXPECT_EQ(before - player.hitPoints, c.damage);
    // Any damage must also set the player's hit flag, and no damage must leave it clear.
    EXPECT_EQ((player.status & kItemHit) != 0, c.damage != 0);
    const std::vector<int16_t> fx = w.EffectTypes();
    const bool bled = std::find(fx.begin(), fx.end(), kBloodType) != fx.end();
    // Blood appears only from 50 damage upward, so the wolf leap (50) bleeds while the bear charge
    // (3) does not.
    EXPECT_EQ(bled, c.damage >= 50);  // the charge's contact draws no blood
  }
}

// Four ticks in the bite state with contact on every one still cost only one bite of 100.
TEST(CreatureBiteTest, OneBitePerAttack) {
  CreatureWorld w(Open(), Wolf, kWolfAnims, WolfTick);
  GameItem& creature = w.PlaceCreature(5, 5, 0, kWolfBite);
  GameItem& player = w.PlacePlayer(5, 6);
  for (int frame = 0; frame < 4; ++frame) {
    // Contact is written again before every tick, so a second bite could only be missing because
    // the attack already landed.
    creature.touchedMeshes = 0x40;
    WolfTick(w.creature);
  }
  // The player starts at 1000 hit points, set by the fixture.
  EXPECT_EQ(player.hitPoints, 1000 - 100);
}

// A wolf at zero hit points enters its death state on the next tick, uses one of its three death
// animations (offsets 20 to 22), and keeps its creature slot while the animation plays.
TEST(CreatureDeathTest, DeathPlaysItsAnimationAndLeavesACorpse) {
  CreatureWorld w(Open(), Wolf, kWolfAnims, WolfTick);
  GameItem& wolf = w.PlaceCreature(5, 5, 0, kWolfWalk);
  w.PlacePlayer(5, 9);
  wolf.hitPoints = 0;
  WolfTick(w.creature);
  EXPECT_EQ(wolf.currentState, kWolfDeath);
  EXPECT_GE(wolf.anim, objects[Wolf].firstAnim + 20);
  EXPECT_LE(wolf.anim, objects[Wolf].firstAnim + 22);
  EXPECT_EQ(creatureSlotsUsed, 1);
  const int16_t deathAnim = wolf.anim;
  // The death animation is kAnimLength frames long and ends with the fixture's deactivate command.
  // The loop stops as soon as the creature data is released and allows two spare frames.
  for (int frame = 0; frame < kAnimLength + 2 && wolf.data != nullptr; ++frame) WolfTick(w.creature);
  EXPECT_EQ(wolf.data, nullptr);
  EXPECT_EQ(creatureSlotsUsed, 0);
  // Once the death ends, the item is a corpse: no hit points, not collidable, deactivated, and out
  // of the active list.
  EXPECT_EQ(wolf.hitPoints, kNoHitPoints);
  EXPECT_EQ(wolf.status & kItemCollidable, 0);
  EXPECT_EQ(GetItemStatus(wolf), kStatusDeactivated);
  const std::vector<int16_t> active = ActiveItems();
  EXPECT_EQ(std::count(active.begin(), active.end(), w.creature), 0);
  // The corpse keeps its death pose.
  EXPECT_EQ(anims[wolf.anim].state, kWolfDeath);
  EXPECT_EQ(wolf.anim, deathAnim);
}

// A bear killed while rearing falls into its death state, and contact over four death frames
// crushes the player for 200 only once.
TEST(CreatureDeathTest, BearKilledWhileRearingCrushesATouchingPlayerOnce) {
  CreatureWorld w(Open(), Bear, kBearAnims, BearTick);
  GameItem& bear = w.PlaceCreature(5, 5, 0, kBearRear);
  GameItem& player = w.PlacePlayer(5, 6);
  bear.hitPoints = 0;
  BearTick(w.creature);
  EXPECT_EQ(bear.currentState, kBearDeath);
  for (int frame = 0; frame < 4; ++frame) {
    bear.touchedMeshes = 0x4;
    BearTick(w.creature);
  }
  EXPECT_EQ(player.hitPoints, 1000 - 200);
}

// Counts how many entries of the effect list have the given type.
int16_t CountType(const std::vector<int16_t>& types, int16_t type) {
  return static_cast<int16_t>(std::count(types.begin(), types.end(), type));
}

TEST(CreatureShotTest, AMissStrikesARicochetAndAHitDrawsBlood) {
  CreatureWorld w(Open(), Gunman1, kGunmanAnims, Gunman1Tick);
  GameItem& gunman = w.PlaceCreature(5, 2, 0, kGunmanShoot);
  GameItem& player = w.PlacePlayer(5, 9);
  // Muzzle point passed to every shot below.
  const BitePoint gun{-60, 170, 0, 14};
  // Beyond the range where the odds reach 0: always a miss.
  EXPECT_EQ(ShootAtPlayer(&gunman, 51380224 - 1568 * 8192, gun, 0), 0);
  // A miss spawns both the gun flash and a ricochet, with no blood and no damage.
  std::vector<int16_t> fx = w.EffectTypes();
  EXPECT_EQ(CountType(fx, kRicochetType), 1);
  EXPECT_EQ(CountType(fx, kGunFlashType), 1);
  EXPECT_EQ(CountType(fx, kBloodType), 0);
  EXPECT_EQ(player.hitPoints, 1000);
  // Point blank: a hit exactly when the draw is below 24576.
  int hits = 0;
  // Each seed is drawn once to predict the outcome, then reseeded so ShootAtPlayer uses that same
  // draw.
  for (int32_t seed = 0; seed < 16; ++seed) {
    SeedControlRandom(seed);
    const bool hitExpected = ControlRandom() < 24576;
    SeedControlRandom(seed);
    EXPECT_EQ(ShootAtPlayer(&gunman, 0, gun, 0), hitExpected ? 1 : 0);
    hits += hitExpected;
  }
  fx = w.EffectTypes();
  EXPECT_EQ(CountType(fx, kBloodType), hits);
  // The extra ricochet comes from the long-range miss above.
  EXPECT_EQ(CountType(fx, kRicochetType), 1 + 16 - hits);
  // Both hits and misses must occur across the 16 seeds, so the draw decides the outcome rather
  // than a fixed result.
  EXPECT_GT(hits, 0);
  EXPECT_LT(hits, 16);
}

// Three ticks in the shoot state fire exactly one shot. Each hit costs the player 50 and leaves
// one blood effect, so the damage is checked against the blood count.
TEST(CreatureShotTest, GunmanShootsOncePerAimAndDamagesOnAHit) {
  CreatureWorld w(Open(), Gunman1, kGunmanAnims, Gunman1Tick);
  w.PlaceCreature(5, 2, 0, kGunmanShoot);
  GameItem& player = w.PlacePlayer(5, 9);
  for (int frame = 0; frame < 3; ++frame) Gunman1Tick(w.creature);
  const std::vector<int16_t> fx = w.EffectTypes();
  EXPECT_EQ(CountType(fx, kGunFlashType), 1);
  const int16_t blood = CountType(fx, kBloodType);
  EXPECT_EQ(player.hitPoints, 1000 - 50 * blood);
}

}  // namespace
}  // namespace skel::test
