// The audio backend behind the host's mixer calls: an SDL device whose
// callback mixes under the device lock, a headless mixer that advances with
// the clock and has no device, or nothing.
#pragma once

#include <cstdint>
#include <string>

#include "host/options.h"

namespace skel::host {

constexpr int kHeadlessAudioRate = 44100;  // 735 frames per 60 Hz tick

// Opens the chosen backend. An SDL device that cannot be opened leaves no
// audio (AudioPresent false) and a reason in `warning`.
void StartAudio(AudioBackend backend, std::string& warning);
void StopAudio();
// The clock moved on by `ticks`: a headless mixer advances its voices.
void AdvanceAudioTicks(uint32_t ticks);

}  // namespace skel::host
