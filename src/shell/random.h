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
// Seeds both for a new run: with the host's run seed (SKEL_SEED, a headless
// run's fixed seed), or else from the time of day.
void SeedForRun();
// Whether the run is played to become the demo (the host's choice): a new
// game's demo level then starts from the demo's seed, as the demo will.
bool RunBecomesDemo();
// The generators' current states, for the state hash.
uint32_t ControlRandomState();
uint32_t EffectRandomState();

}  // namespace skel
