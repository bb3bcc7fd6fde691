// The scan-code ring shared by the backends.
#include "host/input_queue.h"

namespace skel::host {

namespace {

// `read` indexes the oldest byte and `count` is the number waiting; the newest lies at (read +
// count - 1) % kScanQueueSize.
struct ScanQueue {
  uint8_t bytes[kScanQueueSize];
  int read = 0;
  int count = 0;
};
ScanQueue queue;

}  // namespace

void QueueScanCodes(const uint8_t* bytes, int count) {
  // Once `count` reaches kScanQueueSize, the remaining bytes of this call are dropped.
  for (int i = 0; i < count && queue.count < kScanQueueSize; ++i) {
    queue.bytes[(queue.read + queue.count) % kScanQueueSize] = bytes[i];
    ++queue.count;
  }
}

int TakeScanCodes(uint8_t* out, int max) {
  int n = 0;
  while (n < max && queue.count > 0) {
    out[n++] = queue.bytes[queue.read];
    queue.read = (queue.read + 1) % kScanQueueSize;
    --queue.count;
  }
  return n;
}

int QueuedScanCodeCount() { return queue.count; }

int PeekScanCodes(int from, uint8_t* out, int max) {
  int n = 0;
  // `from` counts from the oldest byte. Nothing is removed, and a `from` at or past `count` copies
  // nothing.
  for (int i = from; i < queue.count && n < max; ++i) out[n++] = queue.bytes[(queue.read + i) % kScanQueueSize];
  return n;
}

void ClearScanCodes() {
  queue.read = 0;
  queue.count = 0;
}

}  // namespace skel::host
