// Writing the audio log; each line gets the tick of the host clock.
#include "host/audio_log.h"

#include <cstdarg>
#include <cstdio>

#include "host/host.h"

namespace skel::host {

namespace {
std::FILE* audioLog = nullptr;
}

bool OpenAudioLog(const std::string& path) {
  CloseAudioLog();
  audioLog = std::fopen(path.c_str(), "w");
  return audioLog != nullptr;
}

void CloseAudioLog() {
  if (audioLog != nullptr) std::fclose(audioLog);
  audioLog = nullptr;
}

bool AudioLogOpen() { return audioLog != nullptr; }

void LogAudio(const char* format, ...) {
  if (audioLog == nullptr) return;
  std::fprintf(audioLog, "%u ", Ticks());
  va_list args;
  va_start(args, format);
  std::vfprintf(audioLog, format, args);
  va_end(args);
  std::fputc('\n', audioLog);
}

}  // namespace skel::host
