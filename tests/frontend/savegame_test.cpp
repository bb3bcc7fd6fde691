// Saved games: a round trip through a slot file restores items, the player
// record and the flip state; damaged, short or foreign data is refused and
// changes nothing; the slot scan lists saved titles with their numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frontend/inventory.h"
#include "frontend/options.h"
#include "frontend/ring.h"
#include "frontend/savegame.h"
#include "frontend/text.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "items/anim.h"
#include "items/objects.h"
#include "items/routines.h"
#include "level/level_data.h"
#include "player/player.h"
#include "shell/input.h"
#include "support/scratch.h"
#include "world/fixture.h"
#include "world/triggers.h"

namespace skel {
namespace {

// The wolf uses every group, so its snapshot entry carries position, animation, hit points and
// flags; the size test counts these as 26 + 10 + 2 + 4, plus 9 creature bytes.
constexpr uint16_t kSavesAll = kObjectSavePosition | kObjectSaveAnimation | kObjectSaveHitPoints | kObjectSaveFlags;
// These item numbers follow the order in which Reload allocates Player, Wolf and Door1.
constexpr int16_t kPlayerItem = 0;
constexpr int16_t kWolfItem = 1;
constexpr int16_t kDoorItem = 2;

class SaveGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points the global save folder at a scratch folder; TearDown removes that folder and clears
    // the path.
    saveDirectory = test::TestScratchDir().string();
    // Loading checks that the saved level's file is there: the tests run in
    // the scratch folder with a stand-in for level 1's file.
    keptDirectory_ = std::filesystem::current_path();
    std::filesystem::create_directories(std::filesystem::path(saveDirectory) / "data");
    std::ofstream(std::filesystem::path(saveDirectory) / levelPaths[1]) << "level";
    std::filesystem::current_path(saveDirectory);
    // Keeps a copy of the whole object table, so TearDown can restore it after ClearObjectTable
    // and the flag changes made by each test.
    keptObjects_ = new ObjectClass[kObjectTypeCount];
    std::copy(objects, objects + kObjectTypeCount, keptObjects_);
    test::ClearObjectTable();
    // The player has no animation group, which is why the size test counts the player as 26 + 2 +
    // 4.
    objects[Player].flags = kObjectLoaded | kObjectSavePosition | kObjectSaveHitPoints | kObjectSaveFlags;
    objects[Wolf].flags = kObjectLoaded | kObjectCreature | kSavesAll;
    // An empty tick means that activating the wolf runs no behaviour.
    objects[Wolf].tick = [](int16_t) {};
    objects[Door1].flags = kObjectLoaded | kObjectSaveFlags | kObjectSaveAnimation;
    objects[Door1].firstAnim = 2;
    // Animation i covers frames i*10 to i*10+9. Anim 1 therefore owns 10..19 (the wolf's frame 15)
    // and anim 3 owns 30..39 (the door's frame 33), while frame 90 lies outside every animation.
    for (int i = 0; i < 4; ++i) {
      animStore_[i].firstFrame = static_cast<int16_t>(i * 10);
      animStore_[i].lastFrame = static_cast<int16_t>(i * 10 + 9);
    }
    anims = animStore_;
    animCount = 4;
    // Camera 0 starts unused and camera 1 used; PlayALittle marks camera 0, and the round trip
    // checks that this mark survives.
    cameraStore_[0].flags = 0;
    cameraStore_[1].flags = kCameraUsed;
    fixedCameras = cameraStore_;
    fixedCameraCount = 2;

    // The scan runs after the folder is set, so the slot list reflects the empty scratch folder:
    // every slot is empty and the next save number is 1.
    Reload();
    currentLevel = 1;
    ResetAllStartRecords();
    ScanSaveSlots();
  }

