// The virtual clock and the scripted keyboard and joystick.
#include "host/headless/headless_machine.h"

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
};
HeadlessState headless;

}  // namespace

bool HeadlessStart(const Options& options, std::string& error) {
  headless = HeadlessState{};
  if (!options.script.empty()) return LoadScript(options.script, headless.script, error, &headless.seed);
  return true;
}

void HeadlessStop() { headless = HeadlessState{}; }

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

bool HeadlessQuitRequested() { return headless.quit; }

JoystickState HeadlessJoystick() { return headless.joystick; }

std::optional<uint32_t> HeadlessScriptSeed() { return headless.seed; }

}  // namespace skel::host
