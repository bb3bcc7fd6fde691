// The small level most world and item tests run in.
//
// Room 0, origin (0, 0), 8 x 4 sectors, floor 0, ceiling -12 clicks (-3072):
//   row j = 1: (1) flat, (2) floor slope z +1, (3) z -1, (4) x +3 steep,
//              (5) x -4 steep, (6) z +2 and x -2; (7) a portal into room 1.
//   row j = 2: (1) a step up to -1 click, (2) up to -2, (3) down to +1 with a
//              floor slope x +1 that ends its list, (4) ceiling slope z -1,
//              x +2, (5) floor slope z +1 then ceiling slope z +2,
//              (6) trigger naming items 0 and 1 (with a camera action
//              between), then a deadly floor; (7) a wall with a bad function.
// Room 1, origin (6144, 0), 4 x 4, floor 1 click, ceiling -8: (0, 1) a portal
//   back to room 0; water rooms 3 and 4 below (1, 1); room 2 above (2, 2).
//   Each room's portal column lies over the other's first interior column.
// Room 2 over room 1, floor -8, ceiling -16, open only at (2, 2).
// Rooms 3 and 4: water, stacked under room 1's (1, 1): 3 from 1 to 4
//   clicks, 4 from 4 to 8.
#pragma once

#include "world/fixture.h"

namespace skel::test {

constexpr int32_t kRoom1X = 6 * kSectorSize;
constexpr int16_t kCeiling0 = -12 * kClickSize;

inline LevelDesc TestWorld() {
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, 8, 4, 0, -12));
  level.rooms.push_back(MakeRoom(kRoom1X, 0, 4, 4, 1, -8));
  level.rooms.push_back(MakeRoom(kRoom1X, 0, 4, 4, -8, -16));
  level.rooms.push_back(MakeRoom(kRoom1X, 0, 4, 4, 1, 1));
  level.rooms.push_back(MakeRoom(kRoom1X, 0, 4, 4, 4, 4));
  level.rooms[3].flags = kRoomWater;
  level.rooms[4].flags = kRoomWater;

  CellOf(level, 0, 2, 1).floorIndex = AddFloorList(level, {0x8002, 0x0100});
  CellOf(level, 0, 3, 1).floorIndex = AddFloorList(level, {0x8002, 0xff00});
  CellOf(level, 0, 4, 1).floorIndex = AddFloorList(level, {0x8002, 0x0003});
  CellOf(level, 0, 5, 1).floorIndex = AddFloorList(level, {0x8002, 0x00fc});
  CellOf(level, 0, 6, 1).floorIndex = AddFloorList(level, {0x8002, 0x02fe});
  FloorCellDesc& portal = CellOf(level, 0, 7, 1);
  portal.floorIndex = AddFloorList(level, {0x8001, 1});
  portal.floor = 1;  // the opening: room 1's floor and ceiling
  portal.ceiling = -8;

  CellOf(level, 0, 1, 2).floor = -1;
  CellOf(level, 0, 2, 2).floor = -2;
  CellOf(level, 0, 3, 2).floor = 1;
  // (3, 2)'s list ends after its floor slope; (4, 2)'s list follows at once
  // and starts with a ceiling slope that must not be read for (3, 2).
  CellOf(level, 0, 3, 2).floorIndex = AddFloorList(level, {0x8002, 0x0001});
  CellOf(level, 0, 4, 2).floorIndex = AddFloorList(level, {0x8003, 0xff02});
  CellOf(level, 0, 5, 2).floorIndex = AddFloorList(level, {0x0002, 0x0100, 0x8003, 0x0200});
  CellOf(level, 0, 6, 2).floorIndex =
      AddFloorList(level, {0x0004, 0x0000, 0x0000 /* item 0 */, 0x0400 /* camera 0 */, 0x0000, 0x8001 /* item 1 */,
                           0x8005});
  CellOf(level, 0, 7, 2).floorIndex = AddFloorList(level, {0x8009});

  FloorCellDesc& back = CellOf(level, 1, 0, 1);
  back.floorIndex = AddFloorList(level, {0x8001, 0});
  back.floor = 0;
  back.ceiling = -12;

  CellOf(level, 1, 1, 1).roomBelow = 3;
  FloorCellDesc& water3 = CellOf(level, 3, 1, 1);
  water3.roomAbove = 1;
  water3.roomBelow = 4;
  water3.ceiling = 1;
  water3.floor = 4;
  FloorCellDesc& water4 = CellOf(level, 4, 1, 1);
  water4.roomAbove = 3;
  water4.ceiling = 4;
  water4.floor = 8;

  CellOf(level, 1, 2, 2).roomAbove = 2;
  FloorCellDesc& upper = CellOf(level, 2, 2, 2);
  upper.roomBelow = 1;
  return level;
}

// The test world as a level file can hold it: the bad function is gone
// (the loader refuses it), and the trigger's items, their animation 0 and
// the camera exist.
inline LevelDesc TestWorldToLoad() {
  LevelDesc level = TestWorld();
  level.anims.push_back(levelkit::AnimDesc{});
  level.frames.assign(kKeyFrameHeader, 0);
  CellOf(level, 0, 7, 2).floorIndex = 0;
  level.items.push_back({FlatBridge, 0, At(0, 6, 512), 0, At(0, 2, 512), 0, 0, 0});
  level.items.push_back({Wolf, 1, At(kRoom1X, 2, 512), 256, At(0, 1, 512), 0, 0, 0});
  level.cameras.push_back({At(0, 3, 0), -1024, At(0, 2, 0), 0, 0});
  return level;
}

}  // namespace skel::test
