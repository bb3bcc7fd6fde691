// Damaged trigger lists do nothing harmful: items, slots, cameras and
// effects past their tables, unknown action kinds, lists cut off by the end
// of the floor data and entries outside it.
#include "camera/camera.h"
#include "triggers/trigger_fixture.h"

namespace skel::test {
namespace {

using DamagedTriggerTest = TriggerTest;

TEST_F(DamagedTriggerTest, ParametersPastTheirTablesAreIgnored) {
  struct Case {
    const char* name;
    std::vector<uint16_t> words;
  };
  const Case cases[] = {
      {"item past the pool", Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionItem, 1000))})},
      {"item past the level's items", Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionItem, 200))})},
      {"look-at past the pool", Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionLookAt, 900))})},
      {"camera past the list", Trigger(kTriggerPlain, kAllCode, {Action(kActionCamera, 9), Last(0)})},
      {"current past the list", Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionCurrent, 9))})},
      {"flip slot 12", Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionFlipMap, 12))})},
      {"flip on slot 300", Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionFlipOn, 300))})},
      {"music track 900", Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionMusic, 900))})},
      {"unknown action kind", Trigger(kTriggerPlain, kAllCode, {Last(Action(14, 3))})},
      {"switch naming no item", Trigger(kTriggerSwitch, kAllCode, {1000, Last(Action(kActionEndLevel, 0))})},
  };
  // A free pool entry that would run if it were switched on.
  Item(200).objectType = Door1;
  Item(200).flags = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fire(c.words);
    EXPECT_EQ(flipStatus, 0);
    EXPECT_EQ(camera.mode, 0);
    EXPECT_EQ(levelComplete, 0);
    EXPECT_TRUE(loopRecord.played.empty());
    EXPECT_TRUE(ActiveItems().empty());
  }
}

TEST_F(DamagedTriggerTest, ListCutOffByTheEndOfTheFloorDataStops) {
  // No end bit anywhere: the walk must stop at the last word of the array.
  Fire({static_cast<uint16_t>((kTriggerPlain << 8) | kFloorTrigger), kAllCode, Action(kActionItem, kDoorItem),
        Action(kActionCamera, 0)});
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusActive) << "actions before the cut still run";
  Fire({static_cast<uint16_t>(kFloorDeadly)});
  Fire({static_cast<uint16_t>((kTriggerSwitch << 8) | kFloorTrigger), kAllCode});
}

TEST_F(DamagedTriggerTest, EntriesOutsideTheFloorDataAreNotRead) {
  const uint16_t outside[] = {static_cast<uint16_t>(kFloorEnd | kFloorTrigger), kAllCode,
                              Last(Action(kActionEndLevel, 0))};
  ProcessTriggers(outside, 0);
  ProcessTriggers(floorData + floorDataCount, 0);
  EXPECT_EQ(levelComplete, 0);
}

TEST_F(DamagedTriggerTest, NonTriggerEntryDoesNothing) {
  Fire({static_cast<uint16_t>(kFloorEnd | kFloorSlope), Last(Action(kActionEndLevel, 0))});
  EXPECT_EQ(levelComplete, 0);
}

TEST_F(DamagedTriggerTest, SwitchOffTheActiveListDoesNotStopTheGame) {
  ThrowOnFatal fatal;
  GameItem& lever = Item(kSwitchItem);
  SetItemStatus(lever, kStatusDeactivated);
  lever.currentState = 1;
  EXPECT_NO_THROW(EXPECT_EQ(SwitchTrigger(kSwitchItem, 0), 1));
  EXPECT_EQ(GetItemStatus(lever), kStatusInactive);
}

}  // namespace
}  // namespace skel::test
