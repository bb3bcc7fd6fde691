// The flip map: flip slots switched by triggers, the swap of rooms with
// their alternates and back, items staying in their rooms, blocks' floors,
// and flip effects that only start with a flip.
#include "camera/camera.h"
#include "triggers/trigger_fixture.h"

namespace skel::test {
namespace {

using FlipMapTest = TriggerTest;

// A copy of the room number is passed, because FindFloorCell takes it by pointer. The result is
// the height of the cell found at (x, z), with y taken as 0.
int32_t FloorUnder(int16_t room, int32_t x, int32_t z) {
  int16_t r = room;
  const FloorCell* cell = FindFloorCell(x, 0, z, &r);
  return GetHeight(cell, x, 0, z);
}

TEST_F(FlipMapTest, ToggleSwapsRoomGeometryAndBack) {
  // The pointers and the list head are saved so that the swap and the swap back can be checked by
  // identity rather than by content.
  const FloorCell* normalCells = rooms[0].cells;
  const FloorCell* alternateCells = rooms[1].cells;
  const int16_t head = rooms[0].firstItem;
  EXPECT_EQ(FloorUnder(0, 1536, 1536), 0);

  ToggleAlternateRooms();
  EXPECT_EQ(flipStatus, 1);
  EXPECT_EQ(rooms[0].cells, alternateCells);
  // The alternate's floor at this point is two clicks up, for example -2 × kClickSize, while the
  // normal room's floor is at 0.
  EXPECT_EQ(FloorUnder(0, 1536, 1536), -2 * kClickSize) << "room 0 now has the alternate's floor";
  EXPECT_EQ(rooms[0].flipRoom, 1);
  EXPECT_EQ(rooms[1].flipRoom, kNone);
  EXPECT_EQ(rooms[0].firstItem, head) << "the items stay in room 0's list";
  EXPECT_EQ(rooms[1].firstItem, kNone) << "the alternate keeps its own (empty) list";
  for (int16_t n = 0; n < kFixtureItems; ++n) EXPECT_EQ(Item(n).room, 0);

  ToggleAlternateRooms();
  EXPECT_EQ(flipStatus, 0);
  EXPECT_EQ(rooms[0].cells, normalCells);
  // A second toggle restores both rooms' cell pointers. The link from room 0 to room 1 stays on
  // room 0 in both states.
  EXPECT_EQ(rooms[1].cells, alternateCells);
  EXPECT_EQ(rooms[0].flipRoom, 1);
  EXPECT_EQ(rooms[0].firstItem, head);
  EXPECT_EQ(RoomItems(0).size(), static_cast<size_t>(kFixtureItems));
  EXPECT_EQ(FloorUnder(0, 1536, 1536), 0);
}

TEST_F(FlipMapTest, BlocksLowerTheirFloorBeforeAndRaiseItAfter) {
  static std::vector<std::pair<int16_t, int32_t>> shifts;
  static int stops = 0;
  shifts.clear();
  stops = 0;
  // The hook records each floor shift in call order. Order matters: for one toggle the block's
  // floor is shifted by +1024 first and by -1024 after.
  shiftFloorUnderItemHook = [](int16_t item, int32_t delta) { shifts.emplace_back(item, delta); };
  stopAmbientSoundsHook = [] { ++stops; };
  ToggleAlternateRooms();
  const std::vector<std::pair<int16_t, int32_t>> expected{{kBlockItem, 1024}, {kBlockItem, -1024}};
  EXPECT_EQ(shifts, expected);
  // A single toggle stops the ambient sounds exactly once.
  EXPECT_EQ(stops, 1);
}

TEST_F(FlipMapTest, FlipSlotTogglesWhenCompleteAndBackWhenNot) {
  // A switch trigger toggles the slot's bits: on completes them and flips,
  // off breaks them and flips back.
  SetItemStatus(Item(kSwitchItem), kStatusDeactivated);
  // The word after the mask names the switch item. The switch is set back to deactivated before
  // each fire so that it accepts again.
  const auto entry = Trigger(kTriggerSwitch, kAllCode, {kSwitchItem, Last(Action(kActionFlipMap, 2))});
  Fire(entry);
  EXPECT_EQ(flipSlots[2] & kCodeBits, kCodeBits);
  EXPECT_EQ(flipStatus, 1);
  SetItemStatus(Item(kSwitchItem), kStatusDeactivated);
  Fire(entry);
  EXPECT_EQ(flipSlots[2] & kCodeBits, 0);
  EXPECT_EQ(flipStatus, 0);
}

TEST_F(FlipMapTest, OneShotSlotStaysAndFlipOnOffFollowTheMap) {
  Fire(Trigger(kTriggerPlain, kAllCode | kSetupOneShot, {Last(Action(kActionFlipMap, 0))}));
  EXPECT_EQ(flipStatus, 1);
  // After its first flip the slot keeps the one-shot bit. That bit makes the second complete
  // trigger on slot 0 do nothing.
  EXPECT_TRUE(flipSlots[0] & kSetupOneShot);
  Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionFlipMap, 0))}));
  EXPECT_EQ(flipStatus, 1) << "a used one-shot slot does nothing";

  // Flip on and flip off carry no code bits. They only bring the map to the state the slot allows:
  // slot 0 is complete, and slot 1 was never set.
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionFlipOn, 0))}));
  EXPECT_EQ(flipStatus, 1) << "flip on leaves a flipped map";
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionFlipOff, 0))}));
  EXPECT_EQ(flipStatus, 0);
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionFlipOff, 0))}));
  EXPECT_EQ(flipStatus, 0) << "flip off leaves a normal map";
  Fire(Trigger(kTriggerPlain, 0, {Last(Action(kActionFlipOn, 1))}));
  EXPECT_EQ(flipStatus, 0) << "an incomplete slot does not flip";
}