  void TearDown() override {
    level_.reset();
    std::copy(keptObjects_, keptObjects_ + kObjectTypeCount, objects);
    delete[] keptObjects_;
    anims = nullptr;
    animCount = 0;
    fixedCameras = nullptr;
    fixedCameraCount = 0;
    PlayerItem = nullptr;
    // The working directory goes back before remove_all, because until then the scratch folder is
    // the current directory.
    std::filesystem::current_path(keptDirectory_);
    std::filesystem::remove_all(saveDirectory);
    saveDirectory.clear();
    ClearMessageLine();
  }

  static levelkit::LevelDesc MakeLevel() {
    levelkit::LevelDesc level;
    level.rooms.push_back(test::MakeRoom(0, 0, 4, 4, 0, -8));
    level.rooms.push_back(test::MakeRoom(4096, 0, 4, 4, 0, -8));
    return level;
  }

  // Puts the level in a state unlike the one it was loaded in.
  void PlayALittle() {
    GameItem& wolf = items[kWolfItem];
    wolf.pose = Pose{{5000, -256, 1200}, 10, 16384, -3};
    // Moving through MoveItemToRoom also updates the rooms' item lists, so the round trip can
    // check that room 1 holds only the wolf.
    MoveItemToRoom(kWolfItem, 1);
    wolf.speed = 40;
    wolf.currentState = 3;
    wolf.targetState = 4;
    wolf.anim = 1;
    wolf.frame = 15;
    wolf.hitPoints = 7;
    wolf.timer = 12;
    wolf.flags |= kItemOneShot;
    // Both the active list and the status are set, and the round trip checks each one: the status
    // value and the kItemActive bit.
    ActivateItem(kWolfItem);
    SetItemStatus(wolf, kStatusActive);
    GameItem& door = items[kDoorItem];
    door.anim = 3;
    door.frame = 33;
    SetItemStatus(door, kStatusDeactivated);
    flipSlots[2] = 0x3e00;
    flipSlots[7] = 0x100;
    flipStatus = 1;
    cameraStore_[0].flags = kCameraUsed;
    playerInfo.air = 321;
    playerInfo.gunType = kGunTypeMagnums;
    playerInfo.headRot[1] = 900;
    playerInfo.magnums.ammo = 250;
    // Player hit points are part of the snapshot because the player's type carries
    // kObjectSaveHitPoints.
    items[kPlayerItem].hitPoints = 640;
    continuingFlipEffect = 4;
    flipEffectTimer = 9;
  }

  // The level as if freshly loaded again.
  void Reload() {
    level_.reset();  // its destructor empties the globals
    level_ = std::make_unique<test::InstalledLevel>(MakeLevel());
    // Three items are allocated in a fixed order at the same spot in room 0, and levelItemCount of
    // 3 marks all of them as level items.
    for (int16_t type : {Player, Wolf, Door1}) {
      const int16_t n = AllocateItem();
      items[n].objectType = type;
      items[n].room = 0;
      items[n].pose.pos = {1536, 0, 1536};
      SetUpItem(n);
    }
    levelItemCount = 3;
    // Triggers, camera 0 and the player record are reset, so anything PlayALittle changed can only
    // come back through the save buffer.
    ResetTriggers();
    cameraStore_[0].flags = 0;
    playerInfo = PlayerInfo{};
    playerInfo.itemNumber = kPlayerItem;
    PlayerItem = &items[kPlayerItem];
  }

  std::filesystem::path keptDirectory_;
  ObjectClass* keptObjects_ = nullptr;
  AnimData animStore_[4];
  FixedCamera cameraStore_[2];
  std::unique_ptr<test::InstalledLevel> level_;
};

