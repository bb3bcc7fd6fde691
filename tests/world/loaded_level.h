// A level description written to a file image with the level writer and
// read back by the level loader, so world queries can be checked on what
// the loader builds as well as on rooms installed directly.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "level/level_loader.h"
#include "levelkit/level_writer.h"
#include "sound/sample_bank.h"
#include "world/fixture.h"

namespace skel::test {

// Adds what a loadable level needs beyond rooms and floor data: room
// geometry, one navigation box, its overlap and zones.
inline LevelDesc Loadable(LevelDesc level) {
  for (RoomDesc& room : level.rooms) {
    if (room.meshWords.empty()) room.meshWords = {0, 0, 0, 0};
  }
  if (level.boxes.empty()) {
    level.boxes.push_back({0, 0x7fffffff, 0, 0x7fffffff, 0, 0});
    level.overlaps = {0x8000};
    for (auto& zone : level.zones) zone = {1};
  }
  return level;
}

// Loads the level (sound off, so the loader stops after the demo data);
// Loaded() is false with the loader's message in Message() when refused.
class LoadedLevel {
 public:
  explicit LoadedLevel(const LevelDesc& desc) {
    if (poolBase == nullptr) AcquirePool();
    std::vector<uint8_t> bytes = levelkit::WriteLevel(Loadable(desc));
    ThrowOnFatal fatal;
    soundEnabled = 0;
    messageBuffer[0] = '\0';
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    try {
      loaded_ = file != nullptr && LoadLevelFromFile(file, "world.qlv", 2) == 1;
      message_ = messageBuffer;
    } catch (const FatalCalled& e) {
      loaded_ = false;
      message_ = e.what();
    }
    if (file != nullptr) std::fclose(file);
    soundEnabled = 1;
  }

  ~LoadedLevel() {
    rooms = nullptr;
    roomCount = 0;
    floorData = nullptr;
    floorDataCount = 0;
    items = nullptr;
    levelItemCount = 0;
    nextFreeItem = kNone;
    firstActiveItem = kNone;
    ResetPool();
  }

  LoadedLevel(const LoadedLevel&) = delete;
  LoadedLevel& operator=(const LoadedLevel&) = delete;

  bool Loaded() const { return loaded_; }
  const std::string& Message() const { return message_; }

 private:
  bool loaded_ = false;
  std::string message_;
};

}  // namespace skel::test