TEST_F(FlipMapTest, FlipEffectStartsOnlyWithAFlip) {
  Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionFlipEffect, 5))}));
  EXPECT_EQ(continuingFlipEffect, -1);
  // The timer is set to 40 to show that starting the effect resets it to 0.
  flipEffectTimer = 40;
  // The flip effect is listed before the flip map action, yet it still starts, so the flip itself
  // starts it.
  Fire(Trigger(kTriggerPlain, kAllCode, {Action(kActionFlipEffect, 5), Last(Action(kActionFlipMap, 3))}));
  EXPECT_EQ(flipStatus, 1);
  EXPECT_EQ(continuingFlipEffect, 5);
  EXPECT_EQ(flipEffectTimer, 0);
}

TEST_F(FlipMapTest, LevelStartForgetsTheTriggerState) {
  Fire(Trigger(kTriggerPlain, kAllCode | kSetupOneShot,
               {Action(kActionFlipEffect, 6), Action(kActionMusic, 9), Last(Action(kActionFlipMap, 4))}));
  camera.item = &Item(kDoorItem);
  ASSERT_EQ(flipStatus, 1);
  // The call clears the flip status, the flip and music slots including their one-shot bits, the
  // continuing effect, and the camera's item and number.
  ResetTriggers();
  EXPECT_EQ(flipStatus, 0);
  EXPECT_EQ(flipSlots[4], 0);
  EXPECT_EQ(musicTriggers[9], 0);
  EXPECT_EQ(continuingFlipEffect, -1);
  EXPECT_EQ(camera.item, nullptr);
  EXPECT_EQ(camera.number, kNone);
}

TEST_F(FlipMapTest, FlipRoomNamingItselfOrNothingIsLeftAlone) {
  // Room 2 names itself and room 1 is given 40. Neither is swapped, while room 0 still swaps with
  // room 1.
  rooms[2].flipRoom = 2;
  rooms[1].flipRoom = 40;
  const FloorCell* cells2 = rooms[2].cells;
  ToggleAlternateRooms();
  EXPECT_EQ(rooms[2].cells, cells2);
  EXPECT_EQ(rooms[0].flipRoom, 1);
  EXPECT_EQ(flipStatus, 1);
}

}  // namespace
}  // namespace skel::test