TEST_F(SaveGameTest, RoundTripRestoresItemsPlayerAndFlipState) {
  PlayALittle();
  // Order matters: build, then write, then reload a fresh level; ReadSaveSlot only fills savedGame
  // and the buffer, and ApplySaveBuffer is what puts their contents into the level.
  BuildSaveBuffer();
  ASSERT_EQ(WriteSaveSlot(3), 1);
  Reload();
  ASSERT_EQ(ReadSaveSlot(3), 1);
  EXPECT_EQ(savedGame.currentLevel, 1);
  ASSERT_EQ(ApplySaveBuffer(), 1);

  const GameItem& wolf = items[kWolfItem];
  EXPECT_EQ(wolf.pose, (Pose{{5000, -256, 1200}, 10, 16384, -3}));
  EXPECT_EQ(wolf.room, 1);
  EXPECT_EQ(test::RoomItems(1), std::vector<int16_t>{kWolfItem});
  EXPECT_EQ(wolf.speed, 40);
  EXPECT_EQ(wolf.currentState, 3);
  EXPECT_EQ(wolf.targetState, 4);
  EXPECT_EQ(wolf.anim, 1);
  EXPECT_EQ(wolf.frame, 15);
  EXPECT_EQ(wolf.hitPoints, 7);
  EXPECT_EQ(wolf.timer, 12);
  EXPECT_TRUE(wolf.flags & kItemOneShot);
  EXPECT_EQ(GetItemStatus(wolf), kStatusActive);
  EXPECT_TRUE(wolf.status & kItemActive);
  const GameItem& door = items[kDoorItem];
  EXPECT_EQ(door.anim, 3);
  EXPECT_EQ(door.frame, 33);
  EXPECT_EQ(GetItemStatus(door), kStatusDeactivated);
  EXPECT_EQ(flipSlots[2], 0x3e00);
  EXPECT_EQ(flipSlots[7], 0x100);
  EXPECT_EQ(flipStatus, 1);
  EXPECT_EQ(cameraStore_[0].flags, kCameraUsed);
  EXPECT_EQ(playerInfo.air, 321);
  EXPECT_EQ(playerInfo.gunType, kGunTypeMagnums);
  EXPECT_EQ(playerInfo.headRot[1], 900);
  EXPECT_EQ(playerInfo.magnums.ammo, 250);
  EXPECT_EQ(PlayerItem, &items[kPlayerItem]);
  EXPECT_EQ(items[kPlayerItem].hitPoints, 640);
  EXPECT_EQ(continuingFlipEffect, 4);
  EXPECT_EQ(flipEffectTimer, 9);
}

TEST_F(SaveGameTest, ShortOrDamagedSlotFileIsRefusedAndChangesNothing) {
  BuildSaveBuffer();
  ASSERT_EQ(WriteSaveSlot(0), 1);
  const std::string path = SaveSlotPath(0);
  struct Case {
    const char* what;
    size_t size;
    int offset;
    uint8_t value;
  };
  // An offset of -1 keeps the bytes but cuts the file to the given size, 0 fills the whole title
  // with the value, and a positive offset changes a single byte.
  const Case cases[] = {
      {"truncated", 10000, -1, 0},
      {"one byte long", 1, -1, 0},
      {"title without end", kSlotFileSize, 0, 'A'},
      {"saved level is a cut scene", kSlotFileSize, 79 + 340, 17},
      {"unknown gun", kSlotFileSize, 79 + 12, 9},
  };
  std::vector<char> good(kSlotFileSize);
  std::ifstream(path, std::ios::binary).read(good.data(), kSlotFileSize);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<char> bad = good;
    if (c.offset == 0) std::memset(bad.data(), c.value, kSaveTitleSize);
    else if (c.offset > 0) bad[size_t(c.offset)] = static_cast<char>(c.value);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bad.data(), std::streamsize(c.size));
    // These markers show that a refused read changes neither savedGame nor the save buffer.
    savedGame.kills = 77;
    saveBuffer[kSnapshotOffset] = 0x5a;
    EXPECT_EQ(ReadSaveSlot(0), 0);
    EXPECT_EQ(savedGame.kills, 77u);
    EXPECT_EQ(saveBuffer[kSnapshotOffset], 0x5a);
  }
  // Slot 9 was never written.
  EXPECT_EQ(ReadSaveSlot(9), 0) << "an empty slot";
}

