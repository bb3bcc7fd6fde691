// Feeds arbitrary text to the headless input script parser. A script it
// takes must hold events in tick order, each with something to do; one it
// refuses must name the line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace skel::host;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptEvent> events;
  std::string error;
  if (!ParseScript(text, events, error)) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  uint32_t last = 0;
  for (const ScriptEvent& event : events) {
    if (event.tick < last || event.tick > INT32_MAX) std::abort();
    last = event.tick;
    if (event.action == ScriptAction::Keys && event.bytes.empty()) std::abort();
    if (event.action == ScriptAction::Joystick) {
      for (int axis : event.joystick.axes) {
        if (axis < -32768 || axis > 32767) std::abort();
      }
    }
  }
  return 0;
}
