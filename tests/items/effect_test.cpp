// The effect pool and the effects that run on their own: list upkeep, a full
// pool, lifetimes of the sprite sequences and counters, drifting sprays, and
// bubbles that stop at the surface.
#include <gtest/gtest.h>

#include <vector>

#include "items/effects.h"
#include "items/routines.h"
#include "math/math.h"
#include "world/test_world.h"

namespace skel::test {
namespace {

class Effects : public ::testing::Test {
 protected:
  // Same set-up order as the hazard fixture: routines registered, object table initialised, then
  // the pool threaded through store_.
  Effects() : level_(TestWorld()) {
    ClearObjectTable();
    ResetRoutines();
    RegisterEffectRoutines();
    InitialiseObjectTable();
    effects = store_.data();
    ResetEffectPool();
  }
  ~Effects() override {
    effects = nullptr;
    firstActiveEffect = kNone;
    firstFreeEffect = kNone;
    ResetRoutines();
    ClearObjectTable();
  }

  // The walk follows the given link member from head. It stops after kMaxEffects + 1 entries, so a
  // broken cycle cannot loop forever.
  static std::vector<int16_t> List(int16_t head, int16_t EffectItem::*link) {
    std::vector<int16_t> list;
    for (int16_t n = head; n != kNone && list.size() <= kMaxEffects; n = effects[n].*link) list.push_back(n);
    return list;
  }
  // Runs the effect's tick `ticks` times or until it is freed; the number of
  // ticks it lived through.
  static int TicksUntilFreed(int16_t number, int limit = 1000) {
    for (int t = 1; t <= limit; ++t) {
      objects[effects[number].objectType].tick(number);
      if (List(firstActiveEffect, &EffectItem::activeLink).empty()) return t;
    }
    return -1;
  }

