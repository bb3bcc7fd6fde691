// The box and sphere tests between the player and an item, the proximity
// test of damaging effects, and the four standard touch routines.
#include <gtest/gtest.h>

#include "items/routines.h"
#include "los/collide_fixture.h"

namespace skel::test {
namespace {

using ItemBounds = CollideTest;
using MeshSpheres = CollideTest;
using TouchRoutines = CollideTest;
using NearPlayerTest = CollideTest;

// One probe position for the box test: lx and lz place the player in the item's local frame, and
// expected is what ItemBoundsTouchPlayer must return there.
struct EdgeCase {
  int32_t lx;
  int32_t lz;
  int expected;
};

// Item box x -512..512, z -256..256, widened by the radius 100 on each side.
TEST_F(ItemBounds, BoxEdgesWidenedByTheRadiusInEveryFacing) {
  // The widened box reaches 512 + 100 = 612 along x and 256 + 100 = 356 along z. Each edge is
  // tested once at that bound (touch) and once a unit beyond it (no touch), and corners are tested
  // the same way.
  const EdgeCase cases[] = {
      {612, 0, 1},   {613, 0, 0},    {-612, 0, 1}, {-613, 0, 0}, {0, 356, 1},
      {0, 357, 0},   {0, -356, 1},   {0, -357, 0}, {612, 356, 1}, {-612, -356, 1},
      {612, 357, 0}, {-613, -356, 0},
  };
  // The four quarter-turn facings. Because the cases are local, turning the item must not change
  // any answer.
  for (Angle facing : {Angle{0}, Angle{16384}, Angle{-32768}, Angle{-16384}}) {
    item_->pose.yRot = facing;
    for (const EdgeCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "facing " << facing << " at (" << c.lx << ", " << c.lz << ")");
      PlacePlayerLocal(c.lx, c.lz);
      EXPECT_EQ(ItemBoundsTouchPlayer(item_, player_, 100), c.expected);
    }
  }
}

// Touching edges do not count. At y = 762 the player's top is at 0, which only meets the item's
// bottom at 0, so the result is 0. At 761 they overlap by one unit. At -1024 her feet rest exactly
// on the item's top.
TEST_F(ItemBounds, HeightsMustOverlapStrictly) {
  PlacePlayerLocal(0, 0);
  // Player box -762..0 above her feet, item box -1024..0 above its origin.
  const struct {
    int32_t y;
    int expected;
  } cases[] = {{761, 1}, {762, 0}, {-1023, 1}, {-1024, 0}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    player_->pose.pos.y = c.y;
    EXPECT_EQ(ItemBoundsTouchPlayer(item_, player_, 100), c.expected);
  }
}

// Both an animation index past the level's animations and a missing animation table must give no
// touch, not a read of some other box.
TEST_F(ItemBounds, ItemWithoutAnimationTouchesNothing) {
  PlacePlayerLocal(0, 0);
  item_->anim = 7;  // the level has two
  EXPECT_EQ(ItemBoundsTouchPlayer(item_, player_, 100), 0);
  item_->anim = 1;
  anims = nullptr;
  EXPECT_EQ(ItemBoundsTouchPlayer(item_, player_, 100), 0);
}

// Mesh i sets bit i only when its distance to some player sphere is strictly below the sum of the
// radii. For example, 149 < 100 + 50 touches, while 150 does not. A zero-radius sphere is excluded
// even when it sits on a player sphere. The expected mask 0b10001 therefore holds meshes 0 and 4.
TEST_F(MeshSpheres, BitsOfTheItemMeshesThatMeetThePlayer) {
  record_.itemSpheres = {
      {0, 0, 0, 100},     // 149 from the player's first sphere of 50: touches
      {1000, 0, 0, 50},   // far away
      {100, 0, 0, 0},     // no radius: never touches
      {0, 299, 0, 100},   // 150 from the second player sphere of 50: just apart
      {0, 0, 298, 100},   // 149 from the third: touches
  };
  record_.playerSpheres = {{149, 0, 0, 50}, {0, 449, 0, 50}, {0, 0, 447, 50}, {100, 0, 0, 0}};
  // The stale mask 0xffff must be replaced by the new mask, not combined with it.
  item_->touchedMeshes = 0xffff;
  EXPECT_EQ(MeshSpheresTouch(item_, player_), 0b10001u);
  EXPECT_EQ(item_->touchedMeshes, 0b10001u);
}

TEST_F(MeshSpheres, WithoutTheDrawingsSpheresNothingTouches) {
  record_.itemSpheres = {{0, 0, 0, 100}};
  record_.playerSpheres = {{0, 0, 0, 100}};
  // Without the hook that collects body spheres, the result is 0 and the item's stored mask is
  // cleared as well.
  collideHooks.collectBodySpheres = nullptr;
  item_->touchedMeshes = 1;
  EXPECT_EQ(MeshSpheresTouch(item_, player_), 0u);
  EXPECT_EQ(item_->touchedMeshes, 0u);
}

// With more touching meshes than the mask has bits, the result is all 32 bits set.
TEST_F(MeshSpheres, MoreMeshesThanBitsSetEveryBitOnce) {
  record_.itemSpheres.assign(kMaxBodySpheres, BodySphere{0, 0, 0, 10});
  record_.playerSpheres = {{0, 0, 0, 10}};
  EXPECT_EQ(MeshSpheresTouch(item_, player_), 0xffffffffu);
}

// The overlapping spheres guarantee contact. Pushing moves the player from local x -400 to -512,
// the item's own box edge without the radius; without the push flag she stays at -400. A flinch
// (hitFrame 1, with one sound) needs both the hit-reaction flag and hitPoints above 0.
TEST_F(TouchRoutines, CreaturePushesWithItsOwnBoxAndFlinchesOnlyWhileAlive) {
  record_.itemSpheres = {{4096, -100, 4096, 300}};
  record_.playerSpheres = {{4096, -100, 4096, 100}};
  const struct {
    const char* name;
    uint8_t flags;
    int16_t hitPoints;
    int32_t pushedTo;  // local x after the touch
    int16_t hitFrame;
  } cases[] = {
      {"alive, pushing, flinching", kItemPush | kHitReaction, 10, -512, 1},
      {"dead: no flinch", kItemPush | kHitReaction, 0, -512, 0},
      {"no flinch asked", kItemPush, 10, -512, 0},
      {"no push asked", kHitReaction, 10, -400, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Per-case state is reset here so that hitFrame and the sound count reflect only this touch.
    info_ = PlayerInfo{};
    record_.sounds.clear();
    PlacePlayerLocal(-400, 0);
    probe_.oldPos = player_->pose.pos;
    probe_.flags = c.flags;
    item_->hitPoints = c.hitPoints;
    CreatureTouch(1, player_, &probe_);
    EXPECT_EQ(player_->pose.pos.x - item_->pose.pos.x, c.pushedTo);
    EXPECT_EQ(info_.hitFrame, c.hitFrame);
    EXPECT_EQ(record_.sounds.size(), size_t(c.hitFrame));
    EXPECT_EQ(item_->touchedMeshes, 1u);
  }
}

// Solids and doors push to -512 - 100 = -612, the box widened by the radius, unlike
// CreatureTouch's -512.
TEST_F(TouchRoutines, SolidsAndDoorsPushToTheBoxWidenedByTheRadius) {
  record_.itemSpheres = {{4096, -100, 4096, 300}};
  record_.playerSpheres = {{4096, -100, 4096, 100}};
  probe_.flags = kItemPush | kHitReaction;
  const struct {
    const char* name;
    void (*touch)(int16_t, GameItem*, CollisionProbe*);
    int16_t currentState;
    int16_t targetState;
    int16_t hitFrame;
  } cases[] = {
      {"solid", SolidTouch, 0, 0, 0},
      {"door at rest", DoorTouch, 1, 1, 0},
      {"moving door", DoorTouch, 0, 1, 1},
  };
  // A door whose currentState differs from its targetState is moving, and only then does the touch
  // make the player flinch.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    info_ = PlayerInfo{};
    PlacePlayerLocal(-400, 0);
    probe_.oldPos = player_->pose.pos;
    item_->currentState = c.currentState;
    item_->targetState = c.targetState;
    item_->hitPoints = 10;
    c.touch(1, player_, &probe_);
    EXPECT_EQ(player_->pose.pos.x - item_->pose.pos.x, -612);
    EXPECT_EQ(info_.hitFrame, c.hitFrame);
  }
}

// An active item marks its touched meshes (1) and does not push the player. An invisible one is
// skipped entirely, so the mask stays 0xabc. Inactive and deactivated items push to -612 like a
// solid.
TEST_F(TouchRoutines, HarmfulItemsHurtWhileActiveAndStandSolidOtherwise) {
  record_.itemSpheres = {{4096, -100, 4096, 300}};
  record_.playerSpheres = {{4096, -100, 4096, 100}};
  const struct {
    uint16_t status;
    uint32_t touched;
    int32_t localX;
  } cases[] = {
      {kStatusActive, 1, -400},
      {kStatusInvisible, 0xabc, -400},
      {kStatusInactive, 1, -612},
      {kStatusDeactivated, 1, -612},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    PlacePlayerLocal(-400, 0);
    probe_.oldPos = player_->pose.pos;
    SetItemStatus(*item_, c.status);
    item_->touchedMeshes = 0xabc;
    HarmfulTouch(1, player_, &probe_);
    EXPECT_EQ(item_->touchedMeshes, c.touched);
    EXPECT_EQ(player_->pose.pos.x - item_->pose.pos.x, c.localX);
  }
}

// Negative numbers, kMaxItems and the largest int16_t all lie outside the item pool, so none of
// the four routines may move the player.
TEST_F(TouchRoutines, ItemNumbersOutsideThePoolDoNothing) {
  PlacePlayerLocal(-400, 0);
  const Vec3 before = player_->pose.pos;
  for (int16_t number : {int16_t{-1}, int16_t{kMaxItems}, int16_t{32767}}) {
    SCOPED_TRACE(number);
    CreatureTouch(number, player_, &probe_);
    SolidTouch(number, player_, &probe_);
    DoorTouch(number, player_, &probe_);
    HarmfulTouch(number, player_, &probe_);
    EXPECT_EQ(player_->pose.pos, before);
  }
}

// ResetRoutines runs afterwards so that the registrations do not carry into other tests.
TEST_F(TouchRoutines, RegisteredWithTheObjectTable) {
  RegisterCollisionRoutines();
  EXPECT_EQ(RegisteredTouchRoutine(Routine::CreatureTouch), &CreatureTouch);
  EXPECT_EQ(RegisteredTouchRoutine(Routine::SolidTouch), &SolidTouch);
  EXPECT_EQ(RegisteredTouchRoutine(Routine::DoorTouch), &DoorTouch);
  EXPECT_EQ(RegisteredTouchRoutine(Routine::HarmfulTouch), &HarmfulTouch);
  ResetRoutines();
}

// The player's box reaches from 762 above her feet to her feet.
TEST_F(NearPlayerTest, WithinRangeAroundAndAlongTheBody) {
  // Along x and z the range is a circle, not a square. For example, 150² + 150² = 45000 exceeds
  // 200², while 141² + 141² = 39762 does not. Vertically, the top of the box at -762 counts and
  // -763 does not. Points up to 100 below the feet count and 101 below do not.
  player_->pose.pos = {2048, -256, 2048};
  const struct {
    Vec3 offset;
    int32_t range;
    int expected;
  } cases[] = {
      {{0, -300, 0}, 200, 1},       {{200, -300, 0}, 200, 1},    {{201, -300, 0}, 200, 0},
      {{0, -300, -201}, 200, 0},    {{150, -300, 150}, 200, 0},  {{141, -300, 141}, 200, 1},
      {{0, -762, 0}, 200, 1},       {{0, -763, 0}, 200, 0},      {{0, 100, 0}, 200, 1},
      {{0, 101, 0}, 200, 0},        {{0, -3073, 0}, 200, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y << "," << c.offset.z);
    const Vec3 point{2048 + c.offset.x, -256 + c.offset.y, 2048 + c.offset.z};
    EXPECT_EQ(NearPlayer(&point, c.range), c.expected);
  }
  // A box reaching far enough down still stops at 3072 below.
  SetPlayerBox({-100, 100, -762, 5000, -100, 100});
  const Vec3 deep{2048, -256 + 3073, 2048};
  EXPECT_EQ(NearPlayer(&deep, 200), 0);
  const Vec3 deepInside{2048, -256 + 3072, 2048};
  EXPECT_EQ(NearPlayer(&deepInside, 200), 1);
}

// Both ways of losing the player, clearing the fixture pointer and clearing the hook, must give 0
// rather than dereference null.
TEST_F(NearPlayerTest, NoPlayerIsNeverNear) {
  const Vec3 point = player_->pose.pos;
  player_ = nullptr;
  EXPECT_EQ(NearPlayer(&point, 1000), 0);
  collideHooks.playerItem = nullptr;
  EXPECT_EQ(NearPlayer(&point, 1000), 0);
}

}  // namespace
}  // namespace skel::test
