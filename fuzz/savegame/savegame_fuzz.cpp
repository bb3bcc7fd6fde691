// Feeds arbitrary bytes to the saved-game reader twice over, in memory: as a
// whole slot file (size, title and fixed-part checks) and as the snapshot
// area restored into a level of every kind of item with a fix-up. A refused
// snapshot must leave the level's items exactly as set up; an accepted one
// must keep every item in a room of the level, or out of all rooms when the
// restore took it away.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frontend/savegame.h"
#include "save_level.h"
#include "world/rooms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static skel::fuzz::SaveLevel level;
  static skel::GameItem before[skel::kMaxItems];
  level.Reset();
  std::memcpy(before, skel::items, sizeof before);
  // An exact-size copy, so reading past the file is caught.
  const std::vector<uint8_t> file(data, data + size);
  // A slot file the reader takes is restored as read; anything else is
  // restored as a bare snapshot.
  if (skel::ReadSaveFile(file.data(), file.size()) != nullptr) {
    std::memset(skel::saveBuffer + skel::kSnapshotOffset, 0, skel::kSnapshotSize);
    if (size > 0) {
      std::memcpy(skel::saveBuffer + skel::kSnapshotOffset, file.data(),
                  size < size_t{skel::kSnapshotSize} ? size : size_t{skel::kSnapshotSize});
    }
  }
  if (!skel::ApplySaveBuffer()) {
    if (std::memcmp(before, skel::items, sizeof before) != 0) std::abort();
    return 0;
  }
  for (int16_t n = 0; n < skel::levelItemCount; ++n) {
    const skel::GameItem& item = skel::items[n];
    if (item.room == skel::kNone) continue;
    if (item.room < 0 || item.room >= skel::roomCount) std::abort();
  }
  return 0;
}
