// The weapons in a walled room: drawing and holstering with their mesh
// swaps, target choice within the lock window and behind walls, shots that
// hit or ricochet, and the fall back to the pistols when ammunition ends.
#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "items/effects.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "player/weapons.h"
#include "player_fixture.h"
#include "shell/input.h"
#include "shell/random.h"
#include "world/collide.h"

namespace skel::test {
namespace {

// The fixture fills model slots 0 to 5 only, so every object constant that the tests pass to Mesh
// must index below this count.
constexpr int kModelTypes = 6;
// Every damage check is made as the difference from this starting value.
constexpr int16_t kCreatureHitPoints = 20;

// One sphere of radius 300 round each target's aim point.
int OneSphere(const GameItem* item, BodySphere* spheres, int) {
  RoomPoint point;
  GetTargetPoint(item, &point);
  spheres[0] = {point.x, point.y, point.z, 300};
  return 1;
}

class WeaponsTest : public ::testing::Test {
 protected:
  // Each mesh word holds t * 100 + p and the pointer table points at it, so comparing
  // playerInfo.meshes[k] with Mesh(type, k) shows which model a body part was taken from. The Wolf
  // tick does nothing, so active creatures stay where they are placed. The random generator is
  // seeded with 1 so shotgun spreads repeat. Clearing gameCompletedHook keeps ammunition counting
  // normally.
  WeaponsTest() : world_(Level()) {
    // Models 0..5 with 15 meshes each; a mesh's word tells its type and part.
    for (int t = 0; t < kModelTypes; ++t) {
      objects[t].flags = kObjectLoaded;
      objects[t].meshCount = kPlayerMeshCount;
      objects[t].firstMesh = static_cast<int16_t>(t * kPlayerMeshCount);
      for (int p = 0; p < kPlayerMeshCount; ++p) {
        meshWords_[size_t(t * kPlayerMeshCount + p)] = static_cast<int16_t>(t * 100 + p);
        meshTable_[size_t(t * kPlayerMeshCount + p)] = &meshWords_[size_t(t * kPlayerMeshCount + p)];
      }
    }
    meshPointers = meshTable_.data();
    meshPointerCount = static_cast<int32_t>(meshTable_.size());
    objects[Wolf].tick = [](int16_t) {};
    effects_.resize(kMaxEffects);
    effects = effects_.data();
    ResetEffectPool();
    SeedControlRandom(1);
    collideHooks.collectBodySpheres = OneSphere;
    gameCompletedHook = nullptr;
    world_.Spawn(0, 2, 2, 0);  // facing +z
  }
  // Puts back the global hooks, the effect pool and the mesh table that the constructor replaced,
  // so later tests in the binary start from the defaults.
  ~WeaponsTest() override {
    collideHooks.collectBodySpheres = CollectBodySpheres;
    effects = nullptr;
    firstActiveEffect = firstFreeEffect = kNone;
    meshPointers = nullptr;
    meshPointerCount = 0;
  }

  // A ten by twelve room with one full-height column at sector (4, 4). With her at (2, 2) facing
  // +z, that column stands between her and sector (6, 6).
  static LevelDesc Level() {
    LevelDesc level = OneRoom(10, 12);
    // A pillar on her diagonal hides what lies beyond it.
    CellOf(level, 0, 4, 4).floor = kWallClicks;
    CellOf(level, 0, 4, 4).ceiling = kWallClicks;
    return level;
  }

  // A live creature standing at the centre of sector (i, j).
  GameItem& Creature(int i, int j, int16_t hitPoints = kCreatureHitPoints) {
    // Each call takes a new item, places it at the centre of the sector on the floor level y 0,
    // and activates it. A hitPoints of 0 gives a dead creature, which the target search skips.
    const int16_t n = AllocateItem();
    GameItem& item = items[n];
    item.objectType = Wolf;
    item.room = 0;
    item.pose.pos = {At(0, i, 512), 0, At(0, j, 512)};
    item.hitPoints = hitPoints;
    ActivateItem(n);
    return item;
  }

  // Static, so it can be used inside the captureless lists of cases. It reads the same static
  // table that meshPointers points into.
  static const int16_t* Mesh(int type, int part) { return meshTable_[size_t(type * kPlayerMeshCount + part)]; }

