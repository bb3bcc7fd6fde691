// Fuzzes the level loader: any byte string is loaded as a level file, with
// fatal errors caught; the loader must refuse bad input without touching
// memory outside what it read or took from the pool.
#include <cstdint>
#include <cstdio>

#include "level/level_loader.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"

namespace {

struct FatalThrown {};

[[noreturn]] void ThrowFatal(const char*) { throw FatalThrown{}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    skel::AcquirePool();
    skel::SetFatalHandler(ThrowFatal);
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (file == nullptr) return 0;
  // The last byte's low bit picks sound on or off, so both stops are fuzzed.
  skel::soundEnabled = data[size - 1] & 1;
  try {
    skel::LoadLevelFromFile(file, "fuzz.qlv", 2);
  } catch (const FatalThrown&) {
  }
  std::fclose(file);
  return 0;
}
