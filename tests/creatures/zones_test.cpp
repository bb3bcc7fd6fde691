// Zones and target-box choice: which zone array a route kind reads (and the
// flipped one while the map is flipped), the zone box list, random points
// inside boxes, and the reachable, stalk and escape box tests.
#include <gtest/gtest.h>

#include <set>

#include "creatures/boxes.h"
#include "creatures/creature_slots.h"
#include "creatures/nav_fixture.h"
#include "level/level_data.h"
#include "player/player.h"
#include "shell/random.h"
#include "world/triggers.h"

namespace skel::test {
namespace {

using levelkit::RoomPlan;

// Interior i = 1..7, j = 1: boxes at floor 0 (i 1-2), -2 clicks (i 3-4),
// 0 (i 5), a wall at i = 6, then 0 (i 7) on its own.
LevelDesc Parts() {
  // Nine by three sectors leave interior columns 1 to 7 on row 1; the lowered pair and the wall
  // cut that strip into exactly the four boxes the fixture names, which the first test checks
  // through boxCount.
  RoomPlan room = PlanRoom(9, 3, 0);
  room.At(3, 1).floor = room.At(4, 1).floor = -2;
  room.At(6, 1).wall = true;
  return BuildNavLevel({room});
}

class ZonesTest : public ::testing::Test {
 protected:
  ZonesTest() : world(Parts()) {
    // The box ids are read back from the built level instead of being assumed, so every test holds
    // for whatever numbering the builder hands out.
    low = world.BoxAt(1, 1);
    high = world.BoxAt(3, 1);
    beyond = world.BoxAt(5, 1);
    apart = world.BoxAt(7, 1);
    // Item 0 is made the player so that item 1 is free to be the creature; the destructor clears
    // this pointer and the flip state again so no later test starts flipped.
    PlayerItem = &items[0];
    flipStatus = 0;
    InitialiseCreatureSlots();
  }
  ~ZonesTest() override {
    PlayerItem = nullptr;
    flipStatus = 0;
  }

  // Item 1 as a creature of the given type at the centre of sector (i, 1).
  GameItem& Creature(int16_t type, int i) {
    GameItem& item = items[1];
    item.objectType = type;
    item.room = 0;
    item.pose.pos = world.Centre(i, 1);
    // Every test that calls this reuses item 1, so making a second creature needs the first one's
    // slot released beforehand.
    EXPECT_EQ(UnpauseBaddie(&item, 0), 1);
    return item;
  }

