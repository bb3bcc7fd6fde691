// PushPlayerOutOfItem: out through the nearest side of the item's box, the
// order that breaks ties, the widened box of a big push, the flinch away
// from the box's centre, and the world re-check that undoes a push into a
// wall.
#include <gtest/gtest.h>

#include "los/collide_fixture.h"

namespace skel::test {
namespace {

using PushOut = CollideTest;

struct PushCase {
  int32_t lx, lz;            // the player in the item's frame before
  int32_t pushedX, pushedZ;  // and after
};

// Item box x -512..512, z -256..256.
TEST_F(PushOut, ThroughTheNearestSideFirstMatchWinning) {
  const PushCase cases[] = {
      {-400, 0, -512, 0},      {400, 0, 512, 0},       {0, 200, 0, 256},       {0, -200, 0, -256},
      {-462, 206, -512, 206},  // left and front tie: left
      {462, 206, 512, 206},    // right and front tie: right
      {0, 0, 0, 256},          // front and back tie: front
      {462, -206, 512, -206},  // right and back tie: right
      {-513, 0, -513, 0},      // outside: stays
      {0, 257, 0, 257},
  };
  for (Angle facing : {Angle{0}, Angle{16384}, Angle{-32768}}) {
    item_->pose.yRot = facing;
    for (const PushCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "facing " << facing << " from (" << c.lx << ", " << c.lz << ")");
      PlacePlayerLocal(c.lx, c.lz);
      probe_.oldPos = player_->pose.pos;
      PushPlayerOutOfItem(item_, player_, &probe_, 0, 0);
      const Vec3 pushed = player_->pose.pos;
      PlacePlayerLocal(c.pushedX, c.pushedZ);
      EXPECT_EQ(pushed, player_->pose.pos);
    }
  }
}

TEST_F(PushOut, BigPushLeavesThePlayersBodyOutsideTheBox) {
  for (Angle facing : {Angle{0}, Angle{-16384}}) {
    item_->pose.yRot = facing;
    const PushCase cases[] = {{-400, 0, -612, 0}, {0, 300, 0, 356}, {-600, -350, -600, -356}};
    for (const PushCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "facing " << facing << " from (" << c.lx << ", " << c.lz << ")");
      PlacePlayerLocal(c.lx, c.lz);
      probe_.oldPos = player_->pose.pos;
      PushPlayerOutOfItem(item_, player_, &probe_, 0, 1);
      EXPECT_EQ(ItemBoundsTouchPlayer(item_, player_, probe_.radius - 1), 0);
      const Vec3 pushed = player_->pose.pos;
      PlacePlayerLocal(c.pushedX, c.pushedZ);
      EXPECT_EQ(pushed, player_->pose.pos);
    }
  }
}

TEST_F(PushOut, ThePushedPlaceIsProbedAndTheRoomFollows) {
  PlacePlayerLocal(-400, 0);
  player_->pose.pos.y = -50;
  probe_.oldPos = player_->pose.pos;
  probe_.facing = 1234;
  PushPlayerOutOfItem(item_, player_, &probe_, 0, 1);

  ASSERT_EQ(record_.probes.size(), 1u);
  const ProbeCall& call = record_.probes[0];
  EXPECT_EQ(call.at, player_->pose.pos);
  EXPECT_EQ(call.room, 0);
  EXPECT_EQ(call.height, 762);
  EXPECT_EQ(call.facing, -16384);  // from where she was toward -x
  EXPECT_EQ(call.badPos, 32512);
  EXPECT_EQ(call.badNeg, -384);
  EXPECT_EQ(call.badCeiling, 0);
  EXPECT_EQ(probe_.facing, 1234);
  EXPECT_EQ(player_->pose.pos.x, item_->pose.pos.x - 612);
  EXPECT_EQ(probe_.oldPos, player_->pose.pos);
  EXPECT_EQ(record_.roomUpdates, std::vector<int32_t>{-10});
}

TEST_F(PushOut, APushIntoAWallIsUndone) {
  record_.wallBelowX = item_->pose.pos.x - 600;
  PlacePlayerLocal(-400, 100);
  player_->pose.pos.y = -50;
  const Vec3 before = player_->pose.pos;
  probe_.oldPos = {before.x + 7, -300, before.z - 3};
  PushPlayerOutOfItem(item_, player_, &probe_, 0, 1);
  EXPECT_EQ(record_.probes.size(), 1u);
  EXPECT_EQ(player_->pose.pos, (Vec3{before.x + 7, -50, before.z - 3}));
  EXPECT_EQ(probe_.oldPos, (Vec3{before.x + 7, -300, before.z - 3}));
  EXPECT_TRUE(record_.roomUpdates.empty());
}

TEST_F(PushOut, WithoutTheProbeThePushStands) {
  collideHooks.probeCollision = nullptr;
  PlacePlayerLocal(-400, 0);
  PushPlayerOutOfItem(item_, player_, &probe_, 0, 1);
  EXPECT_EQ(player_->pose.pos.x, item_->pose.pos.x - 612);
  EXPECT_TRUE(record_.roomUpdates.empty());
}

TEST_F(PushOut, FlinchAwayFromTheCentreOfTheBox) {
  // The box spans x 0..1024, so its centre lies 512 along the item's x:
  // a player at local x 100 is on the centre's -x side and leaves through
  // minX. The direction is the quadrant of that side relative to her facing.
  SetItemBox({0, 1024, -1024, 0, -256, 256});
  const struct {
    Angle facing;
    int16_t direction;
  } cases[] = {{0, 3}, {16384, 0}, {-32768, 1}, {-16384, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facing);
    info_ = PlayerInfo{};
    record_.sounds.clear();
    PlacePlayerLocal(100, 0);
    player_->pose.yRot = c.facing;
    probe_.oldPos = player_->pose.pos;
    PushPlayerOutOfItem(item_, player_, &probe_, 1, 0);
    EXPECT_EQ(info_.hitDirection, c.direction);
    EXPECT_EQ(info_.hitFrame, 1);
    ASSERT_EQ(record_.sounds.size(), 1u);
    EXPECT_EQ(record_.sounds[0].sound, 27);
    EXPECT_EQ(record_.sounds[0].at, player_->pose.pos);
  }
}

TEST_F(PushOut, FlinchCountsOnQuietlyUpTo34) {
  for (int16_t start : {int16_t{1}, int16_t{33}, int16_t{34}}) {
    SCOPED_TRACE(start);
    info_.hitFrame = start;
    record_.sounds.clear();
    PlacePlayerLocal(-400, 0);
    probe_.oldPos = player_->pose.pos;
    PushPlayerOutOfItem(item_, player_, &probe_, 1, 0);
    EXPECT_EQ(info_.hitFrame, start < 34 ? start + 1 : 34);
    EXPECT_TRUE(record_.sounds.empty());
  }
}

}  // namespace
}  // namespace skel::test
