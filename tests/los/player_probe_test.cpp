// The collision hooks start as the player's and the drawing's routines; the
// push out of an item with the player's own probe and room update: a push into a wall sector is undone, a push into open floor
// stands and takes the floor height where she now stands.
#include <gtest/gtest.h>

#include "los/collide_fixture.h"
#include "player/collision.h"
#include "player/player.h"

namespace skel::test {
namespace {

class PushWithPlayerProbe : public CollideTest {
 protected:
  PushWithPlayerProbe() {
    collideHooks.probeCollision = ProbeCollision;
    collideHooks.updatePlayerRoom = UpdatePlayerRoom;
    savedPlayer_ = PlayerItem;
    PlayerItem = player_;
  }
  ~PushWithPlayerProbe() override { PlayerItem = savedPlayer_; }

 private:
  GameItem* savedPlayer_ = nullptr;
};

TEST(CollideHooksTest, StartAsThePlayersAndTheDrawingsRoutines) {
  const CollideHooks hooks;
  EXPECT_EQ(hooks.collectBodySpheres, &CollectBodySpheres);
  EXPECT_EQ(hooks.probeCollision, &ProbeCollision);
  EXPECT_EQ(hooks.updatePlayerRoom, &UpdatePlayerRoom);
  EXPECT_EQ(hooks.playerInfo, &playerInfo);
  EXPECT_EQ(hooks.playerItem, &PlayerItem);
}

TEST_F(PushWithPlayerProbe, IntoAWallIsUndoneIntoTheOpenStands) {
  // Sector column 2 (x 2048..3071) is wall. The item's box, widened by the
  // radius, reaches 612 to its -x side.
  for (int j = 1; j <= 6; ++j) {
    rooms[0].cells[2 * rooms[0].zSectors + j].floor = kWallClicks;
    rooms[0].cells[2 * rooms[0].zSectors + j].ceiling = kWallClicks;
  }
  const struct {
    const char* name;
    int32_t itemX;
    bool undone;
  } cases[] = {
      {"pushed into the wall", 3072 + 600, true},
      {"pushed onto open floor", 3072 + 1400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    item_->pose.pos = {c.itemX, 0, 4096 + 512};
    PlacePlayerLocal(-400, 0);
    const Vec3 before = player_->pose.pos;
    probe_.oldPos = before;
    player_->floorY = 999;
    PushPlayerOutOfItem(item_, player_, &probe_, 0, 1);
    if (c.undone) {
      EXPECT_NE(probe_.collisionType, kCollideNone);
      EXPECT_EQ(player_->pose.pos, before);
      EXPECT_EQ(probe_.oldPos, before);
      EXPECT_EQ(player_->floorY, 999);
    } else {
      EXPECT_EQ(probe_.collisionType, kCollideNone);
      EXPECT_EQ(player_->pose.pos.x, c.itemX - 612);
      EXPECT_EQ(probe_.oldPos, player_->pose.pos);
      EXPECT_EQ(player_->floorY, 0);
    }
  }
}

}  // namespace
}  // namespace skel::test