  // Runs only UpdateWeapons, with the input bits set fresh each tick. The rest of the player's
  // tick is not run; world_.Tick does that.
  void Weapons(int32_t input, int ticks = 1) {
    for (int t = 0; t < ticks; ++t) {
      inputBits = input;
      UpdateWeapons();
    }
  }

  // Setting the requested type equal to the held one leaves no weapon switch pending. The guns
  // start free, with the arms reset.
  void Hold(int16_t gunType) {
    playerInfo.gunType = playerInfo.requestGunType = gunType;
    playerInfo.gunStatus = kGunStatusFree;
    ResetArms();
  }

  // Walks the active effect list through activeLink until kNone. Each comparison adds 0 or 1.
  int CountEffects(int16_t type) const {
    int count = 0;
    for (int16_t n = firstActiveEffect; n != kNone; n = effects[n].activeLink) count += effects[n].objectType == type;
    return count;
  }

  bool Played(int16_t sound) const {
    return std::find(soundsPlayed.begin(), soundsPlayed.end(), sound) != soundsPlayed.end();
  }

  PlayerWorld world_;
  // Static so that Mesh can be static. The global meshPointers is left pointing at meshTable_
  // until the destructor clears it.
  static inline std::array<int16_t, kModelTypes * kPlayerMeshCount> meshWords_{};
  static inline std::array<int16_t*, kModelTypes * kPlayerMeshCount> meshTable_{};
  // The effect pool's storage. It is sized to kMaxEffects before effects is pointed at it.
  std::vector<EffectItem> effects_;
};

struct DrawCase {
  int16_t gunType;
  int ticks;      // ticks from the Draw press to ready
  int16_t model;  // the weapon object whose hands are shown
};

TEST_F(WeaponsTest, DrawingTakesItsTicksAndEndsReadyWithWeaponsInHand) {
  // Pistol types count 5..23, the shotgun 13..47, one frame a tick.
  for (const DrawCase& c : {DrawCase{kGunTypePistols, 19, PistolsAnimation}, DrawCase{kGunTypeMagnums, 19, MagnumsAnimation},
                            DrawCase{kGunTypeUzis, 19, UzisAnimation}, DrawCase{kGunTypeShotgun, 35, ShotgunAnimation}}) {
    SCOPED_TRACE(c.gunType);
    // The press tick counts as one, then ticks - 2 more still draw, and the next tick makes the
    // weapon ready, c.ticks ticks in all. At that point hand parts 10 and 13 come from the
    // weapon's model and sound 6 has played.
    Hold(c.gunType);
    soundsPlayed.clear();
    Weapons(InputDraw);
    EXPECT_EQ(playerInfo.gunStatus, kGunStatusDrawing);
    Weapons(0, c.ticks - 2);
    EXPECT_EQ(playerInfo.gunStatus, kGunStatusDrawing);
    Weapons(0);
    EXPECT_EQ(playerInfo.gunStatus, kGunStatusReady);
    EXPECT_EQ(playerInfo.leftArm.frameNumber, 0);
    EXPECT_EQ(playerInfo.rightArm.frameNumber, 0);
    EXPECT_EQ(playerInfo.meshes[10], Mesh(c.model, 10));
    EXPECT_EQ(playerInfo.meshes[13], Mesh(c.model, 13));
    EXPECT_TRUE(Played(6));
    // Put it away again before the next case.
    Weapons(InputDraw);
    // Sixty ticks are enough to holster every gun here, so each case starts from free.
    Weapons(0, 60);
    EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
  }
}

TEST_F(WeaponsTest, HolsteringReturnsTheMeshes) {
  Hold(kGunTypeMagnums);
  Weapons(InputDraw);
  // The press plus 18 more ticks, 19 in all, matches the draw count for the magnums. While they
  // are drawn, holster part 1 shows the Player model.
  Weapons(0, 18);
  ASSERT_EQ(playerInfo.gunStatus, kGunStatusReady);
  EXPECT_EQ(playerInfo.meshes[1], Mesh(Player, 1));
  Weapons(InputDraw);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusHolstering);
  Weapons(0, 18);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
  // Holstering moves the magnums' meshes back onto the holster parts 1 and 4 and returns the hands
  // to the Player model, with sound 7.
  EXPECT_EQ(playerInfo.meshes[1], Mesh(MagnumsAnimation, 1));
  EXPECT_EQ(playerInfo.meshes[4], Mesh(MagnumsAnimation, 4));
  EXPECT_EQ(playerInfo.meshes[10], Mesh(Player, 10));
  EXPECT_EQ(playerInfo.meshes[13], Mesh(Player, 13));
  EXPECT_TRUE(Played(7));

