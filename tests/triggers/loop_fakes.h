// What the trigger tests observe of the request loop's side: the music
// calls and effect sounds, recorded by the stand-ins of loop_fakes.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace skel::test {

struct SoundCall {
  int32_t effect;
  bool positioned;
  Vec3 at;
  int32_t where;
};

struct LoopRecord {
  std::vector<int32_t> played;  // PlayMusic tracks, in order
  int stops = 0;                // StopMusic calls
  std::vector<SoundCall> sounds;
};
extern LoopRecord loopRecord;

// Empties the record and resets the loop state the triggers touch.
void ResetLoopFakes();

}  // namespace skel::test
