// Feeds arbitrary bytes to the saved-game reader twice: as a whole slot file
// (size, title and fixed-part checks) and as the snapshot area restored into
// a small level. A refused snapshot must leave the level's items exactly as
// loaded; an accepted one must keep every item in a room of the level.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "frontend/savegame.h"
#include "save_level.h"
#include "world/rooms.h"

namespace {

void WriteSlotFile(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(skel::SaveSlotPath(0).c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static skel::fuzz::SaveLevel level;
  static bool ready = false;
  if (!ready) {
    char folder[] = "/tmp/skel_savegame_fuzz_XXXXXX";
    if (mkdtemp(folder) == nullptr) std::abort();
    skel::saveDirectory = folder;
    std::atexit([] { std::filesystem::remove_all(skel::saveDirectory); });
    ready = true;
  }
  WriteSlotFile(data, size);
  // A slot file the reader takes is restored as read; anything else is
  // restored as a bare snapshot.
  const bool read = skel::ReadSaveSlot(0) != 0;

  level.Load();
  static skel::GameItem before[skel::kMaxItems];
  std::memcpy(before, skel::items, sizeof before);
  if (!read) {
    std::memset(skel::saveBuffer + skel::kSnapshotOffset, 0, skel::kSnapshotSize);
    std::memcpy(skel::saveBuffer + skel::kSnapshotOffset, data,
                size < size_t{skel::kSnapshotSize} ? size : size_t{skel::kSnapshotSize});
  }
  if (!skel::ApplySaveBuffer()) {
    if (std::memcmp(before, skel::items, sizeof before) != 0) std::abort();
    return 0;
  }
  for (int16_t n = 0; n < skel::levelItemCount; ++n) {
    if (skel::items[n].room < 0 || skel::items[n].room >= skel::roomCount) std::abort();
  }
  return 0;
}