  Hold(kGunTypeShotgun);
  Weapons(InputDraw);
  Weapons(0, 34);
  ASSERT_EQ(playerInfo.gunStatus, kGunStatusReady);
  // The shotgun uses back part 7: the plain Player mesh while it is drawn, the shotgun model once
  // it is put away.
  EXPECT_EQ(playerInfo.meshes[7], Mesh(Player, 7));
  Weapons(InputDraw);
  Weapons(0, 34);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
  EXPECT_EQ(playerInfo.meshes[7], Mesh(ShotgunAnimation, 7));
  EXPECT_EQ(playerInfo.meshes[10], Mesh(Player, 10));
}

struct StartMeshCase {
  int16_t gunType;
  uint8_t flags;
  int16_t holsters;  // model of parts 1 and 4
  int16_t back;      // model of part 7
};

// Each row gives the held type, the owned-weapons flags and the model expected on the holsters and
// on the back. In the row where the shotgun is held with the magnums owned, the holsters come from
// the pistols model. With no weapon and no flags, every part is the Player's own.
TEST_F(WeaponsTest, LevelStartPutsTheCarriedWeaponsInTheirHolsters) {
  for (const StartMeshCase& c : {StartMeshCase{kGunTypePistols, kStartOwnsPistols, PistolsAnimation, Player},
                                 StartMeshCase{kGunTypeUzis, kStartOwnsUzis | kStartOwnsShotgun, UzisAnimation, ShotgunAnimation},
                                 StartMeshCase{kGunTypeShotgun, kStartOwnsShotgun | kStartOwnsMagnums, PistolsAnimation, ShotgunAnimation},
                                 StartMeshCase{kGunTypeShotgun, kStartOwnsShotgun, Player, ShotgunAnimation},
                                 StartMeshCase{kGunTypeNone, 0, Player, Player}}) {
    SCOPED_TRACE(c.gunType);
    SetPlayerMeshes(c.gunType, c.flags);
    EXPECT_EQ(playerInfo.meshes[1], Mesh(c.holsters, 1));
    EXPECT_EQ(playerInfo.meshes[4], Mesh(c.holsters, 4));
    EXPECT_EQ(playerInfo.meshes[7], Mesh(c.back, 7));
    EXPECT_EQ(playerInfo.meshes[10], Mesh(Player, 10));
  }
  // The other-outfit flag takes the holster parts from PlayerExtra, while part 14 stays on the
  // Player model.
  SetPlayerMeshes(kGunTypePistols, kStartOtherOutfit | kStartOwnsPistols);
  EXPECT_EQ(playerInfo.meshes[1], Mesh(PlayerExtra, 1));
  EXPECT_EQ(playerInfo.meshes[14], Mesh(Player, 14));
}

TEST_F(WeaponsTest, DrawingIsIgnoredUnderWaterAndAReadyWeaponIsPutAway) {
  Hold(kGunTypePistols);
  playerInfo.waterStatus = kWaterStatusUnder;
  // Under water the Draw press leaves the guns free.
  Weapons(InputDraw);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
  playerInfo.waterStatus = kWaterStatusLand;
  Weapons(InputDraw);
  Weapons(0, 18);
  ASSERT_EQ(playerInfo.gunStatus, kGunStatusReady);
  playerInfo.waterStatus = kWaterStatusSurface;
  // A ready weapon at the surface starts holstering on the next UpdateWeapons with no input at
  // all.
  Weapons(0);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusHolstering);
}

