// The two pseudo-random generators: ControlRandom for game logic, EffectRandom
// for looks (effects, drawing, sound). Same rule, separate seeds, so cosmetic
// draws never disturb what the game does.
#pragma once

#include <cstdint>

namespace skel {

// 0..32767.
int32_t ControlRandom();
int32_t EffectRandom();
void SeedControlRandom(int32_t seed);
void SeedEffectRandom(int32_t seed);

}  // namespace skel
