// The memory pool: rounding, exhaustion with its message, stack-order release.
#include <gtest/gtest.h>

#include "fatal_catcher.h"
#include "shell/memory.h"

namespace skel {
namespace {

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 1024-byte pool keeps the exhaustion numbers small; TearDown puts back kDefaultPoolSize for
    // the tests that follow.
    poolSize = 1024;
    AcquirePool();
  }
  void TearDown() override {
    FreePool();
    poolSize = kDefaultPoolSize;
  }
};

TEST_F(PoolTest, SizesRoundUpToEightBytes) {
  struct Case {
    int32_t request;
    int32_t taken;
  };
  // Each request is rounded up to a multiple of eight: 9 takes 16, 1023 takes 1024 and 0 takes
  // nothing.
  for (const Case c : {Case{0, 0}, Case{1, 8}, Case{4, 8}, Case{8, 8}, Case{9, 16}, Case{1023, 1024}}) {
    SCOPED_TRACE(c.request);
    // Each case starts from an empty pool, so before is poolBase.
    ResetPool();
    uint8_t* before = poolNext;
    void* block = game_malloc(c.request, kItemsLabel);
    // The block returned starts where poolNext stood before the request.
    EXPECT_EQ(block, before);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(poolNext) % 8, 0u) << "the next block would be misaligned";
    EXPECT_EQ(poolUsed, c.taken);
    EXPECT_EQ(poolFree, 1024 - c.taken);
    EXPECT_EQ(poolNext, poolBase + poolUsed);
    EXPECT_EQ(poolUsedByLabel[kItemsLabel], c.taken);
  }
}

TEST_F(PoolTest, ExactlyWhatIsLeftSucceeds) {
  game_malloc(1000, kMeshesLabel);
  // 1000 is already a multiple of eight, so 24 bytes are left, and asking for exactly poolFree
  // succeeds.
  game_malloc(poolFree, kFramesLabel);
  EXPECT_EQ(poolFree, 0);
  EXPECT_EQ(poolUsed, 1024);
}

TEST_F(PoolTest, OneMoreIsFatalAndNamesTheRoundedSize) {
  game_malloc(1000, kMeshesLabel);  // 24 bytes left
  const std::string message = test::FatalMessageOf([] { game_malloc(25, kBoxesLabel); });
  // 25 rounds to 32, which is more than the 24 left, and the message gives the rounded size.
  EXPECT_EQ(message, "game_malloc(): OUT OF MEMORY Boxes 32");
  EXPECT_EQ(poolFree, 24) << "a failed request takes nothing";
}

TEST_F(PoolTest, NegativeSizeIsFatalNotABackwardsMove) {
  // A negative size is refused as out of memory, so poolNext never moves back.
  const std::string message = test::FatalMessageOf([] { game_malloc(-8, kAnimsLabel); });
  EXPECT_NE(message.find("OUT OF MEMORY Anims"), std::string::npos);
  EXPECT_EQ(poolUsed, 0);
}

TEST_F(PoolTest, ReleasePoolTopGivesBackTheLastBlock) {
  game_malloc(96, kMeshesLabel);
  void* block = game_malloc(10, kCamerasLabel);
  // The 10-byte block took 16 after rounding, and that rounded size is what is given back.
  ReleasePoolTop(16);
  EXPECT_EQ(poolUsed, 96);
  EXPECT_EQ(poolFree, 1024 - 96);
  // The same request then returns the same address.
  EXPECT_EQ(game_malloc(10, kCamerasLabel), block);
}

TEST_F(PoolTest, ResetMakesEverythingFreeAgain) {
  game_malloc(500, kRoomMeshLabel);
  ResetPool();
  EXPECT_EQ(poolNext, poolBase);
  EXPECT_EQ(poolUsed, 0);
  EXPECT_EQ(poolFree, 1024);
  EXPECT_EQ(poolUsedByLabel[kRoomMeshLabel], 0);
}

TEST(PoolLabels, NamesInMessageOrder) {
  EXPECT_STREQ(kPoolLabelNames[kSpriteTexturesLabel], "Sprite Textures");
  EXPECT_STREQ(kPoolLabelNames[kItemsLabel], "ITEMS!!");
  EXPECT_STREQ(kPoolLabelNames[kEffectsArrayLabel], "Effects_Array");
  EXPECT_STREQ(kPoolLabelNames[kCreatureLotLabel], "Creature LOT");
  EXPECT_STREQ(kPoolLabelNames[kRollingBallStuffLabel], "Rolling Ball Stuff");
}

TEST(Pool, WithoutABlockEveryRequestIsFatal) {
  // With the pool freed even an 8-byte request is fatal.
  FreePool();
  EXPECT_EQ(test::FatalMessageOf([] { game_malloc(8, kMeshesLabel); }),
            "game_malloc(): OUT OF MEMORY Meshes 8");
}

}  // namespace
}  // namespace skel
