// Start and stop of the host, and the routing of the machine interface to the
// backends chosen by the SKEL_* variables. Frames are kept for capture, and
// with SKEL_CAPTURE every presented frame is saved as a numbered PNG; with
// SKEL_FRAME_LOG its hash is written instead, which costs no encoding.
#include "host/host.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "host/audio.h"
#include "host/audio_log.h"
#include "host/frame_store.h"
#include "host/headless.h"
#include "host/headless/headless_machine.h"
#include "host/input_queue.h"
#include "host/options.h"
#include "host/png_capture.h"
#include "host/recorder.h"
#include "host/sdl/sdl_machine.h"

namespace skel::host {

namespace {

// The one record of a running host. Stop resets it by assigning a fresh HostState, so every field
// goes back to its default between runs. `started` gates nearly every entry point below.
struct HostState {
  bool started = false;
  Options options;
  uint32_t audioTicks = 0;  // clock reading the audio backend has caught up with
  // Left empty for a window run with neither SKEL_SEED nor SKEL_RECORD; RunSeed then answers false
  // and the game seeds itself.
  std::optional<uint32_t> seed;
  bool demoRecording = false;
  std::FILE* stateLog = nullptr;
  std::FILE* frameLog = nullptr;
  // A recorded window run keeps a clock that moves only in WaitTick (paced to
  // real time) and takes events once per tick, as its replay will.
  uint32_t pacedTicks = 0;
  // `pumped` tells tick 0 with no pump yet apart from a pump already done at tick 0. With
  // `pumpedTick` it lets a paced run take events once per tick.
  bool pumped = false;
  uint32_t pumpedTick = 0;
  // In a paced run these are snapshots taken at the pump. ReadJoystick and QuitRequested then
  // answer within a tick exactly what the recording wrote for it.
  JoystickState joystick;
  bool quit = false;
};
HostState host;

bool Headless() { return host.options.video == VideoBackend::Headless; }
// Only a window run that records is paced; a headless run already has its own virtual clock.
bool Paced() { return !Headless() && Recording(); }

// Lets a device-less mixer follow the clock.
uint32_t FollowClock(uint32_t ticks) {
  // Hands the mixer the ticks that passed since its last reading. For example, audioTicks 10 and
  // ticks 13 advance the audio by 3, and an unchanged reading advances it by nothing.
  if (ticks != host.audioTicks) {
    AdvanceAudioTicks(ticks - host.audioTicks);
    host.audioTicks = ticks;
  }
  return ticks;
}

// Made absolute, so frames still land there after the program changes folder.
bool PrepareCaptureFolder(std::string& folder, std::string& error) {
  // Each later step runs only while `ec` is clear, so the reported reason is that of the first
  // step that failed.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  if (!ec) std::filesystem::create_directories(absolute, ec);
  if (!ec && !std::filesystem::is_directory(absolute, ec)) ec = std::make_error_code(std::errc::not_a_directory);
  // Write and search permission are checked up front, so a bad folder fails Start instead of every
  // frame's capture.
  if (!ec && access(absolute.c_str(), W_OK | X_OK) != 0) ec = std::error_code(errno, std::generic_category());
  if (ec) {
    error = "cannot write into the capture folder '" + folder + "' (SKEL_CAPTURE): " + ec.message();
    return false;
  }
  // Normalising drops "." and ".." segments, so "cap/../out" becomes "<cwd>/out".
  folder = absolute.lexically_normal().string();
  return true;
}

}  // namespace

bool Start(const char* windowTitle, std::string& error) {
  // A second Start first tears down the running host; Stop returns at once when nothing is
  // started.
  Stop();
  Options options;
  if (!ParseOptions([](const char* name) { return std::getenv(name); }, options, error)) return false;
  if (!options.captureDir.empty() && !PrepareCaptureFolder(options.captureDir, error)) return false;
  std::FILE* stateLog = nullptr;
  // The state log is opened before anything else, so its failure needs no cleanup.
  if (!options.stateLog.empty() && (stateLog = std::fopen(options.stateLog.c_str(), "w")) == nullptr) {
    error = "cannot write the state log '" + options.stateLog + "' (SKEL_STATE_LOG)";
    return false;
  }
  std::FILE* frameLog = nullptr;
  // `frameLog` is captured by reference because it is assigned only after the lambda is made.
  // Every failure up to the backend start closes the logs here, because `host` does not own them
  // yet.
  const auto closeLogs = [stateLog, &frameLog] {
    if (stateLog != nullptr) std::fclose(stateLog);
    if (frameLog != nullptr) std::fclose(frameLog);
    CloseAudioLog();
  };
  if (!options.frameLog.empty() && (frameLog = std::fopen(options.frameLog.c_str(), "w")) == nullptr) {
    closeLogs();
    error = "cannot write the frame log '" + options.frameLog + "' (SKEL_FRAME_LOG)";
    return false;
  }
  if (!options.audioLog.empty() && !OpenAudioLog(options.audioLog)) {
    closeLogs();
    error = "cannot write the audio log '" + options.audioLog + "' (SKEL_AUDIO_LOG)";
    return false;
  }
  if (options.video == VideoBackend::Headless) {
    if (!HeadlessStart(options, error)) {
      closeLogs();
      return false;
    }
  } else {
    // A window run only warns about a script and goes on without it.
    if (!options.script.empty()) std::fprintf(stderr, "SKEL_SCRIPT is read only with SKEL_VIDEO=headless\n");
    if (!SdlVideoStart(options, windowTitle ? windowTitle : "", error)) {
      closeLogs();
      return false;
    }
    // Input and the clock start only after the window opened.
    SdlInputStart();
    SdlClockStart();
  }
  std::string warning;
  // Audio cannot fail Start; its problem is only printed.
  StartAudio(options.audio, warning);
  if (!warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
  host.options = options;
  // Seed precedence: SKEL_SEED, then the script's seed line or kHeadlessSeed for headless runs,
  // then the current time for a recorded window run. Otherwise no seed is set.
  if (options.seedGiven) {
    host.seed = options.seed;
  } else if (options.video == VideoBackend::Headless) {
    host.seed = HeadlessScriptSeed().value_or(kHeadlessSeed);
  } else if (!options.record.empty()) {
    host.seed = static_cast<uint32_t>(std::time(nullptr));  // a recording needs one seed to write down
  }
  host.demoRecording = options.recordDemo || (options.video == VideoBackend::Headless && HeadlessScriptDemo());
  host.stateLog = stateLog;
  host.frameLog = frameLog;
  // `started` is set before the recording opens, so the Stop on failure tears down every backend
  // and log opened above. Each branch above sets `host.seed` when `record` is non-empty, so
  // dereferencing it is valid.
  host.started = true;
  if (!options.record.empty() && !OpenRecording(options.record, *host.seed, host.demoRecording, error)) {
    Stop();
    return false;
  }
  return true;
}

// Audio stops before the video backend, and the queued scan codes and stored frame are cleared.
// The final reset also clears `started`, so a second Stop does nothing.
void Stop() {
  if (!host.started) return;
  StopAudio();
  if (Headless()) {
    HeadlessStop();
  } else {
    SdlInputStop();
    SdlVideoStop();
  }
  SdlShutdown();
  ClearScanCodes();
  ClearStoredFrame();
  if (host.stateLog != nullptr) std::fclose(host.stateLog);
  if (host.frameLog != nullptr) std::fclose(host.frameLog);
  CloseAudioLog();
  CloseRecording();
  host = HostState{};
}

bool IsHeadless() { return Headless(); }

bool RunSeed(uint32_t& seed) {
  if (!host.started || !host.seed) return false;
  seed = *host.seed;
  return true;
}

bool DemoRecording() { return host.started && host.demoRecording; }

void PresentFrame(const uint8_t* pixels, int width, int height, const uint8_t palette[768]) {
  // A frame that StoreFrame refuses is neither shown, captured nor logged.
  if (!host.started || !StoreFrame(pixels, width, height, palette)) return;
  if (!Headless()) SdlPresentFrame(pixels, width, height, palette);
  if (!host.options.captureDir.empty()) {
    char name[32];
    // `presented` already counts this frame, so the minus one numbers frames from zero: the first
    // is frame_000000.png. A failed capture is only printed and the run goes on.
    std::snprintf(name, sizeof name, "/frame_%06u.png", static_cast<unsigned>(LastFrame().presented - 1));
    std::string error;
    if (!CaptureFrame(host.options.captureDir + name, error)) std::fprintf(stderr, "%s\n", error.c_str());
  }
  if (host.frameLog != nullptr) {
    // Uses the same zero-based index as the capture file name, then the frame hash in 16 hex
    // digits.
    std::fprintf(host.frameLog, "%06u %016llx\n", static_cast<unsigned>(LastFrame().presented - 1),
                 static_cast<unsigned long long>(LastFrameHash()));
  }
}

uint32_t Ticks() {
  if (!host.started) return 0;
  // Every clock reading passes through FollowClock, so a device-less mixer stays in step with
  // whichever clock is in use.
  return FollowClock(Headless() ? HeadlessTicks() : Paced() ? host.pacedTicks : SdlTicks());
}

void WaitTick() {
  if (!host.started) return;
  if (Headless()) {
    HeadlessWaitTick();
  } else if (Paced()) {
    // The paced counter moves by exactly one per call, and SdlWaitUntil waits against the SDL
    // clock for that tick.
    SdlWaitUntil(++host.pacedTicks);
  } else {
    SdlWaitTick();
  }
  // Called for its side effect: the audio catches up after each wait even when the caller never
  // reads the clock.
  Ticks();
}

bool StateLogOpen() { return host.stateLog != nullptr; }

void LogState(uint32_t tick, int level, uint64_t hash) {
  if (host.stateLog == nullptr) return;
  std::fprintf(host.stateLog, "%u %d %016llx\n", tick, level, static_cast<unsigned long long>(hash));
}

bool RecordingOpen() { return Recording(); }

void NoteInRecording(const char* text) { RecordNote(text); }

void LogStateLine(const char* line) {
  if (host.stateLog != nullptr) std::fprintf(host.stateLog, "%s\n", line);
}

uint32_t TraceEvery() { return host.options.traceEvery; }

void Trace(const char* line) { std::fprintf(stderr, "%s\n", line); }

void PumpEvents() {
  if (!host.started) return;
  const uint32_t tick = Ticks();
  // A paced run pumps once per tick; later calls in the same tick return before touching the
  // queue.
  if (Paced() && host.pumped && host.pumpedTick == tick) return;
  // Bytes already waiting are skipped for the recording. With 3 queued and 2 added by this pump,
  // PeekScanCodes(3, ...) copies just the 2 new ones.
  const int before = QueuedScanCodeCount();
  if (Headless()) {
    HeadlessPumpEvents();
  } else {
    SdlPumpEvents();
  }
  host.pumped = true;
  host.pumpedTick = tick;
  if (Paced()) {
    host.joystick = SdlJoystick();
    host.quit = SdlQuitRequested();
  }
  if (Recording()) {
    uint8_t bytes[kScanQueueSize];
    const int count = PeekScanCodes(before, bytes, kScanQueueSize);
    // For a paced run, ReadJoystick and QuitRequested return the snapshots just taken, so the
    // recording matches what the game will read this tick.
    RecordPump(tick, bytes, count, ReadJoystick(), QuitRequested());
  }
}

// A null buffer or a non-positive `max` takes nothing and leaves the queue as it was.
int ReadScanCodes(uint8_t* out, int max) { return out == nullptr || max <= 0 ? 0 : TakeScanCodes(out, max); }

bool QuitRequested() {
  if (!host.started) return false;
  if (Paced()) return host.quit;
  return Headless() ? HeadlessQuitRequested() : SdlQuitRequested();
}

JoystickState ReadJoystick() {
  if (!host.started) return {};
  if (Paced()) return host.joystick;
  return Headless() ? HeadlessJoystick() : SdlJoystick();
}

bool CaptureFrame(const std::string& path, std::string& error) {
  const StoredFrame& frame = LastFrame();
  // A width of 0 means no frame has been stored since Start or the last Stop.
  if (frame.width == 0) {
    error = "no frame has been presented yet";
    return false;
  }
  return WritePalettePng(path, frame.pixels, frame.width, frame.height, frame.palette, error);
}

uint32_t FramesPresented() { return LastFrame().presented; }

}  // namespace skel::host
