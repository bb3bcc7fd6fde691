// Placing the player at the demo recording's start: position, facing, room
// and the floor under her, in two one-sector rooms built in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "game/game_loop.h"
#include "game/subsystems.h"
#include "items/items.h"
#include "level/level_data.h"
#include "shell/input.h"
#include "world/rooms.h"

namespace skel {
namespace {

class DemoStartTest : public ::testing::Test {
 protected:
  // Two rooms of one sector each, with room 1 placed 1024 to the right of room 0. A floor cell
  // value of 2 gives floorY 512 in the first test, and both ceilings (-8) lie above both floors.
  void SetUp() override {
    cells_[0].floor = 0;   // room 0: floor at 0
    cells_[1].floor = 2;   // room 1: floor at 512
    for (int r = 0; r < 2; ++r) {
      rooms_[r].cells = &cells_[r];
      rooms_[r].x = r * 1024;
      rooms_[r].xSectors = 1;
      rooms_[r].zSectors = 1;
      cells_[r].ceiling = -8;
    }
    rooms = rooms_;
    roomCount = 2;
    floorData = floorWords_;
    floorDataCount = 1;
    items = items_;
    levelItemCount = 1;
    // The pool size matches the four entries of items_. Item 0, the player, starts as the only
    // item listed in room 0.
    ResetItemPool(4);
    items_[0] = GameItem{};
    rooms_[0].firstItem = 0;
    playerInfo = PlayerInfo{};
    playerInfo.itemNumber = 0;
    PlayerItem = &items_[0];
    buffer_.assign(kDemoBufferSize, 0);
    demoBuffer = buffer_.data();
  }
  void TearDown() override {
    rooms = nullptr;
    roomCount = 0;
    floorData = nullptr;
    floorDataCount = 0;
    items = nullptr;
    levelItemCount = 0;
    PlayerItem = nullptr;
    playerInfo = PlayerInfo{};
    demoBuffer = nullptr;
    demoSize = 0;
  }
  // Copies the words into the demo buffer as 4-byte values; demoSize is in bytes, not words.
  void Record(std::initializer_list<int32_t> words) {
    std::memcpy(buffer_.data(), std::data(words), words.size() * 4);
    demoSize = static_cast<int32_t>(words.size() * 4);
  }

  FloorCell cells_[2];
  RoomData rooms_[2];
  uint16_t floorWords_[1] = {0};
  GameItem items_[4];
  std::vector<uint8_t> buffer_;
};

TEST_F(DemoStartTest, PlayerMovesToTheRecordedRoomAndFloor) {
  // Start words: x, y, z, one unchecked word, the Y rotation, a word whose low 16 bits (0x10005 ->
  // 5) give the Z rotation, and the room. These are followed by one input word and -1.
  Record({1536, 512, 600, 0, 0x4000, 0x10005, 1, InputForward, -1});
  // demoCount is set to 3 beforehand to show that placement resets it to 7 regardless of its
  // earlier value.
  demoCount = 3;
  PlaceDemoPlayer();
  const GameItem& player = items_[0];
  EXPECT_EQ(player.pose.pos, (Vec3{1536, 512, 600}));
  EXPECT_EQ(player.pose.yRot, 0x4000);
  EXPECT_EQ(player.pose.zRot, 5) << "low 16 bits";
  // The player is unlinked from room 0's list and becomes the first item of room 1.
  EXPECT_EQ(player.room, 1);
  EXPECT_EQ(rooms_[1].firstItem, 0);
  EXPECT_EQ(rooms_[0].firstItem, kNone);
  EXPECT_EQ(player.floorY, 512);
  EXPECT_EQ(demoCount, 7) << "the input words follow the start values";
}

// Room 40 is past roomCount 2, so the player stays listed in room 0 and its floorY stays 0.
TEST_F(DemoStartTest, ARoomThisLevelDoesNotHaveIsIgnored) {
  Record({100, 0, 100, 0, 0, 0, 40, -1});
  PlaceDemoPlayer();
  EXPECT_EQ(items_[0].room, 0);
  EXPECT_EQ(rooms_[0].firstItem, 0);
  EXPECT_EQ(items_[0].floorY, 0);
}

// Three words (12 bytes) are fewer than the seven start words, so the position is not touched, yet
// demoCount still becomes 7.
TEST_F(DemoStartTest, ARecordingTooShortForTheStartLeavesThePlayer) {
  Record({100, 0, 100});
  items_[0].pose.pos = {7, 8, 9};
  PlaceDemoPlayer();
  EXPECT_EQ(items_[0].pose.pos, (Vec3{7, 8, 9}));
  EXPECT_EQ(demoCount, 7);
}

}  // namespace
}  // namespace skel
