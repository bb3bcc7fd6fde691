// The headless input script: what the keyboard and joystick do at which tick.
//
//   # a comment; blank lines are ignored
//   <tick> <byte> [<byte>...]    scan-code bytes in hex, delivered in order
//   <tick> joy <x> <y> <z> <w> <buttons>
//                                joystick axes (decimal, -32768..32767) and
//                                button bits (hex); the joystick is present
//                                from the first such line on
//   <tick> quit                  QuitRequested() answers true from then on
//   seed <n>                     the seed of both random generators (decimal),
//                                before any event
//   demo                         the run was played to become the demo: a
//                                new game's demo level starts as the demo
//                                starts it (before any event)
//
// Ticks are decimal 60 Hz ticks since Start and never go backwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"

namespace skel::host {

enum class ScriptAction : uint8_t { Keys, Joystick, Quit };

struct ScriptEvent {
  uint32_t tick = 0;
  ScriptAction action = ScriptAction::Keys;
  std::vector<uint8_t> bytes;  // Keys
  JoystickState joystick;      // Joystick
};

// Parses script text; on failure `error` names the line and what is wrong.
// `seed` receives the seed line's value, when there is one; `demo` whether
// the script has the demo line.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error,
                 std::optional<uint32_t>* seed = nullptr, bool* demo = nullptr);
bool LoadScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error,
                std::optional<uint32_t>* seed = nullptr, bool* demo = nullptr);

}  // namespace skel::host
