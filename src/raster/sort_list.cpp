// The sort list and polygon buffer: queuing records (with the farthest giving
// way when either buffer is full), the per-frame reset, the far-to-near sort
// and the dispatch to the fill routines.
#include <algorithm>
#include <cstdint>

#include "raster/board_hooks.h"
#include "raster/fills.h"
#include "raster/poly_list.h"

namespace skel {

PolyList polyList;
PolyClipBounds polyClip;

void SetPolyClipToWindow() {
  polyClip.left = 0.0f;
  polyClip.right = static_cast<float>(viewWindow.xMax);
  polyClip.top = 0.0f;
  polyClip.bottom = static_cast<float>(viewWindow.yMax);
}

void ResetSortList() {
  polyList.sortCount = 0;
  polyList.bufferUsed = 0;
  polyList.dropped = 0;
}

namespace {

// With a buffer full: the entry that should give way to a record of `words`
// words at `key`, or nullptr. `needRoom` asks for an entry whose record space
// can take the new record.
SortEntry* FarthestToReplace(int32_t words, int32_t key, bool needRoom) {
  SortEntry* best = nullptr;
  for (int32_t i = 0; i < polyList.sortCount; ++i) {
    SortEntry& e = polyList.sortList[i];
    if (e.key <= key || (needRoom && e.words < words)) continue;
    if (best == nullptr || e.key > best->key) best = &e;
  }
  return best;
}

}  // namespace

int16_t* QueueRecord(int type, int32_t words, int32_t key) {
  const int32_t total = words + 1;
  const bool roomInBuffer = polyList.bufferUsed + total <= kPolyBufferWords;
  SortEntry* entry;
  if (polyList.sortCount < kSortListSize && roomInBuffer) {
    entry = &polyList.sortList[polyList.sortCount++];
    entry->record = polyList.buffer + polyList.bufferUsed;
    entry->words = total;
    polyList.bufferUsed += total;
  } else {
    ++polyList.dropped;
    entry = FarthestToReplace(total, key, !roomInBuffer);
    if (entry == nullptr) return nullptr;
    if (entry->words < total) {
      entry->record = polyList.buffer + polyList.bufferUsed;
      entry->words = total;
      polyList.bufferUsed += total;
    }
  }
  entry->key = key;
  entry->record[0] = static_cast<int16_t>(type);
  return entry->record + 1;
}

namespace {

// Descending keys; the pivot partition of the original sort, so equal-key
// orders (which the key += index step already makes unique) come out alike.
void QuickSort(SortEntry* list, int32_t l, int32_t r) {
  while (l < r) {
    const int32_t pivot = list[(l + r) / 2].key;
    int32_t i = l;
    int32_t j = r;
    do {
      while (list[i].key > pivot && i < r) ++i;
      while (list[j].key < pivot && j > l) --j;
      if (i <= j) {
        std::swap(list[i], list[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (l < j) QuickSort(list, l, j);
    l = i;
  }
}

}  // namespace

void SortPolygonList() {
  // Kept as the original: the insertion index joins the key, so of two equal
  // depths the one queued first sorts nearer and is drawn on top.
  for (int32_t i = 0; i < polyList.sortCount; ++i) {
    int32_t& key = polyList.sortList[i].key;
    key = key > INT32_MAX - i ? INT32_MAX : key + i;
  }
  QuickSort(polyList.sortList, 0, polyList.sortCount - 1);
}

void DrawSortList() {
  for (int32_t i = 0; i < polyList.sortCount; ++i) {
    const int16_t* record = polyList.sortList[i].record;
    const int type = record[0];
    if (type >= 0 && type < kPolyTypeCount) kFillRoutines[type](record + 1);
  }
}

namespace {

int16_t ScreenWord(int32_t value) {
  return static_cast<int16_t>(std::clamp(value, -kScreenLimit, kScreenLimit));
}

}  // namespace

void QueueLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t key, int32_t colour) {
  int16_t* w = QueueRecord(kPolyLine, 5, key);
  if (w == nullptr) return;
  w[0] = ScreenWord(x1);
  w[1] = ScreenWord(y1);
  w[2] = ScreenWord(x2);
  w[3] = ScreenWord(y2);
  w[4] = static_cast<int16_t>(colour & 0xFF);
}

void QueueSprite(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sprite,
                 int32_t shade, int32_t key) {
  if (boardFaces && boardFaces->sprite(x1, y1, x2, y2, sprite, shade, key)) return;
  int16_t* w = QueueRecord(kPolySprite, 6, key);
  if (w == nullptr) return;
  w[0] = ScreenWord(x1);
  w[1] = ScreenWord(y1);
  w[2] = ScreenWord(x2);
  w[3] = ScreenWord(y2);
  w[4] = static_cast<int16_t>(sprite);
  w[5] = static_cast<int16_t>(shade);
}

}  // namespace skel
