// The queue of scan-code bytes between the backends (SDL key events, the
// headless script) and ReadScanCodes: a fixed ring, oldest byte first.
#pragma once

#include <cstdint>

namespace skel::host {

constexpr int kScanQueueSize = 1024;

// Appends bytes; when the ring is full the newest bytes are dropped, as a
// keyboard controller drops what the CPU has not collected.
void QueueScanCodes(const uint8_t* bytes, int count);
int TakeScanCodes(uint8_t* out, int max);
void ClearScanCodes();
// Bytes waiting, and a copy of those from the `from`-th oldest on (for the
// recorder, which writes what each pump added).
int QueuedScanCodeCount();
int PeekScanCodes(int from, uint8_t* out, int max);

}  // namespace skel::host
