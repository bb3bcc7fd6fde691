// A cursor over one cell's floor-data list that never reads past the end of
// the level's floor data: a list cut short by the end of the array reads as
// ended, so no level can make a walk run off the array.
#pragma once

#include <cstdint>

#include "world/floor.h"

namespace skel {

class FloorReader {
 public:
  explicit FloorReader(uint16_t index) : pos_(index), ok_(index != 0) {}

  // Reads the next word; false (and false from then on) when the cell has no
  // floor data or the array has run out.
  bool Read(uint16_t* word) {
    if (!ok_ || floorData == nullptr || pos_ >= floorDataCount) {
      ok_ = false;
      return false;
    }
    *word = floorData[pos_++];
    return true;
  }

  // Address of the word read last (for lastTriggerData).
  const uint16_t* Last() const { return floorData + pos_ - 1; }

 private:
  int32_t pos_;
  bool ok_;
};

inline uint16_t FloorFunctionOf(uint16_t word) { return word & kFloorFunctionMask; }
inline bool IsLastEntry(uint16_t word) { return (word & kFloorEnd) != 0; }

// Action words of a trigger entry: parameter bits 0-9, kind bits 10-13.
constexpr uint16_t kActionItem = 0;
constexpr uint16_t kActionCamera = 1;
inline uint16_t ActionKind(uint16_t word) { return (word >> 10) & 15; }
inline uint16_t ActionParameter(uint16_t word) { return word & 0x3ff; }

}  // namespace skel
