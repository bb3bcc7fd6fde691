// The two linear congruential generators: seed = seed * 1103515245 + 12345
// (mod 2^32), result = bits 10..24 of the seed.
#include "shell/random.h"

#include <ctime>

#include "host/host.h"

namespace skel {

namespace {

uint32_t controlSeed = 0;
uint32_t effectSeed = 0;

// Advances the seed and keeps 15 of its bits, so results run 0..32767: from seed 0 the seed
// becomes 12345, and 12345 >> 10 gives 12.
int32_t Next(uint32_t& seed) {
  seed = seed * 1103515245u + 12345u;
  return static_cast<int32_t>((seed >> 10) & 0x7FFF);
}

}  // namespace

int32_t ControlRandom() { return Next(controlSeed); }
int32_t EffectRandom() { return Next(effectSeed); }
void SeedControlRandom(int32_t seed) { controlSeed = static_cast<uint32_t>(seed); }
void SeedEffectRandom(int32_t seed) { effectSeed = static_cast<uint32_t>(seed); }
uint32_t ControlRandomState() { return controlSeed; }
uint32_t EffectRandomState() { return effectSeed; }

void SeedForRun() {
  // A host run seed wins and goes to both generators, so a seeded run draws the same sequence each
  // time.
  if (uint32_t seed = 0; host::RunSeed(seed)) {
    SeedControlRandom(static_cast<int32_t>(seed));
    SeedEffectRandom(static_cast<int32_t>(seed));
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Different weights start the two generators apart: at 1:02:03, control gets 2*57+3+1*3543 =
  // 3660 and effect gets 2*43+3+1*3477 = 3566.
  SeedControlRandom(local.tm_min * 57 + local.tm_sec + local.tm_hour * 3543);
  SeedEffectRandom(local.tm_min * 43 + local.tm_sec + local.tm_hour * 3477);
}

bool RunBecomesDemo() { return host::DemoRecording(); }

}  // namespace skel