  InstalledLevel level_;
  std::vector<EffectItem> store_ = std::vector<EffectItem>(kMaxEffects);
};

TEST_F(Effects, PoolKeepsEveryEffectInOneRoomListAndTheActiveList) {
  const int16_t a = NewEffect(0), b = NewEffect(0), c = NewEffect(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
  // Indices are handed out in ascending order, but each list takes the newest effect at its head.
  EXPECT_EQ(List(firstActiveEffect, &EffectItem::activeLink), (std::vector<int16_t>{2, 1, 0}));
  EXPECT_EQ(List(rooms[0].firstEffect, &EffectItem::roomLink), (std::vector<int16_t>{1, 0}));

  // The moved effect is unlinked from room 0 and pushed onto the head of room 1, ahead of 2.
  MoveEffectToRoom(a, 1);
  EXPECT_EQ(List(rooms[0].firstEffect, &EffectItem::roomLink), (std::vector<int16_t>{1}));
  EXPECT_EQ(List(rooms[1].firstEffect, &EffectItem::roomLink), (std::vector<int16_t>{0, 2}));
  EXPECT_EQ(effects[a].room, 1);

  // Freeing unlinks the effect from both the active list and its room list. Room 0 held only 1, so
  // it becomes empty.
  FreeEffect(b);
  EXPECT_EQ(List(firstActiveEffect, &EffectItem::activeLink), (std::vector<int16_t>{2, 0}));
  EXPECT_EQ(rooms[0].firstEffect, kNone);
  EXPECT_EQ(NewEffect(3), b) << "a freed effect is the next one handed out";
  EXPECT_EQ(NewEffect(99), kNone) << "no such room";
}

TEST_F(Effects, FullPoolDropsNewSprays) {
  // Every slot in turn goes to a blood spray, in ascending order. Any spawn after that returns
  // kNone and leaves the active list at full length.
  for (int i = 0; i < kMaxEffects; ++i) ASSERT_EQ(SpawnBlood(512, 0, 512, 0, 0, 0), i);
  EXPECT_EQ(SpawnBlood(512, 0, 512, 0, 0, 0), kNone);
  EXPECT_EQ(SpawnGunFlash(512, 0, 512, 0, 0, 0), kNone);
  EXPECT_EQ(List(firstActiveEffect, &EffectItem::activeLink).size(), size_t{kMaxEffects});
}

TEST_F(Effects, LifetimesOfTheSelfEndingTypes) {
  struct Case {
    int16_t type;
    int16_t sprites;  // of the sequence
    int16_t counter;
    int lives;
  };
  // Counter types die after counter ticks. Sprite types die after sprites × period ticks:
  // explosion 3 × 2 = 6, dart puff 2 × 3 = 6, blood 2 × 4 = 8.
  const Case cases[] = {
      {kGunFlashType, 0, 3, 3},     // a gun flash lasts exactly three ticks
      {kRicochetType, 0, 4, 4},
      {kSparkleType, 3, 0, 3},      // one sprite a tick
      {kSplashType, 4, 0, 4},
      {kExplosionType, 3, 0, 6},    // a sprite every second tick
      {kDartPuffType, 2, 0, 6},     // every third
      {kBloodType, 2, 0, 8},        // every fourth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    objects[c.type].meshCount = static_cast<int16_t>(-c.sprites);
    // The meshCount sign and the loaded flag are set per type, because ClearObjectTable wiped them
    // in the constructor.
    objects[c.type].flags |= kObjectLoaded;
    const int16_t n = NewEffect(0);
    ASSERT_NE(n, kNone);
    effects[n].objectType = c.type;
    effects[n].counter = c.counter;
    effects[n].frame = 0;
    EXPECT_EQ(TicksUntilFreed(n), c.lives);
    EXPECT_EQ(rooms[0].firstEffect, kNone);
  }
}

TEST_F(Effects, BloodDriftsAlongItsHeading) {
  objects[kBloodType].meshCount = -4;
  const int16_t n = SpawnBlood(2048, -100, 2048, 64, 16384, 0);
  ASSERT_NE(n, kNone);
  objects[kBloodType].tick(n);
  objects[kBloodType].tick(n);
  // Heading 16384 drives x by 64 × sin >> 14 each tick while z keeps its value. After two ticks
  // the sprite frame is still 0, since blood moves to its next sprite only every fourth tick.
  EXPECT_EQ(effects[n].pose.pos, (Vec3{2048 + 2 * (64 * FixedSin(16384) >> 14), -100, 2048}));
  EXPECT_EQ(effects[n].frame, 0);
}

TEST_F(Effects, BubbleRisesThroughTheWaterRoomsAndStopsAtTheSurface) {
  const int16_t n = NewEffect(4);
  ASSERT_NE(n, kNone);
  EffectItem& bubble = effects[n];
  bubble.objectType = kBubbleType;
  // The start height of 7 clicks is the 1792 named below. The bubble starts in room 4 and passes
  // into room 3 on its way up.
  bubble.pose.pos = {At(kRoom1X, 1, 512), 7 * kClickSize, At(0, 1, 512)};
  bubble.speed = 100;
  std::vector<int16_t> roomsSeen;
  int lived = 0;
  while (!List(firstActiveEffect, &EffectItem::activeLink).empty() && lived < 100) {
    const int32_t y = bubble.pose.pos.y;
    objects[kBubbleType].tick(n);
    ++lived;
    if (!List(firstActiveEffect, &EffectItem::activeLink).empty()) {
      // Each tick the bubble rises by exactly its speed of 100. After 15 ticks y is 292, and the
      // 16th tick would reach 192.
      EXPECT_EQ(bubble.pose.pos.y, y - 100);
      EXPECT_GT(bubble.pose.pos.y, kClickSize) << "never above the surface";
      if (roomsSeen.empty() || roomsSeen.back() != bubble.room) roomsSeen.push_back(bubble.room);
    }
  }
  EXPECT_EQ(roomsSeen, (std::vector<int16_t>{4, 3}));
  // From 1792 up in steps of 100, the first point at or above 256 ends it.
  EXPECT_EQ(lived, 16);
  // Once freed, the bubble is no longer in room 3's list.
  EXPECT_EQ(List(rooms[3].firstEffect, &EffectItem::roomLink).size(), 0u);
}

TEST_F(Effects, BossMissileGrowsAChainUntilItMeetsAWall) {
  objects[kBossMissileType].meshCount = -3;
  const int16_t n = NewEffect(0);
  effects[n].objectType = kBossMissileType;
  effects[n].pose.pos = {At(0, 4, 512), -512, At(0, 1, 512)};
  // Heading 0 moves the missile along +z, 700 per tick.
  effects[n].pose.yRot = 0;  // along +z, towards the wall at row 3
  effects[n].speed = 700;
  for (int t = 0; t < 40; ++t) {
    for (int16_t fx = firstActiveEffect; fx != kNone;) {
      // The next link is read before the tick, because a tick can free its own effect or add a new
      // link to the chain.
      const int16_t next = effects[fx].activeLink;
      objects[kBossMissileType].tick(fx);
      fx = next;
    }
  }
  // 1536 -> 2236 -> 2936 inside the room; 3636 lies in the wall row.
  EXPECT_TRUE(List(firstActiveEffect, &EffectItem::activeLink).empty()) << "every link burns out";
  std::vector<int32_t> zs;
  // The scan reads store_ directly, so freed entries are counted as long as they still hold the
  // missile type.
  for (const EffectItem& fx : store_) {
    if (fx.objectType == kBossMissileType) zs.push_back(fx.pose.pos.z);
  }
  // Each link spawns one step of 700 further on. There are three because the fourth point, 3636,
  // lies in the wall row.
  EXPECT_EQ(zs, (std::vector<int32_t>{1536, 2236, 2936}));
}

}  // namespace
}  // namespace skel::test
