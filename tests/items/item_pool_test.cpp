// The item pool: free-list order, activation and its fatal messages, room
// lists kept consistent while items move, removal (also from an item's own
// tick while the active list is walked), SetUpItem and SpawnItemAt.
#include <gtest/gtest.h>

#include <algorithm>

#include "world/test_world.h"

namespace skel::test {
namespace {

std::vector<int16_t> ticked;
void RecordTick(int16_t item) { ticked.push_back(item); }
// The tick removes its own item while the caller is still walking the active list.
void RemoveSelfTick(int16_t item) {
  ticked.push_back(item);
  RemoveItem(item);
}
std::vector<int16_t> setUp;
void RecordSetup(int16_t item) { setUp.push_back(item); }
std::vector<int16_t> removed;
void RecordRemoved(int16_t item) { removed.push_back(item); }
// Used as gameCompletedHook. With it set, SetUpItem gives the item twice the type's hit points.
bool GameCompleted() { return true; }

class ItemPool : public ::testing::Test {
 protected:
  // The recorders are globals, so they are emptied for each test.
  ItemPool() : level_(TestWorld()) {
    ClearObjectTable();
    ticked.clear();
    setUp.clear();
    removed.clear();
  }
  ~ItemPool() override {
    ClearObjectTable();
    itemRemovedHook = nullptr;
    gameCompletedHook = nullptr;
  }

  // Places level item n as the loader does and sets it up.
  void PlaceLevelItem(int16_t n, int16_t type, int16_t room, int i, int j, uint16_t flags = 0) {
    GameItem& item = items[n];
    item.objectType = type;
    item.room = room;
    item.pose.pos = {At(room == 0 ? 0 : kRoom1X, i, 512), 0, At(0, j, 512)};
    item.pose.xRot = 100;
    item.pose.yRot = 2000;
    item.flags = flags;
    SetUpItem(n);
  }

  // The level item count must be set before ResetItemPool, because the free list starts right
  // after the level items.
  void StartLevel(int16_t count) {
    levelItemCount = count;
    ResetItemPool(kMaxItems);
  }

  // Every item in a room list is listed once, in the room it names.
  void ExpectRoomListsConsistent() {
    // An item listed twice, or listed in a room other than the one it names, fails here.
    std::vector<int> seen(kMaxItems, 0);
    for (int16_t r = 0; r < roomCount; ++r) {
      for (int16_t i : RoomItems(r)) {
        EXPECT_EQ(items[i].room, r) << "item " << i;
        ++seen[size_t(i)];
      }
    }
    for (int i = 0; i < kMaxItems; ++i) EXPECT_LE(seen[size_t(i)], 1) << "item " << i;
  }

