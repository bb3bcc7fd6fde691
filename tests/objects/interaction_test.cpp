// The player's side of switches, pick-ups and pushable blocks.
#include "frontend/inventory.h"
#include "frontend/ring.h"
#include "game/saved_game.h"
#include "objects/object_fixture.h"
#include "objects/object_routines.h"
#include "objects/objects.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_states.h"
#include "shell/input.h"
#include "world/floor.h"
#include "world/triggers.h"

namespace skel::test {
namespace {

class InteractionTest : public ObjectsTest {
 protected:
  // One probe is passed to every touch routine these tests call.
  CollisionProbe probe_;
};

TEST_F(InteractionTest, WallSwitchFiresItsTriggerOncePerUse) {
  const int16_t n = Place(WallSwitch, 0, Centre(2), 0, Centre(2), 0);
  GameItem& lever = Item(n);
  GameItem& player = PlayerRef();
  player.pose.pos = {Centre(2), 0, Centre(2) + 400};
  inputBits = InputAction;
  // Standing 400 units in +z of the switch with action held, the player starts the switch, and the
  // hands become busy.
  WallSwitchTouch(n, &player, &probe_);
  EXPECT_EQ(GetItemStatus(lever), kStatusActive);
  EXPECT_EQ(lever.targetState, 1);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusBusy);
  EXPECT_TRUE(lever.status & kItemActive);

  // The hands are freed, so the second press fails only because the switch is already in use.
  playerInfo.gunStatus = kGunStatusFree;
  WallSwitchTouch(n, &player, &probe_);
  EXPECT_EQ(lever.targetState, 1) << "a switch in use ignores the next press";