TEST_F(SaveGameTest, SnapshotThatDoesNotFitTheLevelLeavesItUntouched) {
  PlayALittle();
  BuildSaveBuffer();
  uint8_t good[kSaveBufferSize];
  std::memcpy(good, saveBuffer, kSaveBufferSize);
  // Snapshot layout here: flip status 4, slots 10, cameras 4, player 26+2+4,
  // then the wolf's position (its room at +18) and animation.
  constexpr int kWolfStart = kSnapshotOffset + 4 + 10 + 4 + 32;
  struct Case {
    const char* what;
    int offset;
    uint8_t value;
  };
  const Case cases[] = {
      {"flip status", kSnapshotOffset, 5},
      {"wolf in a missing room", kWolfStart + 18, 9},
      {"wolf animation of no type", kWolfStart + 26 + 6, 3},
      {"wolf frame outside its animation", kWolfStart + 26 + 8, 90},
      {"bytes after the snapshot", kSnapshotOffset + kSnapshotSize - 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh level and expects only fresh values afterwards, showing that a
    // refused snapshot writes nothing: not even the checks before the bad byte leave any change.
    Reload();
    const int16_t freshHitPoints = items[kWolfItem].hitPoints;
    std::memcpy(saveBuffer, good, kSaveBufferSize);
    saveBuffer[c.offset] = c.value;
    EXPECT_EQ(ApplySaveBuffer(), 0);
    EXPECT_EQ(items[kWolfItem].room, 0);
    EXPECT_EQ(items[kWolfItem].pose.pos.x, 1536);
    EXPECT_EQ(items[kWolfItem].hitPoints, freshHitPoints);
    EXPECT_EQ(GetItemStatus(items[kDoorItem]), kStatusInactive);
    EXPECT_EQ(flipSlots[2], 0);
    EXPECT_EQ(playerInfo.air, kPlayerMaxAir);
  }
  Reload();
  std::memcpy(saveBuffer, good, kSaveBufferSize);
  // Applying the unchanged copy succeeds, so each failure above came from its single changed byte.
  EXPECT_EQ(ApplySaveBuffer(), 1) << "the unchanged snapshot fits";
}

// A save that cannot be written says so on the screen and leaves the slot
// as it was.
TEST_F(SaveGameTest, AFailedSaveSaysSoAndKeepsTheOldSlot) {
  const std::string scratch = saveDirectory;
  BuildSaveBuffer();
  ASSERT_EQ(WriteSaveSlot(4), 1);
  const std::string oldText = saveSlots.text[4];
  // A folder with the slot file's name makes the write itself fail even though the save folder
  // exists.
  std::filesystem::create_directories(std::filesystem::path(scratch) / "blocked" / "savedemo.4");
  struct Case {
    const char* name;
    std::string directory;
  };
  const Case kCases[] = {{"no such folder", scratch + "/missing"}, {"the slot's name is a folder", scratch + "/blocked"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    saveDirectory = c.directory;
    ClearMessageLine();
    EXPECT_EQ(WriteSaveSlot(4), 0);
    ASSERT_NE(MessageLineText(), nullptr);
    EXPECT_STREQ(MessageLineText(), "Game not saved");
    // After each failure the slot text, the count of saved games and nextSaveNumber all stay as
    // the first save left them: one game, next number 2.
    EXPECT_EQ(saveSlots.text[4], oldText);
    EXPECT_EQ(saveSlots.savedGames, 1);
    EXPECT_EQ(nextSaveNumber, 2u);
  }
  saveDirectory = scratch;
  EXPECT_EQ(ReadSaveSlot(4), 1) << "the old save is still there";
}

// A file in a slot that does not read as a saved game is listed as damaged:
// it cannot be loaded, and it can be saved over.
TEST_F(SaveGameTest, DamagedSlotsAreListedAsDamaged) {
  BuildSaveBuffer();
  ASSERT_EQ(WriteSaveSlot(2), 1);
  std::vector<char> good(kSlotFileSize);
  std::ifstream(SaveSlotPath(2), std::ios::binary).read(good.data(), kSlotFileSize);
  // Slot 5 gets only the first 100 bytes, slot 7 gets full length with one byte changed, and slot
  // 6 stays empty; the listed numbers are the slot index plus one.
  std::ofstream(SaveSlotPath(5), std::ios::binary).write(good.data(), 100);
  std::vector<char> badGun = good;
  badGun[79 + 12] = 9;
  std::ofstream(SaveSlotPath(7), std::ios::binary).write(badGun.data(), kSlotFileSize);
  ClearSaveSlotList();
  ScanSaveSlots();
  EXPECT_EQ(std::string(saveSlots.text[5]), "- DAMAGED SLOT 6 -");
  EXPECT_EQ(std::string(saveSlots.text[7]), "- DAMAGED SLOT 8 -");
  EXPECT_EQ(std::string(saveSlots.text[6]), "- EMPTY SLOT 7 -");
  EXPECT_EQ(saveSlots.savedGames, 1);
  EXPECT_TRUE(SlotHoldsGame(2));
  EXPECT_FALSE(SlotHoldsGame(5));

  // Slot index 5 is the damaged "SLOT 6" entry.
  slotRequester = SlotRequester{};
  slotRequester.selected = 5;
  OpenSlotRequester(slotRequester, "Load Game");
  // Setting the edge input stands for one select press seen by the next requester step.
  ringEdgeInput = InputSelect;
  EXPECT_EQ(RunSlotRequester(slotRequester), 0) << "nothing to load";
  CloseSlotRequester(slotRequester);
  OpenSlotRequester(slotRequester, "Save Game");
  ringEdgeInput = InputSelect;
  // A result of 0 means nothing was chosen; choosing index 5 returns 6, one above the index.
  EXPECT_EQ(RunSlotRequester(slotRequester), 6) << "saved over";
  CloseSlotRequester(slotRequester);
  // Saving over the damaged slot raises the count of saved games from 1 to 2.
  ASSERT_EQ(WriteSaveSlot(5), 1);
  EXPECT_EQ(saveSlots.savedGames, 2);
}

// A saved game whose level file is missing would stop the game at level
// start: the slot check refuses it and says so.
TEST_F(SaveGameTest, ASlotNamingAMissingLevelIsRefused) {
  BuildSaveBuffer();
  ASSERT_EQ(WriteSaveSlot(3), 1);
  std::vector<char> file(kSlotFileSize);
  std::ifstream(SaveSlotPath(3), std::ios::binary).read(file.data(), kSlotFileSize);
  file[79 + 340] = 5;  // a game level this game has no file for
  std::ofstream(SaveSlotPath(3), std::ios::binary | std::ios::trunc).write(file.data(), kSlotFileSize);
  savedGame.kills = 77;
  EXPECT_EQ(ReadSaveSlot(3), 0);
  EXPECT_EQ(savedGame.kills, 77u) << "nothing taken from the slot";
  // A refused read leaves its reason on the message line.
  ASSERT_NE(MessageLineText(), nullptr);
  EXPECT_STREQ(MessageLineText(), "Level file missing");
}

TEST_F(SaveGameTest, ScanListsSavedTitlesAndNumbersInSlotOrder) {
  // The scan in SetUp lists every slot as empty, numbered from 1.
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    EXPECT_EQ(std::string(saveSlots.text[slot]), "- EMPTY SLOT " + std::to_string(slot + 1) + " -");
  }
  EXPECT_EQ(saveSlots.savedGames, 0);
  EXPECT_EQ(nextSaveNumber, 1u);
  BuildSaveBuffer();
  // Slot 5 is written first and slot 2 second, so save numbers follow write order, not slot order:
  // slot 2 is the newest and the next number is 3.
  ASSERT_EQ(WriteSaveSlot(5), 1);
  ASSERT_EQ(WriteSaveSlot(2), 1);
  ClearSaveSlotList();
  ScanSaveSlots();
  const std::string title = levelTitles[1];
  EXPECT_EQ(std::string(saveSlots.text[2]), title + " 2");
  EXPECT_EQ(std::string(saveSlots.text[5]), title + " 1");
  EXPECT_EQ(std::string(saveSlots.text[0]), "- EMPTY SLOT 1 -");
  EXPECT_EQ(saveSlots.savedGames, 2);
  EXPECT_EQ(nextSaveNumber, 3u);
  EXPECT_EQ(newestSaveSlot, 2);
}

TEST_F(SaveGameTest, ScanRemovesWhatAKilledSaveLeftBehind) {
  BuildSaveBuffer();
  ASSERT_EQ(WriteSaveSlot(3), 1);
  // Only a file named as the slot path plus ".tmp" and a suffix is treated as a half-written save;
  // the ".backup" file must survive the scan.
  const std::string half = SaveSlotPath(3) + ".tmpAb12Cd";
  const std::string other = SaveSlotPath(3) + ".backup";
  for (const std::string& path : {half, other}) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("half a save", file);
    std::fclose(file);
  }
  ScanSaveSlots();
  EXPECT_FALSE(std::filesystem::exists(half));
  EXPECT_TRUE(std::filesystem::exists(other)) << "only our own naming goes";
  EXPECT_EQ(std::string(saveSlots.text[3]), std::string(levelTitles[1]) + " 1");
}

