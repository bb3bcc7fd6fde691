// SKEL_RECORD: a run's input written as a headless input script that replays
// it exactly, its seed on top (and the demo line when the run is played to
// become the demo, so the replay starts that level as the run did). Every
// pump of the host's events adds what it delivered: scan-code bytes, a
// changed joystick, the quit request.
#pragma once

#include <cstdint>
#include <string>

#include "host/host.h"

namespace skel::host {

// False with a reason when the file cannot be written.
bool OpenRecording(const std::string& path, uint32_t seed, bool demo, std::string& error);
void CloseRecording();
bool Recording();
void RecordPump(uint32_t tick, const uint8_t* bytes, int count, const JoystickState& joystick, bool quit);
// A comment line "# text"; replays skip it.
void RecordNote(const char* text);

}  // namespace skel::host
