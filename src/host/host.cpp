// Start and stop of the host, and the routing of the machine interface to the
// backends chosen by the SKEL_* variables. Frames are kept for capture, and
// with SKEL_CAPTURE every presented frame is saved as a numbered PNG.
#include "host/host.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/audio.h"
#include "host/frame_store.h"
#include "host/headless.h"
#include "host/headless/headless_machine.h"
#include "host/input_queue.h"
#include "host/options.h"
#include "host/png_capture.h"
#include "host/sdl/sdl_machine.h"

namespace skel::host {

namespace {

struct HostState {
  bool started = false;
  Options options;
  uint32_t audioTicks = 0;  // clock reading the audio backend has caught up with
};
HostState host;

bool Headless() { return host.options.video == VideoBackend::Headless; }

// Lets a device-less mixer follow the clock.
uint32_t FollowClock(uint32_t ticks) {
  if (ticks != host.audioTicks) {
    AdvanceAudioTicks(ticks - host.audioTicks);
    host.audioTicks = ticks;
  }
  return ticks;
}

// Made absolute, so frames still land there after the program changes folder.
bool PrepareCaptureFolder(std::string& folder, std::string& error) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  if (!ec) std::filesystem::create_directories(absolute, ec);
  if (!ec && !std::filesystem::is_directory(absolute, ec)) ec = std::make_error_code(std::errc::not_a_directory);
  if (!ec && access(absolute.c_str(), W_OK | X_OK) != 0) ec = std::error_code(errno, std::generic_category());
  if (ec) {
    error = "cannot write into the capture folder '" + folder + "' (SKEL_CAPTURE): " + ec.message();
    return false;
  }
  folder = absolute.lexically_normal().string();
  return true;
}

}  // namespace

bool Start(const char* windowTitle, std::string& error) {
  Stop();
  Options options;
  if (!ParseOptions([](const char* name) { return std::getenv(name); }, options, error)) return false;
  if (!options.captureDir.empty() && !PrepareCaptureFolder(options.captureDir, error)) return false;
  if (options.video == VideoBackend::Headless) {
    if (!HeadlessStart(options, error)) return false;
  } else {
    if (!options.script.empty()) std::fprintf(stderr, "SKEL_SCRIPT is read only with SKEL_VIDEO=headless\n");
    if (!SdlVideoStart(options, windowTitle ? windowTitle : "", error)) return false;
    SdlInputStart();
    SdlClockStart();
  }
  std::string warning;
  StartAudio(options.audio, warning);
  if (!warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
  host.options = options;
  host.started = true;
  return true;
}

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
  host = HostState{};
}

bool IsHeadless() { return Headless(); }

void PresentFrame(const uint8_t* pixels, int width, int height, const uint8_t palette[768]) {
  if (!host.started || !StoreFrame(pixels, width, height, palette)) return;
  if (!Headless()) SdlPresentFrame(pixels, width, height, palette);
  if (!host.options.captureDir.empty()) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06u.png", static_cast<unsigned>(LastFrame().presented - 1));
    std::string error;
    if (!CaptureFrame(host.options.captureDir + name, error)) std::fprintf(stderr, "%s\n", error.c_str());
  }
}

uint32_t Ticks() {
  if (!host.started) return 0;
  return FollowClock(Headless() ? HeadlessTicks() : SdlTicks());
}

void WaitTick() {
  if (!host.started) return;
  if (Headless()) {
    HeadlessWaitTick();
  } else {
    SdlWaitTick();
  }
  Ticks();
}

void PumpEvents() {
  if (!host.started) return;
  if (Headless()) {
    HeadlessPumpEvents();
  } else {
    SdlPumpEvents();
  }
}

int ReadScanCodes(uint8_t* out, int max) { return out == nullptr || max <= 0 ? 0 : TakeScanCodes(out, max); }

bool QuitRequested() {
  if (!host.started) return false;
  return Headless() ? HeadlessQuitRequested() : SdlQuitRequested();
}

JoystickState ReadJoystick() {
  if (!host.started) return {};
  return Headless() ? HeadlessJoystick() : SdlJoystick();
}

bool CaptureFrame(const std::string& path, std::string& error) {
  const StoredFrame& frame = LastFrame();
  if (frame.width == 0) {
    error = "no frame has been presented yet";
    return false;
  }
  return WritePalettePng(path, frame.pixels, frame.width, frame.height, frame.palette, error);
}

uint32_t FramesPresented() { return LastFrame().presented; }

}  // namespace skel::host