  InstalledLevel level_;
};

TEST_F(ItemPool, FreeListFollowsTheLevelItemsInAscendingOrder) {
  StartLevel(3);
  EXPECT_EQ(nextFreeItem, 3);
  int16_t expected = 3;
  // The free list is threaded through roomLink, running 3, 4, … up to kMaxItems − 1.
  for (int16_t i = nextFreeItem; i != kNone; i = items[i].roomLink) EXPECT_EQ(i, expected++);
  EXPECT_EQ(expected, kMaxItems);

  // AllocateItem clears the flags of the entry it hands out and pops the head, so the next call
  // gets 4.
  items[3].flags = kItemCodeBits;
  EXPECT_EQ(AllocateItem(), 3);
  EXPECT_EQ(items[3].flags, 0);
  EXPECT_EQ(AllocateItem(), 4);
  EXPECT_EQ(nextFreeItem, 5);
}

TEST_F(ItemPool, FullLevelLeavesNoFreeEntries) {
  StartLevel(kMaxItems);
  EXPECT_EQ(nextFreeItem, kNone);
  EXPECT_EQ(AllocateItem(), kNone);
}

TEST_F(ItemPool, RemovedCreatedItemIsReusedAndLevelItemIsNot) {
  StartLevel(2);
  PlaceLevelItem(0, Wolf, 0, 1, 1);
  PlaceLevelItem(1, Wolf, 0, 2, 1);
  int16_t created = AllocateItem();
  ASSERT_EQ(created, 2);
  items[created].objectType = Dart;
  items[created].room = 0;
  SetUpItem(created);

  itemRemovedHook = RecordRemoved;
  // A created item goes back to the free list and is the next one allocated.
  RemoveItem(created);
  EXPECT_EQ(AllocateItem(), created);

  uint16_t status = items[1].status;
  // A level item is only marked killed and unlinked from its room. It never returns to the free
  // list, so the next allocation is 3. The removal hook fires for both.
  RemoveItem(1);
  EXPECT_TRUE(items[1].flags & kItemKilled);
  EXPECT_EQ(items[1].status, status) << "status bits are left as they are";
  EXPECT_EQ(RoomItems(0), std::vector<int16_t>{0});
  EXPECT_EQ(AllocateItem(), 3) << "the killed level item stays out of the free list";
  EXPECT_EQ(removed, (std::vector<int16_t>{2, 1}));
}

TEST_F(ItemPool, ActivatingTwiceIsFatal) {
  objects[RollingBoulder].tick = RecordTick;
  StartLevel(6);
  PlaceLevelItem(5, RollingBoulder, 0, 1, 1);
  ActivateItem(5);
  EXPECT_EQ(ActiveItems(), std::vector<int16_t>{5});
  ThrowOnFatal fatal;
  try {
    ActivateItem(5);
    FAIL() << "no fatal error";
  } catch (const FatalCalled& e) {
    // The fatal message names the item index and its type number.
    EXPECT_STREQ(e.what(), "Item(5)(Obj38) already Active\n");
  }
}

TEST_F(ItemPool, DeactivatingAnInactiveItemIsFatal) {
  objects[RollingBoulder].tick = RecordTick;
  StartLevel(2);
  PlaceLevelItem(0, RollingBoulder, 0, 1, 1);
  PlaceLevelItem(1, RollingBoulder, 0, 2, 1);
  ActivateItem(0);
  ActivateItem(1);
  DeactivateItem(0);
  EXPECT_EQ(ActiveItems(), std::vector<int16_t>{1});
  EXPECT_FALSE(items[0].status & kItemActive);
  ThrowOnFatal fatal;
  try {
    DeactivateItem(0);
    FAIL() << "no fatal error";
  } catch (const FatalCalled& e) {
    EXPECT_STREQ(e.what(), "Item already deactive\n");
  }
}

TEST_F(ItemPool, ActivatingATypeWithoutTickOnlyMakesItInactive) {
  StartLevel(1);
  // Spikes has no tick after ClearObjectTable. Activation then sets its status to inactive and
  // leaves the active list empty.
  PlaceLevelItem(0, Spikes, 0, 1, 1);
  SetItemStatus(items[0], kStatusActive);
  ActivateItem(0);
  EXPECT_EQ(GetItemStatus(items[0]), kStatusInactive);
  EXPECT_FALSE(items[0].status & kItemActive);
  EXPECT_TRUE(ActiveItems().empty());
}

TEST_F(ItemPool, MovingBetweenRoomsKeepsBothListsConsistent) {
  StartLevel(6);
  for (int16_t n = 0; n < 6; ++n) PlaceLevelItem(n, Wolf, n % 2, 1 + n % 3, 1);
  // Placing pushes each item onto its room's head, so room 0 gets 0, 2, 4 as {4, 2, 0}.
  EXPECT_EQ(RoomItems(0), (std::vector<int16_t>{4, 2, 0}));
  EXPECT_EQ(RoomItems(1), (std::vector<int16_t>{5, 3, 1}));

  MoveItemToRoom(2, 1);  // from the middle of a list
  MoveItemToRoom(4, 3);  // the head
  MoveItemToRoom(1, 0);  // the tail
  // Moving into the room the item is already in relinks it at the head. Room 1 goes from {2, 5, 3}
  // to {5, 2, 3}.
  MoveItemToRoom(5, 1);  // into the room it is in already
  EXPECT_EQ(RoomItems(0), (std::vector<int16_t>{1, 0}));
  EXPECT_EQ(RoomItems(1), (std::vector<int16_t>{5, 2, 3}));
  EXPECT_EQ(RoomItems(3), std::vector<int16_t>{4});
  ExpectRoomListsConsistent();

  // Unlinking takes the item out of the list but keeps its room field. ExpectRoomListsConsistent
  // still passes, because it only checks listed items.
  UnlinkItemFromRoom(2);
  EXPECT_EQ(RoomItems(1), (std::vector<int16_t>{5, 3}));
  EXPECT_EQ(items[2].room, 1) << "keeps its room number";
  ExpectRoomListsConsistent();
}

// The frame loop reads the next link before it calls a tick, so a tick may
// remove its own item.
TEST_F(ItemPool, ItemKillsItselfWhileTheActiveListIsWalked) {
  objects[Dart].tick = RecordTick;
  objects[DartEmitter].tick = RemoveSelfTick;
  StartLevel(5);
  for (int16_t n = 0; n < 5; ++n) PlaceLevelItem(n, n == 2 ? DartEmitter : Dart, 0, 1 + n, 1);
  int16_t created = AllocateItem();
  items[created].objectType = DartEmitter;
  items[created].room = 1;
  SetUpItem(created);
  for (int16_t n = 0; n < 5; ++n) ActivateItem(n);
  // StartLevel(5) makes the first created item index 5. Activation pushes at the head, so it is
  // ticked first.
  ActivateItem(created);
  ASSERT_EQ(ActiveItems(), (std::vector<int16_t>{created, 4, 3, 2, 1, 0}));

  for (int16_t i = firstActiveItem; i != kNone;) {
    int16_t next = items[i].activeLink;
    objects[items[i].objectType].tick(i);
    i = next;
  }
  EXPECT_EQ(ticked, (std::vector<int16_t>{created, 4, 3, 2, 1, 0}));
  // Both self-removing items are gone from the active list. Level item 2 is only marked killed,
  // while the created one heads the free list again.
  EXPECT_EQ(ActiveItems(), (std::vector<int16_t>{4, 3, 1, 0}));
  EXPECT_EQ(RoomItems(0), (std::vector<int16_t>{4, 3, 1, 0}));
  EXPECT_TRUE(RoomItems(1).empty());
  EXPECT_TRUE(items[2].flags & kItemKilled);
  EXPECT_EQ(nextFreeItem, created) << "a created item goes back to the free list";
}

struct SetUpCase {
  const char* name;
  uint16_t fileFlags;
  bool hasTick;
  uint16_t status;  // expected status value
  bool inActiveList;
  uint16_t flags;   // expected flags
};

// The file flags decide the status. The one-shot bit alone makes the item invisible. The full code
// bits make it active and set the reversed flag, but the item joins the active list only when its
// type has a tick. Partial code bits are kept as they are.
const SetUpCase kSetUps[] = {
    {"plain", 0, true, kStatusInactive, false, 0},
    {"starts invisible", kItemOneShot, true, kStatusInvisible, false, 0},
    {"switched on in the file", kItemCodeBits, true, kStatusActive, true, kItemReversed},
    {"invisible and switched on", kItemOneShot | kItemCodeBits, true, kStatusActive, true, kItemReversed},
    {"switched on without a tick", kItemCodeBits, false, kStatusActive, false, kItemReversed},
    {"some code bits", 0x0600, true, kStatusInactive, false, 0x0600},
};

TEST_F(ItemPool, SetUpItemStatusFromTheFileFlags) {
  for (const SetUpCase& c : kSetUps) {
    SCOPED_TRACE(c.name);
    objects[Door1].tick = c.hasTick ? RecordTick : nullptr;
    StartLevel(1);
    // Item 0 is placed again in every case, so room 0's list is emptied first to avoid linking it
    // twice.
    rooms[0].firstItem = kNone;
    // Starting from all bits set shows which status bits SetUpItem clears and which (bit 7) it
    // keeps.
    items[0].status = 0xffff;
    PlaceLevelItem(0, Door1, 0, 1, 1, c.fileFlags);
    EXPECT_EQ(GetItemStatus(items[0]), c.status);
    EXPECT_EQ((items[0].status & kItemActive) != 0, c.inActiveList);
    EXPECT_EQ(ActiveItems().size(), c.inActiveList ? 1u : 0u);
    EXPECT_EQ(items[0].flags, c.flags);
    EXPECT_TRUE(items[0].status & kItemCollidable);
    EXPECT_TRUE(items[0].status & kItemStatusKeep) << "bit 7 is kept";
    EXPECT_FALSE(items[0].status & (kItemFalling | kItemHit | kItemLookedAt));
  }
}

TEST_F(ItemPool, SetUpItemFieldsAndRoutine) {
  AnimData animations[3];
  animations[2].firstFrame = 40;
  animations[2].state = 7;
  // The object's firstAnim of 2 picks animations[2]. Its firstFrame and state become the item's
  // frame, current state and target state.
  anims = animations;
  animCount = 3;
  objects[Wolf].firstAnim = 2;
  objects[Wolf].hitPoints = 6;
  objects[Wolf].setup = RecordSetup;
  StartLevel(2);
  items[1].speed = 9;
  items[1].viaState = 3;
  // These leftovers are cleared by SetUpItem: speed, via state, data, touched meshes. shownMeshes
  // is set to all bits.
  items[1].data = &animations[0];
  items[1].touchedMeshes = 5;
  // (1, 2) is a step up one click; its raw floor is what floorY takes.
  PlaceLevelItem(1, Wolf, 0, 1, 2);
  const GameItem& item = items[1];
  EXPECT_EQ(item.anim, 2);
  EXPECT_EQ(item.frame, 40);
  EXPECT_EQ(item.currentState, 7);
  EXPECT_EQ(item.targetState, 7);
  EXPECT_EQ(item.viaState, 0);
  EXPECT_EQ(item.pose.xRot, 0);
  EXPECT_EQ(item.pose.yRot, 2000);
  EXPECT_EQ(item.speed, 0);
  EXPECT_EQ(item.shownMeshes, 0xffffffffu);
  EXPECT_EQ(item.touchedMeshes, 0u);
  EXPECT_EQ(item.data, nullptr);
  EXPECT_EQ(item.hitPoints, 6);
  EXPECT_EQ(item.floorY, -kClickSize);
  EXPECT_EQ(setUp, std::vector<int16_t>{1});
  EXPECT_EQ(RoomItems(0), std::vector<int16_t>{1});

  gameCompletedHook = GameCompleted;
  PlaceLevelItem(0, Wolf, 0, 2, 1);  // a slope: floorY is still the raw clicks
  // With gameCompletedHook set, hit points double from 6 to 12. On the slope, floorY stays at the
  // raw floor of 0.
  EXPECT_EQ(items[0].hitPoints, 12);
  EXPECT_EQ(items[0].floorY, 0);
  // animations is a local array, so the globals must not keep pointing at it.
  anims = nullptr;
  animCount = 0;
}

TEST_F(ItemPool, SpawnItemAtTakesTheSourcePlace) {
  StartLevel(1);
  PlaceLevelItem(0, Wolf, 1, 2, 1);
  items[0].pose.xRot = 300;
  items[0].pose.zRot = 400;
  // The drop takes the source's room, position and yRot. SetUpItem zeroes xRot. The drop starts at
  // shade 4096, inactive, and at the head of room 1's list.
  int16_t drop = SpawnItemAt(&items[0], ShotgunPickup);
  ASSERT_EQ(drop, 1);
  EXPECT_EQ(items[drop].objectType, ShotgunPickup);
  EXPECT_EQ(items[drop].room, 1);
  EXPECT_EQ(items[drop].pose.pos, items[0].pose.pos);
  EXPECT_EQ(items[drop].pose.yRot, 2000);
  EXPECT_EQ(items[drop].pose.xRot, 0) << "SetUpItem levels it";
  EXPECT_EQ(items[drop].shade, 4096);
  EXPECT_EQ(GetItemStatus(items[drop]), kStatusInactive);
  EXPECT_EQ(RoomItems(1), (std::vector<int16_t>{drop, 0}));

  StartLevel(kMaxItems);
  // With every entry taken by level items there is nothing to allocate.
  EXPECT_EQ(SpawnItemAt(&items[0], ShotgunPickup), kNone);
}

TEST_F(ItemPool, ChangeItemTypesTouchesOnlyItemsInRooms) {
  StartLevel(4);
  for (int16_t n = 0; n < 4; ++n) PlaceLevelItem(n, ShotgunPickup, n % 2, 1, 1);
  // Item 3 is unlinked from its room and marked killed, so ChangeItemTypes leaves it as a shotgun.
  // It returns the 3 items it changed.
  RemoveItem(3);
  EXPECT_EQ(ChangeItemTypes(ShotgunPickup, ShotgunShellsPickup), 3);
  EXPECT_EQ(items[0].objectType, ShotgunShellsPickup);
  EXPECT_EQ(items[1].objectType, ShotgunShellsPickup);
  EXPECT_EQ(items[3].objectType, ShotgunPickup);
}

}  // namespace
}  // namespace skel::test
