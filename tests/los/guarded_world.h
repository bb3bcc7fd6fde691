// A level installed into the world's globals whose floor data is followed by
// words no reader may reach: a function no floor list has, which stops the
// game (a thrown FatalCalled here) if any walk reads past the array.
#pragma once

#include <vector>

#include "world/fixture.h"

namespace skel::test {

class GuardedWorld {
 public:
  explicit GuardedWorld(const LevelDesc& level) : installed_(level) {
    guarded_.assign(floorData, floorData + floorDataCount);
    guarded_.resize(guarded_.size() + 64, 0x8009);
    floorData = guarded_.data();
  }

 private:
  InstalledLevel installed_;
  std::vector<uint16_t> guarded_;
  ThrowOnFatal fatal_;
};

}  // namespace skel::test