  // Its animation ends: the switch trigger accepts it once.
  SetItemStatus(lever, kStatusDeactivated);
  lever.currentState = 1;
  // SwitchTrigger accepts a deactivated switch in state 1 once, returning 1 and resetting it to
  // inactive, so a second call returns 0.
  EXPECT_EQ(SwitchTrigger(n, 0), 1);
  EXPECT_EQ(SwitchTrigger(n, 0), 0);
  EXPECT_EQ(GetItemStatus(lever), kStatusInactive);
}

TEST_F(InteractionTest, WallSwitchNeedsActionFreeHandsAndTheSpot) {
  struct Case {
    const char* name;
    int32_t input;
    int16_t gunStatus;
    int32_t dz;
  };
  // Each case breaks one condition: 400 units in +z is the working spot, while 700 is too far and
  // -400 is on the wrong side.
  const Case cases[] = {
      {"no action", 0, kGunStatusFree, 400},
      {"hands busy", InputAction, kGunStatusReady, 400},
      {"too far", InputAction, kGunStatusFree, 700},
      {"behind it", InputAction, kGunStatusFree, -400},
  };
  const int16_t n = Place(WallSwitch, 0, Centre(2), 0, Centre(2), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRef().pose.pos = {Centre(2), 0, Centre(2) + c.dz};
    inputBits = c.input;
    playerInfo.gunStatus = c.gunStatus;
    WallSwitchTouch(n, &PlayerRef(), &probe_);
    EXPECT_EQ(GetItemStatus(Item(n)), kStatusInactive);
  }
}

TEST_F(InteractionTest, SwitchTickFlipsBackWhenItsTimerRunsOut) {
  const int16_t n = Place(WallSwitch, 0, Centre(2), 0, Centre(2), 0);
  GameItem& lever = Item(n);
  // Each tick sets all the code bits while the timer runs. From a timer of 2, the switch is back
  // at target state 1 after three ticks, with its timer at 0.
  lever.timer = 2;
  SwitchTick(n);
  EXPECT_EQ(lever.flags & kItemCodeBits, kItemCodeBits);
  EXPECT_NE(lever.targetState, 1) << "still on its timer";
  SwitchTick(n);
  SwitchTick(n);
  EXPECT_EQ(lever.targetState, 1);
  EXPECT_EQ(lever.timer, 0);
}

TEST_F(InteractionTest, PickUpIsCollectedOnlyAtItsFrameAndOnce) {
  const int16_t n = Place(Key1, 0, Centre(2), 0, Centre(2), 0);
  GameItem& key = Item(n);
  GameItem& player = PlayerRef();
  player.pose.pos = {Centre(2), 0, Centre(2) - 100};
  player.currentState = PickUp;
  // In PickUp, only frame 3443 takes the item; 3442 leaves it in place, and touching again at 3443
  // does not count it twice.
  player.frame = 3442;
  PickUpTouch(n, &player, &probe_);
  EXPECT_EQ(savedGame.pickups, 0);
  EXPECT_NE(GetItemStatus(key), kStatusInvisible);

  player.frame = 3443;
  PickUpTouch(n, &player, &probe_);
  PickUpTouch(n, &player, &probe_);
  EXPECT_EQ(savedGame.pickups, 1);
  EXPECT_EQ(InventoryCount(Key1), 1);
  EXPECT_EQ(GetItemStatus(key), kStatusInvisible);
  // Being collected also takes the item out of room 0's item list.
  for (int16_t i : RoomItems(0)) EXPECT_NE(i, n) << "out of the room's list";
}

TEST_F(InteractionTest, WrongKeyIsRefusedAndKeptAndTheChoiceCleared) {
  const int16_t n = Place(Keyhole1, 0, Centre(2), 0, Centre(2), 0);
  PlayerRef().pose.pos = {Centre(2), 0, Centre(2) + 400};
  GiveInventoryItem(Key2);
  inventoryChosen = InventoryObjectOf(Key2);
  // A key that doesn't fit stays in the inventory, the keyhole stays inactive, and the chosen item
  // is reset to kNone either way.
  KeyholeTouch(n, &PlayerRef(), &probe_);
  EXPECT_EQ(inventoryChosen, kNone);
  EXPECT_EQ(InventoryCount(Key2), 1);
  EXPECT_EQ(GetItemStatus(Item(n)), kStatusInactive);

  GiveInventoryItem(Key1);
  inventoryChosen = InventoryObjectOf(Key1);
  // The right key is used up and starts the keyhole.
  KeyholeTouch(n, &PlayerRef(), &probe_);
  EXPECT_EQ(InventoryCount(Key1), 0);
  EXPECT_EQ(GetItemStatus(Item(n)), kStatusActive);
}

TEST_F(InteractionTest, UnderwaterSwitchIsUsedFromItsSpot) {
  const int16_t n = Place(UnderwaterSwitch, 0, Centre(2), -1024, Centre(2), 0);
  GameItem& lever = Item(n);
  GameItem& player = PlayerRef();
  const Vec3 spot{0, 0, 108};
  // Placing the player at (0, 0, 108) relative to the switch puts them on the spot it is used
  // from.
  AlignPlayerToItem(&spot, &lever, &player);
  player.currentState = WaterIdle;
  player.verticalSpeed = 30;
  inputBits = InputAction;
  UnderwaterSwitchTouch(n, &player, &probe_);
  // The player is in WaterIdle, but without waterStatus under, the switch does not respond.
  EXPECT_EQ(GetItemStatus(lever), kStatusInactive) << "not under water";
  playerInfo.waterStatus = kWaterStatusUnder;
  UnderwaterSwitchTouch(n, &player, &probe_);
  EXPECT_EQ(GetItemStatus(lever), kStatusActive);
  EXPECT_EQ(lever.targetState, 1);
  // Using the switch stops the player's vertical movement and holds them in WaterIdle.
  EXPECT_EQ(player.verticalSpeed, 0);
  EXPECT_EQ(player.targetState, WaterIdle);
}

TEST_F(InteractionTest, PuzzleHoleIsFilledAtThePlacingFrame) {
  const int16_t n = Place(PuzzleHole2, 0, Centre(2), 0, Centre(2), 0);
  GameItem& player = PlayerRef();
  player.pose.pos = {Centre(2), 0, Centre(2) + 400};
  player.currentState = UsePuzzle;
  // Only at frame 3372 of UsePuzzle does the hole become its filled type.
  player.frame = 3371;
  PuzzleHoleTouch(n, &player, &probe_);
  EXPECT_EQ(Item(n).objectType, PuzzleHole2);
  player.frame = 3372;
  PuzzleHoleTouch(n, &player, &probe_);
  EXPECT_EQ(Item(n).objectType, PuzzleDone2);
}

// Each block test starts with a set-up PushableBlock1 at sector (2, 2). FloorAt probes at y -100,
// just above a floor of 0.
class BlockTest : public InteractionTest {
 protected:
  int16_t block_ = kNone;
  void SetUp() override {
    InteractionTest::SetUp();
    block_ = Place(PushableBlock1, 0, Centre(2), 0, Centre(2), 0);
    PushableBlockSetup(block_);
  }
  int32_t FloorAt(int i, int j) {
    int16_t room = 0;
    FloorCell* cell = FindFloorCell(Centre(i), -100, Centre(j), &room);
    return GetHeight(cell, Centre(i), -100, Centre(j));
  }
};

TEST_F(BlockTest, BlockStandsAsASolidSector) {
  // A set-up block raises its sector's floor by its 1024 height, four steps of 256, while the
  // sector beside it keeps 0.
  EXPECT_EQ(FloorAt(2, 2), -1024);
  EXPECT_EQ(FloorAt(2, 3), 0);
}

TEST_F(BlockTest, PushedBlockTakesItsFloorOneSectorAlong) {
  GameItem& block = Item(block_);
  GameItem& player = PlayerRef();
  player.pose.pos = {Centre(2), 0, Centre(2) - 600};
  player.currentState = BlockReady;
  player.frame = 2091;
  // Action and forward from BlockReady at frame 2091, standing 600 units in -z of the block, start
  // the push in state 2.
  inputBits = InputAction | InputForward;
  PushableBlockTouch(block_, &player, &probe_);
  EXPECT_EQ(block.targetState, 2);
  EXPECT_EQ(player.targetState, PushBlock);
  EXPECT_EQ(GetItemStatus(block), kStatusActive);
  EXPECT_EQ(FloorAt(2, 2), 0) << "the floor drops while the block moves";

  // The push animation carries it one sector and ends.
  block.pose.pos.z += kSectorSize;
  SetItemStatus(block, kStatusDeactivated);
  PushableBlockTick(block_);
  EXPECT_EQ(GetItemStatus(block), kStatusInactive);
  EXPECT_EQ(FloorAt(2, 3), -1024);
  EXPECT_EQ(FloorAt(2, 2), 0);
}

TEST_F(BlockTest, PushAndPullNeedFreeSectors) {
  const GameItem& block = Item(block_);
  EXPECT_TRUE(CanPushBlock(&block, 1024, 0));
  // A floor of -2 steps is enough to refuse a push onto that sector.
  Cell(0, 3, 2).floor = -2;
  EXPECT_FALSE(CanPushBlock(&block, 1024, 1)) << "(3, 2) holds a raised floor";
  // Pulling toward -z needs (2, 1) for the block and (2, 0), a wall, for the player.
  PlayerRef().pose.pos = {Centre(2), 0, Centre(2) - 600};
  EXPECT_FALSE(CanPullBlock(&block, 1024, 0));
  EXPECT_TRUE(CanPullBlock(&block, 1024, 2)) << "toward +z there is room for both";
}

TEST_F(BlockTest, StackedBlockHoldsTheLowerOne) {
  // A free block leaves its sector's floor at -4, which is -1024 / 256. At -8 something stands on
  // it, so it can neither be moved nor count as free.
  Cell(0, 2, 2).floor = -8;  // something stands on it
  EXPECT_FALSE(BlockIsFree(&Item(block_), 1024));
  EXPECT_FALSE(CanPushBlock(&Item(block_), 1024, 0));
}

TEST_F(BlockTest, BlockRaisedToTheCeilingFillsTheSector) {
  const int16_t tall = Place(PushableBlock2, 0, Centre(3), 0, Centre(3), 0);
  Cell(0, 3, 3).ceiling = -4;
  // Lifting the floor from 0 by 1024 would reach -4, the ceiling, so the sector becomes a solid
  // -127 column, and shifting back restores 0.
  ShiftFloorUnderItem(tall, -1024);
  EXPECT_EQ(Cell(0, 3, 3).floor, -127);
  ShiftFloorUnderItem(tall, 1024);
  EXPECT_EQ(Cell(0, 3, 3).floor, 0);
}

TEST_F(BlockTest, BlockAtTheTopOfTheRangeShiftsItsFloorWithoutOverflow) {
  // A saved game may put a block at any height; the sector above it is still
  // looked up (under UBSan the old sum stopped the program here).
  const int16_t n = Place(PushableBlock2, 0, Centre(3), 0, Centre(3), 0);
  Item(n).pose.pos.y = INT32_MIN;
  ShiftFloorUnderItem(n, -1024);
  // The shift is applied to the cell's own floor, giving -4, whatever the block's stored y is.
  EXPECT_EQ(Cell(0, 3, 3).floor, -4);
}

TEST_F(BlockTest, RaisedFloorBlocksOnlyABlockableBox) {
  EXPECT_FALSE(boxes[0].overlapWord & kBoxBlocked) << "room 0's box is not blockable";
  // Room 1's cells are found from kRoom1X, and this PushableBlock3 sits on a cell whose box 1 is
  // blockable.
  const int16_t n = Place(PushableBlock3, 1, kRoom1X + Centre(2), 0, Centre(3));
  PushableBlockSetup(n);
  EXPECT_TRUE(boxes[1].overlapWord & kBoxBlocked);
  // Lowering the floor by a full sector back to 0 clears the blocked bit again.
  ShiftFloorUnderItem(n, kSectorSize);
  EXPECT_FALSE(boxes[1].overlapWord & kBoxBlocked);
  Cell(1, 2, 3).box = 500;
  ShiftFloorUnderItem(n, -kSectorSize);
  EXPECT_EQ(Cell(1, 2, 3).floor, -4) << "a box number past the table is left alone";
}

TEST_F(BlockTest, RollingBlockLiftsItsFloorAndSettlesOnTheNextSector) {
  const int16_t n = Place(RollingBlock, 0, Centre(3), 0, Centre(3), 16384);
  GameItem& block = Item(n);
  RollingBlockSetup(n);
  EXPECT_EQ(Cell(0, 3, 3).floor, -127) << "2048 high reaches the ceiling: a solid column";
  block.flags |= kItemCodeBits;
  // With the code bits set, the block starts to roll and clears its column, leaving floor 0 while
  // it moves.
  RollingBlockTick(n);
  EXPECT_EQ(block.targetState, 1);
  EXPECT_EQ(Cell(0, 3, 3).floor, 0) << "lowered from the ceiling while it rolls";
  // Its roll carries it one sector, a little off centre, and ends.
  block.pose.pos.x += kSectorSize + 37;
  block.currentState = 1;
  SetItemStatus(block, kStatusDeactivated);
  // The tick snaps x back to the sector centre, moves the solid column to (4, 3) and, unlike a
  // pushable block, leaves the rolling block active.
  RollingBlockTick(n);
  EXPECT_EQ(GetItemStatus(block), kStatusActive);
  EXPECT_EQ(block.pose.pos.x, Centre(4));
  EXPECT_EQ(Cell(0, 4, 3).floor, -127);
  EXPECT_EQ(Cell(0, 3, 3).floor, 0);
}

}  // namespace
}  // namespace skel::test
