// GetHeight and GetCeiling over the test world: flat, stepped and sloped
// sectors at corners and centres, each slope rule against a value worked out
// by hand, the world-query globals, and the fatal "Unknown type" messages.
#include <gtest/gtest.h>

#include "world/each_source.h"

namespace skel::test {
namespace {

struct HeightCase {
  const char* name;
  int i, j;     // sector of room 0
  int fx, fz;   // offset inside it
  int32_t height;
  int16_t shape;
};

// Worked out from the slope bytes: a positive slope adds s * (1023 - f) >> 2,
// a negative one subtracts s * f >> 2 (shifts round towards minus infinity).
const HeightCase kHeights[] = {
    {"flat centre", 1, 1, 512, 512, 0, 0},
    {"flat corner", 1, 1, 0, 0, 0, 0},
    {"z +1 at fz 0", 2, 1, 512, 0, 255, 1},
    {"z +1 at centre", 2, 1, 512, 512, 127, 1},
    {"z +1 at fz 1023", 2, 1, 512, 1023, 0, 1},
    {"z -1 at fz 0", 3, 1, 512, 0, 0, 1},
    {"z -1 at centre", 3, 1, 512, 512, 128, 1},
    {"z -1 at fz 1023", 3, 1, 512, 1023, 256, 1},
    {"x +3 steep at fx 0", 4, 1, 0, 512, 767, 2},
    {"x +3 steep at centre", 4, 1, 512, 512, 383, 2},
    {"x +3 steep at fx 1023", 4, 1, 1023, 512, 0, 2},
    {"x -4 steep at fx 0", 5, 1, 0, 512, 0, 2},
    {"x -4 steep at centre", 5, 1, 512, 512, 512, 2},
    {"x -4 steep at fx 1023", 5, 1, 1023, 512, 1023, 2},
    {"z +2 x -2 at centre", 6, 1, 512, 512, 255 + 256, 1},
    {"z +2 x -2 at far corner", 6, 1, 1023, 1023, 0 + 512, 1},
    {"z +2 x -2 at near corner", 6, 1, 0, 0, 511 + 0, 1},
    {"step up one click", 1, 2, 512, 512, -256, 0},
    {"step up two clicks", 2, 2, 0, 1023, -512, 0},
    {"step down with x +1", 3, 2, 0, 512, 256 + 255, 1},
};

class SlopeRoom : public EachSource {};
SKEL_EACH_SOURCE(SlopeRoom);

TEST_P(SlopeRoom, FloorHeights) {
  for (const HeightCase& c : kHeights) {
    SCOPED_TRACE(c.name);
    int32_t x = At(0, c.i, c.fx);
    int32_t z = At(0, c.j, c.fz);
    int16_t room = 0;
    const FloorCell* cell = FindFloorCell(x, 0, z, &room);
    EXPECT_EQ(room, 0);
    EXPECT_EQ(GetHeight(cell, x, 0, z), c.height);
    EXPECT_EQ(lastFloorShape, c.shape);
    EXPECT_EQ(lastTriggerData, nullptr);
  }
}

TEST_P(SlopeRoom, IgnoringSteepSlopesReadsThemFlat) {
  ignoreSteepSlopes = true;
  for (int i : {4, 5}) {
    SCOPED_TRACE(i);
    const FloorCell* cell = CellAt(0, At(0, i, 0), At(0, 1, 512));
    EXPECT_EQ(GetHeight(cell, At(0, i, 0), 0, At(0, 1, 512)), 0);
    EXPECT_EQ(lastFloorShape, 0);
  }
  // Gentle slopes still count.
  const FloorCell* gentle = CellAt(0, At(0, 2, 0), At(0, 1, 0));
  EXPECT_EQ(GetHeight(gentle, At(0, 2, 0), 0, At(0, 1, 0)), 255);
  EXPECT_EQ(lastFloorShape, 1);
}

struct CeilingCase {
  const char* name;
  int i, j, fx, fz;
  int32_t ceiling;
};

// Ceiling slope rule: z < 0 adds z * fz >> 2, z >= 0 subtracts z * (1023 - fz) >> 2;
// x >= 0 subtracts x * fx >> 2, x < 0 adds x * (1023 - fx) >> 2.
const CeilingCase kCeilings[] = {
    {"flat", 1, 1, 512, 512, kCeiling0},
    {"z -1 x +2 at near corner", 4, 2, 0, 0, kCeiling0},
    {"z -1 x +2 at centre", 4, 2, 512, 512, kCeiling0 - 128 - 256},
    {"z -1 x +2 at far corner", 4, 2, 1023, 1023, kCeiling0 - 256 - 511},
    {"after a floor slope, z +2 at fz 0", 5, 2, 512, 0, kCeiling0 - 511},
    {"after a floor slope, z +2 at fz 1023", 5, 2, 512, 1023, kCeiling0},
    {"floor slope ending its list leaves the ceiling flat", 3, 2, 512, 512, kCeiling0},
};

TEST_P(SlopeRoom, CeilingHeights) {
  for (const CeilingCase& c : kCeilings) {
    SCOPED_TRACE(c.name);
    int32_t x = At(0, c.i, c.fx);
    int32_t z = At(0, c.j, c.fz);
    const FloorCell* cell = CellAt(0, x, z);
    EXPECT_EQ(GetCeiling(cell, x, 0, z), c.ceiling);
  }
}

TEST(GetCeiling, SteepCeilingSlopeIgnoredOnRequest) {
  LevelDesc desc = TestWorld();
  CellOf(desc, 0, 1, 1).floorIndex = AddFloorList(desc, {0x8003, 0x0300});
  InstalledLevel level(desc);
  const FloorCell* cell = CellAt(0, At(0, 1, 0), At(0, 1, 0));
  EXPECT_EQ(GetCeiling(cell, At(0, 1, 0), 0, At(0, 1, 0)), kCeiling0 - 767);
  ignoreSteepSlopes = true;
  EXPECT_EQ(GetCeiling(cell, At(0, 1, 0), 0, At(0, 1, 0)), kCeiling0);
}

TEST_P(SlopeRoom, FloorAndCeilingThroughRoomsAboveAndBelow) {
  // From room 1's cell over the water the floor is the bottom of room 4.
  int32_t x = At(kRoom1X, 1, 512);
  int32_t z = At(0, 1, 512);
  EXPECT_EQ(GetHeight(CellAt(1, x, z), x, 0, z), 8 * kClickSize);
  // From room 1 under room 2 the ceiling is room 2's.
  x = At(kRoom1X, 2, 100);
  z = At(0, 2, 900);
  EXPECT_EQ(GetCeiling(CellAt(1, x, z), x, 0, z), -16 * kClickSize);
  EXPECT_EQ(GetHeight(CellAt(2, x, z), x, -3000, z), kClickSize);
}

// Items named by the trigger of room 0's (6, 2) act as floor and ceiling.
int floorCalls = 0;
void RaiseFloorTo512(GameItem*, int32_t, int32_t, int32_t, int16_t* height) {
  ++floorCalls;
  if (*height > -512) *height = -512;
}
void LowerCeilingTo1024(GameItem*, int32_t, int32_t, int32_t, int16_t* height) { *height = -1024; }

TEST_P(SlopeRoom, ItemsActAsFloorsAndCeilingsThroughTheirType) {
  ClearObjectTable();
  objects[FlatBridge].floorHeight = RaiseFloorTo512;
  objects[FlatBridge].ceilingHeight = LowerCeilingTo1024;
  items[0].objectType = FlatBridge;
  items[1].objectType = Wolf;  // no height routines: asked, nothing happens
  floorCalls = 0;
  int32_t x = At(0, 6, 300);
  int32_t z = At(0, 2, 300);
  const FloorCell* cell = CellAt(0, x, z);
  EXPECT_EQ(GetHeight(cell, x, 0, z), -512);
  EXPECT_EQ(floorCalls, 1);
  EXPECT_EQ(GetCeiling(cell, x, 0, z), -1024);

  objects[Wolf].floorHeight = RaiseFloorTo512;
  floorCalls = 0;
  GetHeight(cell, x, 0, z);
  EXPECT_EQ(floorCalls, 2) << "the item after the camera action is asked too";
  ClearObjectTable();
}

TEST(GetHeight, TriggerDataPointsAtDeadlyFloorWhenItComesLater) {
  LevelDesc desc = TestWorld();
  uint16_t triggerOnly = AddFloorList(desc, {0x8004, 0x0000, 0x8000});
  CellOf(desc, 0, 1, 1).floorIndex = triggerOnly;
  InstalledLevel level(desc);
  ClearObjectTable();

  const FloorCell* plain = CellAt(0, At(0, 1, 0), At(0, 1, 0));
  GetHeight(plain, At(0, 1, 0), 0, At(0, 1, 0));
  EXPECT_EQ(lastTriggerData, floorData + triggerOnly);

  const FloorCell* deadly = CellAt(0, At(0, 6, 0), At(0, 2, 0));
  GetHeight(deadly, At(0, 6, 0), 0, At(0, 2, 0));
  ASSERT_NE(lastTriggerData, nullptr);
  EXPECT_EQ(*lastTriggerData, 0x8005);
  EXPECT_EQ(lastTriggerData, floorData + deadly->floorIndex + 6);

  // A later query over plain floor clears it.
  GetHeight(CellAt(0, At(0, 2, 0), At(0, 1, 0)), At(0, 2, 0), 0, At(0, 1, 0));
  EXPECT_EQ(lastTriggerData, nullptr);
}

TEST(FloorData, UnknownFunctionIsFatal) {
  InstalledLevel level(TestWorld());
  ThrowOnFatal fatal;
  const FloorCell* bad = &rooms[0].cells[7 * rooms[0].zSectors + 2];
  try {
    GetHeight(bad, 0, 0, 0);
    FAIL() << "no fatal error";
  } catch (const FatalCalled& e) {
    EXPECT_STREQ(e.what(), "GetHeight(): Unknown type");
  }
  try {
    GetCeiling(bad, 0, 0, 0);
    FAIL() << "no fatal error";
  } catch (const FatalCalled& e) {
    EXPECT_STREQ(e.what(), "GetCeiling(): Unknown type");
  }
}

TEST(FloorData, ListCutShortByTheEndOfTheArrayStops) {
  struct Case {
    const char* name;
    std::initializer_list<uint16_t> tail;  // the last words of the array, no end bit
    int32_t height;
  };
  const Case cases[] = {
      {"slope without its word", {0x0002}, 0},
      {"slope then nothing", {0x0002, 0x0100}, 255},
      {"trigger without setup word", {0x0004}, 0},
      {"trigger without actions", {0x0004, 0x0000}, 0},
      {"camera action without its extra word", {0x0004, 0x0000, 0x0400}, 0},
      {"portal without its room", {0x0001}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDesc desc = TestWorld();
    uint16_t index = AddFloorList(desc, c.tail);
    CellOf(desc, 0, 1, 1).floorIndex = index;
    InstalledLevel level(desc);
    int32_t x = At(0, 1, 0);
    int32_t z = At(0, 1, 0);
    const FloorCell* cell = CellAt(0, x, z);
    EXPECT_EQ(GetHeight(cell, x, 0, z), c.height);
    EXPECT_EQ(GetCeiling(cell, x, 0, z), kCeiling0);
    EXPECT_EQ(PortalRoom(cell), kNoRoom);
  }
}

}  // namespace
}  // namespace skel::test
