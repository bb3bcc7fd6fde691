// Host extras beyond the machine interface, for tools, tests and headless
// runs: capturing the last presented frame to PNG and counting frames.
// Both work with every video backend.
#pragma once

#include <cstdint>
#include <string>

namespace skel::host {

// Saves the last presented frame as an 8-bit palette PNG (components
// expanded from 6 to 8 bits). False with a reason when nothing was presented
// yet or the file cannot be written.
bool CaptureFrame(const std::string& path, std::string& error);

// Frames presented since Start.
uint32_t FramesPresented();

}  // namespace skel::host
