// Doors wall off their doorway and block their boxes while shut; trapdoors
// and bridges act as floors.
#include "objects/object_fixture.h"
#include "objects/object_routines.h"
#include "world/floor.h"

namespace skel::test {
namespace {

class DoorTest : public ObjectsTest {
 protected:
  // A door in room 0 at sector (4, 2) facing -x: its near sector is the
  // portal cell (5, 2) into room 1.
  int16_t PortalDoor() {
    const int16_t door = Place(Door1, 0, Centre(4), 0, Centre(kPortalRow), -16384);
    DoorSetup(door);
    return door;
  }
  // This is the cell state a shut door writes: floor and ceiling both -127, floor data index 0 and
  // no box.
  static bool Walled(const FloorCell& cell) {
    return cell.floor == -127 && cell.ceiling == -127 && cell.floorIndex == 0 && cell.box == kNone;
  }
};

// Only box 1 is blockable (box 0 is not), so shutting the door sets the blocked bit on box 1
// alone.
TEST_F(DoorTest, ShutDoorWallsBothSidesAndBlocksOnlyTheBlockableBox) {
  const FloorCell nearBefore = Cell(0, 5, kPortalRow);
  const FloorCell farBefore = Cell(1, 0, kPortalRow);
  PortalDoor();
  EXPECT_TRUE(Walled(Cell(0, 5, kPortalRow)));
  EXPECT_TRUE(Walled(Cell(1, 0, kPortalRow)));
  // The cells had floor data before DoorSetup, so the Walled results above come from the door and
  // not from the starting world.
  EXPECT_NE(nearBefore.floorIndex, 0);
  EXPECT_NE(farBefore.floorIndex, 0);
  EXPECT_TRUE(boxes[1].overlapWord & kBoxBlocked);
  EXPECT_FALSE(boxes[0].overlapWord & kBoxBlocked);
  int16_t room = 0;
  FloorCell* cell = FindFloorCell(Centre(5), 0, Centre(kPortalRow), &room);
  EXPECT_EQ(room, 0) << "the walled portal leads nowhere";
  // Heights in world units are floor steps times 256, so a walled cell reads -127 * 256.
  EXPECT_EQ(GetHeight(cell, Centre(5), 0, Centre(kPortalRow)), -127 * 256);
}

TEST_F(DoorTest, OpensOnceItsOpeningHasStartedAndClosesAfterItsClosingEnds) {
  const FloorCell nearBefore = Cell(0, 5, kPortalRow);
  const int16_t door = PortalDoor();
  GameItem& item = Item(door);
  // With all code bits set, DoorTick asks for state 1, but the cells stay walled until the current
  // state actually reaches 1.
  item.flags |= kItemCodeBits;
  DoorTick(door);
  EXPECT_EQ(item.targetState, 1);
  EXPECT_TRUE(Walled(Cell(0, 5, kPortalRow))) << "still shut in state 0";
  item.currentState = 1;
  DoorTick(door);
  // Opening puts back exactly the floor index and box saved from the cell before the door shut it.
  EXPECT_EQ(Cell(0, 5, kPortalRow).floorIndex, nearBefore.floorIndex);
  EXPECT_EQ(Cell(0, 5, kPortalRow).box, nearBefore.box);
  EXPECT_FALSE(boxes[1].overlapWord & kBoxBlocked);
  int16_t room = 0;
  FindFloorCell(Centre(5), 0, Centre(kPortalRow), &room);
  EXPECT_EQ(room, 1) << "the portal leads through again";

  // Clearing the code bits asks for state 0, and the doorway stays open until the current state
  // reaches 0.
  item.flags &= static_cast<uint16_t>(~kItemCodeBits);
  DoorTick(door);
  EXPECT_EQ(item.targetState, 0);
  EXPECT_FALSE(Walled(Cell(0, 5, kPortalRow))) << "open until the closing animation ends";
  item.currentState = 0;
  DoorTick(door);
  EXPECT_TRUE(Walled(Cell(0, 5, kPortalRow)));
  EXPECT_TRUE(boxes[1].overlapWord & kBoxBlocked);
}

// With angle 0 at sector (2, 3), the near cell is (2, 2), which is not a portal, so room 1's cells
// and every box stay as they were.
TEST_F(DoorTest, DoorWithoutPortalWallsOnlyItsOwnSide) {
  const FloorCell other = Cell(1, 0, kPortalRow);
  const int16_t door = Place(Door1, 0, Centre(2), 0, Centre(3), 0);
  DoorSetup(door);
  EXPECT_TRUE(Walled(Cell(0, 2, 2)));
  EXPECT_EQ(Cell(1, 0, kPortalRow).floorIndex, other.floorIndex);
  EXPECT_FALSE(boxes[0].overlapWord & kBoxBlocked);
}

TEST_F(DoorTest, DamagedDoorsDoNothingHarmful) {
  // Near sector off the room's grid, and a cell naming a box past the table.
  const int16_t edge = Place(Door1, 0, Centre(0), 0, Centre(0), 0);
  DoorSetup(edge);
  // Box 99 lies past the box table. Neither shutting nor opening touches a box for it, and opening
  // writes 99 back into the cell.
  Cell(0, 3, 3).box = 99;
  const int16_t badBox = Place(Door1, 0, Centre(3), 0, Centre(4), 0);
  DoorSetup(badBox);
  EXPECT_TRUE(Walled(Cell(0, 3, 3)));
  Item(edge).flags |= kItemCodeBits;
  Item(edge).currentState = 1;
  DoorTick(edge);
  Item(badBox).flags |= kItemCodeBits;
  Item(badBox).currentState = 1;
  DoorTick(badBox);
  EXPECT_EQ(Cell(0, 3, 3).box, 99);
  EXPECT_FALSE(boxes[0].overlapWord & kBoxBlocked);
  EXPECT_FALSE(boxes[1].overlapWord & kBoxBlocked);
}

struct HeightCase {
  const char* name;
  int16_t state;
  int sectorX;
  int sectorZ;
  int32_t y;
  // The height passed in starts at 0 and is written only when the object acts as a floor at the
  // probed point.
  int16_t expected;  // starting height 0
};

// Smaller y is higher: the trapdoor's top is at -1024, a probe at -1500 is above it and one at
// -500 below it. It covers its own sector and the next one along its facing, and only while in
// state 0.
TEST_F(DoorTest, TrapdoorIsAFloorOnlyWhileShut) {
  const int16_t n = Place(Trapdoor1, 0, Centre(2), -1024, Centre(2), 0);
  GameItem& trapdoor = Item(n);
  const HeightCase cases[] = {
      {"own sector, shut", 0, 2, 2, -1500, -1024},
      {"next sector along its facing", 0, 2, 3, -1500, -1024},
      {"sector behind it", 0, 2, 1, -1500, 0},
      {"sector beside it", 0, 3, 2, -1500, 0},
      {"open", 1, 2, 2, -1500, 0},
      {"point below it", 0, 2, 2, -500, 0},
  };
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    trapdoor.currentState = c.state;
    int16_t height = 0;
    TrapdoorFloorHeight(&trapdoor, Centre(c.sectorX), c.y, Centre(c.sectorZ), &height);
    EXPECT_EQ(height, c.expected);
  }
  trapdoor.currentState = 0;
  int16_t ceiling = -2048;
  TrapdoorCeilingHeight(&trapdoor, Centre(2), -500, Centre(2), &ceiling);
  // Seen from below, its underside 256 units under its top replaces the -2048 ceiling.
  EXPECT_EQ(ceiling, -1024 + 256) << "from below, its underside is the ceiling";
}

TEST_F(DoorTest, FloorQueriesMeetAShutTrapdoorNamedInTheFloorData) {
  const int16_t n = Place(Trapdoor1, 0, Centre(3), -1024, Centre(1), 0);
  // Once the sector's floor data names the trapdoor, plain FindFloorCell and GetHeight queries
  // meet it, above it and only while it is shut.
  NameItemInFloor(n);
  auto floorAt = [](int32_t y) {
    int16_t room = 0;
    FloorCell* cell = FindFloorCell(Centre(3), y, Centre(1), &room);
    return GetHeight(cell, Centre(3), y, Centre(1));
  };
  EXPECT_EQ(floorAt(-2000), -1024);
  EXPECT_EQ(floorAt(-500), 0) << "from below the trapdoor the room's floor";
  Item(n).currentState = 1;
  EXPECT_EQ(floorAt(-2000), 0) << "open";
}

TEST_F(DoorTest, TrapdoorTickFollowsItsTrigger) {
  const int16_t n = Place(Trapdoor1, 0, Centre(2), -1024, Centre(2), 0);
  GameItem& trapdoor = Item(n);
  trapdoor.flags |= kItemCodeBits;
  // Setting the code bits asks for the open state 1, and clearing them asks for state 0 again.
  TrapdoorTick(n);
  EXPECT_EQ(trapdoor.targetState, 1);
  trapdoor.currentState = 1;
  trapdoor.flags = 0;
  TrapdoorTick(n);
  EXPECT_EQ(trapdoor.targetState, 0);
}

TEST_F(DoorTest, TiltedBridgesRiseAcrossTheSector) {
  const int16_t n = Place(TiltedBridge1, 0, Centre(2), -1024, Centre(2), 16384);
  GameItem& bridge = Item(n);
  int16_t height = 0;
  // At the same point, the first tilted bridge has risen 128 above its base of -1024 and the
  // second 256, twice as steep.
  TiltedBridge1FloorHeight(&bridge, Centre(2), -2000, 2 * kSectorSize + 512, &height);
  EXPECT_EQ(height, -1024 + 128);
  height = 0;
  TiltedBridge2FloorHeight(&bridge, Centre(2), -2000, 2 * kSectorSize + 512, &height);
  EXPECT_EQ(height, -1024 + 256);
  height = 0;
  // The point at y -500 lies below the bridge's -1024, so the 0 passed in is left as it is.
  FlatBridgeFloorHeight(&bridge, 0, -500, 0, &height);
  EXPECT_EQ(height, 0) << "a point below the bridge keeps its floor";
}

}  // namespace
}  // namespace skel::test
