// The fatal-error exit: every unrecoverable condition ends here. Waits for the
// select key to be released, returns the pool, restores the machine, prints
// the program's banner and the message, and ends with exit code 0. The
// host's own set-up errors, before the game runs, end with a code of their own.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/host.h"
#include "shell/input.h"
#include "shell/memory.h"
#include "shell/platform.h"
#include "shell/program.h"
#include "shell/timer.h"

namespace skel {

char messageBuffer[kMessageBufferSize];

namespace {

FatalHandler fatalHandler = nullptr;

constexpr const char* kSkelBanner =
    "Skelvar (TM) is a trademark of the Skelvar Project.\n"
    "Copyright (C) 1996 the Skelvar Project. All rights reserved.";
// skelfx prints its build stamp instead.
constexpr const char* kBuildDate = "Nov 21 1996";
constexpr const char* kBuildTime = "17:09:12";

// So the key that caused the error does not act on what comes next.
void WaitForSelectRelease() {
  if (!PlatformStarted()) return;
  for (;;) {
    ReadInput();
    if (!(inputBits & InputSelect) || host::QuitRequested()) return;
    host::WaitTick();
  }
}

[[noreturn]] void DefaultFatalExit(const char* message) {
  quitHandler = nullptr;  // leaving already
  WaitForSelectRelease();
  FreePool();
  StopPlatform();
  if (program == Program::kSkelfx) {
    std::printf("%s %s\n \n%s\n", kBuildDate, kBuildTime, message);
  } else {
    std::printf("%s\n\n%s\n", kSkelBanner, message);
  }
  std::printf("\n");
  std::fflush(stdout);
  std::exit(0);
}

}  // namespace

void SetFatalHandler(FatalHandler handler) { fatalHandler = handler; }

void FatalError(const char* format, ...) {
  // Callers may pass the shared buffer itself, already formatted.
  if (format != messageBuffer) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(messageBuffer, sizeof messageBuffer, format, args);
    va_end(args);
  }
  if (fatalHandler != nullptr) fatalHandler(messageBuffer);
  DefaultFatalExit(messageBuffer);
}

void PlatformError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(messageBuffer, sizeof messageBuffer, format, args);
  va_end(args);
  if (fatalHandler != nullptr) fatalHandler(messageBuffer);
  StopPlatform();
  std::printf("%s\n", messageBuffer);
  std::fflush(stdout);
  std::exit(0);
}

void HostSetupError(const char* reason) {
  std::snprintf(messageBuffer, sizeof messageBuffer, "Cannot start the machine: %s", reason);
  if (fatalHandler != nullptr) fatalHandler(messageBuffer);
  StopPlatform();
  std::fprintf(stderr, "%s\n", messageBuffer);
  std::exit(kHostSetupExitCode);
}

}  // namespace skel
