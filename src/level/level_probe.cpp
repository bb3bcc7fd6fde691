// S_LoadLevel for tools: a fatal handler that unwinds back to the caller.
#include "level/level_probe.h"

#include "level/level_loader.h"
#include "shell/memory.h"

namespace skel {
namespace {

struct FatalUnwind {};

[[noreturn]] void Unwind(const char*) { throw FatalUnwind{}; }

}  // namespace

LevelLoadOutcome LoadLevelCatchingFatal(const char* path, int level) {
  SetFatalHandler(Unwind);
  LevelLoadOutcome outcome = LevelLoadOutcome::kFatal;
  try {
    outcome = S_LoadLevel(path, level) ? LevelLoadOutcome::kLoaded : LevelLoadOutcome::kRefused;
  } catch (const FatalUnwind&) {
  }
  SetFatalHandler(nullptr);
  return outcome;
}

}  // namespace skel
