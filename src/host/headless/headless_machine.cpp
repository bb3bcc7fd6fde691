// The virtual clock and the scripted keyboard and joystick.
#include "host/headless/headless_machine.h"

#include <csignal>
#include <vector>

#include "host/headless/script.h"
#include "host/input_queue.h"

namespace skel::host {

namespace {

struct HeadlessState {
  uint32_t ticks = 0;
  std::vector<ScriptEvent> script;
  size_t next = 0;  // first script event not yet delivered
  bool quit = false;
  JoystickState joystick;
  std::optional<uint32_t> seed;
  bool demo = false;
};
HeadlessState headless;

// SIGTERM asks to leave as closing the window does (the SDL backend gets it
// from SDL as its quit event), so the game writes its settings and ends.
volatile std::sig_atomic_t terminateSignalled = 0;
struct sigaction previousTerminate {};

void OnTerminate(int) { terminateSignalled = 1; }

}  // namespace

bool HeadlessStart(const Options& options, std::string& error) {
  headless = HeadlessState{};
  if (!options.script.empty() &&
      !LoadScript(options.script, headless.script, error, &headless.seed, &headless.demo)) {
    return false;
  }
  terminateSignalled = 0;
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &previousTerminate);
  return true;
}

void HeadlessStop() {
  sigaction(SIGTERM, &previousTerminate, nullptr);
  terminateSignalled = 0;
  headless = HeadlessState{};
}

uint32_t HeadlessTicks() { return headless.ticks; }

void HeadlessWaitTick() { ++headless.ticks; }

void HeadlessPumpEvents() {
  while (headless.next < headless.script.size() && headless.script[headless.next].tick <= headless.ticks) {
    const ScriptEvent& event = headless.script[headless.next++];
    switch (event.action) {
      case ScriptAction::Keys:
        QueueScanCodes(event.bytes.data(), static_cast<int>(event.bytes.size()));
        break;
      case ScriptAction::Joystick:
        headless.joystick = event.joystick;
        break;
      case ScriptAction::Quit:
        headless.quit = true;
        break;
    }
  }
}

bool HeadlessQuitRequested() { return headless.quit || terminateSignalled != 0; }

JoystickState HeadlessJoystick() { return headless.joystick; }

std::optional<uint32_t> HeadlessScriptSeed() { return headless.seed; }

bool HeadlessScriptDemo() { return headless.demo; }

}  // namespace skel::host
