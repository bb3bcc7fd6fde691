// The player with other items and the ring: the touch pass over nearby
// items, hits turned into a flinch, medipacks and weapons used from the
// ring, and the mirror double.
#include <gtest/gtest.h>

#include "items/objects.h"
#include "player/player_fixture.h"
#include "shell/input.h"

namespace skel::test {
namespace {

// This is a global because RecordTouch is a plain function with no context; each pass clears it
// first.
std::vector<int16_t> touched;
// It has the touch routine's signature and records only the item number.
void RecordTouch(int16_t itemNumber, GameItem*, CollisionProbe*) { touched.push_back(itemNumber); }

// Type, room and position are set before SetUpItem, so setup sees them.
int16_t AddItem(int16_t type, int16_t room, Vec3 pos) {
  const int16_t number = AllocateItem();
  GameItem& item = items[number];
  item.objectType = type;
  item.room = room;
  item.pose.pos = pos;
  SetUpItem(number);
  return number;
}

// Rooms 0 and 1 side by side; room 0's portal into 1 is added once installed.
LevelDesc TwoRooms() {
  // The second room starts six sectors along x, so the two rooms share an edge. Both have floor 0
  // and ceiling -16.
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, 6, 6, 0, -16));
  level.rooms.push_back(MakeRoom(6 * kSectorSize, 0, 6, 6, 0, -16));
  return level;
}

// The test expects touches only for the item near her in room 0 and the item in the portal's room
// 1. It expects none for the item 4096 away along z, the invisible item, the non-collidable item,
// or the type without a touch routine.
TEST(PlayerItems, TouchesCollidableItemsNearHerOnly) {
  PlayerWorld world(TwoRooms());
  // The portal is installed after the world is built, so building the world does not overwrite it.
  Portal portal;
  portal.room = 1;
  rooms[0].portals = &portal;
  rooms[0].portalCount = 1;
  objects[Wolf].touch = RecordTouch;
  // Bear also gets a touch routine, so the hidden item's absence is due to its status alone.
  objects[Bear].touch = RecordTouch;
  GameItem& player = world.Spawn(0, 2, 2, 0);
  const Vec3 p = player.pose.pos;
  const int16_t near = AddItem(Wolf, 0, {p.x + 500, p.y, p.z});
  const int16_t beyond = AddItem(Wolf, 1, {p.x + 4000, p.y, p.z});
  const int16_t far = AddItem(Wolf, 0, {p.x, p.y, p.z + 4096});
  const int16_t hidden = AddItem(Bear, 0, {p.x - 300, p.y, p.z});
  SetItemStatus(items[hidden], kStatusInvisible);
  const int16_t inert = AddItem(Wolf, 0, {p.x, p.y, p.z + 300});
  items[inert].status &= static_cast<uint16_t>(~kItemCollidable);
  // Rat has no touch routine set.
  AddItem(Rat, 0, {p.x, p.y, p.z - 300});  // no touch routine
  touched.clear();
  world.Tick(0);
  // The order of the pass is not under test, only which items are touched.
  std::sort(touched.begin(), touched.end());
  EXPECT_EQ(touched, (std::vector<int16_t>{near, beyond}));
  (void)far;

  touched.clear();
  // With hit points at 0, the same items must not be touched.
  player.hitPoints = 0;
  world.Tick(0);
  EXPECT_TRUE(touched.empty()) << "the dead touch nothing";
}

TEST(PlayerItems, AChosenItemIsOfferedForOnePass) {
  PlayerWorld world(OneRoom(4, 4));
  world.Spawn(0, 1, 1, 0);
  // It is static so that the hook lambda needs no capture.
  static int cleared;
  cleared = 0;
  playerHooks.clearChosenItem = [] { ++cleared; };
  // Three ticks must give three calls: once per tick.
  world.Tick(0, 3);
  EXPECT_EQ(cleared, 3);
}

