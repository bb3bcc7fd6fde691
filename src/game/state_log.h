// The per-tick state log (SKEL_STATE_LOG): after every logic tick, the hash of
// the game state that matters goes to the host with the tick and the level.
#pragma once

#include <cstdint>

namespace skel {

// Every item, the active effects, the player record, the camera, both random
// generators, the flip map, the trigger words and the fixed cameras' flags.
uint64_t GameStateHash();
// Counts a logic tick and logs it when the log is open; with the developer
// trace on, says where the player is every so many ticks.
void LogLogicTick();
// A finished level's statistics, as a line of the state log:
// "stats LEVEL time TICKS kills K pickups P secrets S".
void LogLevelStatistics(int level);

}  // namespace skel
