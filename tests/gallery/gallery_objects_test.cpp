// The object row of the generated gallery level in play, with the
// subsystems connected as the game connects them. Each trap waits while she
// stands in the middle of the hall, fires once she steps onto its trigger
// (or runs onto it) and hurts her as it should; each door opens when the
// lever beside it is pulled or its key or puzzle piece is used, and a
// lever's door shuts when it is pushed back; the drawbridge comes down to
// span its pit; the underwater lever is pulled and pushed back from its pool;
// each push block is pushed a sector and pulled back; the bridges are floors
// over their pits. Every object type with routines and a model stands in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/inventory.h"
#include "frontend/ring.h"
#include "gallery/gallery_fixture.h"
#include "items/objects.h"
#include "player/player.h"
#include "shell/input.h"
#include "world/rooms.h"

namespace skel::test {
namespace {

// ---- Traps --------------------------------------------------------------------

enum class Spot { kHallFront, kUnderIt };
enum class Harm { kHurt, kCrushed, kFalls };

struct TrapCase {
  const char* name;
  int16_t type;
  Spot spot;       // where she steps
  int32_t input;   // what she does there
  Harm harm;
  int16_t firstHit;  // what its first blow takes (kHurt)
  bool triggered;    // false: it needs no trigger
};

const TrapCase kTraps[] = {
    {"boulder", RollingBoulder, Spot::kHallFront, 0, Harm::kCrushed, 0, true},
    {"blade", SwingingBlade, Spot::kUnderIt, 0, Harm::kHurt, 100, true},
    {"spikes_run_onto", Spikes, Spot::kHallFront, InputForward, Harm::kHurt, 15, false},
    {"darts", DartEmitter, Spot::kHallFront, 0, Harm::kHurt, 50, true},
    {"jaws", SlammingJaws, Spot::kUnderIt, 0, Harm::kHurt, 400, true},
    {"sword", FallingSword, Spot::kUnderIt, 0, Harm::kHurt, 100, true},
    {"hammer", HammerHandle, Spot::kHallFront, 0, Harm::kCrushed, 0, true},
    {"ceiling1", FallingCeiling1, Spot::kUnderIt, 0, Harm::kHurt, 300, true},
    {"ceiling2", FallingCeiling2, Spot::kUnderIt, 0, Harm::kHurt, 300, true},
    {"crumbling_tile", CrumblingTile, Spot::kUnderIt, 0, Harm::kFalls, 0, true},
    {"trapdoor1", Trapdoor1, Spot::kUnderIt, 0, Harm::kFalls, 0, true},
    {"trapdoor2", Trapdoor2, Spot::kUnderIt, 0, Harm::kFalls, 0, true},
};

class GalleryTrapTest : public GalleryObjectsTest, public ::testing::WithParamInterface<TrapCase> {};

TEST_P(GalleryTrapTest, WaitsThenFiresOnItsTriggerAndHurtsHer) {
  const TrapCase& c = GetParam();
  ASSERT_TRUE(Load());
  const int16_t n = First(c.type);
  ASSERT_NE(n, kNone) << "no " << c.name << " in the gallery";
  GameItem& trap = items[n];
  const int32_t x = trap.pose.pos.x;
  ASSERT_TRUE(PlaceHer({x, 0, kHallMiddleZ}, kFacingBack));
  const int16_t startState = trap.currentState;
  Tick(0, 60);
  EXPECT_EQ(trap.status & kItemActive, 0) << "it fired before she came";
  EXPECT_EQ(trap.currentState, startState);
  EXPECT_EQ(PlayerItem->hitPoints, 1000);

  // The alcove's middle sector lies two rows behind the hall's front row.
  MoveHer(c.spot == Spot::kHallFront ? kHallFrontZ : kHallFrontZ - 2048);
  bool fired = false, fell = false;
  for (int t = 0; t < 600 && PlayerItem->hitPoints == 1000 && !fell; ++t) {
    Tick(c.input);
    fired |= (trap.status & kItemActive) != 0 || trap.currentState != startState;
    fell |= PlayerItem->pose.pos.y > 512;
  }
  if (c.triggered) {
    EXPECT_TRUE(fired) << "its trigger did not fire it";
  }
  switch (c.harm) {
    case Harm::kHurt: EXPECT_EQ(1000 - PlayerItem->hitPoints, c.firstHit) << "it never hurt her, or not as it should"; break;
    case Harm::kCrushed: EXPECT_LT(PlayerItem->hitPoints, 0) << "she was not crushed"; break;
    case Harm::kFalls: EXPECT_TRUE(fell) << "she did not fall into the pit"; break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTrap, GalleryTrapTest, ::testing::ValuesIn(kTraps),
                         [](const auto& info) { return std::string(info.param.name); });

// Standing under the pivot she is hit as the blade sweeps through and spared
// at the ends of its swing: its spheres follow the arm and the blade, not one
// ball round the whole swing.
TEST_F(GalleryObjectsTest, TheBladeSparesHerUnderItsPivotAtTheEndsOfItsSwing) {
  ASSERT_TRUE(Load());
  const int16_t n = First(SwingingBlade);
  ASSERT_NE(n, kNone);
  const GameItem& blade = items[n];
  ASSERT_TRUE(PlaceHer({blade.pose.pos.x, 0, kHallMiddleZ}, kFacingBack));
  MoveHer(kHallFrontZ - 2048);
  // Spared: the longest run of swinging ticks that leaves her untouched.
  int hurt = 0, run = 0, spared = 0;
  for (int t = 0; t < 300; ++t) {
    Tick(0);
    if (blade.currentState != 2) continue;
    if (PlayerItem->hitPoints < 1000) {
      ++hurt;
      run = 0;
    } else {
      spared = std::max(spared, ++run);
    }
    PlayerItem->hitPoints = 1000;
  }
  EXPECT_GT(hurt, 0) << "the blade never touched her";
  EXPECT_GE(spared, 8) << "no moment of its swing is long enough to let her by";
}

// ---- Doors and what opens them ----------------------------------------------------

struct DoorCase {
  const char* name;
  int16_t door;
  int16_t opener;   // beside the door, a sector to the west
  int nth;          // which such pair in item order
  int16_t pickup;   // what she uses on a keyhole or puzzle hole (-1: she pulls a lever)
  int16_t filled;   // the type a puzzle hole becomes (-1: it keeps its type)
};

const DoorCase kDoors[] = {
    {"door1", Door1, WallSwitch, 0, kNone, kNone},
    {"door2", Door2, WallSwitch, 0, kNone, kNone},
    {"door3", Door3, WallSwitch, 0, kNone, kNone},
    {"door4", Door4, WallSwitch, 0, kNone, kNone},
    {"door5", Door5, WallSwitch, 0, kNone, kNone},
    {"door6", Door6, WallSwitch, 0, kNone, kNone},
    {"door7", Door7, WallSwitch, 0, kNone, kNone},
    {"door8", Door8, WallSwitch, 0, kNone, kNone},
    {"drawbridge", Drawbridge, WallSwitch, 0, kNone, kNone},
    {"wall_switch", Door1, WallSwitch, 1, kNone, kNone},  // the lever's own alcove comes after Door1's
    {"keyhole1", Door1, Keyhole1, 0, Key1, kNone},
    {"keyhole2", Door3, Keyhole2, 0, Key2, kNone},
    {"keyhole3", Door5, Keyhole3, 0, Key3, kNone},
    {"keyhole4", Door7, Keyhole4, 0, Key4, kNone},
    {"puzzle_hole1", Door2, PuzzleHole1, 0, Puzzle1, PuzzleDone1},
    {"puzzle_hole2", Door4, PuzzleHole2, 0, Puzzle2, PuzzleDone2},
    {"puzzle_hole3", Door6, PuzzleHole3, 0, Puzzle3, PuzzleDone3},
    {"puzzle_hole4", Door8, PuzzleHole4, 0, Puzzle4, PuzzleDone4},
};

// The door of this type with an opener of that type beside it, the nth such.
bool FindPair(const DoorCase& c, int16_t& door, int16_t& opener) {
  int nth = c.nth;
  for (int16_t d = 0; d < levelItemCount; ++d) {
    if (items[d].objectType != c.door) continue;
    for (int16_t o = 0; o < levelItemCount; ++o) {
      const bool beside = items[o].pose.pos.x == items[d].pose.pos.x - 1024 && items[o].pose.pos.z == items[d].pose.pos.z;
      if (items[o].objectType == c.opener && beside && nth-- == 0) {
        door = d;
        opener = o;
        return true;
      }
    }
  }
  return false;
}

class GalleryDoorTest : public GalleryObjectsTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(GalleryDoorTest, OpensWhenItsOpenerIsUsed) {
  const DoorCase& c = GetParam();
  ASSERT_TRUE(Load());
  int16_t door = kNone, opener = kNone;
  ASSERT_TRUE(FindPair(c, door, opener)) << "no " << c.name << " beside its door in the gallery";
  // The doorway (or the drawbridge's near span) is the sector behind the door.
  const int32_t x = items[door].pose.pos.x, z = items[door].pose.pos.z - 1024;
  const Vec3 at = items[opener].pose.pos;
  ASSERT_TRUE(PlaceHer({at.x, 0, at.z - 400}, items[opener].pose.yRot));  // before the wall it is set in
  const int32_t shut = FloorAt(x, z);

  Tick(0, 5);
  EXPECT_EQ(items[door].currentState, 0) << "open before she came";
  EXPECT_NE(shut, 0) << "the doorway is open while the door is shut";
  if (c.pickup == kNone) {
    Tick(InputAction, 5);
  } else {
    GiveInventoryItem(c.pickup);
    inventoryChosen = InventoryObjectOf(c.pickup);
  }
  Tick(0, 150);
  EXPECT_EQ(items[door].currentState, 1) << "it did not open";
  EXPECT_EQ(FloorAt(x, z), 0) << "the way through is not open";
  if (c.pickup != kNone) {
    EXPECT_EQ(InventoryCount(c.pickup), 0) << "she kept what she used";
    if (c.filled != kNone) {
      EXPECT_EQ(items[opener].objectType, c.filled) << "the hole was not filled";
    }
    return;
  }
  EXPECT_EQ(items[opener].currentState, 1) << "the lever was not pulled";
  Tick(InputAction, 5);
  Tick(0, 150);
  EXPECT_EQ(items[opener].currentState, 0) << "the lever was not pushed back";
  EXPECT_EQ(items[door].currentState, 0) << "it did not shut again";
  EXPECT_EQ(FloorAt(x, z), shut);
}

INSTANTIATE_TEST_SUITE_P(EveryDoorAndOpener, GalleryDoorTest, ::testing::ValuesIn(kDoors),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The underwater lever, the blocks and the bridges ---------------------------------

TEST_F(GalleryObjectsTest, UnderwaterLeverIsPulledAndPushedBackFromItsPool) {
  ASSERT_TRUE(Load());
  const int16_t n = First(UnderwaterSwitch);
  ASSERT_NE(n, kNone);
  GameItem& lever = items[n];
  // Facing its wall a little way out from it and above its spot.
  ASSERT_TRUE(PlaceHer({lever.pose.pos.x, lever.pose.pos.y - 300, lever.pose.pos.z - 300}, lever.pose.yRot, lever.room));
  ASSERT_EQ(playerInfo.waterStatus, kWaterStatusUnder);
  for (int16_t want : {1, 0}) {
    SCOPED_TRACE(want == 1 ? "pulled" : "pushed back");
    // Action held while she swims to its spot, let go once she uses it.
    for (int t = 0; t < 100 && GetItemStatus(lever) == kStatusInactive; ++t) Tick(InputAction);
    Tick(0, 150);
    EXPECT_EQ(lever.currentState, want);
    EXPECT_EQ(GetItemStatus(lever), kStatusInactive) << "its trigger did not take it";
  }
}

TEST_F(GalleryObjectsTest, EveryPushBlockIsPushedASectorAndPulledBack) {
  for (int16_t type : {PushableBlock1, PushableBlock2, PushableBlock3, PushableBlock4}) {
    SCOPED_TRACE("block type " + std::to_string(type));
    ASSERT_TRUE(Load());
    const int16_t n = First(type);
    ASSERT_NE(n, kNone);
    GameItem& block = items[n];
    const Vec3 start = block.pose.pos;
    // Against its face on the hall side, facing it.
    ASSERT_TRUE(PlaceHer({start.x, 0, (start.z | 1023) + 1 + 100}, kFacingBack));
    // Forward or Back held only until the move starts: held on, she walks on.
    Tick(InputAction, 10);
    Tick(InputAction | InputForward, 5);
    Tick(InputAction, 55);
    Tick(0, 30);
    EXPECT_EQ(block.pose.pos.z, start.z - 1024) << "not pushed";
    EXPECT_EQ(FloorAt(start.x, start.z - 1024), -1024) << "it does not stand as a solid sector where it went";
    Tick(InputAction, 10);
    Tick(InputAction | InputBack, 5);
    Tick(InputAction, 55);
    Tick(0, 30);
    EXPECT_EQ(block.pose.pos.z, start.z) << "not pulled back";
    EXPECT_EQ(block.pose.pos.x, start.x);
  }
}

TEST_F(GalleryObjectsTest, BridgesAreFloorsOverTheirPits) {
  struct BridgeCase {
    int16_t type;
    int32_t highest, lowest;  // the floor at the middle of its sector
  };
  const BridgeCase cases[] = {{FlatBridge, 0, 0}, {TiltedBridge1, 1, 255}, {TiltedBridge2, 1, 511}};
  ASSERT_TRUE(Load());
  for (const BridgeCase& c : cases) {
    SCOPED_TRACE("bridge type " + std::to_string(c.type));
    const int16_t n = First(c.type);
    ASSERT_NE(n, kNone);
    const int32_t floor = FloorAt(items[n].pose.pos.x, items[n].pose.pos.z);
    EXPECT_GE(floor, c.highest);
    EXPECT_LE(floor, c.lowest);
  }
}

// Every model that acts (ring models and scenery do not) has an alcove,
// except the types made while the game runs: the darts an emitter fires, the
// hammer's head, and the effects (gun flash, body parts, missiles).
TEST_F(GalleryObjectsTest, EveryObjectTypeWithRoutinesStandsInIt) {
  ASSERT_TRUE(Load());
  for (int16_t type = CrumblingTile; type < kObjectTypeCount; ++type) {
    const ObjectClass& o = objects[type];
    const bool used = o.tick != nullptr || o.touch != nullptr || o.floorHeight != nullptr || o.setup != nullptr;
    const bool model = (o.flags & kObjectLoaded) != 0 && o.meshCount > 0;
    const bool madeAtRunTime = type == Dart || type == HammerHead || type == GunFlash || type == BodyPart ||
                               type == BossMissile || type == MutantMissile1 || type == MutantMissile2;
    if (!model || !used || madeAtRunTime) continue;
    EXPECT_NE(First(type), kNone) << "type " << type << " has a model but no alcove";
  }
}

}  // namespace
}  // namespace skel::test
