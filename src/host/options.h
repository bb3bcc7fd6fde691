// The host's choices read from SKEL_* environment variables: which video and
// audio backends, window size, scaling, full screen, the headless input
// script and frame capture folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace skel::host {

enum class VideoBackend { Sdl, Headless };
enum class AudioBackend { Sdl, Headless, None };

struct Options {
  VideoBackend video = VideoBackend::Sdl;
  AudioBackend audio = AudioBackend::Sdl;  // Headless by default under headless video
  bool linearScaling = false;
  bool fullscreen = false;
  int windowWidth = 960;
  int windowHeight = 720;
  std::string script;      // headless input script, empty = none
  std::string captureDir;  // headless: save every presented frame here, empty = off
  std::string record;       // SKEL_RECORD: write the run's input as a script, empty = off
  bool recordDemo = false;  // SKEL_RECORD_DEMO: the run is played to become the demo
  std::string audioLog;     // SKEL_AUDIO_LOG: every sound event, empty = off
  std::string stateLog;    // SKEL_STATE_LOG: one line per logic tick, empty = off
  std::string frameLog;    // SKEL_FRAME_LOG: one hash per presented frame, empty = off
  uint32_t traceEvery = 0;  // SKEL_TRACE: a line about the player on stderr every N logic ticks, 0 = off
  bool seedGiven = false;  // SKEL_SEED: both random generators start from `seed`
  uint32_t seed = 0;
};

using EnvLookup = std::function<const char*(const char*)>;

// Reads the options through `env` (getenv in the program, a table in tests).
// Returns false with a message naming the variable when a value is invalid.
bool ParseOptions(const EnvLookup& env, Options& options, std::string& error);

// A seed as SKEL_SEED and the script's seed line write it: decimal, 0..2^32-1.
bool ParseSeed(const std::string& text, uint32_t& seed);

}  // namespace skel::host