// The reader's checks on bytes already in memory are the slot reader's.
TEST_F(SaveGameTest, SlotFileBytesInMemoryAreCheckedAsOnDisk) {
  BuildSaveBuffer();
  ASSERT_EQ(WriteSaveSlot(1), 1);
  std::ifstream in(SaveSlotPath(1), std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), static_cast<size_t>(kSlotFileSize));
  // The flag is cleared first so that success must set it; a read one byte short leaves it false.
  saveBufferComplete = false;
  EXPECT_STREQ(ReadSaveFile(file.data(), file.size() - 1), "it is not complete");
  EXPECT_FALSE(saveBufferComplete);
  EXPECT_EQ(ReadSaveFile(file.data(), file.size()), nullptr);
  EXPECT_TRUE(saveBufferComplete);
  std::memset(file.data(), 'x', kSaveTitleSize);
  EXPECT_STREQ(ReadSaveFile(file.data(), file.size()), "the title has no end");
}

TEST_F(SaveGameTest, SnapshotHoldsExactlyTheGroupsEachTypeAsksFor) {
  // Fixed part: flip status, ten slots, the cameras; then the player (26 + 2 + 4),
  // the wolf and the door, then the player record and the flip effect.
  constexpr size_t kFixed = 4 + 10 + 32 + kPlayerRecordSize + 8;
  struct Case {
    const char* what;
    uint16_t doorFlags;
    int32_t cameras;
    size_t doorBytes;
  };
  const Case cases[] = {
      {"nothing saved", 0, 2, 0},
      {"flags only", kObjectSaveFlags, 2, 4},
      {"creature flags", kObjectSaveFlags | kObjectCreature, 2, 4 + 9},
      {"creature without flags group", kObjectCreature, 2, 0},
      {"every group", kSavesAll, 2, 26 + 10 + 2 + 4},
      {"no cameras", kObjectSaveHitPoints, 0, 2},
  };
  // The wolf's entry is all four groups plus the creature data: 26 + 10 + 2 + 4 + 9 = 51 bytes.
  constexpr size_t kWolf = 26 + 10 + 2 + 4 + 9;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the door's flags change. The "creature without flags group" case adds nothing, so
    // creature bytes come only together with the flags group.
    objects[Door1].flags = static_cast<uint16_t>(kObjectLoaded | c.doorFlags);
    fixedCameraCount = c.cameras;
    BuildSaveBuffer();
    EXPECT_TRUE(saveBufferComplete);
    EXPECT_EQ(SnapshotLength(), kFixed + size_t(2 * c.cameras) + kWolf + c.doorBytes);
  }
}

