// S_LoadLevel for tools: a fatal handler that unwinds back to the caller.
#include "level/level_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "level/level_loader.h"
#include "shell/memory.h"

namespace skel {
namespace {

// Thrown only by Unwind and caught only in LoadLevelCatchingFatal. This carries the loader's fatal
// exit back up the stack instead of ending the process.
struct FatalUnwind {};

// The message argument goes unused here; the caller learns of the error only through the kFatal
// outcome.
[[noreturn]] void Unwind(const char*) { throw FatalUnwind{}; }

}  // namespace

const char* UnreadableReason(const char* path) {
  // A directory opens read-only without error, so open alone cannot catch it; fstat below checks
  // the file type.
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat info {};
  const bool folder = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
  close(fd);
  return folder ? std::strerror(EISDIR) : nullptr;
}

LevelLoadOutcome LoadLevelCatchingFatal(const char* path, int level) {
  if (const char* reason = UnreadableReason(path)) {
    std::snprintf(messageBuffer, sizeof messageBuffer, "%s", reason);
    return LevelLoadOutcome::kUnreadable;
  }
  SetFatalHandler(Unwind);
  // Starts as kFatal, so when the catch below swallows the unwind, this is the value returned.
  LevelLoadOutcome outcome = LevelLoadOutcome::kFatal;
  try {
    outcome = S_LoadLevel(path, level) ? LevelLoadOutcome::kLoaded : LevelLoadOutcome::kRefused;
  } catch (const FatalUnwind&) {
  }
  SetFatalHandler(nullptr);
  return outcome;
}

}  // namespace skel
