// The eight AI slots: set up with a node array each, handed out lowest free
// first with the route kind of the creature's type, taken from the creature
// farthest from the camera when all are busy, and given back.
#include <gtest/gtest.h>

#include <set>

#include "creatures/creature_slots.h"
#include "creatures/game_links.h"
#include "creatures/nav_fixture.h"
#include "level/level_data.h"
#include "shell/memory.h"

namespace skel::test {
namespace {

// Camera position the hook reports. The constructor puts it at sector (1, 1), so a wolf's distance
// from the camera grows with its number.
Vec3 cameraAt;
// Installed as cameraPositionHook, so the slot code measures each creature's distance from
// cameraAt.
Vec3 TestCamera() { return cameraAt; }

class CreatureSlotsTest : public ::testing::Test {
 protected:
  CreatureSlotsTest() : world(BuildNavLevel({PlanRoom(12, 12, 0)})) {
    // The previous hook is kept so that the destructor can put it back; otherwise later tests
    // would go on reading this file's cameraAt.
    previousCamera = cameraPositionHook;
    cameraPositionHook = TestCamera;
    cameraAt = world.Centre(1, 1);
    // Runs after the world is built, because each slot's node array is sized by boxCount; the
    // first test checks this through the pool's lot label.
    InitialiseCreatureSlots();
  }
  ~CreatureSlotsTest() override { cameraPositionHook = previousCamera; }

  // Item n as a wolf in sector (n, n): farther from the camera as n grows.
  GameItem& Wolf(int n) {
    GameItem& item = items[n];
    item.objectType = skel::Wolf;
    item.room = 0;
    // n % 10 keeps every wolf inside the 12-sector room. Wolves 1 to 9 stand at sectors (2, 2) to
    // (10, 10), and wolf 10 wraps back to the camera's own sector (1, 1).
    item.pose.pos = world.Centre(1 + n % 10, 1 + n % 10);
    // The wolf starts active, so the later change to invisible on pausing can be seen.
    SetItemStatus(item, kStatusActive);
    return item;
  }