TEST_F(SaveGameTest, TooManyItemsForTheBufferAreNotWritten) {
  // Fills the item table with wolves, each taking a full 51-byte entry, until the snapshot no
  // longer fits the buffer.
  while (levelItemCount < kMaxItems) {
    const int16_t n = AllocateItem();
    ASSERT_NE(n, kNone);
    items[n].objectType = Wolf;
    SetUpItem(n);
    ++levelItemCount;
  }
  BuildSaveBuffer();
  EXPECT_FALSE(saveBufferComplete);
  // An incomplete buffer is not written: no file appears and the count of saved games stays 0.
  EXPECT_EQ(WriteSaveSlot(4), 0);
  EXPECT_FALSE(std::filesystem::exists(SaveSlotPath(4)));
  EXPECT_EQ(saveSlots.savedGames, 0);
}

// Two separate empty functions let the registered pick-up and puzzle-hole routines be told apart
// by their touch pointer.
void SavedTouch(int16_t, GameItem*, CollisionProbe*) {}
void HoleTouch(int16_t, GameItem*, CollisionProbe*) {}

TEST_F(SaveGameTest, TakenPickUpIsRemovedAndUsedHoleIsFilled) {
  RegisterRoutine(Routine::PickUpTouch, SavedTouch);
  RegisterRoutine(Routine::PuzzleHoleTouch, HoleTouch);
  objects[Door1].touch = SavedTouch;  // the door item stands in for a pick-up
  objects[PuzzleHole1].flags = kObjectLoaded | kObjectSaveFlags;
  objects[PuzzleHole1].touch = HoleTouch;
  Reload();
  const int16_t hole = AllocateItem();
  items[hole].objectType = PuzzleHole1;
  SetUpItem(hole);
  // The count of 4 includes the hole, so the snapshot covers it.
  levelItemCount = 4;
  SetItemStatus(items[kDoorItem], kStatusDeactivated);
  SetItemStatus(items[hole], kStatusDeactivated);
  BuildSaveBuffer();
  // The hole is allocated again after the reload, so the fresh level has the same four items that
  // were saved.
  Reload();
  const int16_t again = AllocateItem();
  items[again].objectType = PuzzleHole1;
  SetUpItem(again);
  levelItemCount = 4;
  EXPECT_EQ(ApplySaveBuffer(), 1);
  // Undoes the routine registrations made at the start of this test.
  ResetRoutines();
  // The taken pick-up (the door item) is gone from room 0, and the used hole has turned into its
  // done type.
  EXPECT_EQ(test::RoomItems(0), (std::vector<int16_t>{again, kWolfItem, kPlayerItem}));
  EXPECT_EQ(items[again].objectType, PuzzleDone1);
}

