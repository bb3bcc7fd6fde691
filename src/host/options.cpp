// Parsing of the SKEL_* environment variables into the host options.
#include "host/options.h"

#include <cstdio>
#include <cstring>

namespace skel::host {

namespace {

// An exact, case-sensitive match, so "SDL" is rejected.
bool Is(const char* value, const char* word) { return std::strcmp(value, word) == 0; }

// Always returns false, so callers can return its result directly.
bool Invalid(std::string& error, const char* name, const char* value, const char* allowed) {
  error = std::string(name) + "=" + value + " is not valid (use " + allowed + ")";
  return false;
}

}  // namespace

bool ParseSeed(const std::string& text, uint32_t& seed) {
  // At most 10 digits keeps stoull from throwing on overflow. Signs and spaces are refused and
  // leading zeros pass: "007" gives 7. Ten digits can still exceed 32 bits, so "4294967296" fails
  // the next check.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const unsigned long long value = std::stoull(text);
  if (value > 0xFFFFFFFFull) return false;
  seed = static_cast<uint32_t>(value);
  return true;
}

bool ParseOptions(const EnvLookup& env, Options& options, std::string& error) {
  // Options start from their defaults, so an unset variable keeps its default. An empty value
  // counts as unset throughout. Parsing stops at the first invalid variable.
  options = Options{};
  if (const char* v = env("SKEL_VIDEO"); v && *v) {
    if (Is(v, "sdl")) {
      options.video = VideoBackend::Sdl;
    } else if (Is(v, "headless")) {
      options.video = VideoBackend::Headless;
    } else {
      return Invalid(error, "SKEL_VIDEO", v, "sdl or headless");
    }
  }
  // The audio default follows the video choice, so SKEL_VIDEO must be read first. Headless video
  // brings headless audio unless SKEL_AUDIO says otherwise.
  options.audio = options.video == VideoBackend::Headless ? AudioBackend::Headless : AudioBackend::Sdl;
  if (const char* v = env("SKEL_AUDIO"); v && *v) {
    if (Is(v, "sdl")) {
      options.audio = AudioBackend::Sdl;
    } else if (Is(v, "headless")) {
      options.audio = AudioBackend::Headless;
    } else if (Is(v, "none")) {
      options.audio = AudioBackend::None;
    } else {
      return Invalid(error, "SKEL_AUDIO", v, "sdl, headless or none");
    }
  }
  if (const char* v = env("SKEL_SCALE"); v && *v) {
    if (Is(v, "nearest")) {
      options.linearScaling = false;
    } else if (Is(v, "linear")) {
      options.linearScaling = true;
    } else {
      return Invalid(error, "SKEL_SCALE", v, "nearest or linear");
    }
  }
  if (const char* v = env("SKEL_FULLSCREEN"); v && *v) {
    if (!Is(v, "0") && !Is(v, "1")) return Invalid(error, "SKEL_FULLSCREEN", v, "0 or 1");
    options.fullscreen = Is(v, "1");
  }
  if (const char* v = env("SKEL_WINDOW"); v && *v) {
    int w = 0;
    int h = 0;
    char end = 0;
    // sscanf returns 2 only when nothing follows the height, since any trailing character fills
    // `end` and makes it 3. "960x720" passes, "960x720p" fails, and each side must lie in
    // 160..16384 and 100..16384.
    if (std::sscanf(v, "%dx%d%c", &w, &h, &end) != 2 || w < 160 || h < 100 || w > 16384 || h > 16384) {
      return Invalid(error, "SKEL_WINDOW", v, "WIDTHxHEIGHT, e.g. 960x720");
    }
    options.windowWidth = w;
    options.windowHeight = h;
  }
  if (const char* v = env("SKEL_SCRIPT"); v && *v) options.script = v;
  if (const char* v = env("SKEL_CAPTURE"); v && *v) options.captureDir = v;
  if (const char* v = env("SKEL_STATE_LOG"); v && *v) options.stateLog = v;
  if (const char* v = env("SKEL_FRAME_LOG"); v && *v) options.frameLog = v;
  if (const char* v = env("SKEL_AUDIO_LOG"); v && *v) options.audioLog = v;
  if (const char* v = env("SKEL_TRACE"); v && *v) {
    unsigned every = 0;
    char end = 0;
    // The same trailing-character check applies: "60" passes and "60s" fails.
    if (std::sscanf(v, "%u%c", &every, &end) != 1 || every < 1 || every > 1000000) {
      return Invalid(error, "SKEL_TRACE", v, "a number of ticks from 1 to 1000000");
    }
    options.traceEvery = every;
  }
  if (const char* v = env("SKEL_RECORD"); v && *v) options.record = v;
  if (const char* v = env("SKEL_RECORD_DEMO"); v && *v) {
    if (!Is(v, "0") && !Is(v, "1")) return Invalid(error, "SKEL_RECORD_DEMO", v, "0 or 1");
    options.recordDemo = Is(v, "1");
  }
  if (const char* v = env("SKEL_SEED"); v && *v) {
    if (!ParseSeed(v, options.seed)) return Invalid(error, "SKEL_SEED", v, "a number from 0 to 4294967295");
    options.seedGiven = true;
  }
  return true;
}

}  // namespace skel::host