  NavWorld world;
  CameraPositionRoutine previousCamera = nullptr;
};

TEST_F(CreatureSlotsTest, LevelStartGivesEightFreeSlotsWithTheirNodes) {
  ASSERT_NE(creatureSlots, nullptr);
  EXPECT_EQ(creatureSlotsUsed, 0);
  std::set<BoxNode*> arrays;
  for (int i = 0; i < kCreatureSlots; ++i) {
    EXPECT_EQ(creatureSlots[i].itemNumber, kNone);
    EXPECT_EQ(creatureSlots[i].route.targetBox, kNone);
    arrays.insert(creatureSlots[i].route.nodes);
  }
  EXPECT_EQ(arrays.size(), 8u);
  EXPECT_EQ(arrays.count(nullptr), 0u);
  // Each node array is 8 bytes a box, rounded up to a multiple of 4. For example, 5 boxes give (40
  // + 3) & ~3 = 40 bytes, or 320 for the eight slots.
  EXPECT_EQ(poolUsedByLabel[kCreatureLotLabel], kCreatureSlots * ((boxCount * 8 + 3) & ~3));
  EXPECT_GE(poolUsedByLabel[kCreatureDataLabel], kCreatureSlots * int32_t{sizeof(CreatureData)});
}

TEST_F(CreatureSlotsTest, SlotTakesTheRouteKindOfTheType) {
  struct Case {
    int16_t type;
    int16_t maxRise, maxFall, flySpeed;
    uint16_t blockMask;
  };
  // Each row gives the rise, fall, fly speed and block mask that the slot's route must take from
  // the type.
  const Case cases[] = {
      {Bear, 256, -256, 0, kBoxBlocked},         {Rat, 256, -256, 0, kBoxBlocked},
      {skel::Wolf, 256, -1024, 0, kBoxBlocked},  {Lion, 256, -1024, 0, kBoxBlocked},
      {Lioness, 256, -1024, 0, kBoxBlocked},     {Panther, 256, -1024, 0, kBoxBlocked},
      {Ape, 512, -1024, 0, kBoxBlocked},         {Bat, 20480, -20480, 16, kBoxBlocked},
      {WaterCrocodile, 20480, -20480, 16, kBoxBlocked}, {26, 20480, -20480, 16, kBoxBlocked},
      {Tyrant, 256, -256, 0, kBoxBlockable},     {WingedMutant, 256, -256, 0, kBoxBlockable},
      {Centaur, 256, -256, 0, kBoxBlockable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Item 1 is reused for every case. Releasing it at the end of the loop frees its slot, so each
    // case starts with no slot held.
    GameItem& item = Wolf(1);
    item.objectType = c.type;
    ASSERT_EQ(UnpauseBaddie(&item, 0), 1);
    const RouteData& route = CreatureOf(&item)->route;
    EXPECT_EQ(route.maxRise, c.maxRise);
    EXPECT_EQ(route.maxFall, c.maxFall);
    EXPECT_EQ(route.flySpeed, c.flySpeed);
    EXPECT_EQ(route.blockMask, c.blockMask);
    ReleaseAISlot(&item);
  }
  EXPECT_EQ(creatureSlotsUsed, 0);
}

TEST_F(CreatureSlotsTest, NewCreatureGetsTheLowestFreeSlotFreshlySetUp) {
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(UnpauseBaddie(&Wolf(n), 0), 1);
  // Wolves 1 to 3 took slots 0, 1 and 2. Releasing item 2 frees slot 1 and leaves two slots used.
  ReleaseAISlot(&items[2]);
  EXPECT_EQ(items[2].data, nullptr);
  EXPECT_EQ(creatureSlots[1].itemNumber, kNone);
  EXPECT_EQ(creatureSlotsUsed, 2);
  // Leftover values are written into the freed slot, so the next hand-out must be seen to reset
  // the mood, flags and wanted box.
  creatureSlots[1].mood = kMoodAttack;
  creatureSlots[1].flags = 5;
  creatureSlots[1].route.wantedBox = 0;
  GameItem& item = Wolf(4);
  ASSERT_EQ(UnpauseBaddie(&item, 0), 1);
  EXPECT_EQ(item.data, &creatureSlots[1]);
  const CreatureData& slot = creatureSlots[1];
  EXPECT_EQ(slot.itemNumber, 4);
  EXPECT_EQ(slot.mood, kMoodBored);
  EXPECT_EQ(slot.flags, 0);
  EXPECT_EQ(slot.maxTurn, kCreatureStartTurn);
  EXPECT_EQ(slot.route.wantedBox, kNone);
  EXPECT_EQ(slot.route.zoneBoxCount, boxCount);
  // Wolf 4 stands at sector (5, 5), and setting up the slot gave it that sector's box.
  EXPECT_EQ(item.box, world.BoxAt(5, 5));
  EXPECT_EQ(UnpauseBaddie(&item, 0), 1) << "a creature holding a slot keeps it";
  EXPECT_EQ(creatureSlotsUsed, 3);
}

TEST_F(CreatureSlotsTest, BusySlotsGoToTheNearerCreature) {
  // Wolves 1 to 8 hold all eight slots. Wolf 9, at sector (10, 10), is farther from the camera
  // than any of them, so an unforced request fails.
  for (int n = 1; n <= kCreatureSlots; ++n) ASSERT_EQ(UnpauseBaddie(&Wolf(n), 0), 1);
  GameItem& far = Wolf(9);
  EXPECT_EQ(UnpauseBaddie(&far, 0), 0) << "farther than every creature holding a slot";
  EXPECT_EQ(far.data, nullptr);

  GameItem& nearer = Wolf(10);
  // Wolf 10 is put on the camera, nearer than wolf 8, the farthest holder. Wolf 8 is paused and
  // its slot 7 passes to wolf 10.
  nearer.pose.pos = cameraAt;
  ASSERT_EQ(UnpauseBaddie(&nearer, 0), 1);
  EXPECT_EQ(items[8].data, nullptr) << "the farthest creature was paused";
  EXPECT_EQ(GetItemStatus(items[8]), kStatusInvisible);
  EXPECT_EQ(nearer.data, &creatureSlots[7]);
  EXPECT_EQ(creatureSlotsUsed, kCreatureSlots);

  // A forced request evicts the farthest holder even when the requester is farther. That is now
  // wolf 7, so far gets slot 6.
  ASSERT_EQ(UnpauseBaddie(&far, 1), 1) << "forced: the farthest gives way";
  EXPECT_EQ(items[7].data, nullptr);
  EXPECT_EQ(far.data, &creatureSlots[6]);
}

TEST_F(CreatureSlotsTest, MiscountedSlotsAreFatal) {
  for (int n = 1; n <= kCreatureSlots; ++n) ASSERT_EQ(UnpauseBaddie(&Wolf(n), 0), 1);
  // The counter claims one free slot while all eight are held, a mismatch the slot code reports as
  // fatal with the message checked below.
  creatureSlotsUsed = kCreatureSlots - 1;
  ThrowOnFatal fatal;
  try {
    UnpauseBaddie(&Wolf(9), 0);
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalCalled& e) {
    EXPECT_STREQ(e.what(), "UnpauseBaddie() grimmer!");
  }
}

TEST_F(CreatureSlotsTest, NoSlotsBeforeTheLevelSetsThemUp) {
  // With no slot array, even a forced request gets no slot. The array is restored so that the
  // destructor and later tests see it.
  CreatureData* const slots = creatureSlots;
  creatureSlots = nullptr;
  EXPECT_EQ(UnpauseBaddie(&Wolf(1), 1), 0);
  creatureSlots = slots;
}

}  // namespace
}  // namespace skel::test