TEST_F(SaveGameTest, DeadGunmanDropsHisWeaponAgainUnlessHeld) {
  objects[Gunman3].flags = kObjectLoaded | kObjectCreature | kSavesAll;
  objects[MagnumsPickup].flags = kObjectLoaded;
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "magnums held" : "magnums not held");
    Reload();
    const int16_t gunman = AllocateItem();
    items[gunman].objectType = Gunman3;
    SetUpItem(gunman);
    levelItemCount = 4;
    items[gunman].hitPoints = 0;
    BuildSaveBuffer();
    Reload();
    // The gunman must get back the same item number it was saved under.
    ASSERT_EQ(AllocateItem(), gunman);
    items[gunman].objectType = Gunman3;
    SetUpItem(gunman);
    levelItemCount = 4;
    // Cleared first, so the check below shows that applying the snapshot sets the one-shot bit.
    musicTriggers[52] = 0;
    PrepareInventory();
    if (held) GiveInventoryItem(MagnumsPickup);
    ASSERT_EQ(ApplySaveBuffer(), 1);
    EXPECT_TRUE(musicTriggers[52] & kSetupOneShot);
    int dropped = 0;
    // Counts the magnum pick-ups now in room 0: one when the magnums are not held, none when they
    // are.
    for (int16_t n : test::RoomItems(0)) dropped += items[n].objectType == MagnumsPickup;
    EXPECT_EQ(dropped, held ? 0 : 1);
  }
}

}  // namespace
}  // namespace skel
