// The trigger tests' level: rooms, items, object types and cameras.
#include "triggers/trigger_fixture.h"

namespace skel::test {

// Empty tick routine that SetUp gives to the door, wolf, switch and pushable block object types.
void TickRoutine(int16_t) {}

namespace {

// Resets item n and pushes it onto the front of its room's item list, so the item placed last is
// the one a walk of the room's list meets first.
void Place(int16_t n, int16_t type, int16_t room, int32_t x, int32_t z) {
  GameItem& item = items[n];
  item = GameItem{};
  item.objectType = type;
  item.room = room;
  item.pose.pos = {x, 0, z};
  item.roomLink = rooms[room].firstItem;
  rooms[room].firstItem = n;
}

}  // namespace

void TriggerTest::SetUp() {
  // The current hooks are saved here, so TearDown can put them back whatever a test installs in
  // their place.
  hooks_ = {stopAmbientSoundsHook, setPlayerOnFireHook, shiftFloorUnderItemHook,
            unpauseBaddieHook,     setPlayerCurrentHook};
  ResetLoopFakes();
  level_.rooms.push_back(MakeRoom(0, 0, 6, 6, 0, -8));
  level_.rooms.push_back(MakeRoom(0, 0, 6, 6, -2, -8));
  level_.rooms.push_back(MakeRoom(8 * kSectorSize, 0, 4, 4, 0, -8));
  level_.rooms[0].flipRoom = 1;
  installed_ = std::make_unique<InstalledLevel>(level_);
  // Room data words live in our own vector so tests can append lists.
  floor_.assign(1, 0);
  // With this reserve, Add's appends stay in the same buffer for up to 4096 words, so pointers it
  // handed out earlier still point into the floor data.
  floor_.reserve(4096);
  floorData = floor_.data();
  floorDataCount = static_cast<int32_t>(floor_.size());

  ClearObjectTable();
  objects[Door1].tick = TickRoutine;
  objects[Wolf].tick = TickRoutine;
  objects[Wolf].flags = kObjectCreature;
  objects[WallSwitch].tick = TickRoutine;
  objects[PushableBlock1].tick = TickRoutine;

  Place(kPlayerItem, Player, 0, 1536, 1536);
  Place(kDoorItem, Door1, 0, 2560, 1536);
  Place(kWolfItem, Wolf, 0, 3584, 1536);
  Place(kSwitchItem, WallSwitch, 0, 1536, 2560);
  Place(kKeyholeItem, Keyhole1, 0, 2560, 2560);
  Place(kPickupItem, Key1, 0, 3584, 2560);
  Place(kBlockItem, PushableBlock1, 0, 2560, 3584);
  // Seven items are placed above, kPlayerItem through kBlockItem, so kFixtureItems makes the count
  // seven.
  levelItemCount = kFixtureItems;
  PlayerItem = &items[kPlayerItem];
  playerInfo.itemNumber = kPlayerItem;

  cameras_ = {{1024, -1024, 1024, 0, 0}, {4096, -1024, 4096, 3, 0}};
  fixedCameras = cameras_.data();
  fixedCameraCount = static_cast<int32_t>(cameras_.size());

  ResetTriggers();
}

void TriggerTest::TearDown() {
  stopAmbientSoundsHook = hooks_.stopAmbientSounds;
  setPlayerOnFireHook = hooks_.setPlayerOnFire;
  shiftFloorUnderItemHook = hooks_.shiftFloorUnderItem;
  unpauseBaddieHook = hooks_.unpauseBaddie;
  setPlayerCurrentHook = hooks_.setPlayerCurrent;
  fixedCameras = nullptr;
  fixedCameraCount = 0;
  PlayerItem = nullptr;
  ClearObjectTable();
  installed_.reset();
}

const uint16_t* TriggerTest::Add(const std::vector<uint16_t>& words) {
  // This is the index of the first new word; taken before the insert. For example, the first Add
  // after SetUp returns floorData + 1, past the single zero word.
  const size_t at = floor_.size();
  floor_.insert(floor_.end(), words.begin(), words.end());
  EXPECT_LE(floor_.size(), floor_.capacity()) << "the floor data must not move";
  floorData = floor_.data();
  floorDataCount = static_cast<int32_t>(floor_.size());
  return floorData + at;
}

}  // namespace skel::test
