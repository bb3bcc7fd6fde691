// The inventory lists: sorting by order, quantities, taking, the world
// pick-up map, and the guns taking in the ammunition held for them.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/inventory.h"
#include "items/items.h"
#include "items/objects.h"
#include "player/player.h"

namespace skel {
namespace {

class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the globals that GiveInventoryItem uses, so no shotgun level scan or ammunition count
    // carries over from an earlier test.
    playerInfo = PlayerInfo{};
    items = nullptr;
    levelItemCount = 0;
    PrepareInventory();
  }
  // The ring's object types in place order, so whole rings can be compared at once.
  static std::vector<int16_t> Types(const InventoryList& list) {
    std::vector<int16_t> types;
    for (int i = 0; i < list.count; ++i) types.push_back(list.objects[i]->objectType);
    return types;
  }
};

TEST_F(InventoryTest, StartsWithTheCompassAlone) {
  EXPECT_EQ(Types(mainRing), std::vector<int16_t>{kInvCompass});
  EXPECT_EQ(itemsRing.count, 0);
  // The compass is the one entry in the main ring, with quantity 1.
  EXPECT_EQ(InventoryCount(kInvCompass), 1);
  EXPECT_EQ(optionsRing.count, kOptionsShownInPlay);
  const std::vector<int16_t> options = {kInvPassport, kInvControls, kInvDetail, kInvSound, kInvPhoto};
  // The options ring keeps this order for the first kOptionsObjects places.
  for (int i = 0; i < kOptionsObjects; ++i) EXPECT_EQ(optionsRing.objects[i]->objectType, options[i]);
}

TEST_F(InventoryTest, MainRingStaysSortedWhateverThePickUpOrder) {
  for (int16_t world : {SmallMediPackPickup, UzisPickup, PistolsPickup, LargeMediPackPickup,
                        GrenadePickup, MagnumsPickup}) {
    GiveInventoryItem(world);
  }
  // The ring order is fixed whatever the pickup order: a medipack picked up first still ends last.
  EXPECT_EQ(Types(mainRing), (std::vector<int16_t>{kInvCompass, kInvPistols, kInvMagnums, kInvUzis,
                                                   kInvGrenade, kInvLargeMedipack, kInvSmallMedipack}));
}

TEST_F(InventoryTest, QuestObjectsGoToTheItemsRingSorted) {
  for (int16_t world : {Key2, Puzzle1, LeadBar, Key1, QuestItem1}) GiveInventoryItem(world);
  // The items ring is sorted too; these are the ring types of the five pickups in sorted order,
  // not in pickup order.
  EXPECT_EQ(Types(itemsRing), (std::vector<int16_t>{127, 133, 134, 114, 148}));
  EXPECT_EQ(Types(mainRing), std::vector<int16_t>{kInvCompass});
}

TEST_F(InventoryTest, RepeatedPickUpsRaiseTheQuantityAndTakingLowersIt) {
  GiveInventoryItem(SmallMediPackPickup);
  GiveInventoryItem(SmallMediPackPickup);
  // Giving the ring type adds to the same entry as the world pickup, so the three calls give one
  // entry of quantity 3.
  GiveInventoryItem(kInvSmallMedipack);
  EXPECT_EQ(InventoryCount(SmallMediPackPickup), 3);
  EXPECT_EQ(mainRing.count, 2) << "one place for the kind";
  EXPECT_EQ(TakeInventoryItem(SmallMediPackPickup), 1);
  EXPECT_EQ(InventoryCount(kInvSmallMedipack), 2);
  EXPECT_EQ(TakeInventoryItem(kInvSmallMedipack), 1);
  EXPECT_EQ(TakeInventoryItem(kInvSmallMedipack), 1);
  EXPECT_EQ(InventoryCount(kInvSmallMedipack), 0);
  EXPECT_EQ(mainRing.count, 1) << "gone at quantity 0";
  // Taking gives 1 on success and 0 once nothing of that kind is held.
  EXPECT_EQ(TakeInventoryItem(kInvSmallMedipack), 0);
}

TEST_F(InventoryTest, TakingFromTheMiddleClosesTheGap) {
  for (int16_t world : {Key1, Key2, Key3}) GiveInventoryItem(world);
  EXPECT_EQ(TakeInventoryItem(Key2), 1);
  // Key1 and Key3 remain, moved together without a gap.
  EXPECT_EQ(Types(itemsRing), (std::vector<int16_t>{133, 135}));
}