TEST_F(WeaponsTest, TheTargetIsTheVisibleCreatureClosestToTheLineOfFire) {
  // The creature behind her and the dead one straight ahead are both passed over. Between the two
  // live creatures in front, the one at the smaller angle wins even though it is farther away, and
  // both arms lock on to it.
  Creature(2, 1);                   // behind her
  GameItem& wide = Creature(3, 4);  // near, about 27 degrees off
  GameItem& ahead = Creature(3, 9); // far, about 8 degrees off
  Creature(2, 6, 0);                // dead, straight ahead
  SelectTarget(weapons[kGunTypePistols]);
  EXPECT_EQ(playerInfo.target, &ahead);
  EXPECT_EQ(playerInfo.leftArm.lock, 1);
  EXPECT_EQ(playerInfo.rightArm.lock, 1);

  // Killing the chosen creature makes the next search fall back to the wider one.
  ahead.hitPoints = 0;
  SelectTarget(weapons[kGunTypePistols]);
  EXPECT_EQ(playerInfo.target, &wide);
}

TEST_F(WeaponsTest, NoTargetBehindAWallOrOutsideTheLockWindow) {
  // The creature behind the pillar is hidden, and the one level with her side is outside the lock
  // window, so no target is chosen and neither arm locks.
  Creature(6, 6);   // beyond the pillar at (4, 4)
  Creature(8, 2);   // straight to her side
  SelectTarget(weapons[kGunTypePistols]);
  EXPECT_EQ(playerInfo.target, nullptr);
  EXPECT_EQ(playerInfo.leftArm.lock, 0);
  EXPECT_EQ(playerInfo.rightArm.lock, 0);

  // A locked target that goes behind the wall loses both locks.
  GameItem& walker = Creature(4, 8);
  SelectTarget(weapons[kGunTypePistols]);
  ASSERT_EQ(playerInfo.target, &walker);
  // Moved behind the pillar. UpdateAimAngles alone drops both locks, with no new SelectTarget
  // call.
  walker.pose.pos = {At(0, 6, 512), 0, At(0, 6, 512)};
  UpdateAimAngles(weapons[kGunTypePistols]);
  EXPECT_EQ(playerInfo.leftArm.lock, 0);
  EXPECT_EQ(playerInfo.rightArm.lock, 0);
}

TEST_F(WeaponsTest, ATargetBesideHerKeepsOnlyTheLeftArmAimed) {
  Hold(kGunTypePistols);
  Weapons(InputDraw);
  Weapons(0, 18);
  ASSERT_EQ(playerInfo.gunStatus, kGunStatusReady);
  GameItem& target = Creature(2, 4);
  playerInfo.target = &target;
  UpdateAimAngles(weapons[kGunTypePistols]);
  ASSERT_EQ(playerInfo.leftArm.lock + playerInfo.rightArm.lock, 2);
  // A quarter turn to her left: inside the left arm's window only.
  target.pose.pos = {At(0, 1, 0), 0, At(0, 2, 512)};
  // In three Action ticks only the left arm keeps its lock. Its yaw moves by one aimSpeed step a
  // tick to -3 steps, while the right arm stays at 0. The torso and head each take half of the
  // left arm's yaw.
  Weapons(InputAction, 3);
  EXPECT_EQ(playerInfo.target, &target);
  EXPECT_EQ(playerInfo.leftArm.lock, 1);
  EXPECT_EQ(playerInfo.rightArm.lock, 0);
  EXPECT_EQ(playerInfo.leftArm.yRot, -3 * weapons[kGunTypePistols].aimSpeed);
  EXPECT_EQ(playerInfo.rightArm.yRot, 0);
  EXPECT_EQ(playerInfo.torsoRot[0], playerInfo.leftArm.yRot / 2);
  EXPECT_EQ(playerInfo.headRot[0], playerInfo.leftArm.yRot / 2);
}

struct ShotCase {
  int16_t gunType;
  // A member pointer to the AmmoInfo record that the gun draws from.
  AmmoInfo PlayerInfo::*ammo;
  int32_t damage;
};

