// Loading a level where a fatal error must not end the process (skeltool,
// tests): the loader runs as in the game, but its fatal errors come back as
// a return value with the message left in messageBuffer.
#pragma once

namespace skel {

enum class LevelLoadOutcome { kLoaded, kRefused, kFatal };

// S_LoadLevel with fatal errors caught; the pool must have been acquired.
// Leaves the default fatal exit installed afterwards.
LevelLoadOutcome LoadLevelCatchingFatal(const char* path, int level);

}  // namespace skel