TEST_F(InventoryTest, PickUpTypesMapToRingTypes) {
  const struct {
    int16_t world, ring;
  } cases[] = {{84, 99},   {85, 100},  {86, 101},  {87, 102},  {88, -1},   {89, 104},  {92, 107},
               {93, 108},  {94, 109},  {110, 114}, {113, 117}, {126, 127}, {129, 133}, {132, 136},
               {141, 148}, {142, 149}, {143, 150}, {144, 150}, {99, 99},   {150, 150}, {72, 72},
               {0, -1},    {200, -1},  {-5, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world);
    // -1 means no ring type. A ring type maps to itself (99, 150), two pickups may share a ring
    // type (143 and 144), and 0, 200 and -5 have none.
    EXPECT_EQ(InventoryObjectOf(c.world), c.ring);
  }
}

TEST_F(InventoryTest, UnknownTypesAreIgnored) {
  GiveInventoryItem(PistolClipsPickup);
  GiveInventoryItem(Wolf);
  EXPECT_EQ(mainRing.count, 1);
  EXPECT_EQ(itemsRing.count, 0);
  // Neither type adds any entry to either ring.
  EXPECT_EQ(InventoryCount(Wolf), 0);
}

TEST_F(InventoryTest, ShotgunTakesInTheShellBoxesHeld) {
  GiveInventoryItem(ShotgunShellsPickup);
  GiveInventoryItem(ShotgunShellsPickup);
  EXPECT_EQ(InventoryCount(kInvShotgunShells), 2);
  GiveInventoryItem(ShotgunPickup);
  // 36 = 12 from the gun plus 12 for each of the two boxes held, and the boxes leave the ring.
  EXPECT_EQ(playerInfo.shotgun.ammo, 36);
  EXPECT_EQ(InventoryCount(kInvShotgunShells), 0);
  EXPECT_EQ(InventoryCount(kInvShotgun), 1);
  GiveInventoryItem(ShotgunShellsPickup);
  // A box counts 12 rounds: 36 + 12.
  EXPECT_EQ(playerInfo.shotgun.ammo, 48) << "with the gun held a box becomes rounds";
  EXPECT_EQ(InventoryCount(kInvShotgunShells), 0);
}

TEST_F(InventoryTest, GunsAndTheirAmmunition) {
  const struct {
    int16_t gun, clips;
    AmmoInfo PlayerInfo::*rounds;
    int32_t perClip;
  } cases[] = {{MagnumsPickup, MagnumClipsPickup, &PlayerInfo::magnums, 50},
               {UzisPickup, UziClipsPickup, &PlayerInfo::uzis, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gun);
    // Each case starts from fresh rings and a cleared player, since the previous case left a gun
    // and ammunition.
    PrepareInventory();
    playerInfo = PlayerInfo{};
    GiveInventoryItem(c.clips);
    EXPECT_EQ((playerInfo.*c.rounds).ammo, 0) << "no gun: the clip is kept";
    GiveInventoryItem(c.gun);
    // The gun's own clip plus the one clip held: 2 * 50 = 100 for the magnums.
    EXPECT_EQ((playerInfo.*c.rounds).ammo, 2 * c.perClip);
    GiveInventoryItem(c.clips);
    EXPECT_EQ((playerInfo.*c.rounds).ammo, 3 * c.perClip);
    EXPECT_EQ(InventoryCount(c.clips), 0);
  }
}

TEST_F(InventoryTest, GunPickUpsLeftInTheLevelBecomeAmmunition) {
  std::vector<GameItem> level(3);
  level[0].objectType = ShotgunPickup;
  level[1].objectType = Wolf;
  level[2].objectType = ShotgunPickup;
  // Point the level's item list at the local vector, then clear it at the end before the vector
  // goes away.
  items = level.data();
  levelItemCount = 3;
  GiveInventoryItem(ShotgunPickup);
  // Every shotgun pickup still in the level becomes shells; the wolf is left alone.
  EXPECT_EQ(level[0].objectType, ShotgunShellsPickup);
  EXPECT_EQ(level[1].objectType, Wolf);
  EXPECT_EQ(level[2].objectType, ShotgunShellsPickup);
  items = nullptr;
  levelItemCount = 0;
}

TEST_F(InventoryTest, AFullRingTakesNoMore) {
  for (int i = 0; i < kRingPlaces; ++i) {
    // Fills every place with the compass, so the ring is full without needing enough distinct
    // kinds.
    mainRing.objects[i] = FindInventoryObject(kInvCompass);
    mainRing.quantity[i] = 1;
  }
  mainRing.count = static_cast<int16_t>(kRingPlaces);
  GiveInventoryItem(GrenadePickup);
  EXPECT_EQ(mainRing.count, kRingPlaces);
  EXPECT_EQ(InventoryCount(kInvGrenade), 0);
}

}  // namespace
}  // namespace skel
