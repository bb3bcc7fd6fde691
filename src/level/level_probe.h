// Loading a level where a fatal error must not end the process (skeltool,
// tests): the loader runs as in the game, but its fatal errors come back as
// a return value with the message left in messageBuffer.
#pragma once

namespace skel {

// kUnreadable: the path is no file that can be read (missing, a folder, no
// permission); the loader did not run.
enum class LevelLoadOutcome { kLoaded, kRefused, kFatal, kUnreadable };

// S_LoadLevel with fatal errors caught; the pool must have been acquired.
// Leaves the default fatal exit installed afterwards.
LevelLoadOutcome LoadLevelCatchingFatal(const char* path, int level);

// Why `path` cannot be read at all ("Is a directory", "Permission denied"),
// or nullptr when it can. The loader would only say the file ends early.
const char* UnreadableReason(const char* path);

}  // namespace skel
