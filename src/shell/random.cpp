// The two linear congruential generators: seed = seed * 1103515245 + 12345
// (mod 2^32), result = bits 10..24 of the seed.
#include "shell/random.h"

namespace skel {

namespace {

uint32_t controlSeed = 0;
uint32_t effectSeed = 0;

int32_t Next(uint32_t& seed) {
  seed = seed * 1103515245u + 12345u;
  return static_cast<int32_t>((seed >> 10) & 0x7FFF);
}

}  // namespace

int32_t ControlRandom() { return Next(controlSeed); }
int32_t EffectRandom() { return Next(effectSeed); }
void SeedControlRandom(int32_t seed) { controlSeed = static_cast<uint32_t>(seed); }
void SeedEffectRandom(int32_t seed) { effectSeed = static_cast<uint32_t>(seed); }

}  // namespace skel