TEST_F(WeaponsTest, AHitTakesTheGunsDamageAndUsesOneRound) {
  for (const ShotCase& c : {ShotCase{kGunTypePistols, &PlayerInfo::pistols, 1},
                            ShotCase{kGunTypeMagnums, &PlayerInfo::magnums, 2},
                            ShotCase{kGunTypeUzis, &PlayerInfo::uzis, 1},
                            ShotCase{kGunTypeShotgun, &PlayerInfo::shotgun, 4}}) {
    SCOPED_TRACE(c.gunType);
    GameItem& target = Creature(2, 6);
    (playerInfo.*c.ammo).ammo = 10;
    playerInfo.target = &target;
    UpdateAimAngles(weapons[c.gunType]);
    // ShootWeapon is given an absolute yaw, which is the target angle plus her own yaw, and the
    // pitch unchanged.
    const Angle angles[2] = {static_cast<Angle>(playerInfo.targetAngles[0] + PlayerItem->pose.yRot),
                             playerInfo.targetAngles[1]};
    const int blood = CountEffects(kBloodType);
    EXPECT_EQ(ShootWeapon(c.gunType, &target, PlayerItem, angles), kShotHit);
    EXPECT_EQ(target.hitPoints, kCreatureHitPoints - c.damage);
    EXPECT_TRUE(target.status & kItemHit);
    EXPECT_EQ(CountEffects(kBloodType), blood + 1);
    // A hit uses one round, 10 to 9, except with the pistols, whose count reads 999 after the
    // shot.
    EXPECT_EQ((playerInfo.*c.ammo).ammo, c.gunType == kGunTypePistols ? 999 : 9);
    EXPECT_EQ((playerInfo.*c.ammo).hits, 1);
    EXPECT_EQ((playerInfo.*c.ammo).misses, 0);
    // Killed so it no longer counts as a live creature in the later cases.
    target.hitPoints = 0;
  }
}

TEST_F(WeaponsTest, AMissMakesARicochet) {
  GameItem& target = Creature(2, 6);
  // Aimed a quarter turn away from the target.
  const Angle away[2] = {16384, 0};
  EXPECT_EQ(ShootWeapon(kGunTypePistols, &target, PlayerItem, away), kShotMiss);
  EXPECT_EQ(target.hitPoints, kCreatureHitPoints);
  EXPECT_EQ(CountEffects(kRicochetType), 1);
  EXPECT_EQ(playerInfo.pistols.misses, 1);
  EXPECT_EQ(playerInfo.pistols.hits, 0);
  // The ricochet sits where the wall stopped the shot, inside the room.
  const EffectItem& fx = effects[firstActiveEffect];
  EXPECT_LT(fx.pose.pos.x, 9 * 1024 + 1);
  EXPECT_GT(fx.pose.pos.x, 8 * 1024 - 1);
}

TEST_F(WeaponsTest, KillingShotCountsAKill) {
  // Static so that the captureless lambda, which becomes a plain function pointer, can reach it.
  // It is reset because a static keeps its value between runs.
  static int kills = 0;
  kills = 0;
  weaponHooks.countKill = [] { ++kills; };
  // A creature with 2 hit points: the first point of damage leaves it alive, and the second kills
  // it and calls countKill once.
  GameItem& target = Creature(2, 6, 2);
  DamageTarget(&target, target.pose.pos, 1);
  EXPECT_EQ(kills, 0);
  DamageTarget(&target, target.pose.pos, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(target.hitPoints, 0);
  weaponHooks.countKill = nullptr;
}

TEST_F(WeaponsTest, EmptyAmmunitionFallsBackToThePistols) {
  playerInfo.magnums.ammo = 0;
  const Angle ahead[2] = {0, 0};
  // With no magnums rounds the shot reports kShotNoAmmo, plays sound 48 and requests the pistols.
  EXPECT_EQ(ShootWeapon(kGunTypeMagnums, nullptr, PlayerItem, ahead), kShotNoAmmo);
  EXPECT_TRUE(Played(48));
  EXPECT_EQ(playerInfo.requestGunType, kGunTypePistols);

  // The next ticks holster the magnums and draw the pistols.
  Hold(kGunTypeMagnums);
  Weapons(InputDraw);
  Weapons(0, 18);
  ASSERT_EQ(playerInfo.gunStatus, kGunStatusReady);
  playerInfo.requestGunType = kGunTypePistols;
  Weapons(0);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusHolstering);
  Weapons(0, 18);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
  // Once the magnums are put away, the next tick takes the requested pistols and starts drawing
  // them.
  Weapons(0);
  EXPECT_EQ(playerInfo.gunType, kGunTypePistols);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusDrawing);
}

