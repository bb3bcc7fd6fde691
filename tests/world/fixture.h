// Test fixtures for the world and item tests: levels described as levelkit
// LevelDescs and installed into the world's globals the way the loader
// fills them (rooms, floor data, a 256-entry item array), and a fatal
// handler that throws so a test can read the fatal message.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "levelkit/level_desc.h"
#include "shell/memory.h"
#include "world/floor.h"

namespace skel::test {

using levelkit::FloorCellDesc;
using levelkit::LevelDesc;
using levelkit::RoomDesc;

constexpr int8_t kWallClicks = -127;

struct FatalCalled : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void ThrowFatal(const char* message) { throw FatalCalled(message); }

// Fatal errors throw FatalCalled while this lives.
struct ThrowOnFatal {
  ThrowOnFatal() { SetFatalHandler(ThrowFatal); }
  ~ThrowOnFatal() { SetFatalHandler(nullptr); }
};

// A room of xSectors x zSectors with walls all round and the given interior
// floor and ceiling (clicks).
inline RoomDesc MakeRoom(int32_t x, int32_t z, uint16_t xSectors, uint16_t zSectors, int8_t floor, int8_t ceiling) {
  RoomDesc room;
  room.x = x;
  room.z = z;
  room.xSectors = xSectors;
  room.zSectors = zSectors;
  room.cells.resize(size_t{xSectors} * zSectors);
  for (int i = 0; i < xSectors; ++i) {
    for (int j = 0; j < zSectors; ++j) {
      bool wall = i == 0 || j == 0 || i == xSectors - 1 || j == zSectors - 1;
      FloorCellDesc& cell = room.cells[size_t(i) * zSectors + j];
      cell.floor = wall ? kWallClicks : floor;
      cell.ceiling = wall ? kWallClicks : ceiling;
    }
  }
  return room;
}

inline FloorCellDesc& CellOf(LevelDesc& level, int room, int i, int j) {
  RoomDesc& r = level.rooms[size_t(room)];
  return r.cells[size_t(i) * r.zSectors + j];
}

// Appends a floor-data list and returns its index (word 0 stays unused).
inline uint16_t AddFloorList(LevelDesc& level, std::initializer_list<uint16_t> words) {
  if (level.floorData.empty()) level.floorData.push_back(0);
  auto index = static_cast<uint16_t>(level.floorData.size());
  level.floorData.insert(level.floorData.end(), words);
  return index;
}

// World x or z of a sector's corner plus an offset inside it.
inline int32_t At(int32_t origin, int sector, int offset) { return origin + sector * kSectorSize + offset; }

// Owns the storage of a level installed into the world globals; empties
// the globals again when it goes.
class InstalledLevel {
 public:
  explicit InstalledLevel(const LevelDesc& level) {
    floorStore_ = level.floorData;
    if (floorStore_.empty()) floorStore_.push_back(0);
    cellStore_.resize(level.rooms.size());
    roomStore_.resize(level.rooms.size());
    for (size_t r = 0; r < level.rooms.size(); ++r) {
      const RoomDesc& desc = level.rooms[r];
      for (const FloorCellDesc& c : desc.cells) {
        cellStore_[r].push_back(FloorCell{c.floorIndex, static_cast<int16_t>(c.box), c.roomBelow, c.floor,
                                          c.roomAbove, c.ceiling});
      }
      RoomData& room = roomStore_[r];
      room.x = desc.x;
      room.z = desc.z;
      room.xSectors = static_cast<int16_t>(desc.xSectors);
      room.zSectors = static_cast<int16_t>(desc.zSectors);
      room.cells = cellStore_[r].data();
      room.flipRoom = desc.flipRoom;
      room.flags = desc.flags;
    }
    itemStore_.resize(kMaxItems);
    rooms = roomStore_.data();
    roomCount = static_cast<int16_t>(roomStore_.size());
    floorData = floorStore_.data();
    floorDataCount = static_cast<int32_t>(floorStore_.size());
    items = itemStore_.data();
    levelItemCount = 0;
    ResetItemPool(kMaxItems);
    lastFloorShape = 0;
    lastTriggerData = nullptr;
    ignoreSteepSlopes = false;
  }

  ~InstalledLevel() {
    rooms = nullptr;
    roomCount = 0;
    floorData = nullptr;
    floorDataCount = 0;
    items = nullptr;
    levelItemCount = 0;
    nextFreeItem = kNone;
    firstActiveItem = kNone;
  }

  InstalledLevel(const InstalledLevel&) = delete;
  InstalledLevel& operator=(const InstalledLevel&) = delete;

 private:
  std::vector<uint16_t> floorStore_;
  std::vector<std::vector<FloorCell>> cellStore_;
  std::vector<RoomData> roomStore_;
  std::vector<GameItem> itemStore_;
};

// The items of a room's list, head first.
inline std::vector<int16_t> RoomItems(int16_t room) {
  std::vector<int16_t> list;
  for (int16_t i = rooms[room].firstItem; i != kNone && list.size() <= kMaxItems; i = items[i].roomLink) {
    list.push_back(i);
  }
  return list;
}

inline std::vector<int16_t> ActiveItems() {
  std::vector<int16_t> list;
  for (int16_t i = firstActiveItem; i != kNone && list.size() <= kMaxItems; i = items[i].activeLink) {
    list.push_back(i);
  }
  return list;
}

// Fills the object table's slots the tests rely on from scratch.
inline void ClearObjectTable() {
  for (ObjectClass& object : objects) object = ObjectClass{};
}

}  // namespace skel::test
