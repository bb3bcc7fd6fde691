// The sort list: painter order, equal keys, and what happens when a frame
// queues more than the sort list or the polygon buffer holds.
#include <algorithm>

#include "raster_fixture.h"

namespace skel::testing {
namespace {

using PolyListTest = RasterTest;

TEST_F(PolyListTest, NearFaceCoversFarFaceWhicheverIsQueuedFirst) {
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near first" : "far first");
    Clear(0);
    auto queueNear = [&] { QueuePlain(kPolyFlat, 1, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 2000); };
    auto queueFar = [&] { QueuePlain(kPolyFlat, 2, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, 9000); };
    if (nearFirst) {
      queueNear();
      queueFar();
    } else {
      queueFar();
      queueNear();
    }
    Draw();
    EXPECT_EQ(Pixel(25, 25), 1);
    EXPECT_EQ(Pixel(35, 35), 2);
    EXPECT_EQ(Pixel(15, 15), 1);
  }
}

TEST_F(PolyListTest, AtEqualKeysTheFirstQueuedIsOnTop) {
  QueuePlain(kPolyFlat, 1, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 5000);
  QueuePlain(kPolyFlat, 2, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, 5000);
  Draw();
  EXPECT_EQ(Pixel(25, 25), 1);
}

TEST_F(PolyListTest, SortIsFarthestFirstOverManyEntries) {
  // Keys in a scrambled order; after sorting they must fall.
  for (int i = 0; i < 500; ++i) QueueSprite(0, 0, 1, 1, 0, 0, (i * 7919) % 1000 * 10);
  SortPolygonList();
  ASSERT_EQ(polyList.sortCount, 500);
  for (int i = 1; i < 500; ++i) {
    ASSERT_GT(polyList.sortList[i - 1].key, polyList.sortList[i].key) << i;
  }
}

TEST_F(PolyListTest, OverflowingTheSortListKeepsTheNearest) {
  constexpr int kQueued = kSortListSize + 1000;
  for (int i = 0; i < kQueued; ++i) {
    // Keys run far and near alternately so the farthest are spread out.
    const int key = (i % 2 == 0) ? 100000 + i : kQueued - i;
    QueueSprite(0, 0, 1, 1, 0, 0, key * 16);
  }
  EXPECT_EQ(polyList.sortCount, kSortListSize);
  EXPECT_EQ(polyList.dropped, 1000);
  int32_t farthest = 0;
  int nearKept = 0;
  for (int i = 0; i < polyList.sortCount; ++i) {
    farthest = std::max(farthest, polyList.sortList[i].key);
    nearKept += polyList.sortList[i].key < 100000 * 16;
  }
  // Every near sprite survives; of the far ones only the nearest remain.
  EXPECT_EQ(nearKept, kQueued / 2);
  EXPECT_LT(farthest, (100000 + kQueued - 2000) * 16);
  Draw();
  EXPECT_TRUE(GuardIntact());
}

TEST_F(PolyListTest, OverflowingThePolygonBufferNeverWritesPastIt) {
  // Records of 70 words fill the buffer long before the sort list.
  int queued = 0;
  while (queued * 70 < kPolyBufferWords + 5000) {
    int16_t* w = QueueRecord(kPolyDarken, 69, 1000000 - queued);
    if (w != nullptr) {
      w[0] = 1;
      w[1] = 3;
      for (int k = 2; k < 69; ++k) w[k] = static_cast<int16_t>(k);
    }
    ++queued;
  }
  EXPECT_LE(polyList.bufferUsed, kPolyBufferWords);
  EXPECT_GT(polyList.dropped, 0);
  // A small near record still finds room in a farther one's space.
  QueueLine(0, 0, 5, 0, 0, 9);
  int lines = 0;
  for (int i = 0; i < polyList.sortCount; ++i) lines += polyList.sortList[i].record[0] == kPolyLine;
  EXPECT_EQ(lines, 1);
  Draw();
  EXPECT_EQ(Pixel(5, 0), 9);
  EXPECT_TRUE(GuardIntact());
}

TEST_F(PolyListTest, FarRecordIsDroppedWhenNothingFartherCanGiveWay) {
  for (int i = 0; i < kSortListSize; ++i) QueueSprite(0, 0, 1, 1, 0, 0, 100);
  EXPECT_EQ(QueueRecord(kPolySprite, 6, 200), nullptr);
  EXPECT_EQ(polyList.sortCount, kSortListSize);
}

TEST_F(PolyListTest, ResetEmptiesBothBuffers) {
  QueueLine(0, 0, 5, 5, 0, 1);
  ResetSortList();
  EXPECT_EQ(polyList.sortCount, 0);
  EXPECT_EQ(polyList.bufferUsed, 0);
  Draw();
  EXPECT_EQ(Count(0), kWidth * kHeight);
}

TEST_F(PolyListTest, UnknownRecordTypeIsSkipped) {
  int16_t* w = QueueRecord(42, 3, 0);
  ASSERT_NE(w, nullptr);
  Draw();
  EXPECT_EQ(Count(0), kWidth * kHeight);
}

}  // namespace
}  // namespace skel::testing