TEST(PlayerItems, HitsBecomeAFlinchFromTheirSide) {
  PlayerWorld world(OneRoom(4, 4));
  GameItem& player = world.Spawn(0, 1, 1, 0);
  struct Case {
    const char* name;
    Vec3 offset;
    int16_t direction;
  };
  // She faces +z, so a source at +z gives direction 2, -z gives 0, +x gives 1 and -x gives 3.
  const Case cases[] = {
      {"InFront", {0, 0, 500}, 2}, {"Behind", {0, 0, -500}, 0}, {"Right", {500, 0, 0}, 1}, {"Left", {-500, 0, 0}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 source{player.pose.pos.x + c.offset.x, player.pose.pos.y, player.pose.pos.z + c.offset.z};
    // This points at a local, and it is reset to nullptr before the next case replaces `source`.
    playerInfo.hitSource = &source;
    // One pending hit is expected to be used up (count back to 0), start the flinch at frame 1 and
    // play sound 27 once.
    playerInfo.hitCount = 1;
    playerInfo.hitFrame = 0;
    soundsPlayed.clear();
    world.Tick(0);
    EXPECT_EQ(playerInfo.hitDirection, c.direction);
    EXPECT_EQ(playerInfo.hitFrame, 1);
    EXPECT_EQ(playerInfo.hitCount, 0);
    EXPECT_EQ(soundsPlayed, std::vector<int16_t>{27});
    playerInfo.hitSource = nullptr;
  }
  world.Tick(0);
  EXPECT_EQ(playerInfo.hitFrame, 0) << "no hit this tick";
  // With no hit source, the flinch frame goes back to 0 and the direction to -1.
  EXPECT_EQ(playerInfo.hitDirection, -1);
}

TEST(PlayerItems, TheFlinchStopsAtItsLastFrame) {
  PlayerWorld world(OneRoom(4, 4));
  GameItem& player = world.Spawn(0, 1, 1, 0);
  const Vec3 source = player.pose.pos;
  playerInfo.hitSource = &source;
  // Forty ticks in a row with a fresh hit each time: the frame stops at 34, and the cry is not
  // repeated.
  for (int t = 0; t < 40; ++t) {
    playerInfo.hitCount = 1;
    world.Tick(0);
  }
  EXPECT_EQ(playerInfo.hitFrame, 34);
  EXPECT_EQ(std::count(soundsPlayed.begin(), soundsPlayed.end(), 27), 1) << "one cry per flinch";
  playerInfo.hitSource = nullptr;
}

TEST(PlayerItems, Medipacks) {
  struct Case {
    const char* name;
    int16_t type;
    int16_t before;
    int16_t after;
    bool used;
  };
  // The raw types 108 and 109 heal like the small and large medipack pickups. Small adds 500 (300
  // to 800) and is capped at 1000 (700 to 1000). Large fills to 1000. Full health or death uses
  // nothing, removes nothing and plays no sound.
  const Case cases[] = {
      {"SmallHeals500", SmallMediPackPickup, 300, 800, true},
      {"SmallCapsAtFull", 108, 700, 1000, true},
      {"LargeHealsAll", LargeMediPackPickup, 1, 1000, true},
      {"LargeFromTheRing", 109, 999, 1000, true},
      {"AtFullHealthNothing", SmallMediPackPickup, 1000, 1000, false},
      {"DeadNothing", LargeMediPackPickup, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world, so hit points, hooks and soundsPlayed start clean.
    PlayerWorld world(OneRoom(4, 4));
    GameItem& player = world.Spawn(0, 1, 1, 0);
    // It is static for the capture-free hook, so it has to be cleared for each case.
    static std::vector<int16_t> removed;
    removed.clear();
    playerHooks.removeInventoryItem = [](int16_t type) { removed.push_back(type); };
    player.hitPoints = c.before;
    UsePlayerItem(c.type);
    EXPECT_EQ(player.hitPoints, c.after);
    EXPECT_EQ(removed.size(), c.used ? 1u : 0u);
    EXPECT_EQ(soundsPlayed.size(), c.used ? 1u : 0u);
    if (c.used) {
      // The ring may report either pickup type for a used medipack.
      EXPECT_TRUE(removed[0] == SmallMediPackPickup || removed[0] == LargeMediPackPickup);
      EXPECT_EQ(soundsPlayed[0], 116);
    }
  }
}

TEST(PlayerItems, Weapons) {
  PlayerWorld world(OneRoom(4, 4));
  world.Spawn(0, 1, 1, 0);
  // The raw type 101 requests magnums, just as ShotgunPickup requests the shotgun.
  UsePlayerItem(ShotgunPickup);
  EXPECT_EQ(playerInfo.requestGunType, kGunTypeShotgun);
  UsePlayerItem(101);
  EXPECT_EQ(playerInfo.requestGunType, kGunTypeMagnums);

  // The weapon in hand chosen again with free hands: drawn next tick.
  playerInfo.gunType = kGunTypeUzis;
  playerInfo.gunStatus = kGunStatusFree;
  UsePlayerItem(UzisPickup);
  EXPECT_EQ(playerInfo.requestGunType, kGunTypeUzis);
  EXPECT_EQ(playerInfo.gunType, kGunTypeNone);

  playerInfo.gunType = kGunTypePistols;
  playerInfo.gunStatus = kGunStatusReady;
  // Choosing the raw type 99 while pistols are out and ready leaves gunType as it is.
  UsePlayerItem(99);
  EXPECT_EQ(playerInfo.gunType, kGunTypePistols) << "already drawn";
}

TEST(PlayerDoubleImage, MirrorsHerAndFeelsHerPain) {
  // The room is 80 by 80 sectors, floor 0 and ceiling -16.
  LevelDesc level = OneRoom(80, 80, 0, -16);
  PlayerWorld world(level);
  // She stands in sector (30, 50) with yRot 1000.
  GameItem& player = world.Spawn(0, 30, 50, 1000);
  // The double's full hit points come from its object entry, the same value as hers.
  objects[PlayerDouble].hitPoints = kPlayerHitPoints;
  const int16_t image = AddItem(PlayerDouble, 0, {0, 0, 0});
  PlayerDoubleSetup(image);
  // A null data pointer means the double is not falling; the next test shows it set when the
  // double falls.
  EXPECT_EQ(items[image].data, nullptr);
  player.anim = 11;
  player.frame = 190;
  PlayerDoubleTick(image);
  const GameItem& d = items[image];
  // Her position is reflected in x and z about fixed points (73728 - x, 122880 - z), y is kept,
  // and the yaw is turned half round.
  EXPECT_EQ(d.pose.pos, (Vec3{73728 - player.pose.pos.x, player.pose.pos.y, 122880 - player.pose.pos.z}));
  EXPECT_EQ(d.pose.yRot, static_cast<Angle>(1000 - 32768));
  EXPECT_EQ(d.anim, 11);
  EXPECT_EQ(d.frame, 190);
  EXPECT_EQ(d.room, player.room);

  // A wound to the double (here, down to 990) is passed on to her as a loss of 100, and the double
  // goes back to full.
  items[image].hitPoints = 990;
  PlayerDoubleTick(image);
  EXPECT_EQ(player.hitPoints, kPlayerHitPoints - 100);
  EXPECT_EQ(items[image].hitPoints, kPlayerHitPoints);

  // A huge wound cannot wrap her hit points round to a healthy value.
  items[image].hitPoints = -16384;
  PlayerDoubleTick(image);
  EXPECT_LT(player.hitPoints, 0);
}

TEST(PlayerDoubleImage, DropsWhereTheFloorUnderItFallsAway) {
  LevelDesc level = OneRoom(80, 80, 0, -16);
  // The image of sector (30, 50) lies in sector (41, 69): a deep pit there.
  CellOf(level, 0, 41, 69).floor = 8;
  PlayerWorld world(level);
  world.Spawn(0, 30, 50, 0);
  const int16_t image = AddItem(PlayerDouble, 0, {0, 0, 0});
  PlayerDoubleSetup(image);
  PlayerDoubleTick(image);
  GameItem& d = items[image];
  // A fall from the mirrored spot sets data, anim 32, the FallFast state and the falling flag
  // together.
  ASSERT_NE(d.data, nullptr) << "falling";
  EXPECT_EQ(d.anim, 32);
  EXPECT_EQ(d.currentState, FallFast);
  EXPECT_TRUE(d.status & kItemFalling);
  // The double gets at most 60 ticks to land. It must end on the pit floor eight clicks down,
  // heading for Death, and no longer falling.
  for (int t = 0; t < 60 && (d.status & kItemFalling); ++t) PlayerDoubleTick(image);
  EXPECT_EQ(d.pose.pos.y, 8 * kClickSize);
  EXPECT_EQ(d.targetState, Death);
  EXPECT_FALSE(d.status & kItemFalling);
}

}  // namespace
}  // namespace skel::test