  NavWorld world;
  int16_t low = 0, high = 0, beyond = 0, apart = 0;
};

std::set<int16_t> ZoneList(const RouteData& route) {
  std::set<int16_t> list;
  // Only the first zoneBoxCount nodes are read, and a set drops order and duplicates, so the tests
  // compare membership alone.
  for (int i = 0; i < route.zoneBoxCount; ++i) list.insert(route.nodes[i].zoneBox);
  return list;
}

TEST_F(ZonesTest, RouteKindPicksItsZoneArray) {
  ASSERT_EQ(boxCount, 4);
  struct Case {
    const char* name;
    int16_t type;
    int32_t flip;
    const int16_t* zones;
  };
  const Case cases[] = {
      {"walker", Bear, 0, groundZone[0]},   {"climber", Ape, 0, groundZone2[0]},
      {"flyer", Bat, 0, flyZone[0]},        {"walker, flipped", Wolf, 1, groundZone[1]},
      {"climber, flipped", Ape, 1, groundZone2[1]}, {"flyer, flipped", Bat, 1, flyZone[1]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RouteData route;
    // The kind is set before the flip flag and RouteZones is asked afterwards, so the pointer it
    // returns must follow flipStatus at the moment of the call, not at the moment the kind was
    // set.
    SetRouteKind(route, c.type);
    flipStatus = c.flip;
    EXPECT_EQ(RouteZones(route), c.zones);
  }
}

TEST_F(ZonesTest, ZoneListHoldsTheBoxesOfTheCreaturesZone) {
  // The walker's zone is its own box alone, because the step down to the lowered pair and the wall
  // both cut it off; the flyer below reaches low, high and beyond but still not apart behind the
  // wall.
  EXPECT_EQ(ZoneList(CreatureOf(&Creature(Bear, 1))->route), (std::set<int16_t>{low}));
  EXPECT_EQ(items[1].box, low);
  ReleaseAISlot(&items[1]);
  EXPECT_EQ(ZoneList(CreatureOf(&Creature(Bat, 1))->route), (std::set<int16_t>{low, high, beyond}));
}

TEST_F(ZonesTest, BoxInTheZoneOfEitherMapIsInTheList) {
  // Apart is given low's zone number in the flipped ground array only, while flipStatus stays 0,
  // so finding it in the list shows that a box sharing the zone in either map counts.
  world.zoneStore[levelkit::kFlipGroundZone][apart] = world.zoneStore[levelkit::kFlipGroundZone][low];
  const RouteData& route = CreatureOf(&Creature(Bear, 1))->route;
  EXPECT_EQ(ZoneList(route), (std::set<int16_t>{low, apart}));
  // The seed makes the 64 draws repeatable, and with two entries in the list that many draws are
  // expected to produce both.
  SeedControlRandom(7);
  std::set<int16_t> drawn;
  for (int k = 0; k < 64; ++k) drawn.insert(RandomZoneBox(route));
  EXPECT_EQ(drawn, (std::set<int16_t>{low, apart}));
}

TEST_F(ZonesTest, CreatureOffTheBoxesHasAnEmptyZoneList) {
  GameItem& item = items[1];
  item.objectType = Bear;
  item.room = 0;
  item.pose.pos = world.Centre(1, 1);
  // Clearing the sector's box before unpausing leaves the creature standing on no box at all.
  CellAt(0, item.pose.pos.x, item.pose.pos.z)->box = kNone;
  ASSERT_EQ(UnpauseBaddie(&item, 0), 1);
  EXPECT_EQ(item.box, kNone);
  EXPECT_EQ(CreatureOf(&item)->route.zoneBoxCount, 0);
  EXPECT_EQ(RandomZoneBox(CreatureOf(&item)->route), kNone);
}

TEST_F(ZonesTest, ReachableBoxIsInTheZoneOpenAndNotUnderTheCreature) {
  GameItem& item = Creature(Bat, 1);
  // The zone number is taken from low, the box under the creature, so every case asks about
  // reaching other boxes from there.
  const int16_t zone = ZoneOf(CreatureOf(&item)->route, low);
  struct Case {
    const char* name;
    int16_t box;
    uint16_t bits;
    int reachable;
  };
  const Case cases[] = {
      {"neighbour", high, 0, 1},
      {"other zone", apart, 0, 0},
      {"own box", low, 0, 0},
      {"closable, open", beyond, kBoxBlockable, 1},
      {"shut", beyond, kBoxBlockable | kBoxBlocked, 0},
      {"no box", kNone, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bits are added only for this case and removed after it, so each case starts from
    // unchanged boxes; kNone skips the index into boxes.
    if (c.box != kNone) boxes[c.box].overlapWord |= c.bits;
    EXPECT_EQ(BoxIsReachable(&item, zone, c.box), c.reachable);
    if (c.box != kNone) boxes[c.box].overlapWord &= ~c.bits;
  }
  // On the box's edge the creature is not inside it.
  item.pose.pos.x = boxes[low].xMax;
  // At x equal to xMax the own box counts as reachable, so the inside test excludes that upper
  // edge.
  EXPECT_EQ(BoxIsReachable(&item, zone, low), 1);
}

TEST_F(ZonesTest, PointsKeepClearOfTheBoxEdges) {
  RouteData route;
  SetRouteKind(route, Bear);
  RouteData flyer;
  SetRouteKind(flyer, Bat);
  SeedControlRandom(3);
  for (int k = 0; k < 50; ++k) {
    // The high bit on the box number is dropped: wantedBox holds the plain number, as the next
    // assertion checks.
    PickPointInBox(route, low | 0x8000);
    ASSERT_EQ(route.wantedBox, low);
    EXPECT_GE(route.target.x, boxes[low].xMin + 512);
    EXPECT_LE(route.target.x, boxes[low].xMax - 511);
    EXPECT_GE(route.target.z, boxes[low].zMin + 511);
    EXPECT_LE(route.target.z, boxes[low].zMax - 511);
    // A walker's target always lies on the floor height of its box.
    EXPECT_EQ(route.target.y, boxes[low].floorY);
  }
  PickPointInBox(flyer, high);
  // A flyer's target is lifted 384 units below floorY instead of sitting on the floor.
  EXPECT_EQ(flyer.target.y, boxes[high].floorY - 384);
}

// Box 0 moved so that its centre lies at (bx, bz) from the player.
void CentreBoxAt(const GameItem& player, int32_t bx, int32_t bz) {
  // The box becomes 1024 units square, centred at (bx, bz) from the player, which lets each case
  // place the box by its centre alone.
  boxes[0].xMin = player.pose.pos.x + bx - 512;
  boxes[0].xMax = player.pose.pos.x + bx + 512;
  boxes[0].zMin = player.pose.pos.z + bz - 512;
  boxes[0].zMax = player.pose.pos.z + bz + 512;
}

struct AroundCase {
  const char* name;
  Angle playerFacing;
  int32_t bx, bz;  // box centre from the player
  int32_t cx, cz;  // creature from the player
  int expected;
};

TEST_F(ZonesTest, StalkBoxesStayOutOfThePlayersView) {
  // Facing 0 is quadrant 2: box centres with x and z both above the player's.
  const AroundCase cases[] = {
      {"too far along x", 0, 4000, -1000, -2000, -2000, 0},
      {"too far along z", 0, -1000, -3100, -2000, -2000, 0},
      {"where the player looks", 0, 1000, 1000, -2000, -2000, 0},
      {"aside, creature behind", 0, -1000, 1000, -2000, -2000, 1},
      {"behind, creature in front", 0, -1000, -1000, 2000, 2000, 0},
      {"aside, creature in front", 0, -1000, 1000, 2000, 2000, 1},
      {"facing quadrant 0", -32768, -1000, -1000, 2000, 2000, 0},
      {"facing quadrant 3, box behind it", 16384, -1000, 1000, 2000, -2000, 0},
  };
  GameItem& player = items[0];
  player.pose.pos = {20000, 0, 20000};
  GameItem& creature = items[1];
  for (const AroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    player.pose.yRot = c.playerFacing;
    // The player stays fixed at (20000, 20000) as item 0 through PlayerItem; only its facing, the
    // creature and box 0 move from case to case.
    creature.pose.pos = {player.pose.pos.x + c.cx, 0, player.pose.pos.z + c.cz};
    CentreBoxAt(player, c.bx, c.bz);
    EXPECT_EQ(BoxNearTarget(&creature, 0), c.expected);
  }
}

TEST_F(ZonesTest, EscapeBoxesLieFarAndNotPastThePlayer) {
  const AroundCase cases[] = {
      {"close", 0, 5000, -5000, -1000, -1000, 0},
      {"far, beyond the player on both axes", 0, 6000, 6000, -1000, -1000, 0},
      {"far, beyond on x only", 0, 6000, -6000, -1000, -1000, 1},
      {"far along z, beyond on both", 0, 0, 8000, 1000, -1000, 0},
      {"far, same side", 0, -6000, -6000, -1000, -1000, 1},
  };
  GameItem& player = items[0];
  player.pose.pos = {20000, 0, 20000};
  GameItem& creature = items[1];
  for (const AroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    creature.pose.pos = {player.pose.pos.x + c.cx, 0, player.pose.pos.z + c.cz};
    CentreBoxAt(player, c.bx, c.bz);
    // A box passes when it is far from the player and does not lie past the player on both axes as
    // seen from the creature: with the creature at (-1000, -1000), a box at (6000, -6000) crosses
    // on x only and passes, while one at (6000, 6000) crosses on both and fails.
    EXPECT_EQ(BoxLeadsAway(&creature, 0), c.expected);
  }
}

}  // namespace
}  // namespace skel::test