TEST_F(WeaponsTest, AShotgunWithTwoShellsFiresTwoPellets) {
  Hold(kGunTypeShotgun);
  playerInfo.shotgun.ammo = 2;
  Weapons(InputDraw);
  Weapons(0, 34);
  ASSERT_EQ(playerInfo.gunStatus, kGunStatusReady);
  soundsPlayed.clear();
  // No target: Action raises the gun (12 ticks) and fires on reaching 47.
  Weapons(InputAction, 14);
  EXPECT_EQ(playerInfo.shotgun.misses, 2) << "the pellet that found no shell is not counted";
  EXPECT_EQ(playerInfo.shotgun.ammo, 0);
  EXPECT_EQ(CountEffects(kRicochetType), 2);
  EXPECT_TRUE(Played(48));
  EXPECT_TRUE(Played(weapons[kGunTypeShotgun].sound));
  EXPECT_EQ(playerInfo.requestGunType, kGunTypePistols);
}

TEST_F(WeaponsTest, SixShotgunPelletsEachTakeFourHitPoints) {
  Hold(kGunTypeShotgun);
  playerInfo.shotgun.ammo = 10;
  Weapons(InputDraw);
  Weapons(0, 34);
  ASSERT_EQ(playerInfo.gunStatus, kGunStatusReady);
  // 30 hit points, more than the 24 that six pellets take, so the creature survives the check.
  GameItem& target = Creature(2, 4, 30);  // near: the 5-degree spread stays inside its sphere
  // Locked on: 13 ticks raise the gun to 47, the 14th fires.
  Weapons(InputAction, 13);
  EXPECT_EQ(target.hitPoints, 30);
  Weapons(InputAction);
  EXPECT_EQ(playerInfo.target, &target);
  // Six pellets at 4 hit points each take 24. They use six of the ten shells and count six hits.
  EXPECT_EQ(target.hitPoints, 30 - 6 * 4);
  EXPECT_EQ(playerInfo.shotgun.ammo, 4);
  EXPECT_EQ(playerInfo.shotgun.hits, 6);
}

TEST_F(WeaponsTest, PistolsFireAtALockedTargetThroughTheControlHook) {
  // Routes the weapons through the player's control hook, so world_.Tick drives them along with
  // the rest of her tick.
  playerHooks.weaponControl = UpdateWeapons;
  GameItem& target = Creature(2, 6);
  Hold(kGunTypePistols);
  world_.Tick(InputDraw);
  world_.Tick(0, 18);
  ASSERT_EQ(playerInfo.gunStatus, kGunStatusReady);
  // Four ticks raise the arms, the fifth fires.
  world_.Tick(InputAction, 5);
  EXPECT_EQ(playerInfo.target, &target);
  EXPECT_LT(target.hitPoints, kCreatureHitPoints);
  EXPECT_GT(playerInfo.leftArm.flashTimer + playerInfo.rightArm.flashTimer, 0);
  EXPECT_TRUE(Played(weapons[kGunTypePistols].sound));
}

TEST_F(WeaponsTest, ACompletedGameNeverRunsOutOfRounds) {
  gameCompletedHook = [] { return true; };
  playerInfo.uzis.ammo = 0;
  const Angle ahead[2] = {0, 0};
  // With the game completed, an empty gun still fires: the shot is a plain miss and the count
  // reads 999.
  EXPECT_EQ(ShootWeapon(kGunTypeUzis, nullptr, PlayerItem, ahead), kShotMiss);
  EXPECT_EQ(playerInfo.uzis.ammo, 999);
  gameCompletedHook = nullptr;
}

TEST_F(WeaponsTest, ARemovedItemStopsBeingTheTarget) {
  GameItem& target = Creature(2, 6);
  GameItem& other = Creature(3, 6);
  playerInfo.target = &target;
  // ForgetTarget takes an item index, found here by pointer difference from items. Forgetting
  // another item leaves the target in place; forgetting the target itself clears it.
  ForgetTarget(static_cast<int16_t>(&other - items));
  EXPECT_EQ(playerInfo.target, &target);
  ForgetTarget(static_cast<int16_t>(&target - items));
  EXPECT_EQ(playerInfo.target, nullptr);
}

}  // namespace
}  // namespace skel::test