namespace skel::test {
namespace {

// This is a global so that the capture-free giveInventoryItem hook can record into it.
std::vector<int16_t> given;

TEST(PlayerStartItems, HandsTheStartRecordToTheRing) {
  PlayerWorld world(OneRoom(4, 4));
  world.Spawn(0, 1, 1, 0);
  // A magnums pickup and an uzis pickup lie in the room, to see which weapons already owned are
  // turned into ammo.
  const int16_t magnums = AddItem(MagnumsPickup, 0, {At(0, 2, 512), 0, At(0, 2, 512)});
  const int16_t uzis = AddItem(UzisPickup, 0, {At(0, 2, 512), 0, At(0, 1, 512)});
  static int resets;
  resets = 0;
  given.clear();
  playerHooks.resetInventory = [] { ++resets; };
  playerHooks.giveInventoryItem = [](int16_t type) { given.push_back(type); };

  PlayerStartRecord start;
  // She owns pistols and magnums; uzis and shotgun are not owned.
  start.weapons = kStartOwnsPistols | kStartOwnsMagnums;
  start.magnumAmmo = 120;
  start.uziAmmo = 250;      // uzis not owned: two clips of 100
  start.shotgunAmmo = 30;   // shotgun not owned: two boxes of 12
  start.smallMedipacks = 2;
  start.largeMedipacks = 1;
  start.artefacts = 1;
  start.gunStatus = kGunStatusReady;
  start.gunType = kGunTypeMagnums;
  PreparePlayerInventory(start);

  EXPECT_EQ(resets, 1);
  // The ring gets owned weapons first, then unowned ammo in units (250 uzi rounds give two clips,
  // 30 shells give two boxes), then the artefact and the medipacks.
  const std::vector<int16_t> expected = {PistolsPickup,       MagnumsPickup,       UziClipsPickup,
                                         UziClipsPickup,      ShotgunShellsPickup, ShotgunShellsPickup,
                                         Artefact1,           SmallMediPackPickup, SmallMediPackPickup,
                                         LargeMediPackPickup};
  EXPECT_EQ(given, expected);
  // The pistols are given 1000 rounds, the owned magnums the start record's 120, and unowned guns
  // 0.
  EXPECT_EQ(playerInfo.pistols.ammo, 1000);
  EXPECT_EQ(playerInfo.magnums.ammo, 120);
  EXPECT_EQ(playerInfo.uzis.ammo, 0);
  EXPECT_EQ(playerInfo.shotgun.ammo, 0);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusReady);
  EXPECT_EQ(playerInfo.gunType, kGunTypeMagnums);
  EXPECT_EQ(playerInfo.requestGunType, kGunTypeMagnums);
  // Because magnums are owned, the magnums pickup lying in the level became magnum clips; the uzis
  // pickup stays as it is.
  EXPECT_EQ(items[magnums].objectType, MagnumClipsPickup) << "an owned weapon is not found twice";
  EXPECT_EQ(items[uzis].objectType, UzisPickup);
}

TEST(PlayerStartItems, PreparePlayerAsksForThem) {
  PlayerWorld world(OneRoom(4, 4));
  static int asked;
  asked = 0;
  // The hook is set before Spawn, because Spawn calls PreparePlayer, which is what asks for the
  // inventory.
  playerHooks.prepareInventory = [] { ++asked; };
  world.Spawn(0, 1, 1, 0);
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace skel::test
